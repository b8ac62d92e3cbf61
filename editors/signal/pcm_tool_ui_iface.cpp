#include "editors/signal/pcm_tool_ui_iface.h"

#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <initializer_list>

using namespace editor_parts;

namespace {

// Read-only: a typed text that matches no entry would give the preset a
// value its C text cannot name.
wxComboBox* choice_list(wxWindow* parent, std::initializer_list<const char*> entries)
{
    wxArrayString names;
    for (const char* entry : entries)
        names.Add(entry);
    return new wxComboBox(parent, wxID_ANY, names[0], wxDefaultPosition, wxDefaultSize, names,
                          wxCB_DROPDOWN | wxCB_READONLY);
}

} // namespace

pcmToolUI_iface::pcmToolUI_iface(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
    heading = new wxStaticText(this, wxID_ANY, "PCM CONFIGURATION");
    heading_line = new wxStaticLine(this, wxID_ANY);

    tristate_label = make_label(this, "DTX TRISTATE EDGE");
    tristate_list = choice_list(this, {"PCLK RISING", "PCLK FALLING"});
    pcmmode_label = make_label(this, "PCMMODE");
    pcmmode_readout = new wxHexNum(this, wxID_ANY, wxEmptyString);

    drive_label = make_label(this, "DTX DRIVE EDGE");
    drive_list = choice_list(this, {"PCLK RISING", "PCLK FALLING"});
    enhance_label = make_label(this, "ENHANCE");
    enhance_readout = new wxHexNum(this, wxID_ANY, wxEmptyString);

    format_label = make_label(this, "PCM DATA FORMAT");
    format_list = choice_list(this, {"A-LAW", "u-LAW", "Linear 16-bit"});
    pcmtxhi_label = make_label(this, "PCMTXHI");
    pcmtxhi_readout = new wxHexNum(this, wxID_ANY, wxEmptyString);

    alaw_label = make_label(this, "A-LAW OPERATING MODE");
    alaw_list = choice_list(this, {"INVERT NONE", "INVERT EVEN", "INVERT ODD", "INVERT ALL"});

    wideband_label = make_label(this, "WIDEBAND");
    wideband_list = choice_list(this, {"DISABLED", "ENABLED"});

    note = new wxStaticText(this, wxID_ANY, "Note:  PCM enable and timeslots are only configurable through API calls");

    ok_button = new wxButton(this, wxID_OK, wxEmptyString);
    apply_button = new wxButton(this, wxID_APPLY, wxEmptyString);
    cancel_button = new wxButton(this, wxID_CANCEL, wxEmptyString);

    set_properties();
    do_layout();
}

void pcmToolUI_iface::set_properties()
{
    SetTitle("PCM Configuration");
    SetBackgroundColour(grey_204());
    heading->SetFont(bold_font(12));
    for (wxStaticText* label : {tristate_label, drive_label, format_label, alaw_label, wideband_label})
        set_min_size(label, 140);
    for (wxComboBox* list : {tristate_list, drive_list, format_list, alaw_list, wideband_list})
        list->SetSelection(0);
    same_width({tristate_list, drive_list, format_list, alaw_list, wideband_list}, 130);
    for (wxStaticText* label : {pcmmode_label, enhance_label, pcmtxhi_label})
        set_min_size(label, 100);
    for (wxHexNum* readout : {pcmmode_readout, enhance_readout, pcmtxhi_readout}) {
        set_min_size(readout, 50);
        readout->Disable();
    }
    note->SetForegroundColour(*wxRED);
}

void pcmToolUI_iface::do_layout()
{
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* heading_row = editor_parts::heading_row(heading, 140, wxALL | wxALIGN_CENTER_VERTICAL, 10);
    column->Add(heading_row, 0, wxEXPAND);
    column->Add(heading_line, 0, wxEXPAND);

    auto* rows = new wxFlexGridSizer(4, 0, 0);
    struct row {
        wxWindow* label;
        wxWindow* list;
        wxWindow* reg_label;
        wxWindow* readout;
    };
    const row table[] = {
        {tristate_label, tristate_list, pcmmode_label, pcmmode_readout},
        {drive_label, drive_list, enhance_label, enhance_readout},
        {format_label, format_list, pcmtxhi_label, pcmtxhi_readout},
        {alaw_label, alaw_list, nullptr, nullptr},
        {wideband_label, wideband_list, nullptr, nullptr},
    };
    for (const row& r : table) {
        rows->Add(r.label, 0, wxALL | wxALIGN_CENTER_VERTICAL | wxEXPAND, 5);
        rows->Add(r.list, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        if (r.reg_label) {
            rows->Add(r.reg_label, 0, wxALL | wxALIGN_CENTER_VERTICAL | wxEXPAND, 5);
            rows->Add(r.readout, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        } else {
            rows->AddSpacer(0);
            rows->AddSpacer(0);
        }
    }
    column->Add(rows, 0, wxEXPAND);

    auto* note_row = new wxBoxSizer(wxHORIZONTAL);
    note_row->AddSpacer(50);
    note_row->Add(note, 0, wxALL, 10);
    column->Add(note_row, 0, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(110);
    buttons->Add(ok_button, 0, wxALL, 5);
    buttons->Add(apply_button, 0, wxALL, 5);
    buttons->Add(cancel_button, 0, wxALL, 5);
    column->Add(buttons, 0, wxEXPAND);

    SetSizer(column);
    column->Fit(this);
    Layout();
}
