// The voice-DAA hybrid window: the line model the DAA faces and the eight
// hybrid coefficients the preset computes from it.
#pragma once

#include "editors/vdaa/vdaa_hybrid_ui_iface.h"

class vdaa_hyb_config;
class wxCommandEvent;

class Vdaa_Hybrid_CfgUI : public Vdaa_Hybrid_CfgUI_iface {
public:
    // `style` is accepted for the opener and not used.
    Vdaa_Hybrid_CfgUI(wxWindow* parent, wxWindowID id, const wxString& title, vdaa_hyb_config* config,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_FRAME_STYLE);

private:
    void RefreshControls();

    void OnLineModel(wxCommandEvent& event);
    void OnCalculate(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    vdaa_hyb_config* preset;

    wxDECLARE_EVENT_TABLE();
    friend struct vdaa_editor_probe;
};
