/*
 * Runs a window of sixteen option lists from one table that pairs each list with a settings field.
 * The constructor takes an edit copy of the configuration, builds the rows from the table and
 * shows the stored values through refresh(). OnApply moves the list choices into the working copy,
 * copies that to the saved block and calls refresh() again, so the readouts follow what was
 * stored. OnOK is OnApply followed by FinishOK, while OnCancel drops the copy. The full-scale row
 * stands apart throughout: its one list sets two fields.
 */
#include "editors/vdaa/vdaa_general_settings_ui.h"

#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/icons.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

using editor_parts::select_entry;
using editor_parts::selected_entry;

// The three button ids are the ones create_controls() gives the buttons. EVT_CHOICE takes any id,
// so one handler serves all the lists.
wxBEGIN_EVENT_TABLE(Vdaa_General_SettingsUI, TreeConfigDecorator)
    EVT_BUTTON(wxID_OK, Vdaa_General_SettingsUI::OnOK)
    EVT_BUTTON(wxID_APPLY, Vdaa_General_SettingsUI::OnApply)
    EVT_BUTTON(wxID_CANCEL, Vdaa_General_SettingsUI::OnCancel)
    EVT_CHOICE(wxID_ANY, Vdaa_General_SettingsUI::OnListChoice)
wxEND_EVENT_TABLE()

namespace {

using s = vdaa_general_settings;

// A row's position here is its index in rows[], and the FULLSCALE LEVEL row has to stay at index
// ROW_FULLSCALE (10). The position of an entry within its list is the value stored in the field:
// "64 ms" is the third OFF-HOOK SPEED entry, so choosing it stores 2 in foh. Reordering entries
// would change what existing settings mean.
const struct {
    const char* name;
    // The arrays behind these lists live as long as the table, because they are bound while a
    // namespace-scope object is initialised. Assigning a braced list later would leave a dangling
    // one.
    std::initializer_list<const char*> entries;
    const char* register_name;
    uint8_t s::*field; // null for the full-scale row
} row_table[Vdaa_General_SettingsUI::ROW_COUNT] = {
    {"INTERRUPT PIN", {"Disabled or AOUT on Lv2200", "Enabled"}, "INTE", &s::inte},
    {"INTERRUPT PIN POLARITY", {"Active LOW", "Active HIGH"}, "INTP", &s::intp},
    {"RESISTOR CALIBRATION", {"Enabled", "Disabled"}, "RCALD", &s::rcald},
    {"HIGH-SPEED SAMPLE MODE", {"8 kHz", "16 kHz"}, "HSSM", &s::hssm},
    {"OFF-HOOK SPEED", {"512 ms", "128 ms", "64 ms", "8 ms"}, "FOH", &s::foh},
    {"LINE VOLTAGE FORCE DISABLE", {"Normal Operation", "Disable Forced 0's Below 3V"}, "LVFD", &s::lvfd},
    {"CVI INTERRUPT SOURCE", {"LCS2 Current", "LVS Voltage"}, "CVS", &s::cvs},
    {"CVI SOURCE INTERRUPT POLARITY", {"Below CVT", "Above CVT"}, "CVP", &s::cvp},
    {"GUARDED CLEAR", {"Disabled", "Enabled"}, "GCE", &s::gce},
    {"TX/RX IIR FILTER", {"IIR Disabled (FIR Enabled)", "IIR Enabled (FIR Disabled)"}, "IIRE", &s::iire},
    {"FULLSCALE LEVEL", {"0 dBm", "3.2 dBm", "6 dBm"}, "FULL", nullptr},
    {"RX HPF FILTER POLE", {"5 Hz", "200 Hz"}, "FILT", &s::filt},
    {"HYBRID GAIN ADJUST", {"0 dB", "1 dB"}, "RG1", &s::rg1},
    {"AOUT PWM MODE", {"Delta-Sigma 16.384 MHz", "Conventional 16 kHz", "Conventional 32 kHz"}, "PWMM", &s::pwmm},
    {"AOUT PWM ENABLE", {"Disabled", "Enabled"}, "PWME", &s::pwme},
    {"SDO TRISTATE EDGE", {"/CS Rising Edge", "SCLK Rising Edge"}, "SPIM", &s::spim},
};

} // namespace

// The style argument is unnamed and ignored, and set_properties() replaces the title.
Vdaa_General_SettingsUI::Vdaa_General_SettingsUI(wxWindow* parent, wxWindowID id, const wxString& title,
                                                 vdaa_gen_config* edited, const wxPoint& pos, const wxSize& size,
                                                 long)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame"),
      config(EditCopyOf(edited))
{
    SetIcon(application_icon());
    // The three setup steps below use the control pointers, so the controls have to exist first.
    create_controls();
    // Editing starts from the saved block. This has to precede refresh(), which fills the controls
    // from the working copy.
    config->working_copy = config->saved_copy;
    set_properties();
    do_layout();
    refresh();
}

