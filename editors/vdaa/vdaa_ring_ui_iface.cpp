/*
 * Builds the controls of the ring detection and validation window and arranges them, leaving the
 * reading, deriving and storing of settings to the derived class. The constructor creates the
 * controls, then set_properties gives fonts and minimum widths, and do_layout places them in one
 * grid and sizes the frame to fit. The readout_index values tie the parts together: the same index
 * picks a register's name, its label, its readout and the value the derived class shows there.
 */
#include "editors/vdaa/vdaa_ring_ui_iface.h"

#include "editors/vdaa/vdaa_preset_ui_parts.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

using namespace editor_parts;
using namespace vdaa_editor;

namespace {

// The preset stores the index of a list entry, not its text, so the order here is part of the
// stored format: picking "768" hands 3 to the preset. Reordering or inserting entries would change
// what existing presets mean.
const char* const rdly_box_choices[] = {"0", "256", "512", "768", "1024", "1280", "1536", "1792"};
const char* const rpol_box_choices[] = {"Active LOW", "Active HIGH"};
const char* const rdi_box_choices[] = {"Beggining of Burst", "Beginning and End of Burst"};
const char* const rt_box_choices[] = {"13.5vrms/16.5vrms", "19.35vrms/23.65vrms", "40.5vrms/49.5vrms"};

// Must follow the order of readout_index, since the constructor labels each readout by index.
const char* const register_names[] = {"RNGV", "RAS", "RMX", "RTO", "RCC", "RDLY",
                                      "RPOL", "RDI", "RT",  "RT2", "RFWE"};
// Catches a missing or extra name only; two swapped names still compile and would label the wrong
// readouts.
static_assert(sizeof register_names / sizeof register_names[0] == Vdaa_Ring_Detect_CfgUI_iface::OUT_COUNT);

// A whole-number entry, right-aligned; the preset's ranges decide what it
// takes, the entry itself limits nothing.
wxNumBounded* make_entry(wxWindow* parent, const char* initial)
{
    auto* entry = new wxNumBounded(parent, wxID_ANY, initial);
    entry->SetWindowStyleFlag(entry->GetWindowStyleFlag() | wxTE_RIGHT);
    return entry;
}

// The width of the column of entries.
constexpr int entry_width = 120;

} // namespace

// Creation order is also the default tab order, so the inputs are created in the order they
// appear, with the buttons last.
Vdaa_Ring_Detect_CfgUI_iface::Vdaa_Ring_Detect_CfgUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                                           const wxPoint& pos, const wxSize& size)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
    create_status_line(this);
    heading = make_label(this, "VOICE DAA RING DETECTION/VALIDATION CONFIG", wxALIGN_LEFT);
    heading_line = new wxStaticLine(this, wxID_ANY);
    validation_heading = make_label(this, "RING VALIDATION", wxALIGN_LEFT);
    rngv_label = make_label(this, "ENABLE RING VALIDATION");
    rngv_box = new wxCheckBox(this, wxID_ANY, wxString());
    fmin_label = make_label(this, "MINIMUM RING FREQUENCY");
    // The starting texts of the four entries last only until the derived constructor fills them
    // from the preset.
    fmin_entry = make_entry(this, "16");
    fmin_unit = make_label(this, "Hz", wxALIGN_LEFT);
    fmax_label = make_label(this, "MAXIMUM RING FREQUENCY");
    fmax_entry = make_entry(this, "65");
    fmax_unit = make_label(this, "Hz", wxALIGN_LEFT);
    ton_label = make_label(this, "ON CADENCE (tON)");
    ton_entry = make_entry(this, "2000");
    ton_unit = make_label(this, "ms", wxALIGN_LEFT);
    toff_label = make_label(this, "OFF CADENCE (tOFF)");
    toff_entry = make_entry(this, "4000");
    toff_unit = make_label(this, "ms", wxALIGN_LEFT);
    rdly_label = make_label(this, "RING VALIDATION TO /RGDT ASSERT");
    rdly_list = make_list(this, wxID_ANY, true, entries(rdly_box_choices));
    rdly_unit = make_label(this, "ms", wxALIGN_LEFT);
    group_line = new wxStaticLine(this, wxID_ANY);
    detection_heading = make_label(this, "RING DETECTION", wxALIGN_LEFT);
    rpol_label = make_label(this, "RING DETECT POLARITY");
    rpol_list = make_list(this, wxID_ANY, true, entries(rpol_box_choices));
    rdi_label = make_label(this, "RING DETECT INTERRUPT MODE");
    rdi_list = make_list(this, wxID_ANY, true, entries(rdi_box_choices));
    rt_label = make_label(this, "RING DETECT THRESHOLD");
    rt_list = make_list(this, wxID_ANY, true, entries(rt_box_choices));
    rfwe_label = make_label(this, "/RGDT STATUS BIT BEHAVIOR");
    // Starts with the entries for validation off; the derived class swaps them whenever the check
    // box changes, keeping the selected index.
    rfwe_list = make_list(this, wxID_ANY, true, entries(rfwe_box_choices));
    for (int i = 0; i < OUT_COUNT; ++i) {
        register_label[i] = make_label(this, register_names[i]);
        readout[i] = make_readout(this);
    }
    // The stock ids supply the button labels and are what the derived class's event table matches.
    ok_button = new wxButton(this, wxID_OK);
    apply_button = new wxButton(this, wxID_APPLY);
    cancel_button = new wxButton(this, wxID_CANCEL);

    // Widths and fonts come first because do_layout computes the frame's size from them.
    set_properties();
    do_layout();
}

