// Behaviour of the ringing/ring-trip calculator windows: they edit the ringing
// preset in place, run its calculation and show the results, the warnings and
// the register values; Cancel restores the preset as it was when the window
// opened.
#pragma once

#include "editors/feed_ring/ring_tool_ui_iface.h"
#include "widgets/entry_notice.h"

#include <memory>
#include <vector>

class vantrel_ring;
struct ring_regs;

class ringToolUI_ctrl : public ringToolUI_iface {
public:
    ~ringToolUI_ctrl() override;

    vantrel_ring* GetPreset() const { return preset; }

protected:
    // `backup` is the window's own ring object of the device window's class;
    // `preset` is borrowed: the tree owns it and closes this window before
    // deleting it. Without a preset the window stays an empty frame.
    ringToolUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_ring* preset,
                    bool lv6462x_window, std::unique_ptr<vantrel_ring> backup, bool with_icon, const wxPoint& pos,
                    const wxSize& size);

private:
    friend struct ring_window_probe;

    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnUnits(wxCommandEvent& event);

    void ControlsToPreset();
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
    std::unique_ptr<vantrel_ring> backup;
    // What the last calculation replaced, and the inputs whose entry held
    // no number when the controls were last read.
    entry_report replaced;
    std::vector<double vantrel_ring::*> no_number;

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
