// Controls and layout of the FSK window.
#pragma once

#include "widgets/tree_config_decorator.h"

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxHexNum;
class wxNumBounded;
class wxStaticLine;
class wxStaticText;

class fskToolUI_iface : public TreeConfigDecorator {
public:
    // `title` and `style` are accepted for the generated callers; the window
    // has its own title and always floats on its parent.
    fskToolUI_iface(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE);

protected:
    wxStaticText* heading;
    wxStaticLine* heading_line;

    wxStaticText* depth_label;
    wxNumBounded* depth_entry;
    wxStaticText* depth_unit;
    wxStaticText* depth_reg_label;
    wxHexNum* depth_readout;

    wxStaticText* space_label;
    wxNumBounded* space_entry;
    wxStaticText* space_unit;
    wxStaticText* freq0_label;
    wxHexNum* freq0_readout;

    wxStaticText* mark_label;
    wxNumBounded* mark_entry;
    wxStaticText* mark_unit;
    wxStaticText* freq1_label;
    wxHexNum* freq1_readout;

    wxStaticText* amp_label;
    wxNumBounded* amp_entry;
    wxStaticText* amp_unit;
    wxStaticText* amp0_label;
    wxHexNum* amp0_readout;

    wxStaticText* start_stop_label;
    wxCheckBox* start_stop_box;
    wxStaticText* start_stop_unit;
    wxStaticText* amp1_label;
    wxHexNum* amp1_readout;

    wxStaticText* baud_label;
    wxComboBox* baud_list;
    wxStaticText* baud_unit;
    wxStaticText* fsk01_label;
    wxHexNum* fsk01_readout;

    wxStaticText* fsk10_label;
    wxHexNum* fsk10_readout;
    wxStaticText* omode_label;
    wxHexNum* omode_readout;

    wxButton* ok_button;
    wxButton* apply_button;
    wxButton* cancel_button;

private:
    friend struct signal_editor_probe;

    void set_properties();
    void do_layout();
};
