// The voice-DAA audio gain window: the coarse and fine stages, each gain or
// attenuation, the total path gain and the AOUT gain. The window edits its
// own copy of the preset: Apply takes the steps into the copy's saved block
// (what Save and Generate write once committed), OK commits the copy, Cancel
// and the close box drop it.
#pragma once

#include "editors/vdaa/vdaa_audio_gain_ui_iface.h"

class entry_report;
class vdaa_audio_gain_config;
class wxCommandEvent;
struct vdaa_audio_gain_settings;

class Vdaa_Audio_Gain_CfgUI : public Vdaa_Audio_Gain_CfgUI_iface {
public:
    // `style` is accepted for the opener and not used. `config` is the
    // tree's: the window copies it and changes it only on OK.
    Vdaa_Audio_Gain_CfgUI(wxWindow* parent, wxWindowID id, const wxString& title, vdaa_audio_gain_config* config,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxDEFAULT_FRAME_STYLE);

private:
    void FillAoutChoices();
    void FillCoarseChoices();
    void FillFineChoices();
    void RefreshControls();
    // Takes a text typed into the fine or AOUT list when it names an entry
    // (else the setting keeps its step and `report` names the field), limits
    // the steps and shows the total gain. True when it replaced or refused a
    // step.
    bool Apply();
    // The steps the calculation limited, named in `report`.
    void Calculate(vdaa_audio_gain_settings before, entry_report& report);
    void ShowReport(const entry_report& report);

    void OnCoarseGainSelect(wxCommandEvent& event);
    void OnFineGainSelect(wxCommandEvent& event);
    void OnCoarseGain(wxCommandEvent& event);
    void OnFineGain(wxCommandEvent& event);
    void OnAoutGain(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    vdaa_audio_gain_config* preset;

    wxDECLARE_EVENT_TABLE();
    friend struct vdaa_editor_probe;
};
