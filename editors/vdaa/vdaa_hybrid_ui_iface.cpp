/*
 * Creates the controls of the hybrid window, sizes them and arranges them in sizers; it holds no
 * settings and handles no events. The constructor makes every control first, then runs
 * set_properties() and do_layout() in that order, because the layout reads widths set before it.
 * The derived Vdaa_Hybrid_CfgUI fills the controls with values and reaches its handlers through
 * the ids assigned here.
 */
#include "editors/vdaa/vdaa_hybrid_ui_iface.h"

#include "editors/vdaa/vdaa_preset_ui_parts.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <string>

using namespace editor_parts;
using namespace vdaa_editor;

namespace {

// The index is what the derived window works with: 0 is EIA, and a selection above 0 counts as the
// custom line and is stored as custom_sel 1.
const char* const line_model_choices[] = {"EIA", "CUSTOM"};
// The index is stored as units_sel, so feet are 0 and metres 1.
const char* const units_choices[] = {"ft", "m"};
// The index is stored as gauge_sel: "24 AWG" is 1. A new gauge belongs at the end, or stored
// selections would point at other entries.
const char* const gauge_choices[] = {"22 AWG", "24 AWG", "26 AWG"};
// The ohm sign itself: no "Symbol" typeface is needed to show it.
const char* const ohm_sign = "\xCE\xA9";

// A whole-number entry, right-aligned; the preset's ranges decide what it
// takes, the entry itself limits nothing.
wxNumBounded* make_entry(wxWindow* parent)
{
    // The "0" is only a starting text; the derived constructor overwrites it with the stored
    // value.
    auto* entry = new wxNumBounded(parent, wxID_ANY, "0");
    // The alignment is added to the flags the control already has, since setting it alone would
    // clear them.
    entry->SetWindowStyleFlag(entry->GetWindowStyleFlag() | wxTE_RIGHT);
    return entry;
}

// The width of the column of entries.
constexpr int entry_width = 128;

} // namespace

Vdaa_Hybrid_CfgUI_iface::Vdaa_Hybrid_CfgUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                                 const wxPoint& pos, const wxSize& size)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
    // The derived window reports the progress and outcome of a calculation here.
    create_status_line(this);
    heading = make_label(this, "VOICE DAA HYBRID CONFIG", wxALIGN_LEFT);
    heading_line = new wxStaticLine(this, wxID_ANY);
    // From here the inputs are created in the order the grid shows them, row by row, because
    // wxWidgets moves the focus with Tab in creation order.
    acim_label = make_label(this, "ACIM[3:0]");
    acim_entry = make_entry(this);
    line_model_label = make_label(this, "LINE MODEL");
    // This list has an id of its own because the derived event table reacts to its choice at once;
    // the other two lists are read only on CALCULATE or OK.
    line_model_list = make_list(this, ID_LINE_MODEL, true, entries(line_model_choices));
    r1_label = make_label(this, "R1");
    r1_entry = make_entry(this);
    r1_unit = make_label(this, ohm_sign, wxALIGN_LEFT);
    eia_label = make_label(this, "EIA MODEL");
    eia_entry = make_entry(this);
    r2_label = make_label(this, "R2");
    r2_entry = make_entry(this);
    r2_unit = make_label(this, ohm_sign, wxALIGN_LEFT);
    length_label = make_label(this, "LENGTH");
    length_entry = make_entry(this);
    // Read-only: a typed unit would select neither feet nor metres.
    units_list = make_list(this, wxID_ANY, true, entries(units_choices));
    c_label = make_label(this, "C");
    c_entry = make_entry(this);
    c_unit = make_label(this, "nF", wxALIGN_LEFT);
    gauge_label = make_label(this, "WIRE GAUGE");
    gauge_list = make_list(this, wxID_ANY, true, entries(gauge_choices));
    // CALCULATE carries wxID_APPLY, the id the derived class binds to OnCalculate.
    calculate_button = new wxButton(this, wxID_APPLY, "CALCULATE");
    results_line = new wxStaticLine(this, wxID_ANY);
    // The captions count from 1 and the arrays from 0: hyb_readout[0] stands under "HYB1" and
    // shows hyb[0].
    for (int i = 0; i < coefficient_count; ++i) {
        hyb_label[i] = make_label(this, ("HYB" + std::to_string(i + 1)).c_str(), wxALIGN_CENTRE_HORIZONTAL);
        hyb_readout[i] = make_readout(this);
    }
    ok_button = new wxButton(this, wxID_OK);
    cancel_button = new wxButton(this, wxID_CANCEL);

    // Both calls use the controls made above, and do_layout() copies the readouts' minimum widths
    // to their labels, so those widths must be set first.
    set_properties();
    do_layout();
}

