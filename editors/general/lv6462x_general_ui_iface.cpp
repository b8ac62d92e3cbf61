#include "editors/general/lv6462x_general_ui_iface.h"

#include "editors/general/general_editor_parts.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

using namespace editor_parts;
using namespace general_editor;

static_assert(Lv6462xGeneralParametersUI_iface::frame_style == 0x20401E48, "default frame style with float-on-parent");

namespace {

// Check boxes of each interrupt register in creation order; the layout puts
// them two to a column, first over second (IRQEN3: one to a column).
const char* const irq_box_labels[lv6462x_irq_bands][lv6462x_irq_max_boxes] = {
    {"VBAT_IE", "FSKBUF_AVAIL_IE", "RING_TI_IE", "RING_TA_IE", "OSC2_TI_IE", "OSC2_TA_IE", "OSC1_TI_IE",
     "OSC1_TA_IE"},
    {"RXMDM_IE", "TXMDM_IE", "INDIRECT_RAM_IE", "DTMF_IE", "VOC_TRACK_IE", "LONG_HI_IE", "LCR_IE", "RTP_IE"},
    {"P_HVIC_IE", "P_THERM_IE", "P_OFFLD_IE", "MADC_IE"},
    {"USER_IE[0]", "USER_IE[1]", "USER_IE[2]", "USER_IE[3]", "USER_IE[4]", "USER_IE[5]", "USER_IE[6]",
     "USER_IE[7]"},
};

struct gpio_row_text {
    const char* label;
    const char* choices[2];
    bool editable_on_gpio2;
    int min_width;
};
const gpio_row_text gpio_row_texts[lv6462x_gpio_rows] = {
    {"OUTPUT ENABLE", {"TRI-STATE", "ENABLE"}, false, 100},
    {"DATA", {"0", "1"}, false, 100},
    {"MODE", {"DIGITAL", "ANALOG"}, false, 100},
    {"DIR", {"OUTPUT", "INPUT"}, false, 100},
    {"CONTROL", {"AUTOMATIC", "MANUAL"}, true, 110},
    {"POLARITY", {"POS ACTIVE", "NEG ACTIVE"}, true, 110},
    {"OUTPUT DRIVE", {"NORMAL", "OPEN DRAIN"}, true, 110},
};
const char* const gpio_reg_labels[4] = {"GPIO", "GPIO_CFG1", "GPIO_CFG2", "GPIO_CFG3"};

constexpr long read_only_list = wxCB_DROPDOWN | wxCB_READONLY;
constexpr long page_style = wxTAB_TRAVERSAL | wxNO_BORDER;

wxComboBox* make_list(wxWindow* parent, wxWindowID id, const wxArrayString& choices, long style = read_only_list)
{
    return new wxComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, choices, style);
}

wxStaticText* make_label(wxWindow* parent, const wxString& text, long style = 0)
{
    return new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style);
}

wxArrayString strings(std::initializer_list<const char*> texts)
{
    wxArrayString list;
    for (const char* text : texts)
        list.Add(text);
    return list;
}

constexpr int centred = wxALIGN_CENTER_VERTICAL;

} // namespace

Lv6462xGeneralParametersUI_iface::Lv6462xGeneralParametersUI_iface(wxWindow* parent, wxWindowID id,
                                                                   const wxString& title, const wxPoint& pos,
                                                                   const wxSize& size, long)
    : TreeConfigDecorator(parent, id, title, pos, size, frame_style, "frame")
{
    CreateControls();
    // What the calculations replaced is named here.
    editor_parts::create_status_line(this);
    SetProperties();
    DoLayout();
}

// ---- controls ------------------------------------------------------------------

void Lv6462xGeneralParametersUI_iface::CreateControls()
{
    notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    page_gpio = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, page_style);
    page_power = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, page_style);
    page_interrupts = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, page_style);
    page_hardware = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, page_style);

    heading = make_label(this, "Lv6462X GENERAL PARAMETERS", wxALIGN_CENTRE_HORIZONTAL);
    heading_line = new wxStaticLine(this, wxID_ANY);

    CreateHardwarePage();
    CreateInterruptsPage();
    CreatePowerPage();
    CreateGpioPage();

    // An empty text shows the toolkit's stock label.
    button_ok = new wxButton(this, wxID_OK, wxEmptyString);
    button_cancel = new wxButton(this, wxID_CANCEL, wxEmptyString);
    button_apply = new wxButton(this, wxID_APPLY, wxEmptyString);
}

