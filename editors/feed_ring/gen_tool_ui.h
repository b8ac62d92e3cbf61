// Base frame of the calculator-style editor windows (DC feed, ringing, pulse
// metering): how they are created, keeping an entry and a slider in step, and
// colouring the preset tree's selected item.
#pragma once

#include "widgets/tree_config_decorator.h"

#include <cstdint>

class wxSlider;
class wxTextCtrl;

// Derives from TreeConfigDecorator so that a calculator window works on its
// own copy of the preset (the windows call EditCopyOf), commits it on OK and
// drops it on Cancel and the close box; so that the tree closes the window
// before it deletes the preset; and so that the tree item is coloured by the
// one shared rule: "BLACK" for a flag of 1, "RED" otherwise.
class genToolUI : public TreeConfigDecorator {
public:
    // Every calculator window is created with this style, whatever style its
    // creator passes: it stays in front of the main window and has a close box.
    static constexpr long calculator_style = wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT;

    genToolUI(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = calculator_style);
    ~genToolUI() override;

    // Keeps `entry` and `slider` in step. An entry whose text is not wholly a
    // number (leading blanks allowed; empty text left alone) shows `value`
    // again as "%.3f". With a number and a non-zero `scale`, the slider goes to
    // number x scale, limited to its range; a limited position is written back
    // into the entry. Null entry, or a non-zero scale without slider: nothing.
    void SyncEntryAndSlider(wxTextCtrl* entry, double value, wxSlider* slider, double scale);

    // SetTreeItemValid(uint8_t flag) comes from TreeConfigDecorator.

private:
    wxDECLARE_CLASS(genToolUI);
};
