// Controls and layout of the voice-DAA country window.
#pragma once

#include "widgets/tree_config_decorator.h"

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxHexNum;
class wxStaticLine;
class wxStaticText;

class Vdaa_Country_CfgUI_iface : public TreeConfigDecorator {
public:
    // Ids of the event table.
    enum : int { ID_USE_DEFAULT = 0, ID_CUSTOMIZE = 1, ID_COUNTRY = 2 };

    // The line settings in row order.
    enum setting_row : int { ROW_RZ, ROW_DCR, ROW_ACIM, ROW_DCV, ROW_MINI, ROW_ILIM, ROW_HBE, ROW_OHS, ROW_COUNT };
    // The readouts in the order RZ, DCR, ACIM, DCV, MINI, ILIM, HBE, OHS,
    // then OHS2, SQ0, SQ1.
    enum readout_index : int { OUT_OHS2 = ROW_COUNT, OUT_SQ0, OUT_SQ1, OUT_COUNT };

    // The window always floats on its parent with the default frame
    // decorations, whatever style its opener asks for.
    Vdaa_Country_CfgUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

protected:
    wxStaticText* heading;
    wxStaticLine* heading_line;
    wxStaticText* use_default_label;
    wxCheckBox* use_default_box;
    wxStaticText* country_label;
    wxComboBox* country_list;
    wxStaticLine* column_line;
    wxStaticText* customize_label;
    wxCheckBox* customize_box;
    wxStaticText* setting_label[ROW_COUNT];
    wxComboBox* setting_list[ROW_COUNT];
    wxStaticText* register_label[OUT_COUNT];
    wxHexNum* readout[OUT_COUNT];
    wxStaticLine* bottom_line;
    wxButton* ok_button;
    wxButton* apply_button;
    wxButton* cancel_button;

private:
    void set_properties();
    void do_layout();

    friend struct vdaa_editor_probe;
};