void Lv6462xGeneralParametersUI_iface::CreateHardwarePage()
{
    wxWindow* page = page_hardware;
    label_hardware = make_label(page, "HARDWARE DEPENDANT PARAMETERS");
    // Placeholder choices; the controller fills these four from the name tables.
    choice_part = make_list(page, ID_LV6462X_HARDWARE_CHOICE, strings({"LV64620", "LV64621", ""}));
    label_part = make_label(page, "PART NUMBER");
    choice_rail = make_list(page, ID_LV6462X_HARDWARE_CHOICE, strings({"TRACKING"}));
    label_rail = make_label(page, "BATTERY RAIL TYPE");
    choice_converter = make_list(page, ID_LV6462X_HARDWARE_CHOICE, strings({"FLYBACK", "BUCK-BOOST", "QCUK"}));
    label_converter = make_label(page, "DCDC CONVERTER TYPE");
    choice_range = make_list(page, ID_LV6462X_HARDWARE_CHOICE, strings({"VDC 4.5v - 16v"}));
    label_range = make_label(page, "INPUT VOLTAGE RANGE (VDC)");
    entry_vbatr = new wxNumBounded(page, wxID_ANY, "100");
    label_vbatr = make_label(page, "MAX VBAT DURING RINGING");
    mark_vbatr = make_label(page, "1");
    label_max_vbatr = make_label(page, "Max VBATR Supported by Device/BOM = ");
    value_max_vbatr = new wxTextCtrl(page, wxID_ANY, "110", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    entry_vbath = new wxNumBounded(page, wxID_ANY, "60");
    label_vbath = make_label(page, "MAX VBAT ONHOOK");
    choice_ac_sense = make_list(page, wxID_ANY, strings({"STANDARD", "PULSE METERING"}));
    label_ac_sense = make_label(page, "AC SENSING OPTION");
    mark_ac_sense = make_label(page, "2");
    check_pulse_dial = new wxCheckBox(page, wxID_ANY, "Disable Pulse Dial Detection");
    note_1a = make_label(page, "1.  Value programmed during initialization. This may be overwritten",
                         wxST_NO_AUTORESIZE);
    note_1b = make_label(page, "     by subsequently loaded Ringing presets.");
    note_2 = make_label(page, "2.  See AN912 for Pulse Metering support options");
    hardware_line = new wxStaticLine(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    label_outputs = make_label(page, "OUTPUTS");
    label_bom_opt = make_label(page, "DCDC_BOM_OPT", wxALIGN_RIGHT);
    readout_bom_opt = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    label_rail_type = make_label(page, "BAT_RAIL_TYPE", wxALIGN_RIGHT);
    readout_rail_type = new wxHexNum(page, wxID_ANY, wxEmptyString);
    label_scale_kaudio = make_label(page, "SCALE_KAUDIO", wxALIGN_RIGHT);
    readout_scale_kaudio = new wxHexNum(page, wxID_ANY, wxEmptyString);
}

void Lv6462xGeneralParametersUI_iface::CreateInterruptsPage()
{
    wxWindow* page = page_interrupts;
    for (int band = 0; band < lv6462x_irq_bands; ++band) {
        // Every band's buttons fit their text: the first band's at their
        // natural size would make all five bands too tall for a laptop screen.
        const long button_style = wxBU_EXACTFIT;
        label_irq_band[band] = make_label(page, wxString::Format("IRQEN%d", band + 1), wxALIGN_CENTRE_HORIZONTAL);
        button_clear_all[band] = new wxButton(page, ID_LV6462X_CLEAR_IRQEN1 + band, "CLEAR\nALL",
                                              wxDefaultPosition, wxDefaultSize, button_style);
        button_set_all[band] = new wxButton(page, ID_LV6462X_SET_IRQEN1 + band, "SET\nALL", wxDefaultPosition,
                                            wxDefaultSize, button_style);
        irq_band_vline[band] = new wxStaticLine(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
        for (int box = 0; box < lv6462x_irq_band_size[band]; ++box)
            check_irq[band][box] = new wxCheckBox(page, wxID_ANY, irq_box_labels[band][box]);
        irq_band_hline[band] = new wxStaticLine(page, wxID_ANY);
    }
    irq_readout_hline = new wxStaticLine(page, wxID_ANY);
    for (int band = 0; band < lv6462x_irq_bands; ++band) {
        label_irq_readout[band] = make_label(page, wxString::Format("IRQEN%d", band + 1), wxALIGN_RIGHT);
        readout_irq[band] = new wxHexNum(page, wxID_ANY, wxEmptyString);
    }
}

void Lv6462xGeneralParametersUI_iface::CreatePowerPage()
{
    wxWindow* page = page_power;
    label_pwr_thresh = make_label(page, "POWER ALARM THRESHOLD (mw)", wxALIGN_RIGHT);
    entry_pwr_thresh = new wxNumBounded(page, wxID_ANY, "2100");
    label_p_th_hvic = make_label(page, "P_TH_HVIC", wxALIGN_RIGHT);
    readout_p_th_hvic = new wxHexNum(page, wxID_ANY, wxEmptyString);
    label_thermal_tau = make_label(page, "POWER ALARM TIME CONSTANT (ms)", wxALIGN_RIGHT);
    entry_thermal_tau = new wxNumBounded(page, wxID_ANY, "1500");
    label_coeff_p_hvic = make_label(page, "COEFF_P_HVIC", wxALIGN_RIGHT);
    readout_coeff_p_hvic = new wxHexNum(page, wxID_ANY, wxEmptyString);
    label_low_power = make_label(page, "ENABLE LOW POWER MODE", wxALIGN_RIGHT);
    check_low_power = new wxCheckBox(page, wxID_ANY, wxEmptyString);
    label_enhance = make_label(page, "ENHANCE", wxALIGN_RIGHT);
    readout_enhance = new wxHexNum(page, wxID_ANY, wxEmptyString);
}

void Lv6462xGeneralParametersUI_iface::CreateGpioPage()
{
    wxWindow* page = page_gpio;
    label_manual = make_label(page, "MANUAL CONFIGURATION");
    manual_line = new wxStaticLine(page, wxID_ANY);
    for (int pin = 0; pin < lv6462x_gpio_pins; ++pin) {
        if (pin > 0)
            gpio_hline[pin - 1] = new wxStaticLine(page, wxID_ANY);
        label_gpio_pin[pin] = make_label(page, wxString::Format("GPIO%d", pin + 1));
        gpio_vline[pin] = new wxStaticLine(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
        for (int row = 0; row < lv6462x_gpio_rows; ++row) {
            const gpio_row_text& text = gpio_row_texts[row];
            label_gpio_row[pin][row] = make_label(page, text.label, wxALIGN_RIGHT);
            const long style = pin == 1 && text.editable_on_gpio2 ? wxCB_DROPDOWN : read_only_list;
            choice_gpio[pin][row] = make_list(page, wxID_ANY, strings({text.choices[0], text.choices[1]}), style);
        }
    }
    gpio_hline[lv6462x_gpio_pins - 1] = new wxStaticLine(page, wxID_ANY);
    check_coarse = new wxCheckBox(page, ID_LV6462X_COARSE_SENSORS, wxEmptyString);
    label_coarse = make_label(page, "CONFIGURE AS COARSE VOLTAGE SENSORS (VTIPC/VRINGC)");
    for (int reg = 0; reg < 4; ++reg) {
        label_gpio_reg[reg] = make_label(page, gpio_reg_labels[reg], wxALIGN_RIGHT);
        readout_gpio[reg] = new wxHexNum(page, wxID_ANY, wxEmptyString);
    }
}

// ---- properties ----------------------------------------------------------------

void Lv6462xGeneralParametersUI_iface::SetProperties()
{
    const wxFont heading_font = bold_font(12);
    const wxFont section_font = bold_font(8);
    const wxFont note_font = plain_font(7);

    SetTitle("Lv6462x General Parameters");
    SetBackgroundColour(grey_204());
    heading->SetFont(heading_font);
    notebook->SetBackgroundColour(grey_204());
    notebook->SetFont(section_font);

    // "HARDWARE DEPENDANCIES"
    page_hardware->SetBackgroundColour(grey_204());
    label_hardware->SetFont(section_font);
    for (wxComboBox* list : {choice_part, choice_rail, choice_converter, choice_range, choice_ac_sense})
        set_min_size(list, 120, 21);
    choice_part->SetSelection(1);
    choice_rail->SetSelection(0);
    choice_converter->SetSelection(0);
    choice_range->SetSelection(0);
    choice_ac_sense->SetSelection(0);
    set_min_size(entry_vbatr, 50, -1);
    entry_vbatr->SetMaxDouble(140);
    entry_vbatr->SetMinDouble(0);
    set_min_size(entry_vbath, 50, -1);
    entry_vbath->SetMaxDouble(80);
    entry_vbath->SetMinDouble(0);
    mark_vbatr->SetFont(note_font);
    mark_ac_sense->SetFont(note_font);
    general_editor::style_max_vbatr(label_max_vbatr, value_max_vbatr);
    check_pulse_dial->SetToolTip("Check this box to conserve power by disabling Pulse Dial detection");
    for (wxStaticText* note : {note_1a, note_1b, note_2})
        note->SetFont(note_font);
    label_outputs->SetFont(section_font);
    for (wxStaticText* label : {label_bom_opt, label_rail_type, label_scale_kaudio})
        set_min_size(label, 110, -1);
    for (wxTextCtrl* readout : {readout_bom_opt, static_cast<wxTextCtrl*>(readout_rail_type),
                                static_cast<wxTextCtrl*>(readout_scale_kaudio)}) {
        set_min_size(readout, 180, -1);
        readout->Disable();
    }

    // "INTERRUPTS": every IRQEN1 box but VBAT_IE, all of IRQEN2 and IRQEN3.
    for (int band = 0; band < lv6462x_irq_bands; ++band) {
        set_min_size(label_irq_band[band], 100, -1);
        label_irq_band[band]->SetFont(section_font);
        for (wxButton* button : {button_clear_all[band], button_set_all[band]}) {
            set_min_size(button, 50, 30);
            button->SetFont(note_font);
        }
        for (int box = 0; box < lv6462x_irq_band_size[band]; ++box)
            check_irq[band][box]->SetValue((band == 0 && box > 0) || band == 1 || band == 2);
        set_min_size(label_irq_readout[band], 80, -1);
        set_min_size(readout_irq[band], 60, -1);
        readout_irq[band]->Disable();
    }

    // "POWER/THERMAL ALARMS"
    for (wxStaticText* label : {label_pwr_thresh, label_thermal_tau, label_low_power})
        set_min_size(label, 210, -1);
    set_min_size(entry_pwr_thresh, 50, -1);
    entry_pwr_thresh->SetMaxDouble(2800);
    entry_pwr_thresh->SetMinDouble(0);
    set_min_size(entry_thermal_tau, 50, -1);
    entry_thermal_tau->SetMaxDouble(4000);
    entry_thermal_tau->SetMinDouble(0);
    set_min_size(check_low_power, 50, -1);
    check_low_power->SetValue(true);
    for (wxStaticText* label : {label_p_th_hvic, label_coeff_p_hvic, label_enhance})
        set_min_size(label, 180, -1);
    fit_words({readout_p_th_hvic, readout_coeff_p_hvic, readout_enhance}, 80);
    for (wxHexNum* readout : {readout_p_th_hvic, readout_coeff_p_hvic, readout_enhance})
        readout->Disable();

    // "GPIO"
    label_manual->SetFont(section_font);
    for (int pin = 0; pin < lv6462x_gpio_pins; ++pin) {
        set_min_size(label_gpio_pin[pin], 35, -1);
        label_gpio_pin[pin]->SetFont(section_font);
        for (int row = 0; row < lv6462x_gpio_rows; ++row) {
            set_min_size(label_gpio_row[pin][row], 100, -1);
            set_min_size(choice_gpio[pin][row], gpio_row_texts[row].min_width, -1);
            choice_gpio[pin][row]->SetSelection(0);
        }
    }
    label_coarse->SetFont(section_font);
    for (int reg = 0; reg < 4; ++reg) {
        set_min_size(label_gpio_reg[reg], 80, -1);
        set_min_size(readout_gpio[reg], 60, -1);
        readout_gpio[reg]->Disable();
    }
}

// ---- layout ----

namespace {

// One width for all `lists`: the widest one's natural width, at least `min_width`.
void same_width(std::initializer_list<wxWindow*> lists, int min_width)
{
    int width = min_width;
    for (wxWindow* list : lists) {
        list->SetMinSize(wxDefaultSize);
        width = std::max(width, list->GetBestSize().x);
    }
    for (wxWindow* list : lists)
        set_min_size(list, width, -1);
}

} // namespace

void Lv6462xGeneralParametersUI_iface::EqualiseListWidths()
{
    // The pages' controls take the notebook's font after they were sized;
    // a stale best width would leave their text off-centre in a wider box.
    for (wxWindow* page : {page_hardware, page_interrupts, page_power, page_gpio})
        for (wxWindow* child : page->GetChildren())
            child->InvalidateBestSize();
    same_width({choice_part, choice_rail, choice_converter, choice_range, choice_ac_sense}, 120);
    // The alarm rows: labels, inputs and readout labels each in one column.
    same_width({label_pwr_thresh, label_thermal_tau, label_low_power}, 210);
    same_width({entry_pwr_thresh, entry_thermal_tau, check_low_power}, 50);
    same_width({label_p_th_hvic, label_coeff_p_hvic, label_enhance}, 180);
    // Each GPIO column lines up across both blocks.
    same_width({choice_gpio[0][0], choice_gpio[0][1], choice_gpio[0][2], choice_gpio[0][3], choice_gpio[1][0],
                choice_gpio[1][1], choice_gpio[1][2], choice_gpio[1][3]},
               100);
    same_width({choice_gpio[0][4], choice_gpio[0][5], choice_gpio[0][6], choice_gpio[1][4], choice_gpio[1][5],
                choice_gpio[1][6]},
               110);
    // Right-aligned row labels of one width put the lists of a column under each other.
    same_width({label_gpio_row[0][0], label_gpio_row[0][1], label_gpio_row[0][2], label_gpio_row[0][3],
                label_gpio_row[1][0], label_gpio_row[1][1], label_gpio_row[1][2], label_gpio_row[1][3]},
               100);
    same_width({label_gpio_row[0][4], label_gpio_row[0][5], label_gpio_row[0][6], label_gpio_row[1][4],
                label_gpio_row[1][5], label_gpio_row[1][6]},
               100);
}

void Lv6462xGeneralParametersUI_iface::FitListWidths()
{
    EqualiseListWidths();
    Fit();
    Layout();
}

wxBoxSizer* Lv6462xGeneralParametersUI_iface::LayoutHardwarePage()
{
    auto* rows = new wxBoxSizer(wxVERTICAL);
    const int indented = 73;
    auto add_row = [&](wxBoxSizer* row, int left = 5) { rows->Add(row, 0, wxEXPAND | wxLEFT, left); };
    auto list_row = [&](wxWindow* list, wxWindow* label) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(list, 0, wxALL | centred, 5);
        row->Add(label, 0, wxALL | centred, 5);
        return row;
    };

    rows->AddSpacer(30);
    auto* title_row = new wxBoxSizer(wxHORIZONTAL);
    title_row->Add(label_hardware, 0, wxALL, 5);
    add_row(title_row);
    add_row(list_row(choice_part, label_part));
    add_row(list_row(choice_rail, label_rail));
    add_row(list_row(choice_converter, label_converter));
    add_row(list_row(choice_range, label_range));

    auto* vbatr_row = new wxBoxSizer(wxHORIZONTAL);
    vbatr_row->Add(0, 30);
    vbatr_row->Add(entry_vbatr, 0, wxALL | centred, 5);
    vbatr_row->Add(label_vbatr, 0, wxTOP | wxBOTTOM | wxLEFT | centred, 5);
    vbatr_row->Add(mark_vbatr, 0, wxTOP | wxBOTTOM, 5);
    add_row(vbatr_row, indented);

    add_row(general_editor::max_vbatr_row(label_max_vbatr, value_max_vbatr), indented);

    add_row(list_row(entry_vbath, label_vbath), indented);

    auto* ac_row = new wxBoxSizer(wxHORIZONTAL);
    ac_row->Add(choice_ac_sense, 0, wxALL | centred, 5);
    ac_row->Add(label_ac_sense, 0, wxTOP | wxBOTTOM | wxLEFT | centred, 5);
    ac_row->Add(mark_ac_sense, 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
    add_row(ac_row);

    auto* pulse_row = new wxBoxSizer(wxHORIZONTAL);
    pulse_row->Add(check_pulse_dial, 0, wxALL, 5);
    add_row(pulse_row);

    rows->AddSpacer(30);
    for (auto [note, sides] : {std::pair<wxWindow*, int>{note_1a, wxTOP | wxLEFT | wxRIGHT},
                               {note_1b, wxBOTTOM | wxLEFT | wxRIGHT},
                               {note_2, wxALL}}) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(note, 0, sides, 5);
        add_row(row);
    }

    auto* left_half = new wxBoxSizer(wxVERTICAL);
    left_half->Add(rows, 0, wxEXPAND);

    auto* outputs = new wxBoxSizer(wxVERTICAL);
    outputs->AddSpacer(30);
    auto* outputs_title = new wxBoxSizer(wxHORIZONTAL);
    outputs_title->Add(label_outputs, 0, wxALL, 5);
    outputs->Add(outputs_title, 0, wxBOTTOM | wxLEFT, 5);
    for (auto [label, readout] : {std::pair<wxWindow*, wxWindow*>{label_bom_opt, readout_bom_opt},
                                  {label_rail_type, readout_rail_type},
                                  {label_scale_kaudio, readout_scale_kaudio}}) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(label, 0, wxALL | centred, 7);
        row->Add(readout, 0, wxLEFT | centred, 2);
        outputs->Add(row, 0, wxEXPAND);
    }
    auto* right_half = new wxBoxSizer(wxHORIZONTAL);
    right_half->Add(hardware_line, 0, wxEXPAND);
    right_half->Add(outputs, 1, wxEXPAND);

    auto* halves = new wxBoxSizer(wxHORIZONTAL);
    halves->Add(left_half, 1, wxEXPAND);
    halves->Add(right_half, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(halves, 1, wxEXPAND);
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(column, 1, wxEXPAND);
    return page;
}

wxBoxSizer* Lv6462xGeneralParametersUI_iface::LayoutInterruptsPage()
{
    // A cell of equal height with its neighbours, its window centred in it.
    auto cell = [](wxWindow* window, int sides, int border) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        if (window)
            row->Add(window, 0, sides | centred, border);
        return row;
    };

    auto* bands = new wxBoxSizer(wxVERTICAL);
    for (int band = 0; band < lv6462x_irq_bands; ++band) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto* name_block = new wxBoxSizer(wxVERTICAL);
        name_block->Add(cell(label_irq_band[band], wxALL, 2), 1, wxEXPAND);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->Add(button_clear_all[band], 0, wxALL | centred, 5);
        buttons->Add(button_set_all[band], 0, wxALL | centred, 5);
        name_block->Add(buttons, 1, wxEXPAND);
        row->Add(name_block, 1, wxEXPAND);
        row->Add(irq_band_vline[band], 0, wxEXPAND);
        row->AddSpacer(20);
        const bool one_per_column = lv6462x_irq_band_size[band] == 4;
        for (int column = 0; column < 4; ++column) {
            wxCheckBox* upper = check_irq[band][one_per_column ? column : 2 * column];
            wxCheckBox* lower = one_per_column ? nullptr : check_irq[band][2 * column + 1];
            auto* boxes = new wxBoxSizer(wxVERTICAL);
            boxes->Add(cell(upper, wxLEFT, 2), 1, wxEXPAND);
            boxes->Add(cell(lower, wxLEFT, 2), 1, wxEXPAND);
            row->Add(boxes, 1, wxEXPAND);
        }
        if (band == 0) {
            bands->Add(row, 1, wxEXPAND);
        } else {
            auto* framed = new wxBoxSizer(wxVERTICAL);
            framed->Add(irq_band_hline[band - 1], 0, wxEXPAND);
            framed->Add(row, 1, wxEXPAND);
            bands->Add(framed, 1, wxEXPAND);
        }
    }

    auto* readouts_band = new wxBoxSizer(wxVERTICAL);
    readouts_band->Add(irq_band_hline[lv6462x_irq_bands - 1], 0, wxEXPAND);
    auto* second_line = new wxBoxSizer(wxHORIZONTAL);
    second_line->Add(irq_readout_hline, 1, wxEXPAND);
    readouts_band->Add(second_line, 0, wxEXPAND);
    auto* readouts = new wxBoxSizer(wxHORIZONTAL);
    for (int band = 0; band < lv6462x_irq_bands; ++band) {
        readouts->Add(label_irq_readout[band], 0, wxRIGHT | centred, 2);
        readouts->Add(readout_irq[band], 0, wxLEFT | centred, 2);
    }
    readouts_band->Add(readouts, 1, wxEXPAND);
    bands->Add(readouts_band, 1, wxEXPAND);

    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(bands, 1, wxEXPAND);
    return page;
}

wxBoxSizer* Lv6462xGeneralParametersUI_iface::LayoutPowerPage()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(60);
    struct power_row {
        wxWindow* label;
        wxWindow* input;
        wxWindow* output_label;
        wxWindow* readout;
    };
    for (const power_row& line : {power_row{label_pwr_thresh, entry_pwr_thresh, label_p_th_hvic, readout_p_th_hvic},
                                  power_row{label_thermal_tau, entry_thermal_tau, label_coeff_p_hvic,
                                            readout_coeff_p_hvic},
                                  power_row{label_low_power, check_low_power, label_enhance, readout_enhance}}) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(line.label, 0, wxALL | centred, 5);
        row->Add(line.input, 0, wxALL | centred, 5);
        auto* output = new wxBoxSizer(wxHORIZONTAL);
        output->Add(line.output_label, 0, wxALL | centred, 5);
        output->Add(line.readout, 0, wxLEFT | centred, 2);
        row->Add(output, 1, wxEXPAND);
        column->Add(row, 0, wxEXPAND);
    }
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(column, 1);
    return page;
}

