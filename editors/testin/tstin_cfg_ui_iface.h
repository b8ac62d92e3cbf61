// Controls and layout of the Test-In limits window.
#pragma once

#include "widgets/tree_config_decorator.h"

#include <initializer_list>

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxNumBounded;
class wxSizer;
class wxStaticLine;
class wxStaticText;

// The window colours no tree item; it derives from the editors' frame only so
// that the tree closes it before the limits object goes with the tree.
class vantrel_tstin_cfgUI_iface : public TreeConfigDecorator {
public:
    // `style` is accepted for the generated callers; the window always has the
    // default frame decorations.
    vantrel_tstin_cfgUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                              long style = wxDEFAULT_FRAME_STYLE);

protected:
    // One label and control pair of an option row.
    struct option {
        wxStaticText* label = nullptr;
        wxWindow* control = nullptr;
    };
    // A table of minimum and maximum limits: "TEST LIMITS", the column heads
    // (two per test state), the right-aligned row labels and the fields.
    struct limit_table {
        int rows = 0;
        int columns = 0; // 2, or 4 with ON-HOOK and OFF-HOOK
        wxStaticText* heading = nullptr;
        wxStaticText* state[2] = {};
        wxStaticText* head[4] = {};
        wxStaticText* row_label[8] = {};
        wxNumBounded* field[8][4] = {};
    };

    wxStaticText* title;
    wxStaticLine* line[6];

    wxStaticText* pcm_caption;
    wxStaticText* pcm_size_label;
    wxComboBox* pcm_size_list;

    wxStaticText* dcfeed_caption;
    wxStaticText* lcr_label;
    wxCheckBox* lcr_box;
    wxStaticText* lcroffhk_label;
    wxNumBounded* lcroffhk_field;
    wxStaticText* dcfeed_abort_label;
    wxComboBox* dcfeed_abort_list;
    wxStaticText* lcronhk_label;
    wxNumBounded* lcronhk_field;
    limit_table dcfeed_limits;

    wxStaticText* ringing_caption;
    wxStaticText* rtp_label;
    wxCheckBox* rtp_box;
    wxStaticText* sample_size_label;
    wxNumBounded* sample_size_field;
    wxStaticText* ringing_abort_label;
    wxComboBox* ringing_abort_list;
    wxStaticText* sample_interval_label;
    wxNumBounded* sample_interval_field;
    limit_table ringing_limits;

    wxStaticText* battery_caption;
    limit_table battery_limits;

    wxStaticText* audio_caption;
    wxStaticText* audio_abort_label;
    wxComboBox* audio_abort_list;
    wxStaticText* zero_dbm_label;
    wxNumBounded* zero_dbm_field;
    limit_table audio_limits;

    wxButton* ok_button;
    wxButton* apply_button;
    wxButton* cancel_button;

private:
    void create_table(limit_table& table, std::initializer_list<const char*> row_labels, bool two_states);
    void set_properties();
    void do_layout();
    wxSizer* table_layout(const limit_table& table);

    friend struct tstin_editor_probe;
};
