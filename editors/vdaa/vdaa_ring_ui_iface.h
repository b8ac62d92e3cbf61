// Controls and layout of the voice-DAA ring detection and validation window.
#pragma once

#include "widgets/tree_config_decorator.h"

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxHexNum;
class wxNumBounded;
class wxStaticLine;
class wxStaticText;

class Vdaa_Ring_Detect_CfgUI_iface : public TreeConfigDecorator {
public:
    // The readouts, in row order.
    enum readout_index : int {
        OUT_RNGV, OUT_RAS, OUT_RMX, OUT_RTO, OUT_RCC, OUT_RDLY,
        OUT_RPOL, OUT_RDI, OUT_RT, OUT_RT2, OUT_RFWE, OUT_COUNT
    };

    // The /RGDT status entries without and with ring validation.
    static constexpr const char* rfwe_box_choices[2] = {"Half-Wave", "Full-Wave"};
    static constexpr const char* rfwe_validated_choices[2] = {"Validated Envelope", "Unvalidated One Shot"};

    // The window always floats on its parent with the default frame
    // decorations, whatever style its opener asks for.
    Vdaa_Ring_Detect_CfgUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

protected:
    wxStaticText* heading;
    wxStaticLine* heading_line;
    wxStaticText* validation_heading;
    wxStaticText* rngv_label;
    wxCheckBox* rngv_box;
    wxStaticText* fmin_label;
    wxNumBounded* fmin_entry;
    wxStaticText* fmin_unit;
    wxStaticText* fmax_label;
    wxNumBounded* fmax_entry;
    wxStaticText* fmax_unit;
    wxStaticText* ton_label;
    wxNumBounded* ton_entry;
    wxStaticText* ton_unit;
    wxStaticText* toff_label;
    wxNumBounded* toff_entry;
    wxStaticText* toff_unit;
    wxStaticText* rdly_label;
    wxComboBox* rdly_list;
    wxStaticText* rdly_unit;
    wxStaticLine* group_line;
    wxStaticText* detection_heading;
    wxStaticText* rpol_label;
    wxComboBox* rpol_list;
    wxStaticText* rdi_label;
    wxComboBox* rdi_list;
    wxStaticText* rt_label;
    wxComboBox* rt_list;
    wxStaticText* rfwe_label;
    wxComboBox* rfwe_list;
    wxStaticText* register_label[OUT_COUNT];
    wxHexNum* readout[OUT_COUNT];
    wxButton* ok_button;
    wxButton* apply_button;
    wxButton* cancel_button;

private:
    void set_properties();
    void do_layout();

    friend struct vdaa_editor_probe;
};