wxBoxSizer* Lv6462xGeneralParametersUI_iface::LayoutGpioPage()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(20);
    // A little off the page's edge, where the blocks' names start too.
    column->Add(label_manual, 0, wxTOP | wxBOTTOM | wxLEFT, 10);
    column->Add(manual_line, 0, wxEXPAND);

    for (int pin = 0; pin < lv6462x_gpio_pins; ++pin) {
        auto list_row = [&](int row_index) {
            auto* row = new wxBoxSizer(wxHORIZONTAL);
            // Only GPIO1's "POLARITY" label keeps its gap on the left.
            const int label_side = pin == 0 && row_index == 5 ? wxLEFT : wxRIGHT;
            row->Add(label_gpio_row[pin][row_index], 0, label_side | centred, 2);
            row->Add(choice_gpio[pin][row_index], 0, wxLEFT | centred, 2);
            return row;
        };
        auto* left_rows = new wxBoxSizer(wxVERTICAL);
        for (int row = 0; row < 4; ++row)
            left_rows->Add(list_row(row), 1, wxEXPAND);
        auto* left_half = new wxBoxSizer(wxHORIZONTAL);
        left_half->Add(label_gpio_pin[pin], 0, wxALL | centred, 5);
        left_half->Add(gpio_vline[pin], 0, wxEXPAND);
        left_half->Add(left_rows, 1, wxEXPAND);

        auto* right_half = new wxBoxSizer(wxVERTICAL);
        for (int row = 4; row < lv6462x_gpio_rows; ++row)
            right_half->Add(list_row(row), 1, wxEXPAND);
        // The empty fourth row is as high as a filled one, so that "OUTPUT
        // DRIVE" lines up with "MODE".
        right_half->Add(0, choice_gpio[pin][6]->GetBestSize().y, 1, wxEXPAND);

        auto* halves = new wxBoxSizer(wxHORIZONTAL);
        halves->Add(left_half, 1, wxEXPAND);
        halves->Add(right_half, 1, wxEXPAND);
        if (pin == 0) {
            column->Add(halves, 1, wxEXPAND);
        } else {
            auto* band = new wxBoxSizer(wxVERTICAL);
            band->Add(gpio_hline[pin - 1], 0, wxEXPAND);
            band->Add(halves, 1, wxEXPAND);
            column->Add(band, 1, wxEXPAND);
        }
    }

    auto* coarse_band = new wxBoxSizer(wxVERTICAL);
    coarse_band->Add(gpio_hline[lv6462x_gpio_pins - 1], 0, wxEXPAND);
    coarse_band->AddSpacer(20);
    auto* coarse_row = new wxBoxSizer(wxHORIZONTAL);
    coarse_row->Add(check_coarse, 0, wxTOP | wxBOTTOM | wxLEFT | centred, 10);
    coarse_row->Add(label_coarse, 0, wxTOP | wxBOTTOM | wxLEFT, 10);
    coarse_band->Add(coarse_row, 0);
    // The sensor and readout bands keep their own height (not a pin band's),
    // as in the other general windows.
    column->Add(coarse_band, 0, wxEXPAND);

    auto* readouts = new wxBoxSizer(wxHORIZONTAL);
    for (int reg = 0; reg < 4; ++reg) {
        readouts->Add(label_gpio_reg[reg], 0, (reg == 0 ? wxLEFT : wxRIGHT) | centred, 2);
        readouts->Add(readout_gpio[reg], 0, wxLEFT | centred, 2);
    }
    column->Add(readouts, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(column, 1);
    return page;
}

