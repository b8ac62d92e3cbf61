// Layout of the impedance synthesis and gain editor: the two source buttons,
// the gain plan entries and the grid of the 32 coefficient values.
#pragma once

#include "widgets/tree_config_decorator.h"

class wxButton;
class wxComboBox;
class wxHexNum;
class wxNumBounded;
class wxStaticLine;
class wxStaticText;
class wxStatusBar;

// The coefficient values in the order of their grid (and of coef_block).
inline constexpr int coeff_value_count = 32;
extern const char* const coeff_value_names[coeff_value_count];

class vantrel_coeffUI_iface : public TreeConfigDecorator {
public:
    enum : int { ID_LOAD_FILE = 5051, ID_SEARCH_DB = 5052 };

    // The title and style are replaced by the window's own.
    vantrel_coeffUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxDEFAULT_FRAME_STYLE);
    ~vantrel_coeffUI_iface() override;

protected:
    friend struct impedance_editor_probe;

    void set_properties();
    void do_layout();

    wxStatusBar* status_bar = nullptr;
    wxStaticText* title_text = nullptr;
    wxStaticLine* title_line = nullptr;
    wxButton* search_button = nullptr;
    wxStaticText* search_label = nullptr;
    wxButton* load_button = nullptr;
    wxStaticText* load_label = nullptr;
    wxComboBox* resolution_list = nullptr;
    wxStaticText* resolution_label = nullptr;
    wxNumBounded* tx_gain_entry = nullptr;
    wxStaticText* tx_gain_label = nullptr;
    wxNumBounded* rx_gain_entry = nullptr;
    wxStaticText* rx_gain_label = nullptr;
    wxStaticText* note1 = nullptr;
    wxStaticText* note2 = nullptr;
    wxStaticText* value_label[coeff_value_count] = {};
    wxHexNum* value_box[coeff_value_count] = {};
    wxButton* ok_button = nullptr;
    wxButton* apply_button = nullptr;
    wxButton* cancel_button = nullptr;
};
