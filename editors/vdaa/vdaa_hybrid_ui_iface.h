// Controls and layout of the voice-DAA hybrid window.
#pragma once

#include "widgets/tree_config_decorator.h"

class wxButton;
class wxComboBox;
class wxHexNum;
class wxNumBounded;
class wxStaticLine;
class wxStaticText;

class Vdaa_Hybrid_CfgUI_iface : public TreeConfigDecorator {
public:
    // Id of the line model list in the event table.
    enum : int { ID_LINE_MODEL = 99 };
    static constexpr int coefficient_count = 8;

    // The window always floats on its parent with the default frame
    // decorations, whatever style its opener asks for.
    Vdaa_Hybrid_CfgUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

protected:
    wxStaticText* heading;
    wxStaticLine* heading_line;
    wxStaticText* acim_label;
    wxNumBounded* acim_entry;
    wxStaticText* line_model_label;
    wxComboBox* line_model_list;
    wxStaticText* r1_label;
    wxNumBounded* r1_entry;
    wxStaticText* r1_unit;
    wxStaticText* eia_label;
    wxNumBounded* eia_entry;
    wxStaticText* r2_label;
    wxNumBounded* r2_entry;
    wxStaticText* r2_unit;
    wxStaticText* length_label;
    wxNumBounded* length_entry;
    wxComboBox* units_list;
    wxStaticText* c_label;
    wxNumBounded* c_entry;
    wxStaticText* c_unit;
    wxStaticText* gauge_label;
    wxComboBox* gauge_list;
    wxButton* calculate_button;
    wxStaticLine* results_line;
    wxStaticText* hyb_label[coefficient_count];
    wxHexNum* hyb_readout[coefficient_count];
    wxButton* ok_button;
    wxButton* cancel_button;

private:
    void set_properties();
    void do_layout();

    friend struct vdaa_editor_probe;
};
