/*
 * Creates and arranges the controls of the FSK window: input rows on the left, register readouts
 * on the right, buttons below. The constructor makes the controls, then has set_properties size
 * and style them and do_layout place them in one five-column grid. Values and button events are
 * left to the derived class, which reaches the controls as members.
 */
#include "editors/signal/fsk_tool_ui_iface.h"

#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

using namespace editor_parts;

fskToolUI_iface::fskToolUI_iface(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
    // Controls are created row by row, which is also the order in which the Tab key visits them by
    // default.
    create_status_line(this);
    heading = new wxStaticText(this, wxID_ANY, "FSK CONFIGURATION");
    heading_line = new wxStaticLine(this, wxID_ANY);

    depth_label = make_label(this, "FSK FIFO BUFFER DEPTH");
    // The starting texts of the number entries and readouts last only until the derived window's
    // constructor calls UpdateControls.
    depth_entry = new wxNumBounded(this, wxID_ANY, "1");
    // An empty unit still fills its grid cell, so the register columns stay in line for rows
    // without a unit.
    depth_unit = new wxStaticText(this, wxID_ANY, wxEmptyString);
    depth_reg_label = make_label(this, "FSKDEPTH");
    depth_readout = new wxHexNum(this, wxID_ANY, "2200");

    space_label = make_label(this, "FSK SPACE FREQENCY");
    space_entry = new wxNumBounded(this, wxID_ANY, "2200");
    space_unit = new wxStaticText(this, wxID_ANY, "Hz");
    freq0_label = make_label(this, "FSKFREQ0");
    freq0_readout = new wxHexNum(this, wxID_ANY, "2200");

    mark_label = make_label(this, "FSK MARK_FREQUENCY");
    mark_entry = new wxNumBounded(this, wxID_ANY, "1200");
    mark_unit = new wxStaticText(this, wxID_ANY, "Hz");
    freq1_label = make_label(this, "FSKFREQ1");
    freq1_readout = new wxHexNum(this, wxID_ANY, "2200");

    amp_label = make_label(this, "FSK AMPLITUDE");
    amp_entry = new wxNumBounded(this, wxID_ANY, "0.220");
    amp_unit = new wxStaticText(this, wxID_ANY, "Vrms");
    amp0_label = make_label(this, "FSKAMP0");
    amp0_readout = new wxHexNum(this, wxID_ANY, "2200");

    start_stop_label = make_label(this, "DISABLE START/STOP BITS");
    start_stop_box = new wxCheckBox(this, wxID_ANY, wxEmptyString);
    start_stop_unit = new wxStaticText(this, wxID_ANY, wxEmptyString);
    amp1_label = make_label(this, "FSKAMP1");
    amp1_readout = new wxHexNum(this, wxID_ANY, "2200");

    baud_label = make_label(this, "BAUD RATE");
    // The 2 passed below is the length of this array and has to change with it.
    const wxString bauds[] = {"1200", "300"};
    baud_list = new wxComboBox(this, wxID_ANY, bauds[0], wxDefaultPosition, wxDefaultSize, 2, bauds, wxCB_DROPDOWN);
    baud_unit = new wxStaticText(this, wxID_ANY, wxEmptyString);
    fsk01_label = make_label(this, "FSK01");
    fsk01_readout = new wxHexNum(this, wxID_ANY, "2200");

    fsk10_label = make_label(this, "FSK10");
    fsk10_readout = new wxHexNum(this, wxID_ANY, "2200");
    omode_label = make_label(this, "OMODE");
    omode_readout = new wxHexNum(this, wxID_ANY, "2200");

    // The stock ids give the buttons their captions and are the ids the derived class's event
    // table listens for.
    ok_button = new wxButton(this, wxID_OK, wxEmptyString);
    apply_button = new wxButton(this, wxID_APPLY, wxEmptyString);
    cancel_button = new wxButton(this, wxID_CANCEL, wxEmptyString);

    // Sizes and fonts must be set before do_layout fits the frame to them.
    set_properties();
    do_layout();
}

