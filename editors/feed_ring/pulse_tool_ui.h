// The pulse-metering calculator window of the Lv6430/1: meter level,
// frequency, calibration, ramp and power mode in, PM_AMP_THRESH and PMCON out.
#pragma once

#include "editors/feed_ring/pulse_tool_ui_iface.h"
#include "model/pulse_metering.h"

class wxCommandEvent;
class wxScrollEvent;

class pulseToolUI : public pulseToolUI_iface {
public:
    // `preset` is the tree's: the window works on its own copy of it and
    // commits the copy on OK. The tree closes this window before it deletes
    // the preset. `style` is not used.
    pulseToolUI(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_pulse* preset,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = calculator_style);
    ~pulseToolUI() override;

    // The window's copy; the tree's preset is GetEditedObject().
    vantrel_pulse* GetPreset() const { return preset; }

private:
    friend struct pulse_window_probe;

    void OnLevelEnter(wxCommandEvent& event);
    void OnLevelScroll(wxScrollEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    // The lists into the preset, its calculation and the readouts.
    void ComputeAndShow();
    void SliderToEntry();
    // Moves the slider to `level`, as far as its range goes.
    void SliderToLevel(double level);
    // Takes the typed level (a text that is not wholly a number keeps the
    // preset's level), computes, and names in the status line a typed text
    // that is no number and a level the preset replaced, which the entry
    // then shows. True when it named one: OK holds.
    bool TakeEntryAndCompute();

    int ready = 0;
    int busy = 0;
    vantrel_pulse* preset = nullptr;

    wxDECLARE_EVENT_TABLE();
};
