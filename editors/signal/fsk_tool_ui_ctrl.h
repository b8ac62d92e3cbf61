// Behaviour of the FSK window: moves the inputs between the controls and the
// preset, runs its calculation and shows the RAM and register values.
#pragma once

#include "editors/signal/fsk_tool_ui_iface.h"
#include "widgets/entry_notice.h"

class vantrel_fsk_config;

class fskToolUI_ctrl : public fskToolUI_iface {
public:
    // `preset` is the tree's: the window works on its own copy of it and
    // commits the copy on OK. The tree closes this window before deleting it.
    fskToolUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, vantrel_fsk_config* preset,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_FRAME_STYLE);

    // The window's copy.
    vantrel_fsk_config* GetPreset() const { return m_preset; }

    void UpdateControls();
    void UpdateConfig();

private:
    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void PrepareCommit() override;
    // The four number entries as read, in the order of the rows.
    struct readings {
        typed_reading depth, space, mark, amp;
    };
    // What the entries hold now, typed or not.
    readings entry_readings();
    // The inputs of the preset, as untouched entries read them.
    readings preset_readings() const;
    // The preset's calculation, and the status line that names each entry
    // whose reading `in` it replaced, in the user's own text, and why the
    // preset is invalid. True when it named an entry.
    bool calculate(const readings& in);
    bool apply();

    vantrel_fsk_config* m_preset;

    wxDECLARE_EVENT_TABLE();
};