void fskToolUI_iface::set_properties()
{
    // Replaces the title passed to the constructor.
    SetTitle("FSK Configuration");
    SetBackgroundColour(grey_192());
    heading->SetFont(bold_font(12));
    // The common minimum width keeps the unit column open for the rows whose unit is empty.
    for (wxStaticText* unit : {depth_unit, space_unit, mark_unit, amp_unit, start_stop_unit, baud_unit}) {
        unit->SetFont(italic_font(8));
        set_min_size(unit, 24);
    }
    for (wxStaticText* label : {depth_label, space_label, mark_label, amp_label, start_stop_label, baud_label})
        set_min_size(label, 170);
    // The entries keep the width of the depth's former spin control.
    same_width({depth_entry, space_entry, mark_entry, amp_entry, baud_list}, std::max(60, spin_width(this, 1, 8)), 21);
    set_min_size(start_stop_box, 60, 13);
    // Index 0 is "1200", the same entry the constructor gave as the initial text.
    baud_list->SetSelection(0);
    // The chip's FSK runs at one rate; the list only shows which.
    baud_label->Disable();
    baud_list->Disable();
    for (wxStaticText* label : {depth_reg_label, freq0_label, freq1_label, amp0_label, amp1_label, fsk01_label,
                                fsk10_label, omode_label})
        set_min_size(label, 110);
    // One column: as wide as the words need.
    for (wxHexNum* readout : {depth_readout, freq0_readout, freq1_readout, amp0_readout, amp1_readout,
                              fsk01_readout, fsk10_readout, omode_readout}) {
        grey_readout(readout);
        fit_words({readout}, 80);
    }
}

void fskToolUI_iface::do_layout()
{
    auto* column = new wxBoxSizer(wxVERTICAL);

    // The local variable hides the helper of the same name, so the call needs its namespace in
    // spite of the using directive above.
    auto* heading_row = editor_parts::heading_row(heading, 160, wxALL | wxALIGN_CENTER_VERTICAL, 10);
    column->Add(heading_row, 0, wxEXPAND);
    column->Add(heading_line, 0, wxEXPAND);

    // One grid keeps the register columns of the last two rows under those
    // of the rows above, whatever width the platform gives the entries.
    auto* rows = new wxFlexGridSizer(5, 0, 0);
    // One line of the grid, with its members in column order. The pointers are wxWindow* because
    // the entry column mixes number entries, a check box and a combo box.
    struct row {
        wxWindow* label;
        wxWindow* entry;
        wxWindow* unit;
        wxWindow* reg_label;
        wxWindow* readout;
    };
    // The rows appear in this order. A row without an input leaves its first three pointers null
    // together, since the loop below tests just the label.
    const row table[] = {
        {depth_label, depth_entry, depth_unit, depth_reg_label, depth_readout},
        {space_label, space_entry, space_unit, freq0_label, freq0_readout},
        {mark_label, mark_entry, mark_unit, freq1_label, freq1_readout},
        {amp_label, amp_entry, amp_unit, amp0_label, amp0_readout},
        {start_stop_label, start_stop_box, start_stop_unit, amp1_label, amp1_readout},
        {baud_label, baud_list, baud_unit, fsk01_label, fsk01_readout},
        {nullptr, nullptr, nullptr, fsk10_label, fsk10_readout},
        {nullptr, nullptr, nullptr, omode_label, omode_readout},
    };
    // The sizer fills its cells strictly in sequence, so each pass must add exactly five items;
    // one missing item would shift every later row by a column.
    for (const row& r : table) {
        if (r.label) {
            rows->Add(r.label, 0, wxALL | wxALIGN_CENTER_VERTICAL | wxEXPAND, 5);
            rows->Add(r.entry, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
            rows->Add(r.unit, 0, wxTOP | wxBOTTOM | wxRIGHT | wxALIGN_CENTER_VERTICAL, 5);
        } else {
            // Empty cells stand in for label, entry and unit. Without them the FSK10 label would
            // fall into the first column instead of the fourth.
            rows->AddSpacer(0);
            rows->AddSpacer(0);
            rows->AddSpacer(0);
        }
        rows->Add(r.reg_label, 0, wxALL | wxALIGN_CENTER_VERTICAL | wxEXPAND, 5);
        rows->Add(r.readout, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    }
    column->Add(rows, 0, wxEXPAND);

    // A spacer at least 50 pixels high with proportion 1: it takes the extra height when the
    // window grows and so keeps the buttons at the bottom.
    column->Add(50, 50, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(130);
    buttons->Add(ok_button, 0, wxALL, 5);
    buttons->Add(apply_button, 0, wxALL, 5);
    buttons->Add(cancel_button, 0, wxALL, 5);
    column->Add(buttons, 0, wxEXPAND);

    // The window takes ownership of the column and the sizers nested in it.
    SetSizer(column);
    // Sizes the frame to its contents now but, unlike SetSizerAndFit, sets no minimum size, so the
    // user can still make the window smaller.
    column->Fit(this);
    Layout();
}
