// The voice-DAA general settings window: sixteen chip options, each a list
// whose index is the stored value. The window edits its own copy of the
// settings: Apply takes the lists into the copy's saved block (what Save and
// Generate write once committed), OK commits the copy, Cancel and the close
// box drop it.
#pragma once

#include "editors/vdaa/vdaa_setting_rows.h"
#include "model/vdaa_general.h"
#include "widgets/tree_config_decorator.h"

class wxButton;
class wxStaticLine;

class Vdaa_General_SettingsUI : public TreeConfigDecorator {
public:
    // `title` and `style` are replaced by the window's own; `config` is the
    // tree's, which the window copies and changes only on OK (the tree closes
    // the window before the object goes).
    Vdaa_General_SettingsUI(wxWindow* parent, wxWindowID id, const wxString& title, vdaa_gen_config* config,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            long style = wxDEFAULT_FRAME_STYLE);

    // The window's copy.
    vdaa_gen_config* GetConfig() const { return config; }

    // Rows in window order; the full-scale row sets two fields.
    enum { ROW_FULLSCALE = 10, ROW_COUNT = 16 };

private:
    void create_controls();
    void set_properties();
    void do_layout();
    void refresh();

    void OnOK(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnListChoice(wxCommandEvent& event);

    vdaa_gen_config* config;
    wxStaticText* heading;
    wxStaticLine* heading_line;
    vdaa_rows::setting_row rows[ROW_COUNT];
    // The second register of the full-scale row.
    wxStaticText* full2_name;
    wxHexNum* full2_value;
    wxButton* ok_button;
    wxButton* apply_button;
    wxButton* cancel_button;

    friend struct vdaa_general_probe;
    wxDECLARE_EVENT_TABLE();
};
