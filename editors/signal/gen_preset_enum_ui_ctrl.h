// Behaviour of the generic preset name window: the project's list of
// generic preset names and whether the header gets their enumeration.
#pragma once

#include "editors/signal/gen_preset_enum_ui_iface.h"

#include <string>

class gen_preset_config;

class gen_preset_enumUI_ctrl : public gen_preset_enumUI_iface {
public:
    // `list` is the preset tree's: the window works on its own copy of it
    // and commits the copy on OK. The tree closes this window before the list
    // goes.
    gen_preset_enumUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, gen_preset_config* list,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_FRAME_STYLE);

    // The window's copy.
    gen_preset_config* GetList() const { return m_list; }

    void UpdateControls();
    void UpdateConfig();

private:
    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void PrepareCommit() override;

    void apply();
    // Marks the names that are not C identifiers and says so on the status
    // line, with the names the last reading dropped; true when every name is
    // one and none was dropped.
    bool check_names();

    gen_preset_config* m_list;
    // The names below the first empty row, which the last reading dropped:
    // "Row 3: \"NAME\" follows the empty row 2, dropped".
    std::string dropped;

    wxDECLARE_EVENT_TABLE();
};
