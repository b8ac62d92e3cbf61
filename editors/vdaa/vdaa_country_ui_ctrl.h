// The voice-DAA country window: a country from the list, or each line
// setting chosen by hand, with the register fields they give. The window
// edits its own copy of the preset: Apply takes the settings into the copy's
// saved block (what Save and Generate write once committed), OK commits the
// copy, Cancel and the close box drop it.
#pragma once

#include "editors/vdaa/vdaa_country_ui_iface.h"

class vdaa_country_config;
class wxCommandEvent;

class Vdaa_Country_CfgUI : public Vdaa_Country_CfgUI_iface {
public:
    // `style` is accepted for the opener and not used. `config` is the
    // tree's: the window copies it and changes it only on OK.
    Vdaa_Country_CfgUI(wxWindow* parent, wxWindowID id, const wxString& title, vdaa_country_config* config,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_FRAME_STYLE);

private:
    void RefreshControls();
    void EnableSettings(bool custom);
    // True when a typed text named no entry and was replaced or refused.
    bool Apply();

    void OnCountrySelected(wxCommandEvent& event);
    void OnUseDefault(wxCommandEvent& event);
    void OnCustomize(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    vdaa_country_config* preset;

    wxDECLARE_EVENT_TABLE();
    friend struct vdaa_editor_probe;
};
