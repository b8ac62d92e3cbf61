// Behaviour of the ringing/ring-trip calculator windows: they edit their own
// copy of the ringing preset, run its calculation and show the results, the
// warnings and the register values; OK commits the copy, Cancel and the close
// box drop it.
#pragma once

#include "editors/feed_ring/ring_tool_ui_iface.h"
#include "widgets/entry_notice.h"

#include <vector>

class vantrel_ring;
struct ring_regs;

class ringToolUI_ctrl : public ringToolUI_iface {
public:
    ~ringToolUI_ctrl() override;

    // The window's copy; the tree's preset is GetEditedObject().
    vantrel_ring* GetPreset() const { return preset; }

protected:
    // `preset` is the tree's: the window works on its own copy of it and
    // commits the copy on OK. The tree closes this window before deleting
    // it. Without a preset the window stays an empty frame.
    ringToolUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_ring* preset,
                    bool lv6462x_window, bool with_icon, const wxPoint& pos, const wxSize& size);

private:
    friend struct ring_window_probe;

    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnUnits(wxCommandEvent& event);

    void ControlsToPreset();
    // Fills the controls from the preset and names each value they can only
    // show at an end of their range.
    void PresetToControls();
    // The preset's calculation; notes every input it replaced.
    void Calculate(ring_regs& regs);
    void ShowResults(const ring_regs& regs);
    void ShowRegisters(const ring_regs& regs);
    // The status line tells whether the last calculation found the inputs
    // valid, and names what it replaced.
    void ShowStatus();
    void ShowUnits();
    // Shows `shown` in the loop length entry, which reads back the preset's
    // full loop length until the user types another.
    void ShowLoopLength(double shown);
    // Greys the computed results after a unit change, until the next
    // calculation.
    void MarkResults(bool current);

    vantrel_ring* preset = nullptr;
    // What the last calculation replaced, and the inputs whose entry held
    // no number when the controls were last read.
    entry_report replaced;
    std::vector<double vantrel_ring::*> no_number;
    // The preset's values that the controls show otherwise: at an end of
    // their range, or a ringer count without its fraction.
    entry_report shown_clamped;

    wxDECLARE_EVENT_TABLE();
};

// The ringing window of the Lv643x and Lv6451x devices.
class ringToolUI_lv6451x : public ringToolUI_ctrl {
public:
    // `style` is accepted for the generated callers and not used.
    ringToolUI_lv6451x(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_ring* preset,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = calculator_style);
};

// The ringing window of the Lv6462x device: no icon, LPR always offered, the
// DC-DC words shown, and the loop length shown in whole units.
class ringToolUI_lv6462x : public ringToolUI_ctrl {
public:
    ringToolUI_lv6462x(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_ring* preset,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = calculator_style);
};