void Vdaa_Ring_Detect_CfgUI_iface::set_properties()
{
    // Replaces the title passed to the constructor.
    SetTitle("Voice DAA Ring Detection/Validation Config");
    SetBackgroundColour(grey_192());
    heading->SetFont(bold_font(11));
    validation_heading->SetFont(bold_font(8));
    detection_heading->SetFont(bold_font(8));
    register_label[OUT_RNGV]->SetFont(
        plain_font(8));
    set_min_size(validation_heading, 120);
    set_min_size(detection_heading, 120);
    for (wxStaticText* label : {rngv_label, fmin_label, fmax_label, ton_label, toff_label, rdly_label, rpol_label,
                                rdi_label, rt_label, rfwe_label})
        set_min_size(label, 200);
    same_width({fmin_entry, fmax_entry, ton_entry, toff_entry}, entry_width);
    set_min_size(rdly_list, 70);
    // The status list is refilled with the validated entries: fit those too.
    rfwe_list->Set(entries(rfwe_validated_choices));
    same_width({rpol_list, rdi_list, rt_list, rfwe_list}, 160);
    // Refilling drops any selection, so the derived class has to select an entry afterwards.
    rfwe_list->Set(entries(rfwe_box_choices));
    for (int i = 0; i < OUT_COUNT; ++i) {
        set_min_size(register_label[i], i <= OUT_RDLY ? 100 : 80);
        // 30 is only a floor: set_readout_width widens it to five digits plus 16 pixels if that is
        // more.
        set_readout_width(readout[i], 30);
    }
}

void Vdaa_Ring_Detect_CfgUI_iface::do_layout()
{
    // The qualifier is needed, as the new variable already hides the function of the same name
    // here.
    auto* heading_row = editor_parts::heading_row(heading, 70, wxALL, 15);

    // One grid for both groups, so that inputs, units and registers line up
    // in columns: label, input with its unit, register label,
    // readout.
    auto* grid = new wxGridBagSizer(0, 0);
    // Both lambdas advance this shared row number, so the order of the calls below is the order on
    // screen: the first heading takes row 0, RNGV row 1, RDLY row 6 and the dividing line row 7.
    int r = 0;
    auto heading_cell = [&](wxWindow* w) { grid->Add(w, wxGBPosition(r++, 0), wxGBSpan(1, 4), wxALL, 5); };
    auto row = [&](wxWindow* label, wxWindow* input, wxWindow* unit, int out) {
        if (label)
            grid->Add(label, wxGBPosition(r, 0), wxDefaultSpan, wxALL | wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
        // The unit stands right beside its input.
        if (input) {
            // Without this inner sizer the unit would need a column of its own and would stand off
            // from narrow inputs.
            auto* cell = new wxBoxSizer(wxHORIZONTAL);
            cell->Add(input, 0, wxALIGN_CENTER_VERTICAL);
            if (unit)
                cell->Add(unit, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 10);
            grid->Add(cell, wxGBPosition(r, 1), wxDefaultSpan, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        }
        grid->Add(register_label[out], wxGBPosition(r, 2), wxDefaultSpan,
                  wxALL | wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
        grid->Add(readout[out], wxGBPosition(r, 3), wxDefaultSpan, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        ++r;
    };
    heading_cell(validation_heading);
    row(rngv_label, rngv_box, nullptr, OUT_RNGV);
    // The pairing only sets which readout stands beside which input; values reach the readouts by
    // index.
    row(fmin_label, fmin_entry, fmin_unit, OUT_RAS);
    row(fmax_label, fmax_entry, fmax_unit, OUT_RMX);
    row(ton_label, ton_entry, ton_unit, OUT_RTO);
    row(toff_label, toff_entry, toff_unit, OUT_RCC);
    row(rdly_label, rdly_list, rdly_unit, OUT_RDLY);
    grid->Add(group_line, wxGBPosition(r++, 0), wxGBSpan(1, 4), wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    heading_cell(detection_heading);
    row(rpol_label, rpol_list, nullptr, OUT_RPOL);
    row(rdi_label, rdi_list, nullptr, OUT_RDI);
    row(rt_label, rt_list, nullptr, OUT_RT);
    // The single threshold list sets both fields, so this row has a readout but no input.
    row(nullptr, nullptr, nullptr, OUT_RT2); // RT2 stands under RT
    row(rfwe_label, rfwe_list, nullptr, OUT_RFWE);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(160);
    buttons->Add(ok_button, 0, wxALL, 3);
    buttons->Add(apply_button, 0, wxALL, 3);
    buttons->Add(cancel_button, 0, wxALL, 3);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(heading_row, 0);
    outer->Add(heading_line, 0, wxEXPAND);
    outer->AddSpacer(20);
    outer->Add(grid, 0, wxLEFT, 5);
    outer->AddSpacer(10);
    outer->Add(buttons, 0, wxBOTTOM, 5);
    SetSizer(outer);
    // Fits the frame to its contents and makes that its minimum size, whatever size was passed in;
    // centring comes after, when the final size is known.
    outer->SetSizeHints(this);
    Layout();
    CentreOnParent();
}
