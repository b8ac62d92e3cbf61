/*
 * Creates the controls of a five-tab window, styles them and lays them out, without touching the
 * settings. Output fields and ENG entries are addressed by index, so the order of the tables here
 * has to agree with the code that reads the controls. The constructor runs creation,
 * set_properties and do_layout in that order, because the last step sizes the frame from the fonts
 * and minimum widths set before it. The shared irq, power and gpio parts fill three of the pages.
 */
#include "editors/general/lv6451x_general_ui_iface.h"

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

using namespace editor_parts;
using namespace general_editor;

namespace {

// At least one entry is required, because choices[0] is read as the initial text. The order
// matters too: for lists such as gate_list the controller stores the selected index, so moving or
// inserting an entry changes what a stored number selects.
wxComboBox* read_only_list(wxWindow* parent, std::initializer_list<const char*> entries)
{
    wxArrayString choices;
    for (const char* entry : entries)
        choices.Add(entry);
    return new wxComboBox(parent, wxID_ANY, choices[0], wxDefaultPosition, wxDefaultSize, choices,
                          wxCB_DROPDOWN | wxCB_READONLY);
}

// Row i describes ENG entry i. The controller's eng_setting picks the setting by the same index,
// so a row can't be moved alone, and the table needs at least ENG_COUNT rows.
const struct {
    const char* label;
    // Counted in the unit of the same row: 136000 mV is 136 V, and 1100 mA is 1.1 A.
    int initial;
    const char* unit;
} eng_rows[] = {
    {"I_OITHRESH", 1100, "mA"},   {"tOFF(max)", 16, "uSec"},  {"I_OITHRESH_LO", 1100, "mA\n"},
    {"tON(max)", 16, "uSec"},     {"I_OITHRESH_HI", 1700, "mA"}, {"tON(min)", 6, "uSec"},
    {"V_OVTHRESH", 136000, "mV"}, {"V_UVTHRESH", 4057, "mV"}, {"V_UVHYST", 800, "mV"},
};

// The time rows stand beside the first three current rows.
bool is_time_row(int row) { return row == 1 || row == 3 || row == 5; }

} // namespace

