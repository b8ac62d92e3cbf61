// Controls and layout of the Lv6451x general-parameters window.
#pragma once

#include "editors/general/general_editor_parts.h"
#include "widgets/tree_config_decorator.h"

#include <cstdint>

class wxCheckBox;
class wxNotebook;
class wxPanel;

class Lv6451xGeneralParametersUI_iface : public TreeConfigDecorator {
public:
    // `style` is accepted for the generated callers; the window always floats
    // on its parent with the default frame decorations.
    Lv6451xGeneralParametersUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                     long style = wxDEFAULT_FRAME_STYLE);

protected:
    wxNotebook* notebook;
    wxPanel* page_hardware;
    wxPanel* page_irq;
    wxPanel* page_power;
    wxPanel* page_gpio;
    wxPanel* page_eng;
    wxStaticText* heading;
    wxStaticLine* heading_line;

    // HARDWARE DEPENDANCIES
    wxStaticText* hardware_title;
    wxComboBox* part_list;
    wxStaticText* part_label;
    wxComboBox* gate_list;
    wxButton* gate_info_button;
    wxStaticText* gate_label;
    wxComboBox* dcdc_list;
    wxStaticText* dcdc_label;
    wxComboBox* vdc_list;
    wxStaticText* vdc_label;
    wxNumBounded* vbatr_entry;
    wxStaticText* vbatr_label;
    wxStaticText* vbatr_mark;
    wxStaticText* max_vbatr_label;
    wxTextCtrl* max_vbatr_field;
    wxNumBounded* vbath_entry;
    wxStaticText* vbath_label;
    wxComboBox* ac_list;
    wxStaticText* ac_label;
    wxStaticText* ac_mark;
    wxComboBox* fxo_list;
    wxStaticText* fxo_label;
    wxComboBox* zcal_list;
    wxStaticText* zcal_label;
    wxStaticText* footnote1;
    wxStaticText* footnote1b;
    wxStaticText* footnote2;
    wxStaticLine* hardware_line;
    wxStaticText* outputs_title;
    // DCDC_BOM_OPT, GATE_DRIVE_OPT, INPUT_RANGE_OPT, AUTO_ZCAL, DAA_CNTL, PULSE_METER_OPT
    enum { OUT_DCDC_BOM, OUT_GATE_DRIVE, OUT_INPUT_RANGE, OUT_AUTO_ZCAL, OUT_DAA_CNTL, OUT_PULSE_METER, OUT_COUNT };
    wxStaticText* output_label[OUT_COUNT];
    wxTextCtrl* output_field[OUT_COUNT];

    general_editor::irq_page irq;
    general_editor::power_page power;
    general_editor::gpio_page gpio;

    // ENG
    // Why the page's box and entries are disabled, while the project's
    // engineering overrides are off.
    wxStaticText* eng_off_note;
    wxCheckBox* manual_dcdc_box;
    enum { ENG_I_OITHRESH, ENG_TOFF_MAX, ENG_I_OITHRESH_LO, ENG_TON_MAX, ENG_I_OITHRESH_HI, ENG_TON_MIN,
           ENG_V_OVTHRESH, ENG_V_UVTHRESH, ENG_V_UVHYST, ENG_COUNT };
    wxStaticText* eng_label[ENG_COUNT];
    wxNumBounded* eng_entry[ENG_COUNT];
    // What each entry was last given to show, which it reads back untouched.
    int32_t eng_shown[ENG_COUNT];
    wxStaticText* eng_unit[ENG_COUNT];

    wxButton* ok_button;
    wxButton* cancel_button;
    wxButton* apply_button;

private:
    // The window tests reach the controls through this.
    friend struct general_editor_probe;

    void set_properties();
    void do_layout();
};
