// Behaviour of the ringing/ring-trip calculator windows: they edit their own
// copy of the ringing preset, run its calculation and show the results, the
// warnings and the register values; OK commits the copy, Cancel and the close
// box drop it.
#pragma once

#include "editors/feed_ring/ring_tool_ui_iface.h"
#include "widgets/entry_notice.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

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

    // A number input of the preset: its field, its label and its entry
    // (none for the ringer count, which is a list). In the order of the
    // notices: row by row, the left half first.
    struct number_input {
        double vantrel_ring::*field;
        wxStaticText* label;
        wxNumBounded* entry;
    };
    static constexpr std::size_t number_input_count = 12;
    std::array<number_input, number_input_count> NumberInputs() const;

    // Reads the controls into the preset, keeping what the user typed into
    // each entry for the next calculation to judge.
    void ControlsToPreset();
    // Fills the controls from the preset and names a ringer count that the
    // list cannot show.
    void PresetToControls();
    // The preset's calculation. Notes every input it replaced and every text
    // typed since the controls were last read that is no number; true when
    // it noted anything the user typed or anything it replaced, which holds
    // OK.
    bool Calculate(ring_regs& regs);
    void ShowResults(const ring_regs& regs);
    void ShowRegisters(const ring_regs& regs);
    // The status line tells whether the last calculation found the inputs
    // valid, and names what it replaced.
    void ShowStatus();
    void ShowUnits();
    // Lays out the window and the page of the inputs and results, after a
    // unit label changed its text.
    void LayoutPage();
    // Shows `shown` in the loop length entry, which reads back the preset's
    // full loop length until the user types another.
    void ShowLoopLength(double shown);
    // Greys the computed results after a unit change, until the next
    // calculation.
    void MarkResults(bool current);

    vantrel_ring* preset = nullptr;
    // What the last calculation replaced or noted.
    entry_report replaced;
    // What the user had typed into each number entry when the controls were
    // last read (none: untouched), until the calculation judges it.
    std::array<std::optional<std::string>, number_input_count> typed;
    // A preset's value that the controls show otherwise: a ringer count
    // without its fraction.
    entry_report shown_otherwise;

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
