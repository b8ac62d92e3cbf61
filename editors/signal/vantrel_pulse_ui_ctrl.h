// Behaviour of the pulse metering window: level, frequency, ramp rate,
// calibration, power save and automatic cadence of a pulse metering preset,
// and the three RAM words the preset computes from them.
#pragma once

#include "editors/signal/vantrel_pulse_ui_iface.h"
#include "widgets/entry_notice.h"

#include <wx/arrstr.h>

class vantrel_pulse_config;

class vantrelPulseUI_ctrl : public vantrelPulseUI_iface {
public:
    // `preset` is the tree's: the window works on its own copy of it and
    // commits the copy on OK. The tree closes this window before deleting it.
    vantrelPulseUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_pulse_config* preset,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_FRAME_STYLE);

    // The window's copy.
    vantrel_pulse_config* GetPreset() const { return m_preset; }

    void UpdateControls();
    void UpdateConfig();
    // The ramp rates of the selected metering frequency, with the working
    // copy's ramp rate selected.
    void FillRampChoices();

private:
    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);
    void PrepareCommit() override;
    // The three number entries as read: amplitude, active and inactive time.
    struct readings {
        typed_reading amp, active, inactive;
    };
    // The preset's calculation, and the status line that names each entry
    // whose reading in `in` the copy now holds otherwise, in the user's own
    // text. True when it named one.
    bool calculate(const readings& in);
    bool apply();

    vantrel_pulse_config* m_preset;
    wxArrayString m_ramp_texts;

    wxDECLARE_EVENT_TABLE();
};
