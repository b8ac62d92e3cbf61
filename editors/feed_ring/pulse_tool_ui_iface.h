// Controls and layout of the pulse-metering calculator window (Lv6430/1).
#pragma once

#include "editors/feed_ring/gen_tool_ui.h"

class wxButton;
class wxComboBox;
class wxHexNum;
class wxPanel;
class wxSlider;
class wxSplitterWindow;
class wxStaticText;
class wxNumBounded;

class pulseToolUI_iface : public genToolUI {
public:
    // `style` is accepted for the generated callers; the window always gets
    // the calculator style.
    pulseToolUI_iface(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = calculator_style);
    ~pulseToolUI_iface() override;

protected:
    wxSplitterWindow* splitter;
    wxPanel* inputs_panel;
    wxPanel* outputs_panel;
    // One bordered cell per label and control.
    wxPanel* level_cell;
    wxPanel* freq_cell;
    wxPanel* cal_cell;
    wxPanel* ramp_cell;
    wxPanel* power_cell;
    wxPanel* empty_cell;
    wxPanel* thresh_cell;
    wxPanel* control_cell;

    wxStaticText* inputs_label;
    wxStaticText* level_label;
    // Untouched, it reads back the level it was given at full precision.
    wxNumBounded* level_entry;
    wxSlider* level_slider;
    wxStaticText* freq_label;
    wxComboBox* freq_list;
    wxStaticText* cal_label;
    wxComboBox* cal_list;
    wxStaticText* ramp_label;
    wxComboBox* ramp_list;
    wxStaticText* power_label;
    wxComboBox* power_list;
    wxStaticText* outputs_label;
    wxStaticText* thresh_label;
    wxHexNum* thresh_readout;
    wxStaticText* control_label;
    wxHexNum* control_readout;
    wxButton* ok_button;
    wxButton* cancel_button;
    wxButton* apply_button;

private:
    friend struct pulse_window_probe;

    void set_properties();
    void do_layout();
};
