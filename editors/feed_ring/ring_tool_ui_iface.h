// Controls and layout of the ringing/ring-trip calculator windows. Both
// device windows share them; the few differences of the Lv6462x window are
// chosen by `lv6462x_window`.
#pragma once

#include "editors/feed_ring/gen_tool_ui.h"

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxHexNum;
class wxNotebook;
class wxNumBounded;
class wxPanel;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class ringToolUI_iface : public genToolUI {
public:
    // Both unit check boxes carry this id.
    enum { ID_UNITS = 6000 };

    // The register readouts, in the order they are created and laid out.
    enum reg_id {
        R_RTPER, R_RTACDB, R_ADAP_RING_MIN_I,
        R_RINGFR, R_RTDCDB, R_COUNTER_IRING_VAL,
        R_RINGAMP, R_VOV_RING_BAT, R_COUNTER_VTR_VAL, R_RINGCON,
        R_RINGPHAS, R_VOV_RING_GND, R_MIN_RNG, R_RINGTALO,
        R_RINGOF, R_VBATR_EXPECT, R_DCDC_RINGTYPE, R_RINGTAHI,
        R_SLOPE_RING, R_CONST_028, R_RRD_DELAY, R_RINGTILO,
        R_IRING_LIM, R_CONST_032, R_RRD_DELAY2, R_RINGTIHI,
        R_RTACTH, R_CONST_038, R_VCM_RING, R_USERSTAT,
        R_RTDCTH, R_CONST_046, R_VCM_RING_FIXED,
        R_DELTA_VCM, R_VOV_DCDC_SLOPE, R_VOV_DCDC_OS, R_VOV_RING_BAT_MAX,
        REG_COUNT
    };

    // `style` is accepted for the generated callers; the window always gets
    // the calculator style.
    ringToolUI_iface(wxWindow* parent, wxWindowID id, const wxString& title, bool lv6462x_window,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = calculator_style);
    ~ringToolUI_iface() override;

protected:
    // Creates the status bar and the controls, then runs the property and
    // layout steps; the behaviour class calls it once it has a preset.
    void build();

    const bool lv6462x_window;

    wxStaticText* title_label;
    wxStaticLine* title_line;
    wxStaticText* settings_heading;
    wxStaticText* load_heading;

    // Inputs, with the label before each control and the unit label after it.
    wxStaticText* ring_type_label;
    wxComboBox* ring_type_list;
    wxStaticText* loop_length_label;
    wxNumBounded* loop_length;
    wxCheckBox* feet_box;
    wxCheckBox* metre_box;
    wxStaticText* waveshape_label;
    wxComboBox* waveshape_list;
    wxStaticText* wire_label;
    wxNumBounded* wire_resistance;
    wxStaticText* wire_unit;
    wxStaticText* crest_label;
    wxNumBounded* crest_factor;
    wxStaticText* ren_label;
    wxComboBox* ren_list;
    wxStaticText* voltage_label;
    wxNumBounded* ring_voltage;
    wxStaticText* voltage_unit;
    wxStaticText* cpe_label;
    wxNumBounded* cpe_resistance;
    wxStaticText* cpe_unit;
    wxStaticText* offset_label;
    wxNumBounded* dc_offset;
    wxStaticText* offset_unit;
    wxStaticText* prot_label;
    wxNumBounded* prot_resistance;
    wxStaticText* prot_unit;
    wxStaticText* freq_label;
    wxNumBounded* frequency;
    wxStaticText* freq_unit;
    wxStaticText* computations_heading;
    wxStaticText* source_label;
    wxNumBounded* source_impedance;
    wxStaticText* source_unit;
    wxStaticText* vbatr_req_label;
    wxNumBounded* vbatr_requested;
    wxStaticText* vbatr_req_unit;
    wxStaticText* ta_label;
    wxCheckBox* ta_box;
    wxStaticText* vbatr_app_label;
    wxNumBounded* vbatr_applied;
    wxStaticText* vbatr_app_unit;
    wxStaticText* ti_label;
    wxCheckBox* ti_box;
    wxStaticText* vsrc_label;
    wxNumBounded* vsrc_required;
    wxStaticText* vsrc_unit;
    wxStaticText* time_on_label;
    wxNumBounded* time_on;
    wxStaticText* time_on_unit;
    wxStaticText* rt_type_label;
    wxTextCtrl* rt_type;
    wxStaticText* time_off_label;
    wxNumBounded* time_off;
    wxStaticText* time_off_unit;
    wxStaticText* ac_rt_label;
    wxNumBounded* ac_rt_current;
    wxStaticText* ac_rt_unit;
    wxStaticText* cadstate_label;
    wxComboBox* cadstate_list;
    wxStaticText* dc_rt_label;
    wxNumBounded* dc_rt_current;
    wxStaticText* dc_rt_unit;
    wxStaticText* flags_label;
    wxTextCtrl* warning_flags;

    wxStaticLine* section_line;
    wxStaticText* registers_heading;
    wxStaticText* reg_label[REG_COUNT];
    wxHexNum* reg_readout[REG_COUNT];
    wxStaticLine* warnings_line;
    wxStaticText* warnings_label;
    wxTextCtrl* warnings_box;

    wxButton* ok_button = nullptr;
    wxButton* cancel_button = nullptr;
    wxButton* apply_button = nullptr;

    // The inputs with their results, and the register words, on two pages
    // above the buttons and the warnings, which always show.
    wxNotebook* notebook = nullptr;
    wxPanel* settings_page = nullptr;
    wxPanel* registers_page = nullptr;

private:
    // The window tests reach the controls through this.
    friend struct ring_window_probe;

    void create_controls();
    void set_properties();
    void do_layout();
};
