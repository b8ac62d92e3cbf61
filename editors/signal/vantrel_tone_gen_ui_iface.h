// Controls and layout of the tone generator window.
#pragma once

#include "widgets/tree_config_decorator.h"

class wxButton;
class wxComboBox;
class wxHexNum;
class wxNumBounded;
class wxStaticLine;
class wxStaticText;
class wxStatusBar;

class vantrelToneGenUI_iface : public TreeConfigDecorator {
public:
    // The readouts in the order of their names in `readout_names`.
    enum readout_index {
        R_OSC1AMP, R_OSC1FREQ, R_OSC1PHAS, R_OSC2AMP, R_OSC2FREQ, R_OSC2PHAS,
        R_O1TALO, R_O1TAHI, R_O1TILO, R_O1TIHI, R_O2TALO, R_O2TAHI, R_O2TILO, R_O2TIHI,
        R_OMODE, READOUT_COUNT
    };
    static const char* const readout_names[READOUT_COUNT];

    // `title` and `style` are accepted for the generated callers; the window
    // has its own title and always floats on its parent.
    vantrelToneGenUI_iface(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_FRAME_STYLE);

protected:
    wxStatusBar* status_line;
    wxStaticText* heading;
    wxStaticLine* heading_line;
    wxStaticText* osc1_header;
    wxStaticText* osc2_header;

    wxStaticText* amp_label;
    wxStaticText* freq_label;
    wxStaticText* time_on_label;
    wxStaticText* time_off_label;
    wxStaticText* routing_label;
    wxStaticText* turn_off_label;
    // Index 0 oscillator 1, index 1 oscillator 2.
    wxNumBounded* amp_entry[2];
    wxNumBounded* freq_entry[2];
    wxNumBounded* time_on_entry[2];
    wxNumBounded* time_off_entry[2];
    wxComboBox* routing_list[2];
    wxComboBox* turn_off_list[2];

    wxStaticText* note;
    wxStaticLine* readout_line;
    wxStaticText* readout_label[READOUT_COUNT];
    wxHexNum* readout[READOUT_COUNT];

    wxButton* ok_button;
    wxButton* apply_button;
    wxButton* cancel_button;

private:
    friend struct signal_editor_probe;

    void set_properties();
    void do_layout();
};
