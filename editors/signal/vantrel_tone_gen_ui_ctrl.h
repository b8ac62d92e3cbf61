// Behaviour of the tone generator window: the two oscillators' inputs, the
// preset's calculation and its fifteen register and RAM values.
#pragma once

#include "editors/signal/vantrel_tone_gen_ui_iface.h"

class vantrel_tone_config;

class vantrelToneGenUI_ctrl : public vantrelToneGenUI_iface {
public:
    // `preset` is the tree's: the window works on its own copy of it and
    // commits the copy on OK. The tree closes this window before deleting it.
    vantrelToneGenUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_tone_config* preset,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxDEFAULT_FRAME_STYLE);

    // The window's copy.
    vantrel_tone_config* GetPreset() const { return m_preset; }

    void UpdateControls();
    void UpdateConfig();

private:
    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void PrepareCommit() override;
    void apply();
    void show_validity();

    vantrel_tone_config* m_preset;

    wxDECLARE_EVENT_TABLE();
};