void Vdaa_General_SettingsUI::create_controls()
{
    heading = new wxStaticText(this, wxID_ANY, "VOICE DAA GENERAL CONFIGURATION");
    heading_line = new wxStaticLine(this, wxID_ANY);
    for (int r = 0; r < ROW_COUNT; ++r)
        rows[r].create(this, row_table[r].name, row_table[r].entries, row_table[r].register_name);
    full2_name = new wxStaticText(this, wxID_ANY, "FULL2");
    full2_value = new wxHexNum(this, wxID_ANY, wxEmptyString);
    // Greyed and out of the focus chain, as the rows' readouts.
    full2_value->SetEditable(false);
    full2_value->Disable();
    // With an empty label wxWidgets supplies the stock text that belongs to the id.
    ok_button = new wxButton(this, wxID_OK, wxEmptyString);
    apply_button = new wxButton(this, wxID_APPLY, wxEmptyString);
    cancel_button = new wxButton(this, wxID_CANCEL, wxEmptyString);
}

void Vdaa_General_SettingsUI::set_properties()
{
    SetTitle("Voice DAA General Configuration");
    SetBackgroundColour(editor_parts::grey_192());
    heading->SetFont(editor_parts::bold_font(11));
    // align_columns() takes pointers to the rows, so they are collected from the member array
    // first.
    std::vector<vdaa_rows::setting_row*> all_rows;
    for (vdaa_rows::setting_row& row : rows)
        all_rows.push_back(&row);
    vdaa_rows::align_columns(all_rows, 180, 170, 60, 20);
    editor_parts::set_min_size(full2_name, 30, -1);
    vdaa_rows::size_readout(full2_value, 20);
}

void Vdaa_General_SettingsUI::do_layout()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);

    auto* heading_row = editor_parts::heading_row(heading, 120, wxALL, 15);
    outer->Add(heading_row, 0, wxEXPAND);
    outer->Add(heading_line, 0, wxEXPAND);

    // Sixteen rows: close together, so that the window fits a laptop screen.
    constexpr int row_gap = 1;
    auto* rows_column = new wxBoxSizer(wxVERTICAL);
    for (int r = 0; r < ROW_COUNT; ++r) {
        // layout() hands back the row's own sizer, which lets the full-scale row take two more
        // controls at its end.
        wxSizer* row = rows[r].layout(row_gap);
        if (r == ROW_FULLSCALE) {
            row->Add(full2_name, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            row->Add(full2_value, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        }
        rows_column->Add(row, 0);
    }
    outer->Add(rows_column, 0, wxLEFT | wxRIGHT, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(170);
    for (wxButton* button : {ok_button, apply_button, cancel_button})
        buttons->Add(button, 0, wxALL, 3);
    outer->Add(buttons, 0, wxTOP | wxBOTTOM, 5);

    SetSizer(outer);
    // Fit() settles the window's size before CentreOnParent(), which needs the final size to find
    // the middle.
    outer->Fit(this);
    Layout();
    CentreOnParent();
}

void Vdaa_General_SettingsUI::refresh()
{
    vdaa_general_settings& w = config->working_copy;
    for (int r = 0; r < ROW_COUNT; ++r) {
        // The full-scale row has no field pointer, and dereferencing a null one is undefined. It
        // is filled after the loop instead.
        if (row_table[r].field) {
            select_entry(rows[r].list, w.*row_table[r].field);
            rows[r].value->SetDecValue(w.*row_table[r].field);
        }
    }
    // FULL is bit 0 and FULL2 bit 1 of the full-scale entry; the pair both
    // set, which a project file may hold, has no entry and selects none.
    select_entry(rows[ROW_FULLSCALE].list, w.full + 2 * w.full2);
    // The readouts show the two bits apart: for "6 dBm", full is 0 and full2 is 1, the list index
    // is 0 + 2 * 1 = 2, and the readouts show 0 and 1.
    rows[ROW_FULLSCALE].value->SetDecValue(w.full);
    full2_value->SetDecValue(w.full2);
}

void Vdaa_General_SettingsUI::OnApply(wxCommandEvent&)
{
    vdaa_general_settings& w = config->working_copy;
    for (int r = 0; r < ROW_COUNT; ++r)
        if (row_table[r].field)
            w.*row_table[r].field = selected_entry(rows[r].list, w.*row_table[r].field);
    // Without a selected entry the stored pair stays as it is.
    const int fullscale = rows[ROW_FULLSCALE].list->GetSelection();
    // wxNOT_FOUND is -1, with all its bits set; unpacked without this test it would store 1 in
    // both fields.
    if (fullscale != wxNOT_FOUND) {
        // Undoes the packing in refresh(): index 1 ("3.2 dBm") gives full 1 and full2 0, index 2
        // ("6 dBm") gives full 0 and full2 1.
        w.full = fullscale & 1;
        w.full2 = (fullscale >> 1) & 1;
    }
    config->valid = 1;
    // The saved block is what the files take: in the copy it holds what was
    // applied, so Save and Generate can tell this window holds changes.
    config->saved_copy = config->working_copy;
    // Runs last so that lists and readouts show the values just stored.
    refresh();
}

void Vdaa_General_SettingsUI::OnOK(wxCommandEvent& event)
{
    // Every choice is an entry of its list: nothing to replace.
    OnApply(event);
    // Comes after OnApply(), which has put the choices into the saved block of the copy that is
    // being committed.
    FinishOK(false);
}

// Choices already taken by Apply are dropped as well, since Apply writes only to the window's
// copy.
void Vdaa_General_SettingsUI::OnCancel(wxCommandEvent&) { CancelEdit(); }

// A new choice shows in the readouts only after Apply or OK.
void Vdaa_General_SettingsUI::OnListChoice(wxCommandEvent&) {}
