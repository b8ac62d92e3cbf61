// The voice-DAA PCM window: format, PCM clock format and transmit tristate
// edge of one preset, with the register values they give. The window edits
// its own copy of the preset: Apply takes the lists into the copy's saved
// block (what Save and Generate write once committed), OK commits the copy,
// Cancel and the close box drop it.
#pragma once

#include "editors/vdaa/vdaa_setting_rows.h"
#include "model/vdaa_pcm.h"
#include "widgets/tree_config_decorator.h"

class wxButton;
class wxStaticLine;

class Vdaa_PCM_CfgUI : public TreeConfigDecorator {
public:
    // `title` and `style` are replaced by the window's own; `config` is the
    // tree's, which the window copies and changes only on OK (the tree closes
    // the window before it deletes the preset).
    Vdaa_PCM_CfgUI(wxWindow* parent, wxWindowID id, const wxString& title, vdaa_pcm_config* config,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_FRAME_STYLE);

    // The window's copy.
    vdaa_pcm_config* GetConfig() const { return config; }

private:
    void set_properties();
    void do_layout();
    void RefreshControls();

    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    vdaa_pcm_config* config;
    wxStaticText* heading;
    wxStaticLine* heading_line;
    vdaa_rows::setting_row pcmf_row;
    vdaa_rows::setting_row phcf_row;
    vdaa_rows::setting_row tri_row;
    wxChoice* pcmf_box_choices;
    wxChoice* phcf_box_choices;
    wxChoice* tri_box_choices;
    wxButton* ok_button;
    wxButton* apply_button;
    wxButton* cancel_button;

    friend struct vdaa_pcm_probe;
    wxDECLARE_EVENT_TABLE();
};