void Lv6462xGeneralParametersUI_iface::DoLayout()
{
    editor_parts::fit_labels(this);
    auto* upper = new wxBoxSizer(wxVERTICAL);
    // Stretched over the row's height; a vertical centre flag would be refused.
    auto* heading_row = editor_parts::heading_row(heading, 160, wxEXPAND | wxALL, 15);
    upper->Add(heading_row, 0, wxEXPAND);
    auto* line_row = new wxBoxSizer(wxHORIZONTAL);
    auto* line_column = new wxBoxSizer(wxVERTICAL);
    line_column->Add(heading_line, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    line_row->Add(line_column, 1, wxEXPAND);
    upper->Add(line_row, 0, wxEXPAND);
    auto* notebook_row = new wxBoxSizer(wxHORIZONTAL);
    notebook_row->Add(notebook, 1, wxEXPAND);
    upper->Add(notebook_row, 1, wxEXPAND);
    // The column keeps its natural width when the window is widened.
    auto* upper_band = new wxBoxSizer(wxHORIZONTAL);
    upper_band->Add(upper, 0, wxEXPAND);

    auto* button_row = new wxBoxSizer(wxHORIZONTAL);
    button_row->AddSpacer(180);
    for (wxButton* button : {button_ok, button_cancel, button_apply})
        button_row->Add(button, 0, wxALL, 5);

    auto* window = new wxBoxSizer(wxVERTICAL);
    window->Add(upper_band, 1, wxEXPAND);
    window->Add(button_row, 0, wxEXPAND);

    page_hardware->SetSizer(LayoutHardwarePage());
    page_interrupts->SetSizer(LayoutInterruptsPage());
    page_power->SetSizer(LayoutPowerPage());
    page_gpio->SetSizer(LayoutGpioPage());
    notebook->AddPage(page_hardware, "HARDWARE DEPENDANCIES", false);
    notebook->AddPage(page_interrupts, "INTERRUPTS", false);
    notebook->AddPage(page_power, "POWER/THERMAL ALARMS", false);
    notebook->AddPage(page_gpio, "GPIO", false);

    EqualiseListWidths();
    SetSizer(window);
    Fit();
    Layout();
}
