// The voice-DAA ring detection and validation window: ring frequencies,
// cadence and detector choices, and the register fields derived from them.
// The window edits its own copy of the preset: Apply takes the settings into
// the copy's saved block (what Save and Generate write once committed), OK
// commits the copy, Cancel and the close box drop it.
#pragma once

#include "editors/vdaa/vdaa_ring_ui_iface.h"

class vdaa_ringval_config;
class wxCommandEvent;

class Vdaa_Ring_Detect_CfgUI : public Vdaa_Ring_Detect_CfgUI_iface {
public:
    // `style` is accepted for the opener and not used. `config` is the
    // tree's: the window copies it and changes it only on OK.
    Vdaa_Ring_Detect_CfgUI(wxWindow* parent, wxWindowID id, const wxString& title, vdaa_ringval_config* config,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_FRAME_STYLE);

private:
    void RefreshControls();
    // Reads the entries as typed and derives the registers; the status line
    // names each entry the preset took otherwise than typed. True when it
    // named one.
    bool Apply();

    void OnCheckBox(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    vdaa_ringval_config* preset;

    wxDECLARE_EVENT_TABLE();
    friend struct vdaa_editor_probe;
};
