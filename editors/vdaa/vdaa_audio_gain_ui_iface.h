// Controls and layout of the voice-DAA audio gain window.
#pragma once

#include "widgets/tree_config_decorator.h"

class wxButton;
class wxComboBox;
class wxHexNum;
class wxNumBounded;
class wxRadioBox;
class wxStaticLine;
class wxStaticText;

class Vdaa_Audio_Gain_CfgUI_iface : public TreeConfigDecorator {
public:
    // Ids of the event table.
    enum : int { ID_COARSE_GAIN = 0, ID_FINE_GAIN = 1, ID_AOUT_GAIN = 2, ID_COARSE_SELECT = 3, ID_FINE_SELECT = 4 };

    // The window always floats on its parent with the default frame
    // decorations, whatever style its opener asks for.
    Vdaa_Audio_Gain_CfgUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

protected:
    wxStaticText* heading;
    wxStaticText* subheading;
    wxStaticLine* heading_line;
    wxStaticText* coarse_label;
    wxRadioBox* coarse_select;
    wxComboBox* coarse_list;
    wxStaticText* xxg2_label;
    wxHexNum* xxg2_readout;
    wxStaticText* xga2_label;
    wxHexNum* xga2_readout;
    wxStaticText* fine_label;
    wxRadioBox* fine_select;
    wxComboBox* fine_list;
    wxStaticText* xxg3_label;
    wxHexNum* xxg3_readout;
    wxStaticText* xga3_label;
    wxHexNum* xga3_readout;
    wxStaticText* total_label;
    wxNumBounded* total_display;
    wxStaticText* total_unit;
    wxStaticLine* aout_line;
    wxStaticText* aout_label;
    wxComboBox* aout_list;
    wxStaticText* axm_label;
    wxHexNum* axm_readout;
    wxButton* ok_button;
    wxButton* apply_button;
    wxButton* cancel_button;

private:
    void set_properties();
    void do_layout();

    friend struct vdaa_editor_probe;
};
