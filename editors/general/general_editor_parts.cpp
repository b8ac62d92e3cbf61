#include "editors/general/general_editor_parts.h"

#include "widgets/editor_parts.h"
#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"
#include "widgets/preset_tree.h"
#include "widgets/status_notices.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

namespace general_editor {

using namespace editor_parts;

void fill_list(wxComboBox* list, const char* const* table, std::size_t count)
{
    wxArrayString names;
    for (std::size_t i = 0; i < count && table[i] && table[i][0] != '\0'; ++i)
        names.Add(wxString::FromUTF8(table[i]));
    list->Set(names);
}

wxString whole_number(double value) { return wxString::FromCDouble(value, 0); }

std::vector<std::optional<std::string>> typed_texts(const std::vector<watched_entry>& entries)
{
    std::vector<std::optional<std::string>> texts;
    for (const watched_entry& entry : entries)
        texts.push_back(entry.entry->TypedText());
    return texts;
}

void show_status(wxFrame* window, bool valid, const entry_report& report)
{
    status_notices::show(window, valid ? "Inputs Valid" : "Inputs Invalid", report.notices());
}

void log_notices(wxFrame* window, const entry_report& report)
{
    preset_tree* tree = find_preset_tree(window);
    if (!tree)
        return;
    for (const std::string& notice : report.notices())
        tree->LogMessage(window->GetTitle() + ": " + wxString::FromUTF8(notice));
}

void style_max_vbatr(wxStaticText* label, wxTextCtrl* value)
{
    label->SetFont(editor_parts::plain_font(8));
    label->SetForegroundColour(*wxBLACK);
    // Read-only, not disabled: a disabled field greys its text out.
    value->SetEditable(false);
    value->Enable();
    value->SetFont(editor_parts::bold_font(8));
    value->SetForegroundColour(*wxBLACK);
    value->SetBackgroundColour(label->GetParent()->GetBackgroundColour());
    editor_parts::set_min_size(value, editor_parts::text_field_width(value, "000"), -1);
}

wxBoxSizer* max_vbatr_row(wxStaticText* label, wxTextCtrl* value)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 3);
    row->Add(value, 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

wxSizer* frame_layout(wxStaticText* heading, wxStaticLine* heading_line, wxNotebook* notebook,
                      int notebook_border_sides, wxButton* ok, wxButton* cancel, wxButton* apply)
{
    // Centring across a row that the heading already fills is refused by the
    // toolkit's flag check; the heading's own centred style keeps it centred.
    // Less room above and below the heading than beside it, so that the
    // three-pin GPIO page and the status line fit a laptop screen.
    auto* heading_row = editor_parts::heading_row(heading, 160, wxEXPAND | wxLEFT | wxRIGHT, 15);

    auto* line_column = new wxBoxSizer(wxVERTICAL);
    line_column->Add(heading_line, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    auto* line_row = new wxBoxSizer(wxHORIZONTAL);
    line_row->Add(line_column, 1, wxEXPAND);

    auto* notebook_row = new wxBoxSizer(wxHORIZONTAL);
    notebook_row->Add(notebook, 1, wxEXPAND | notebook_border_sides, 5);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading_row, 0, wxEXPAND | wxTOP | wxBOTTOM, 8);
    column->Add(line_row, 0, wxEXPAND);
    column->Add(notebook_row, 1, wxEXPAND);
    auto* upper_band = new wxBoxSizer(wxHORIZONTAL);
    upper_band->Add(column, 0, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(186);
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(cancel, 0, wxALL, 5);
    buttons->Add(apply, 0, wxALL, 5);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(upper_band, 1, wxEXPAND);
    outer->Add(buttons, 0, wxEXPAND);
    return outer;
}

// ---- interrupts -------------------------------------------------------------------

const irq_register irq_registers[4] = {
    {"IRQEN1", 8,
     {{"VBAT_IE", 7}, {"FSKBUF_AVAIL_IE", 6}, {"RING_TI_IE", 4}, {"RING_TA_IE", 5},
      {"OSC2_TI_IE", 2}, {"OSC2_TA_IE", 3}, {"OSC1_TI_IE", 0}, {"OSC1_TA_IE", 1}}},
    {"IRQEN2", 8,
     {{"RXMDM_IE", 7}, {"TXMDM_IE", 6}, {"INDIRECT_RAM_IE", 5}, {"DTMF_IE", 4},
      {"VOC_TRACK_IE", 3}, {"LONG_HI_IE", 2}, {"LCR_IE", 1}, {"RTP_IE", 0}}},
    {"IRQEN3", 3, {{"P_HVIC_IE", 0}, {"P_THERM_IE", 1}, {"MADC_IE", 7}}},
    {"IRQEN4", 8,
     {{"USER_IE[0]", 0}, {"USER_IE[1]", 1}, {"USER_IE[2]", 2}, {"USER_IE[3]", 3},
      {"USER_IE[4]", 4}, {"USER_IE[5]", 5}, {"USER_IE[6]", 6}, {"USER_IE[7]", 7}}},
};

void irq_page::create(wxWindow* page)
{
    for (int reg = 0; reg < 4; ++reg) {
        const irq_register& r = irq_registers[reg];
        name[reg] = new wxStaticText(page, wxID_ANY, r.name, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
        // Every register's buttons fit their text: the first register's in the
        // default style would make all four bands taller than a laptop screen
        // has room for.
        clear_all[reg] = new wxButton(page, ID_CLEAR_ALL1 + reg, "CLEAR\nALL", wxDefaultPosition, wxDefaultSize,
                                      wxBU_EXACTFIT);
        set_all_button[reg] = new wxButton(page, ID_SET_ALL1 + reg, "SET\nALL", wxDefaultPosition, wxDefaultSize,
                                           wxBU_EXACTFIT);
        name_line[reg] = new wxStaticLine(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
        for (int i = 0; i < r.count; ++i)
            box[reg][i] = new wxCheckBox(page, wxID_ANY, r.boxes[i].label);
        band_line[reg] = new wxStaticLine(page, wxID_ANY);
    }
    readout_line = new wxStaticLine(page, wxID_ANY);
    for (int reg = 0; reg < 4; ++reg) {
        readout_label[reg] = new wxStaticText(page, wxID_ANY, irq_registers[reg].name, wxDefaultPosition,
                                              wxDefaultSize, wxALIGN_RIGHT);
        readout[reg] = new wxHexNum(page, wxID_ANY, "0x0");
    }
}

void irq_page::set_properties()
{
    for (int reg = 0; reg < 4; ++reg) {
        name[reg]->SetFont(bold_font(8));
        set_min_size(name[reg], 100, -1);
        for (wxButton* button : {clear_all[reg], set_all_button[reg]}) {
            button->SetFont(plain_font(7));
            set_min_size(button, 50, 30);
        }
        // Every box but VBAT_IE of IRQEN1 and all of IRQEN2 and IRQEN3 start ticked.
        for (int i = 0; i < irq_registers[reg].count; ++i)
            box[reg][i]->SetValue(reg == 1 || reg == 2 || (reg == 0 && i != 0));
        readout[reg]->SetEditable(false);
        readout[reg]->Disable();
        set_min_size(readout_label[reg], 80, -1);
        set_min_size(readout[reg], 60, -1);
    }
}

wxSizer* irq_page::layout()
{
    auto* bands = new wxBoxSizer(wxVERTICAL);
    for (int reg = 0; reg < 4; ++reg) {
        auto* name_cell = new wxBoxSizer(wxHORIZONTAL);
        name_cell->Add(name[reg], 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
        auto* button_cell = new wxBoxSizer(wxHORIZONTAL);
        button_cell->Add(clear_all[reg], 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        button_cell->Add(set_all_button[reg], 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        auto* name_block = new wxBoxSizer(wxVERTICAL);
        name_block->Add(name_cell, 1, wxEXPAND);
        name_block->Add(button_cell, 1, wxEXPAND);

        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(name_block, 1, wxEXPAND);
        row->Add(name_line[reg], 0, wxEXPAND);
        row->AddSpacer(20);
        for (int column = 0; column < 4; ++column) {
            auto* boxes = new wxBoxSizer(wxVERTICAL);
            for (int cell = 0; cell < 2; ++cell) {
                auto* cell_row = new wxBoxSizer(wxHORIZONTAL);
                if (wxCheckBox* b = box[reg][column * 2 + cell])
                    cell_row->Add(b, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 2);
                else
                    cell_row->Add(0, 0); // a sizer without items would take no share
                boxes->Add(cell_row, 1, wxEXPAND);
            }
            row->Add(boxes, 1, wxEXPAND);
        }

        if (reg == 0) {
            bands->Add(row, 1, wxEXPAND);
        } else {
            auto* band = new wxBoxSizer(wxVERTICAL);
            band->Add(band_line[reg - 1], 0, wxEXPAND);
            band->Add(row, 1, wxEXPAND);
            bands->Add(band, 1, wxEXPAND);
        }
    }

    auto* readouts = new wxBoxSizer(wxHORIZONTAL);
    for (int reg = 0; reg < 4; ++reg) {
        readouts->Add(readout_label[reg], 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 2);
        readouts->Add(readout[reg], 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 2);
    }
    auto* second_line = new wxBoxSizer(wxHORIZONTAL);
    second_line->Add(readout_line, 1, wxEXPAND);
    auto* band5 = new wxBoxSizer(wxVERTICAL);
    band5->Add(band_line[3], 0, wxEXPAND);
    band5->Add(second_line, 0, wxEXPAND);
    band5->Add(readouts, 1, wxEXPAND);
    bands->Add(band5, 1, wxEXPAND);

    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(bands, 1, wxEXPAND);
    return page;
}

uint8_t irq_page::read(int reg) const
{
    unsigned bits = 0;
    for (int i = 0; i < irq_registers[reg].count; ++i)
        if (box[reg][i]->GetValue())
            bits |= 1u << irq_registers[reg].boxes[i].bit;
    return static_cast<uint8_t>(bits);
}

void irq_page::show(int reg, uint8_t bits)
{
    for (int i = 0; i < irq_registers[reg].count; ++i)
        box[reg][i]->SetValue((bits >> irq_registers[reg].boxes[i].bit) & 1u);
}

void irq_page::set_all(int reg, bool checked)
{
    for (int i = 0; i < irq_registers[reg].count; ++i)
        box[reg][i]->SetValue(checked);
}

void irq_page::show_values(const uint8_t values[4])
{
    for (int reg = 0; reg < 4; ++reg)
        readout[reg]->SetHexValue(values[reg]);
}

// ---- power alarms -----------------------------------------------------------------

void power_page::create(wxWindow* page, bool right_aligned_entries)
{
    threshold_label = new wxStaticText(page, wxID_ANY, "POWER ALARM THRESHOLD (mw)", wxDefaultPosition,
                                       wxDefaultSize, wxALIGN_RIGHT);
    threshold = new wxNumBounded(page, wxID_ANY, "2100", 0, 2800);
    p_th_label = new wxStaticText(page, wxID_ANY, "P_TH_HVIC", wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    p_th = new wxHexNum(page, wxID_ANY, "0x0");
    tau_label = new wxStaticText(page, wxID_ANY, "POWER ALARM TIME CONSTANT (ms)", wxDefaultPosition,
                                 wxDefaultSize, wxALIGN_RIGHT);
    tau = new wxNumBounded(page, wxID_ANY, "1500", 0, 4000);
    coeff_label = new wxStaticText(page, wxID_ANY, "COEFF_P_HVIC", wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    coeff = new wxHexNum(page, wxID_ANY, "0x0");
    low_power_label = new wxStaticText(page, wxID_ANY, "ENABLE LOW POWER MODE", wxDefaultPosition, wxDefaultSize,
                                       wxALIGN_RIGHT);
    low_power = new wxCheckBox(page, wxID_ANY, wxEmptyString);
    enhance_label = new wxStaticText(page, wxID_ANY, "ENHANCE", wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    enhance = new wxHexNum(page, wxID_ANY, "0x0");
    if (right_aligned_entries) {
        threshold->SetWindowStyleFlag(threshold->GetWindowStyleFlag() | wxTE_RIGHT);
        tau->SetWindowStyleFlag(tau->GetWindowStyleFlag() | wxTE_RIGHT);
    }
}

void power_page::set_properties()
{
    // Right-aligned labels of one width keep the inputs in one column.
    same_width({threshold_label, tau_label, low_power_label}, 210, -1);
    same_width({p_th_label, coeff_label, enhance_label}, 180, -1);
    same_width({threshold, tau}, 50, -1, {"00000.000"});
    // As wide as the entries, so that the ENHANCE readout stands under the others.
    set_min_size(low_power, threshold->GetMinSize().x, -1);
    low_power->SetValue(true);
    fit_words({p_th, coeff, enhance}, 80);
    for (wxHexNum* readout : {p_th, coeff, enhance}) {
        readout->SetEditable(false);
        readout->Disable();
    }
}

wxSizer* power_page::layout()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* gap = new wxBoxSizer(wxHORIZONTAL);
    gap->Add(60, 60);
    column->Add(gap, 1, wxEXPAND);
    const struct {
        wxWindow* label;
        wxWindow* input;
        wxWindow* out_label;
        wxWindow* readout;
    } rows[] = {{threshold_label, threshold, p_th_label, p_th},
                {tau_label, tau, coeff_label, coeff},
                {low_power_label, low_power, enhance_label, enhance}};
    for (const auto& r : rows) {
        auto* out = new wxBoxSizer(wxHORIZONTAL);
        out->Add(r.out_label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        out->Add(r.readout, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 2);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(r.label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        row->Add(r.input, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        row->Add(out, 1, wxEXPAND);
        column->Add(row, 1, wxEXPAND);
    }
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(column, 1);
    return page;
}

// ---- GPIO -------------------------------------------------------------------------

namespace {

const struct {
    const char* label;
    const char* choices[2];
    int byte;
    bool high_nibble;
} gpio_row_info[gpio_rows] = {
    {"OUTPUT ENABLE", {"TRI-STATE", "ENABLE"}, 0, true},
    {"DATA", {"0", "1"}, 0, false},
    {"MODE", {"DIGITAL", "ANALOG"}, 1, true},
    {"DIR", {"OUTPUT", "INPUT"}, 1, false},
    {"CONTROL", {"AUTOMATIC", "MANUAL"}, 2, true},
    {"POLARITY", {"POS ACTIVE", "NEG ACTIVE"}, 2, false},
    {"OUTPUT DRIVE", {"NORMAL", "OPEN DRAIN"}, 3, false},
};

// Rows 0..3 stand in the left half of a pin's band, 4..6 in the right half.
constexpr int left_rows = 4;

} // namespace

gpio_bit gpio_list_bit(int row, int pin)
{
    return {gpio_row_info[row].byte, gpio_row_info[row].high_nibble ? 4 + pin : pin};
}

void gpio_page::create(wxWindow* page, int pin_count)
{
    pins = std::min(pin_count, 3);
    title = new wxStaticText(page, wxID_ANY, "MANUAL CONFIGURATION");
    title_line = new wxStaticLine(page, wxID_ANY);
    for (int p = 0; p < pins; ++p) {
        if (p > 0)
            band_line[p] = new wxStaticLine(page, wxID_ANY);
        pin_name[p] = new wxStaticText(page, wxID_ANY, wxString::Format("GPIO%d", p + 1));
        pin_line[p] = new wxStaticLine(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
        for (int row = 0; row < gpio_rows; ++row) {
            label[p][row] = new wxStaticText(page, wxID_ANY, gpio_row_info[row].label, wxDefaultPosition,
                                             wxDefaultSize, wxALIGN_RIGHT);
            const wxString choices[2] = {gpio_row_info[row].choices[0], gpio_row_info[row].choices[1]};
            const bool editable = p > 0 && row >= left_rows;
            list[p][row] = new wxComboBox(page, wxID_ANY, choices[0], wxDefaultPosition, wxDefaultSize, 2, choices,
                                          wxCB_DROPDOWN | (editable ? 0 : wxCB_READONLY));
        }
    }
    coarse_line = new wxStaticLine(page, wxID_ANY);
    coarse = new wxCheckBox(page, ID_COARSE_SENSORS, wxEmptyString);
    coarse_label = new wxStaticText(page, wxID_ANY, "CONFIGURE AS COARSE VOLTAGE SENSORS (VTIPC/VRINGC)");
    const char* const readout_names[4] = {"GPIO", "GPIO_CFG1", "GPIO_CFG2", "GPIO_CFG3"};
    for (int i = 0; i < 4; ++i) {
        readout_label[i] = new wxStaticText(page, wxID_ANY, readout_names[i], wxDefaultPosition, wxDefaultSize,
                                            wxALIGN_RIGHT);
        readout[i] = new wxHexNum(page, wxID_ANY, "0x0");
    }
}

void gpio_page::set_properties()
{
    title->SetFont(bold_font(8));
    coarse_label->SetFont(bold_font(8));
    // Labels and lists line up in columns across the pins.
    std::vector<wxWindow*> labels, left_lists, right_lists;
    for (int p = 0; p < pins; ++p) {
        pin_name[p]->SetFont(bold_font(8));
        set_min_size(pin_name[p], 35, -1);
        for (int row = 0; row < gpio_rows; ++row) {
            labels.push_back(label[p][row]);
            (row < left_rows ? left_lists : right_lists).push_back(list[p][row]);
            list[p][row]->SetSelection(0);
        }
    }
    same_width(labels, 100, -1);
    same_width(left_lists, 100, -1);
    same_width(right_lists, 110, -1);
    for (int i = 0; i < 4; ++i) {
        set_min_size(readout_label[i], 80, -1);
        set_min_size(readout[i], 60, -1);
        readout[i]->SetWindowStyleFlag(readout[i]->GetWindowStyleFlag() | wxTE_RIGHT);
        readout[i]->SetEditable(false);
        readout[i]->Disable();
    }
}

wxSizer* gpio_page::layout()
{
    // Gaps as small as keep three pins on a laptop screen.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(5);
    auto* title_row = new wxBoxSizer(wxHORIZONTAL);
    title_row->Add(title, 0, wxTOP | wxBOTTOM, 10);
    column->Add(title_row, 0, wxEXPAND);
    column->Add(title_line, 0, wxEXPAND);

    for (int p = 0; p < pins; ++p) {
        auto pair_row = [&](int row) {
            auto* r = new wxBoxSizer(wxHORIZONTAL);
            // The first pin's POLARITY label keeps its border on the left.
            const int label_side = (p == 0 && row == 5) ? wxLEFT : wxRIGHT;
            r->Add(label[p][row], 0, label_side | wxALIGN_CENTER_VERTICAL, 2);
            r->Add(list[p][row], 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 2);
            return r;
        };
        auto* left_rows_box = new wxBoxSizer(wxVERTICAL);
        for (int row = 0; row < left_rows; ++row)
            left_rows_box->Add(pair_row(row), 1, wxEXPAND);
        auto* left = new wxBoxSizer(wxHORIZONTAL);
        left->Add(pin_name[p], 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        left->Add(pin_line[p], 0, wxEXPAND);
        left->Add(left_rows_box, 1, wxEXPAND);

        auto* right_rows_box = new wxBoxSizer(wxVERTICAL);
        for (int row = left_rows; row < gpio_rows; ++row)
            right_rows_box->Add(pair_row(row), 1, wxEXPAND);
        // An empty fourth row lines OUTPUT DRIVE up with MODE.
        right_rows_box->Add(0, 0, 1, wxEXPAND);
        auto* right = new wxBoxSizer(wxHORIZONTAL);
        right->Add(right_rows_box, 1, wxEXPAND);

        auto* halves = new wxBoxSizer(wxHORIZONTAL);
        halves->Add(left, 1, wxEXPAND);
        halves->Add(right, 1, wxEXPAND);
        if (p == 0) {
            column->Add(halves, 1, wxEXPAND);
        } else {
            auto* band = new wxBoxSizer(wxVERTICAL);
            band->Add(band_line[p], 0, wxEXPAND);
            band->Add(halves, 1, wxEXPAND);
            column->Add(band, 1, wxEXPAND);
        }
    }

    auto* coarse_band = new wxBoxSizer(wxVERTICAL);
    coarse_band->Add(coarse_line, 0, wxEXPAND);
    auto* gap = new wxBoxSizer(wxHORIZONTAL);
    gap->Add(5, 5);
    coarse_band->Add(gap, 0, wxEXPAND);
    auto* coarse_row = new wxBoxSizer(wxHORIZONTAL);
    coarse_row->Add(coarse, 0, wxTOP | wxBOTTOM | wxLEFT | wxALIGN_CENTER_VERTICAL, 10);
    coarse_row->Add(coarse_label, 0, wxTOP | wxBOTTOM | wxLEFT, 10);
    coarse_band->Add(coarse_row, 0);
    // The sensor and readout bands keep their own height (not a pin band's),
    // so that the window fits a laptop screen.
    column->Add(coarse_band, 0, wxEXPAND);

    auto* readouts = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 4; ++i) {
        readouts->Add(readout_label[i], 0, (i == 0 ? wxLEFT : wxRIGHT) | wxALIGN_CENTER_VERTICAL, 2);
        readouts->Add(readout[i], 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 2);
    }
    auto* readout_band = new wxBoxSizer(wxVERTICAL);
    readout_band->Add(readouts, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    column->Add(readout_band, 0, wxEXPAND);

    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(column, 1);
    return page;
}

int gpio_choice(const wxComboBox* list)
{
    const int selected = list->GetSelection();
    if (selected != wxNOT_FOUND)
        return selected;
    // GTK keeps no selection once the user types, even the text of an entry.
    return list->FindString(list->GetValue());
}

void judge_gpio_list(const wxComboBox* list, const std::string& label, entry_report& report)
{
    if (gpio_choice(list) != wxNOT_FOUND || list->GetCount() < 2)
        return;
    const std::string stands_for = list->GetString(1).utf8_string();
    report.add(entry_notice::not_listed(label, list->GetValue().utf8_string(), stands_for + " used"));
}

void gpio_page::read(uint8_t bytes[4]) const
{
    unsigned value[4] = {0, 0, 0, 0};
    for (int p = 0; p < pins; ++p)
        for (int row = 0; row < gpio_rows; ++row)
            if (gpio_choice(list[p][row]) != 0) {
                const gpio_bit b = gpio_list_bit(row, p + 1);
                value[b.byte] |= 1u << b.bit;
            }
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value[i]);
}

void gpio_page::judge(entry_report& report) const
{
    for (int p = 0; p < pins; ++p)
        for (int row = 0; row < gpio_rows; ++row)
            judge_gpio_list(list[p][row], label_text(pin_name[p]) + " " + label_text(label[p][row]), report);
}

void gpio_page::show(const uint8_t bytes[4])
{
    for (int p = 0; p < pins; ++p)
        for (int row = 0; row < gpio_rows; ++row) {
            const gpio_bit b = gpio_list_bit(row, p + 1);
            list[p][row]->SetSelection((bytes[b.byte] >> b.bit) & 1u);
        }
}

void gpio_page::enable_lists(bool enable)
{
    for (int p = 0; p < pins; ++p)
        for (int row = 0; row < gpio_rows; ++row)
            list[p][row]->Enable(enable);
}

void gpio_page::show_values(const uint8_t values[4])
{
    for (int i = 0; i < 4; ++i)
        readout[i]->SetHexValue(values[i]);
}

} // namespace general_editor