void Vdaa_Hybrid_CfgUI_iface::set_properties()
{
    // Replaces the title passed to the constructor.
    SetTitle("Voice DAA Hybrid Configuration");
    SetBackgroundColour(grey_192());
    heading->SetFont(bold_font(11));
    for (wxStaticText* label : {acim_label, r1_label, r2_label, c_label})
        set_min_size(label, 60);
    for (wxWindow* w : std::initializer_list<wxWindow*>{line_model_label, eia_label, length_label, gauge_label})
        set_min_size(w, 80);
    // Entries of one width keep the columns straight.
    same_width({acim_entry, r1_entry, eia_entry, r2_entry, length_entry, c_entry}, entry_width);
    same_width({line_model_list, gauge_list}, 80);
    set_min_size(units_list, 40);
    for (wxStaticText* unit : {r1_unit, r2_unit, c_unit})
        set_min_size(unit, 20);
    for (int i = 0; i < coefficient_count; ++i) {
        // A first width only: do_layout() replaces it with that of the readout below.
        set_min_size(hyb_label[i], 40);
        set_readout_width(hyb_readout[i], 40);
    }
}

void Vdaa_Hybrid_CfgUI_iface::do_layout()
{
    // The qualifier is needed because the new variable has the function's name and already hides
    // it in its own initialiser.
    auto* heading_row = editor_parts::heading_row(heading, 150, wxALL, 15);

    // Label, entry and unit on the left; label and entry (and the unit list)
    // on the right, so that the four rows line up in columns.
    auto* inputs = new wxFlexGridSizer(6, 0, 0);
    // The grid fills its six columns from left to right in the order of the calls, so each row
    // below has to add exactly six cells.
    auto add = [inputs](wxWindow* w) { inputs->Add(w, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5); };
    // An empty cell for a column the row doesn't use; without it every later control would move
    // one place to the left.
    auto gap = [inputs]() { inputs->AddSpacer(0); };
    add(acim_label), add(acim_entry), gap(), add(line_model_label), add(line_model_list), gap();
    add(r1_label), add(r1_entry), add(r1_unit), add(eia_label), add(eia_entry), gap();
    // The one row without a gap, as both of its inputs have a unit.
    add(r2_label), add(r2_entry), add(r2_unit), add(length_label), add(length_entry), add(units_list);
    add(c_label), add(c_entry), add(c_unit), add(gauge_label), add(gauge_list), gap();

    auto* calculate_row = new wxBoxSizer(wxHORIZONTAL);
    calculate_row->AddSpacer(220);
    calculate_row->Add(calculate_button, 0, wxALL, 3);

    auto* label_row = new wxBoxSizer(wxHORIZONTAL);
    auto* readout_row = new wxBoxSizer(wxHORIZONTAL);
    // Both rows start with the same indent and use the same side borders, which keeps each label
    // over its readout.
    label_row->AddSpacer(65);
    readout_row->AddSpacer(65);
    for (int i = 0; i < coefficient_count; ++i) {
        // Each label takes its box's width so that it stays centred above it.
        hyb_label[i]->SetMinSize(wxSize(hyb_readout[i]->GetMinSize().x, -1));
        label_row->Add(hyb_label[i], 0, wxLEFT | wxRIGHT | wxTOP, 5);
        readout_row->Add(hyb_readout[i], 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(170);
    buttons->Add(ok_button, 0, wxALL, 3);
    buttons->Add(cancel_button, 0, wxALL, 3);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading_row, 0);
    column->Add(heading_line, 0, wxEXPAND);
    column->Add(inputs, 0, wxTOP, 10);
    column->Add(calculate_row, 0, wxTOP | wxBOTTOM, 5);
    column->Add(results_line, 0, wxEXPAND | wxLEFT | wxRIGHT, 40);
    column->Add(label_row, 0, wxTOP, 5);
    column->Add(readout_row, 0, wxRIGHT, 10);
    column->Add(buttons, 0, wxTOP | wxBOTTOM, 5);
    SetSizer(column);
    // Fits the window to its contents and also makes that its minimum size, so the user can't
    // shrink it until controls are cut off.
    column->SetSizeHints(this);
    Layout();
}
