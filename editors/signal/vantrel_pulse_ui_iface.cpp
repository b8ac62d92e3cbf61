/*
 * Builds the controls of the pulse metering window and arranges them. The constructor creates the
 * controls, then set_properties gives them fonts, colours and widths, and do_layout places them in
 * sizers. That order is needed: both later steps dereference the pointers the constructor sets,
 * and the final Fit measures the widths given by set_properties. No preset is read and no event is
 * handled here; the texts and selections given at creation are starting values.
 */
#include "editors/signal/vantrel_pulse_ui_iface.h"

#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>
#include <initializer_list>

using namespace editor_parts;

namespace {

// Read-only: typed text would leave a list without an entry, and the stored
// indexes must stay within the lists.
wxComboBox* choice_list(wxWindow* parent, wxWindowID id, std::initializer_list<const char*> entries)
{
    // At least one entry is needed, as names[0] becomes the starting text and index 0 the starting
    // selection. wxWidgets expects the starting text of a wxCB_READONLY list to be one of its
    // entries.
    wxArrayString names;
    for (const char* entry : entries)
        names.Add(entry);
    auto* list = new wxComboBox(parent, id, names[0], wxDefaultPosition, wxDefaultSize, names,
                                wxCB_DROPDOWN | wxCB_READONLY);
    list->SetSelection(0);
    return list;
}

wxNumBounded* entry(wxWindow* parent) { return new wxNumBounded(parent, wxID_ANY, "1000"); }

} // namespace

// The unnamed last parameter is ignored. wxFRAME_FLOAT_ON_PARENT needs a parent, so `parent` must
// not be null. The window owns the controls created here and deletes them with itself. Tab moves
// through them in the order of creation, so moving a line here also moves a tab stop.
vantrelPulseUI_iface::vantrelPulseUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& pos, const wxSize& size, long)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
    create_status_line(this);
    heading = new wxStaticText(this, wxID_ANY, "PULSE METERING CONFIGURATION");
    heading_line = new wxStaticLine(this, wxID_ANY);

    amp_label = make_label(this, "METERING AMPLITUDE");
    amp_entry = entry(this);
    amp_unit = new wxStaticText(this, wxID_ANY, "mVrms");
    thresh_label = make_label(this, "PM_AMP_THRESH");
    thresh_readout = new wxHexNum(this, wxID_ANY, "2200");

    freq_label = make_label(this, "METERING FREQENCY");
    // A selection is read as a position, not as text: index 0 is 12 kHz and index 1 is 16 kHz.
    // Reordering the entries would change what a stored index means.
    freq_list = choice_list(this, ID_METERING_CHOICE, {"12", "16"});
    freq_unit = new wxStaticText(this, wxID_ANY, "kHz");

    ramp_label = make_label(this, "METERING RAMP RATE");
    ramp_mark = new wxStaticText(this, wxID_ANY, "1");
    ramp_list = choice_list(this, wxID_ANY, {"24", "12", "6", "3"});
    ramp_unit = new wxStaticText(this, wxID_ANY, "kHz");

    cal_label = make_label(this, "METERING CALIBRATION");
    cal_mark = new wxStaticText(this, wxID_ANY, "1");
    cal_list = choice_list(this, wxID_ANY, {"First Enable", "Every Enable"});

    power_label = make_label(this, "METERING POWER SAVE MODE");
    power_mark = new wxStaticText(this, wxID_ANY, "1");
    power_list = choice_list(this, wxID_ANY, {"Normal", "Power save"});

    auto_label = make_label(this, "AUTOMATIC CADENCED METERING");
    auto_mark = new wxStaticText(this, wxID_ANY, "2");
    // Has the same id as freq_list, so one event table entry can catch both lists, but a handler
    // cannot tell them apart by id.
    auto_list = choice_list(this, ID_METERING_CHOICE, {"Disabled", "Enabled"});

    active_label = make_label(this, "CADENCE ACTIVE TIME");
    active_mark = new wxStaticText(this, wxID_ANY, "2");
    active_entry = entry(this);
    active_unit = new wxStaticText(this, wxID_ANY, "msec");
    active_reg_label = make_label(this, "PM_ACTIVE");
    active_readout = new wxHexNum(this, wxID_ANY, "2000");

    inactive_label = make_label(this, "CADENCE INACTIVE TIME");
    inactive_mark = new wxStaticText(this, wxID_ANY, "2");
    inactive_entry = entry(this);
    inactive_unit = new wxStaticText(this, wxID_ANY, "msec");
    inactive_reg_label = make_label(this, "PM_INACTIVE");
    inactive_readout = new wxHexNum(this, wxID_ANY, "2000");

    // The marks beside the rows refer to these two notes: "1" on ramp rate, calibration and power
    // save, "2" on the three cadence rows. Renumbering a note means changing its marks as well.
    footnote1 = new wxStaticText(this, wxID_ANY, "1.   Lv6451x Rev B Only");
    footnote2 = new wxStaticText(this, wxID_ANY, "2.   Lv6451x Rev C and All Lv6462x Revisions");

    ok_button = new wxButton(this, wxID_OK, wxEmptyString);
    apply_button = new wxButton(this, wxID_APPLY, wxEmptyString);
    cancel_button = new wxButton(this, wxID_CANCEL, wxEmptyString);

    set_properties();
    do_layout();
}

