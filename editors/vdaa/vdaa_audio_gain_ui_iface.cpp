/*
 * Builds the audio gain window: it creates the controls, sets their fonts and widths, then
 * arranges them in rows for the coarse stage, the fine stage, the total and AOUT. The constructor
 * runs set_properties before do_layout, because the final fit takes the window's size from the
 * widths set there. No preset is read or written here: the derived Vdaa_Audio_Gain_CfgUI handles
 * the events by the control ids and loads lists and readouts from its own copy.
 */
#include "editors/vdaa/vdaa_audio_gain_ui_iface.h"

#include "editors/vdaa/vdaa_preset_ui_parts.h"
#include "model/vantrel_tables.h"
#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

using namespace editor_parts;
using namespace vdaa_editor;

namespace {

// The position is what gets stored, here and in the fine pair: the derived window sets xga2 (or
// xga3) to 1 when entry 1, ATTEN, is selected and to 0 otherwise, so swapping the texts would turn
// a gain into an attenuation.
const char* const coarseGainBox_choices[] = {"GAIN", "ATTEN"};
const char* const fineGainBox_choices[] = {"GAIN", "ATTEN"};

wxRadioBox* make_stage_select(wxWindow* parent, int id, const wxArrayString& choices)
{
    return new wxRadioBox(parent, id, "SELECT", wxDefaultPosition, wxDefaultSize, choices, 1, wxRA_SPECIFY_COLS);
}

} // namespace

// wxWidgets requires a parent for a frame that floats on it, so `parent` must not be null. Tab
// order follows creation order, so the controls are created in the order in which the rows are
// read.
Vdaa_Audio_Gain_CfgUI_iface::Vdaa_Audio_Gain_CfgUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                                         const wxPoint& pos, const wxSize& size)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
    create_status_line(this);
    heading = make_label(this, "AUDIO PATH GAIN", wxALIGN_CENTRE_HORIZONTAL);
    subheading = make_label(this, "TX or RX GAIN", wxALIGN_CENTRE_HORIZONTAL);
    heading_line = new wxStaticLine(this, wxID_ANY);
    coarse_label = make_label(this, "COARSE GAIN", wxALIGN_LEFT);
    coarse_select = make_stage_select(this, ID_COARSE_SELECT, entries(coarseGainBox_choices));
    // The `true` keeps this list to its entries, while the fine and AOUT lists also take typed
    // text; Apply in the derived window therefore calls read_typed for those two and not for this
    // one.
    coarse_list = make_list(this, ID_COARSE_GAIN, true);
    xxg2_label = make_label(this, "xXG2");
    xxg2_readout = make_readout(this, "0");
    xga2_label = make_label(this, "xGA2");
    xga2_readout = make_readout(this, "0");
    fine_label = make_label(this, "FINE GAIN", wxALIGN_LEFT);
    fine_select = make_stage_select(this, ID_FINE_SELECT, entries(fineGainBox_choices));
    fine_list = make_list(this, ID_FINE_GAIN, false);
    xxg3_label = make_label(this, "xXG3");
    xxg3_readout = make_readout(this, "0");
    xga3_label = make_label(this, "xGA3");
    xga3_readout = make_readout(this, "0");
    total_label = make_label(this, "TOTAL GAIN", wxALIGN_LEFT);
    total_display = new wxNumBounded(this, wxID_ANY, "0.00", -19, 19);
    total_unit = make_label(this, "dB", wxALIGN_LEFT);
    aout_line = new wxStaticLine(this, wxID_ANY);
    aout_label = make_label(this, "AOUT GAIN", wxALIGN_LEFT);
    aout_list = make_list(this, ID_AOUT_GAIN, false);
    axm_label = make_label(this, "AxM");
    axm_readout = make_readout(this);
    ok_button = new wxButton(this, wxID_OK);
    apply_button = new wxButton(this, wxID_APPLY);
    cancel_button = new wxButton(this, wxID_CANCEL);

    set_properties();
    do_layout();
}

