#include "editors/vdaa/vdaa_pcm_cfg_ui.h"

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

wxBEGIN_EVENT_TABLE(Vdaa_PCM_CfgUI, TreeConfigDecorator)
    EVT_BUTTON(wxID_OK, Vdaa_PCM_CfgUI::OnOK)
    EVT_BUTTON(wxID_APPLY, Vdaa_PCM_CfgUI::OnApply)
    EVT_BUTTON(wxID_CANCEL, Vdaa_PCM_CfgUI::OnCancel)
wxEND_EVENT_TABLE()

namespace {

// The format entries: A-law, u-law, 16-bit linear. A project file may also
// hold the choice 3, which is 16-bit linear as well.
constexpr uint8_t linear_16_entry = 2;
uint8_t format_entry(uint8_t pcmf) { return pcmf == 3 ? linear_16_entry : pcmf; }

// The working copy's format code, by the preset's own rule (which derives the
// saved copy's).
uint8_t derived_code(const vdaa_pcm_settings& settings)
{
    vdaa_pcm_config scratch;
    scratch.saved_copy = settings;
    scratch.derive_pcm_code();
    return scratch.saved_copy.pcm_code;
}

} // namespace

Vdaa_PCM_CfgUI::Vdaa_PCM_CfgUI(wxWindow* parent, wxWindowID id, const wxString& title, vdaa_pcm_config* edited,
                               const wxPoint& pos, const wxSize& size, long)
    : TreeConfigDecorator(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame"),
      config(EditCopyOf(edited))
{
    SetIcon(application_icon());
    // One field of variable width, no size grip.
    CreateStatusBar(1, wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE);

    heading = new wxStaticText(this, wxID_ANY, "VOICE DAA PCM CONFIG");
    heading_line = new wxStaticLine(this, wxID_ANY);
    pcmf_row.create(this, "PCM Format", {"A-Law", "u-Law", "16-bit Linear"}, "PCMF");
    phcf_row.create(this, "PCM Clock Format", {"1 PCLK per data bit", "2 PCLKs per data bit"}, "PHCF");
    tri_row.create(this, "DTX Tristate ", {"Rising edge of PCLK", "Falling edge of PCLK"}, "TRI");
    pcmf_box_choices = pcmf_row.list;
    phcf_box_choices = phcf_row.list;
    tri_box_choices = tri_row.list;
    ok_button = new wxButton(this, wxID_OK, wxEmptyString);
    apply_button = new wxButton(this, wxID_APPLY, wxEmptyString);
    cancel_button = new wxButton(this, wxID_CANCEL, wxEmptyString);

    config->working_copy = config->saved_copy;
    set_properties();
    do_layout();
    RefreshControls();
}

void Vdaa_PCM_CfgUI::set_properties()
{
    SetTitle("Voice DAA PCM Configuration");
    SetBackgroundColour(editor_parts::grey_192());
    SetStatusText("Inputs Valid");
    heading->SetFont(editor_parts::bold_font(11));
    vdaa_rows::align_columns({&pcmf_row, &phcf_row, &tri_row}, 160, 160, 90, 20);
}

void Vdaa_PCM_CfgUI::do_layout()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);

    auto* heading_row = editor_parts::heading_row(heading, 150, wxALL, 15);
    outer->Add(heading_row, 0, wxEXPAND);
    outer->Add(heading_line, 0, wxEXPAND);
    outer->AddSpacer(20);

    for (vdaa_rows::setting_row* row : {&pcmf_row, &phcf_row, &tri_row})
        outer->Add(row->layout(), 0);
    outer->AddSpacer(10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddSpacer(140);
    for (wxButton* button : {ok_button, apply_button, cancel_button})
        buttons->Add(button, 0, wxALL, 3);
    outer->Add(buttons, 0, wxBOTTOM, 5);

    SetSizer(outer);
    outer->Fit(this);
    Layout();
}

void Vdaa_PCM_CfgUI::RefreshControls()
{
    vdaa_pcm_settings& w = config->working_copy;
    w.pcm_code = derived_code(w);
    config->derive_pcm_code();
    select_entry(pcmf_box_choices, format_entry(w.pcmf));
    select_entry(phcf_box_choices, w.phcf);
    select_entry(tri_box_choices, w.pcmtri);
    pcmf_row.value->SetDecValue(w.pcm_code);
    phcf_row.value->SetDecValue(w.phcf);
    tri_row.value->SetDecValue(w.pcmtri);
}

void Vdaa_PCM_CfgUI::OnApply(wxCommandEvent&)
{
    vdaa_pcm_settings& w = config->working_copy;
    w.pcmf = selected_entry(pcmf_box_choices, format_entry(w.pcmf));
    w.phcf = selected_entry(phcf_box_choices, w.phcf);
    w.pcmtri = selected_entry(tri_box_choices, w.pcmtri);
    // The saved block is what the files take: in the copy it holds what was
    // applied, so Save and Generate can tell this window holds changes.
    config->saved_copy = w;
    RefreshControls();
}

void Vdaa_PCM_CfgUI::OnOK(wxCommandEvent& event)
{
    // Every choice is an entry of its list: nothing to replace.
    OnApply(event);
    FinishOK(false);
}

void Vdaa_PCM_CfgUI::OnCancel(wxCommandEvent&) { CancelEdit(); }
