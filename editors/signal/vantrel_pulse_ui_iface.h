// Controls and layout of the pulse metering window.
#pragma once

#include "widgets/tree_config_decorator.h"

class wxButton;
class wxComboBox;
class wxHexNum;
class wxNumBounded;
class wxStaticLine;
class wxStaticText;

class vantrelPulseUI_iface : public TreeConfigDecorator {
public:
    // The metering frequency and automatic cadence lists share this id: a
    // change of either rebuilds the ramp rate list.
    static constexpr int ID_METERING_CHOICE = 9;

    // `title` and `style` are accepted for the generated callers; the window
    // has its own title and always floats on its parent.
    vantrelPulseUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_FRAME_STYLE);

protected:
    wxStaticText* heading;
    wxStaticLine* heading_line;

    wxStaticText* amp_label;
    wxNumBounded* amp_entry;
    wxStaticText* amp_unit;
    wxStaticText* thresh_label;
    wxHexNum* thresh_readout;

    wxStaticText* freq_label;
    wxComboBox* freq_list;
    wxStaticText* freq_unit;

    wxStaticText* ramp_label;
    wxStaticText* ramp_mark;
    wxComboBox* ramp_list;
    wxStaticText* ramp_unit;

    wxStaticText* cal_label;
    wxStaticText* cal_mark;
    wxComboBox* cal_list;

    wxStaticText* power_label;
    wxStaticText* power_mark;
    wxComboBox* power_list;

    wxStaticText* auto_label;
    wxStaticText* auto_mark;
    wxComboBox* auto_list;

    wxStaticText* active_label;
    wxStaticText* active_mark;
    wxNumBounded* active_entry;
    wxStaticText* active_unit;
    wxStaticText* active_reg_label;
    wxHexNum* active_readout;

    wxStaticText* inactive_label;
    wxStaticText* inactive_mark;
    wxNumBounded* inactive_entry;
    wxStaticText* inactive_unit;
    wxStaticText* inactive_reg_label;
    wxHexNum* inactive_readout;

    wxStaticText* footnote1;
    wxStaticText* footnote2;

    wxButton* ok_button;
    wxButton* apply_button;
    wxButton* cancel_button;

private:
    friend struct signal_editor_probe;

    void set_properties();
    void do_layout();
};