Lv6451xGeneralParametersUI_iface::Lv6451xGeneralParametersUI_iface(wxWindow* parent, wxWindowID id,
                                                                   const wxString& title, const wxPoint& pos,
                                                                   const wxSize& size, long)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
    // Controls are created with their page as parent, and the pages with the notebook, so they are
    // destroyed along with the frame. The tab order comes from the AddPage calls in do_layout, not
    // from here.
    notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    page_hardware = new wxPanel(notebook, wxID_ANY);
    page_irq = new wxPanel(notebook, wxID_ANY);
    page_power = new wxPanel(notebook, wxID_ANY);
    page_gpio = new wxPanel(notebook, wxID_ANY);
    page_eng = new wxPanel(notebook, wxID_ANY);
    heading = new wxStaticText(this, wxID_ANY, "Lv6451X GENERAL PARAMETERS", wxDefaultPosition, wxDefaultSize,
                               wxALIGN_CENTRE);
    heading_line = new wxStaticLine(this, wxID_ANY);

    wxWindow* hw = page_hardware;
    hardware_title = new wxStaticText(hw, wxID_ANY, "HARDWARE DEPENDANT PARAMETERS");
    part_list = read_only_list(hw, {"LV64511", "LV64512", "LV64513", "LV64514"});
    part_label = new wxStaticText(hw, wxID_ANY, "PART NUMBER");
    gate_list = read_only_list(hw, {"NOT INSTALLED", "INSTALLED"});
    // The id ties this button to OnGateDriveInfo through the controller's event table;
    // wxBU_EXACTFIT lets it be smaller than a standard button.
    gate_info_button = new wxButton(hw, ID_GATE_DRIVE_INFO, "info", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    gate_label = new wxStaticText(hw, wxID_ANY, "GATE DRIVE CIRCUIT");
    dcdc_list = read_only_list(hw, {"FLYBACK", "BUCK-BOOST", "PMOS BUCK-BOOST"});
    dcdc_label = new wxStaticText(hw, wxID_ANY, "DCDC CONVERTER TYPE");
    vdc_list = read_only_list(hw, {"3v - 6v", "9v - 24v"});
    vdc_label = new wxStaticText(hw, wxID_ANY, "INPUT VOLTAGE RANGE");
    vbatr_entry = new wxNumBounded(hw, wxID_ANY, "100", 0, 140);
    vbatr_label = new wxStaticText(hw, wxID_ANY, "MAX VBAT DURING RINGING");
    vbatr_mark = new wxStaticText(hw, wxID_ANY, "1");
    max_vbatr_label = new wxStaticText(hw, wxID_ANY, "Max VBATR Supported by Device/BOM = ");
    max_vbatr_field = new wxTextCtrl(hw, wxID_ANY, "100", wxDefaultPosition, wxDefaultSize,
                                     wxBORDER_NONE | wxTE_READONLY);
    vbath_entry = new wxNumBounded(hw, wxID_ANY, "60", 0, 80);
    vbath_label = new wxStaticText(hw, wxID_ANY, "MAX VBAT ONHOOK");
    ac_list = read_only_list(hw, {"STANDARD", "PULSE METERING"});
    ac_label = new wxStaticText(hw, wxID_ANY, "AC SENSING OPTION");
    ac_mark = new wxStaticText(hw, wxID_ANY, "2");
    fxo_list = read_only_list(hw, {"DISABLED", "ENABLED"});
    fxo_label = new wxStaticText(hw, wxID_ANY, "FXO ENABLE (Lv64514 RevB Only)");
    zcal_list = read_only_list(hw, {"DISABLED", "ENABLED"});
    zcal_label = new wxStaticText(hw, wxID_ANY, "AUTOMATIC ZCAL");
    // Without automatic resizing the control would keep its first size after the font change in
    // set_properties, so it is sized there by hand.
    footnote1 = new wxStaticText(hw, wxID_ANY, "1.  Value programmed during initialization. This may be overwritten",
                                 wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    footnote1b = new wxStaticText(hw, wxID_ANY, "     by subsequently loaded Ringing presets.");
    footnote2 = new wxStaticText(hw, wxID_ANY, "2.  See AN907 for Pulse Metering support options");
    hardware_line = new wxStaticLine(hw, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    outputs_title = new wxStaticText(hw, wxID_ANY, "OUTPUTS");
    // Also the order in which the controller fills output_field: DCDC_BOM_OPT is index 0 and
    // PULSE_METER_OPT index 5.
    const char* const output_names[OUT_COUNT] = {"DCDC_BOM_OPT", "GATE_DRIVE_OPT", "INPUT_RANGE_OPT",
                                                 "AUTO_ZCAL",    "DAA_CNTL",       "PULSE_METER_OPT"};
    for (int i = 0; i < OUT_COUNT; ++i) {
        output_label[i] = new wxStaticText(hw, wxID_ANY, output_names[i], wxDefaultPosition, wxDefaultSize,
                                           wxALIGN_RIGHT);
        output_field[i] = new wxTextCtrl(hw, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                         wxTE_READONLY);
    }

    irq.create(page_irq);
    power.create(page_power, true);
    gpio.create(page_gpio, 2);

    eng_off_note = new wxStaticText(page_eng, wxID_ANY,
                                    "The project's engineering overrides are off (eng_override 0): "
                                    "these values are not used.");
    manual_dcdc_box = new wxCheckBox(page_eng, wxID_ANY, "Manual DC-DC Parameter Modification");
    for (int i = 0; i < ENG_COUNT; ++i) {
        eng_label[i] = new wxStaticText(page_eng, wxID_ANY, eng_rows[i].label, wxDefaultPosition, wxDefaultSize,
                                        wxALIGN_RIGHT);
        // A plain entry, which keeps what the user typed for the window to
        // judge; the settings' own rules decide what a value becomes.
        eng_entry[i] = new wxNumBounded(page_eng, wxID_ANY);
        // The entry and eng_shown start from the same number, since eng_shown is what
        // judge_device_entries puts back when a typed value is not used.
        eng_entry[i]->SetIntValue(eng_rows[i].initial);
        eng_shown[i] = eng_rows[i].initial;
        eng_unit[i] = new wxStaticText(page_eng, wxID_ANY, eng_rows[i].unit);
    }

    ok_button = new wxButton(this, wxID_OK, wxEmptyString);
    cancel_button = new wxButton(this, wxID_CANCEL, wxEmptyString);
    apply_button = new wxButton(this, wxID_APPLY, wxEmptyString);

    // What the calculations replaced is named here.
    create_status_line(this);
    set_properties();
    do_layout();
}

void Lv6451xGeneralParametersUI_iface::set_properties()
{
    SetTitle("Lv6451x General Parameters");
    SetBackgroundColour(grey_204());
    page_hardware->SetBackgroundColour(grey_204());
    notebook->SetBackgroundColour(grey_204());
    notebook->SetFont(bold_font(8));
    heading->SetFont(bold_font(12));

    hardware_title->SetFont(bold_font(8));
    same_width({part_list, gate_list, dcdc_list, vdc_list, ac_list, fxo_list, zcal_list}, 120, 21,
               {"PMOS BUCK-BOOST", "PULSE METERING", "NOT INSTALLED", "VDC 9v-24v", "VDC 7v-20v", "LV64514"});
    // Starting choices by index: part 2 is LV64513, the third entry, and zcal 1 is ENABLED; the
    // other lists start on their first entry.
    part_list->SetSelection(2);
    gate_list->SetSelection(0);
    dcdc_list->SetSelection(0);
    vdc_list->SetSelection(0);
    ac_list->SetSelection(0);
    fxo_list->SetSelection(0);
    zcal_list->SetSelection(1);
    gate_info_button->SetBackgroundColour(wxColour(170, 170, 170));
    gate_info_button->SetFont(font(6, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD));
    set_min_size(gate_info_button, 28, 12);
    set_min_size(vbatr_entry, 50, -1);
    set_min_size(vbath_entry, 50, -1);
    vbatr_mark->SetFont(plain_font(7));
    ac_mark->SetFont(plain_font(7));
    general_editor::style_max_vbatr(max_vbatr_label, max_vbatr_field);
    // The 7-point font must be set before footnote1 is measured below, since GetTextExtent goes by
    // the font the control has at that moment.
    for (wxStaticText* note : {footnote1, footnote1b, footnote2})
        note->SetFont(plain_font(7));
    // The footnote keeps no automatic size: give it the size of its text.
    footnote1->SetInitialSize(footnote1->GetTextExtent(footnote1->GetLabel()));
    outputs_title->SetFont(bold_font(8));
    same_width({output_label[0], output_label[1], output_label[2], output_label[3], output_label[4],
                output_label[5]},
               110, -1);
    same_width({output_field[0], output_field[1], output_field[2], output_field[3], output_field[4],
                output_field[5]},
               160, -1, {"BO_DCDC_PMOS_BUCK_BOOST", "BO_GDRV_NOT_INSTALLED", "VDC_9P0_24P0", "AUTO_ZCAL_DISABLED"});
    for (wxTextCtrl* field : output_field)
        field->Disable();

    irq.set_properties();
    power.set_properties();
    gpio.set_properties();

    // Shared minimum widths line up the columns, as each row is a sizer of its own. While the
    // texts fit, a current group takes 120 + 130 + 60 = 310 pixels, the entry's 120 having a
    // border of 5 on either side, before the time group begins; that one adds 60 + 80 + 40 = 180.
    for (int i = 0; i < ENG_COUNT; ++i) {
        const bool time = is_time_row(i);
        set_min_size(eng_label[i], time ? 60 : 120, -1);
        set_min_size(eng_entry[i], time ? 70 : 120, -1);
        set_min_size(eng_unit[i], time ? 40 : 60, -1);
    }
}

void Lv6451xGeneralParametersUI_iface::do_layout()
{
    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->AddSpacer(30);
    rows->Add(hardware_title, 0, wxALL, 5);
    // Adds one left-to-right row to the hardware column, so the calls below set the order from top
    // to bottom.
    auto control_row = [&](std::initializer_list<wxWindow*> items) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* item : items) {
            // The info button gets only a gap on its left, as the label after it brings its own
            // border. The footnote marks are not centred, so they sit high like superscripts.
            if (item == gate_info_button)
                row->Add(item, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 4);
            else if (item == vbatr_mark || item == ac_mark)
                row->Add(item, 0, wxTOP | wxBOTTOM, 5);
            else
                row->Add(item, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        }
        rows->Add(row, 0, wxEXPAND);
    };
    control_row({part_list, part_label});
    control_row({gate_list, gate_info_button, gate_label});
    control_row({dcdc_list, dcdc_label});
    control_row({vdc_list, vdc_label});
    control_row({vbatr_entry, vbatr_label, vbatr_mark});
    rows->Add(general_editor::max_vbatr_row(max_vbatr_label, max_vbatr_field), 0, wxEXPAND | wxLEFT, 60);
    control_row({vbath_entry, vbath_label});
    control_row({ac_list, ac_label, ac_mark});
    control_row({fxo_list, fxo_label});
    control_row({zcal_list, zcal_label});
    rows->AddSpacer(10);
    rows->Add(footnote1, 0, wxTOP | wxLEFT | wxRIGHT, 5);
    rows->Add(footnote1b, 0, wxBOTTOM | wxLEFT | wxRIGHT, 5);
    rows->Add(footnote2, 0, wxALL, 5);

    auto* outputs = new wxBoxSizer(wxVERTICAL);
    outputs->AddSpacer(30);
    outputs->Add(outputs_title, 0, wxALL, 5);
    for (int i = 0; i < OUT_COUNT; ++i) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(output_label[i], 0, wxALL | wxALIGN_CENTER_VERTICAL, 7);
        row->Add(output_field[i], 0, wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL, 2);
        outputs->Add(row, 0, wxEXPAND);
    }

    auto* hw_page = new wxBoxSizer(wxHORIZONTAL);
    // Equal proportions give the two sides equal widths; the line between them keeps its own width
    // and stretches in height.
    hw_page->Add(rows, 1, wxEXPAND | wxLEFT, 5);
    hw_page->Add(hardware_line, 0, wxEXPAND);
    hw_page->Add(outputs, 1, wxEXPAND);

    // ENG: the current rows carry the time rows beside them.
    auto* eng = new wxBoxSizer(wxVERTICAL);
    eng->AddSpacer(20);
    // The 80-pixel spacer gives the note the same indent as the check box below. A hidden control
    // takes no room in a sizer, so the layout has to run again whenever the note is shown or
    // hidden.
    auto* note_row = new wxBoxSizer(wxHORIZONTAL);
    note_row->AddSpacer(80);
    note_row->Add(eng_off_note, 0, wxALIGN_CENTER_VERTICAL);
    eng->Add(note_row, 0, wxEXPAND | wxBOTTOM, 10);
    auto* manual_row = new wxBoxSizer(wxHORIZONTAL);
    manual_row->AddSpacer(80);
    manual_row->Add(manual_dcdc_box, 0, wxALIGN_CENTER_VERTICAL);
    eng->Add(manual_row, 0, wxEXPAND);
    eng->AddSpacer(20);
    // Makes six rows out of nine entries: 0 with 1, 2 with 3, 4 with 5, then 6, 7 and 8 alone.
    // Time rows are skipped here because the entry before them has already placed them.
    for (int i = 0; i < ENG_COUNT; ++i) {
        if (is_time_row(i))
            continue;
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto triple = [&](int k) {
            row->Add(eng_label[k], 0, wxALIGN_CENTER_VERTICAL);
            row->Add(eng_entry[k], 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
            row->Add(eng_unit[k], 0, wxALIGN_CENTER_VERTICAL);
        };
        triple(i);
        // The bound matters because the last entry has no successor, and triple would index past
        // the arrays.
        if (i + 1 < ENG_COUNT && is_time_row(i + 1))
            triple(i + 1);
        eng->Add(row, 0, wxEXPAND);
    }
    eng->AddSpacer(20);

    // SetSizer hands the sizer to the page, which deletes it together with the sizers nested in
    // it.
    page_hardware->SetSizer(hw_page);
    page_irq->SetSizer(irq.layout());
    page_power->SetSizer(power.layout());
    page_gpio->SetSizer(gpio.layout());
    page_eng->SetSizer(eng);
    notebook->AddPage(page_hardware, "HARDWARE DEPENDANCIES", false);
    notebook->AddPage(page_irq, "INTERRUPTS", false);
    notebook->AddPage(page_power, "POWER/THERMAL ALARMS", false);
    notebook->AddPage(page_gpio, "GPIO", false);
    notebook->AddPage(page_eng, "ENG", false);
    SetSizer(frame_layout(heading, heading_line, notebook, wxLEFT | wxRIGHT | wxBOTTOM, ok_button, cancel_button,
                          apply_button));
    // Comes after the pages have their sizers: the frame is fitted to their minimum sizes,
    // whatever size was passed to the constructor.
    GetSizer()->Fit(this);
    Layout();
}
