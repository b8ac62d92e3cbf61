// Behaviour of the tone generator window: the two oscillators' inputs, the
// preset's calculation and its fifteen register and RAM values.
#pragma once

#include "editors/signal/vantrel_tone_gen_ui_iface.h"
#include "widgets/entry_notice.h"

#include <string>
#include <vector>

class vantrel_tone_config;

class vantrelToneGenUI_ctrl : public vantrelToneGenUI_iface {
public:
    // `preset` is the tree's: the window works on its own copy of it and
    // commits the copy on OK. The tree closes this window before deleting it.
    vantrelToneGenUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_tone_config* preset,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxDEFAULT_FRAME_STYLE);

    // The window's copy.
    vantrel_tone_config* GetPreset() const { return m_preset; }

    void UpdateControls();
    void UpdateConfig();

private:
    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void PrepareCommit() override;
    // Reads, bounds and calculates the copy and shows it; true when it named
    // an entry it replaced.
    bool apply();
    // One number entry and the setting of the copy it shows.
    struct number_field {
        wxNumBounded* entry;
        std::string name; // as the status line names it
        double value;     // the copy's setting
        int decimals;     // 0: whole milliseconds; -1: any number
    };
    // The eight number entries, oscillator 1 first, row by row.
    std::vector<number_field> number_fields() const;
    // The status line: each entry whose reading in `in` (in the order of
    // number_fields; empty at opening) the copy now holds otherwise, named in
    // the user's own text, and why the preset is invalid. True when it named
    // an entry.
    bool show_validity(const std::vector<typed_reading>& in);

    vantrel_tone_config* m_preset;

    wxDECLARE_EVENT_TABLE();
};
