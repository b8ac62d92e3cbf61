// Behaviour of the PCM window: the format, A-law mode, clock edges and
// wideband choices of a PCM preset and the register bytes packed from them.
#pragma once

#include "editors/signal/pcm_tool_ui_iface.h"

class vantrel_pcm_config;

class pcmToolUI_ctrl : public pcmToolUI_iface {
public:
    // `preset` is the tree's: the window works on its own copy of it and
    // commits the copy on OK. The tree closes this window before deleting it.
    pcmToolUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_pcm_config* preset,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_FRAME_STYLE);

    // The window's copy.
    vantrel_pcm_config* GetPreset() const { return m_preset; }

private:
    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void PrepareCommit() override;

    void select_from_preset();
    void read_choices();
    void show_registers();
    void apply();

    vantrel_pcm_config* m_preset;

    wxDECLARE_EVENT_TABLE();
};