void Vdaa_Audio_Gain_CfgUI_iface::set_properties()
{
    // Replaces the title handed to the constructor, so the opener's text does not stay.
    SetTitle("Voice DAA Audio Gain Configuration");
    SetBackgroundColour(grey_192());
    heading->SetFont(bold_font(12));
    subheading->SetFont(bold_font(10));
    for (wxStaticText* label : {coarse_label, fine_label, total_label, aout_label})
        label->SetFont(bold_font(8));
    total_display->SetWindowStyleFlag(total_display->GetWindowStyleFlag() | wxTE_RIGHT);
    total_display->SetEditable(false);
    // The total is computed, never read back: greyed like the readouts.
    total_display->Disable();

    // The lists are filled when the window opens: size them for their
    // widest entries now.
    coarse_list->Set(entries(vdaa_coarse_gain_labels));
    fine_list->Set(entries(vdaa_fine_gain_labels));
    // The AOUT list, not the total display, uses vdaa_total_gain_labels; FillAoutChoices loads the
    // same table later, so the width found here fits what it shows.
    aout_list->Set(entries(vdaa_total_gain_labels));
    // The coarse and fine rows are separate sizers, so their columns line up through equal widths:
    // 95 for both stage labels, then 50, 25, 30 and 20 for the register labels and readouts.
    // Change these in pairs.
    set_min_size(coarse_label, 95);
    set_min_size(fine_label, 95);
    set_min_size(total_label, 80);
    set_min_size(aout_label, 80);
    // The coarse and fine lists share a width so that their rows line up.
    same_width({coarse_list, fine_list}, 70);
    set_min_size(aout_list, 70);
    set_min_size(xxg2_label, 50);
    set_min_size(xxg3_label, 50);
    set_readout_width(xxg2_readout, 25);
    set_readout_width(xxg3_readout, 25);
    set_min_size(xga2_label, 30);
    set_min_size(xga3_label, 30);
    set_readout_width(xga2_readout, 20);
    set_readout_width(xga3_readout, 20);
    set_min_size(total_display, 40);
    set_min_size(axm_label, 60);
    set_readout_width(axm_readout, 40);
}

void Vdaa_Audio_Gain_CfgUI_iface::do_layout()
{
    auto* heading_column = new wxBoxSizer(wxVERTICAL);
    heading_column->Add(heading, 0, wxALIGN_CENTER_HORIZONTAL);
    heading_column->Add(subheading, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* heading_row = new wxBoxSizer(wxHORIZONTAL);
    heading_row->AddSpacer(155);
    heading_row->Add(heading_column, 0, wxTOP | wxBOTTOM, 5);

    auto* coarse_row = new wxBoxSizer(wxHORIZONTAL);
    // The element type is spelled out because the braces mix pointers to different control
    // classes, from which the loop could not deduce one type.
    for (wxWindow* w : std::initializer_list<wxWindow*>{coarse_label, coarse_select, coarse_list, xxg2_label,
                                                        xxg2_readout, xga2_label, xga2_readout})
        add_cell(coarse_row, w);
    auto* fine_row = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* w : std::initializer_list<wxWindow*>{fine_label, fine_select, fine_list, xxg3_label,
                                                        xxg3_readout, xga3_label, xga3_readout})
        add_cell(fine_row, w);
    auto* total_row = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* w : std::initializer_list<wxWindow*>{total_label, total_display, total_unit})
        add_cell(total_row, w);
    auto* aout_row = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* w : std::initializer_list<wxWindow*>{aout_label, aout_list, axm_label, axm_readout})
        add_cell(aout_row, w);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(90);
    buttons->Add(ok_button, 0, wxALL, 3);
    buttons->Add(apply_button, 0, wxALL, 3);
    buttons->Add(cancel_button, 0, wxALL, 3);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading_row, 0);
    column->Add(heading_line, 0, wxEXPAND);
    column->AddSpacer(20);
    column->Add(coarse_row, 0);
    column->Add(fine_row, 0);
    column->Add(total_row, 0);
    column->Add(aout_line, 0, wxEXPAND);
    column->Add(aout_row, 0);
    column->AddSpacer(20);
    column->Add(buttons, 0, wxBOTTOM, 5);
    SetSizer(column);
    // Fits the window to its content and makes that its smallest size, which overrides the `size`
    // given to the constructor. Rows and widths have to be complete before this call to be
    // counted.
    column->SetSizeHints(this);
    Layout();
}
