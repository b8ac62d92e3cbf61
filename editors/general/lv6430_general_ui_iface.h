// Controls and layout of the Lv643x general-parameters window.
#pragma once

#include "editors/general/general_editor_parts.h"
#include "widgets/tree_config_decorator.h"

class wxNotebook;
class wxPanel;

class Lv6430GeneralParametersUI_iface : public TreeConfigDecorator {
public:
    // `style` is accepted for the generated callers; the window always floats
    // on its parent with the default frame decorations.
    Lv6430GeneralParametersUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                    long style = wxDEFAULT_FRAME_STYLE);

protected:
    wxNotebook* notebook;
    wxPanel* page_gpio;
    wxPanel* page_power;
    wxPanel* page_irq;
    wxPanel* page_hardware;
    wxStaticText* heading;
    wxStaticLine* heading_line;

    // HARDWARE DEPENDANCIES
    wxStaticText* hardware_title;
    wxComboBox* part_list;
    wxStaticText* part_label;
    wxComboBox* hvic_list;
    wxStaticText* hvic_label;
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
    wxStaticText* footnote1;
    wxStaticText* footnote1b;
    wxStaticLine* hardware_line;
    wxStaticText* outputs_title;
    wxStaticText* dcdc_bom_label;
    wxTextCtrl* dcdc_bom_field;
    wxStaticText* vdc_range_label;
    wxTextCtrl* vdc_range_field;

    general_editor::irq_page irq;
    general_editor::power_page power;
    general_editor::gpio_page gpio;

    wxButton* ok_button;
    wxButton* cancel_button;
    wxButton* apply_button;

private:
    // The window tests reach the controls through this.
    friend struct general_editor_probe;

    void set_properties();
    void do_layout();
};