void vantrelPulseUI_iface::set_properties()
{
    SetTitle("Pulse Metering Configuration");
    SetBackgroundColour(grey_192());
    heading->SetFont(bold_font(12));
    const wxColour blue(0, 127, 255);
    for (wxStaticText* note : {ramp_mark, cal_mark, power_mark, auto_mark, active_mark, inactive_mark, footnote1,
                               footnote2}) {
        note->SetForegroundColour(blue);
        note->SetFont(italic_font(7));
    }
    set_min_size(footnote1, 104);
    for (wxStaticText* unit : {amp_unit, freq_unit, ramp_unit, active_unit, inactive_unit}) {
        unit->SetFont(italic_font(8));
        set_min_size(unit, 30);
    }
    for (wxStaticText* label : {amp_label, freq_label, ramp_label, cal_label, power_label, auto_label, active_label,
                                inactive_label})
        set_min_size(label, 190);
    // One width for the control column, so that the units line up, at least
    // that of the entries' former spin controls.
    same_width({amp_entry, active_entry, inactive_entry, freq_list, ramp_list, cal_list, power_list, auto_list},
               std::max(95, spin_width(this, 0, 2500)), 21);
    for (wxStaticText* label : {thresh_label, active_reg_label, inactive_reg_label})
        set_min_size(label, 140);
    for (wxHexNum* readout : {thresh_readout, active_readout, inactive_readout})
        grey_readout(readout);
    fit_words({thresh_readout, active_readout, inactive_readout}, 70);
}

// Stacks heading, line, settings grid, footnotes, stretch space and buttons from top to bottom.
// The sizers are created with new and never deleted here: each passes to the sizer it is added to,
// and the outermost to the window through SetSizer.
void vantrelPulseUI_iface::do_layout()
{
    auto* column = new wxBoxSizer(wxVERTICAL);

    // The local variable hides the function of the same name from its own initialiser on, so the
    // call needs the namespace in spite of the using directive.
    auto* heading_row = editor_parts::heading_row(heading, 130, wxALL | wxALIGN_CENTER_VERTICAL, 10);
    column->Add(heading_row, 0, wxEXPAND);
    column->Add(heading_line, 0, wxEXPAND);

    // label, marker, control, unit, register label, readout
    auto* rows = new wxFlexGridSizer(6, 0, 0);
    // One grid row. Label and control must be set; mark, unit and reg_label may be null, and
    // readout is used only when reg_label is set.
    struct row {
        wxWindow* label;
        wxWindow* mark;
        wxWindow* control;
        wxWindow* unit;
        wxWindow* reg_label;
        wxWindow* readout;
    };
    const row table[] = {
        {amp_label, nullptr, amp_entry, amp_unit, thresh_label, thresh_readout},
        {freq_label, nullptr, freq_list, freq_unit, nullptr, nullptr},
        {ramp_label, ramp_mark, ramp_list, ramp_unit, nullptr, nullptr},
        {cal_label, cal_mark, cal_list, nullptr, nullptr, nullptr},
        {power_label, power_mark, power_list, nullptr, nullptr, nullptr},
        {auto_label, auto_mark, auto_list, nullptr, nullptr, nullptr},
        {active_label, active_mark, active_entry, active_unit, active_reg_label, active_readout},
        {inactive_label, inactive_mark, inactive_entry, inactive_unit, inactive_reg_label, inactive_readout},
    };
    // Each pass must add exactly six cells, because the grid assigns columns by counting. Skipping
    // a null pointer would shift all later controls to the left, so spacers stand in: the power
    // save row adds label, mark and list, then three empty spacers.
    for (const row& r : table) {
        // The left border keeps the longest label off the window's edge.
        rows->Add(r.label, 0, wxALL | wxALIGN_CENTER_VERTICAL | wxEXPAND, 5);
        // Without a vertical alignment flag the mark stays at the top of its cell, like a
        // superscript.
        if (r.mark)
            rows->Add(r.mark, 0, wxTOP | wxRIGHT, 5);
        else
            rows->AddSpacer(10);
        rows->Add(r.control, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        if (r.unit)
            rows->Add(r.unit, 0, wxTOP | wxBOTTOM | wxRIGHT | wxALIGN_CENTER_VERTICAL, 5);
        else
            rows->AddSpacer(0);
        if (r.reg_label) {
            rows->Add(r.reg_label, 0, wxALL | wxALIGN_CENTER_VERTICAL | wxEXPAND, 5);
            rows->Add(r.readout, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        } else {
            rows->AddSpacer(0);
            rows->AddSpacer(0);
        }
    }
    // The spacer is the right margin. With proportion 0 the grid keeps its width when the window
    // is widened.
    auto* rows_and_margin = new wxBoxSizer(wxHORIZONTAL);
    rows_and_margin->Add(rows, 0, wxEXPAND);
    rows_and_margin->AddSpacer(30);
    column->Add(rows_and_margin, 0, wxEXPAND);

    for (wxStaticText* note : {footnote1, footnote2}) {
        auto* note_row = new wxBoxSizer(wxHORIZONTAL);
        note_row->Add(note, 0, wxLEFT | wxRIGHT, 5);
        column->Add(note_row, 0, wxEXPAND);
    }

    // The one item of the column with a nonzero proportion: it is at least 50 pixels high and
    // takes all surplus height, which keeps the buttons at the bottom edge.
    column->Add(50, 50, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(150);
    buttons->Add(ok_button, 0, wxALL, 5);
    buttons->Add(apply_button, 0, wxALL, 5);
    buttons->Add(cancel_button, 0, wxALL, 5);
    column->Add(buttons, 0, wxEXPAND | wxBOTTOM, 10);

    // Fit sizes the window to the sizer's minimum, so it has to follow the last Add.
    SetSizer(column);
    column->Fit(this);
    Layout();
}
