// Controls and layout of the PCM window.
#pragma once

#include "widgets/tree_config_decorator.h"

class wxButton;
class wxComboBox;
class wxHexNum;
class wxStaticLine;
class wxStaticText;

class pcmToolUI_iface : public TreeConfigDecorator {
public:
    // `title` and `style` are accepted for the generated callers; the window
    // has its own title and always floats on its parent.
    pcmToolUI_iface(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE);

protected:
    wxStaticText* heading;
    wxStaticLine* heading_line;

    wxStaticText* tristate_label;
    wxComboBox* tristate_list;
    wxStaticText* pcmmode_label;
    wxHexNum* pcmmode_readout;

    wxStaticText* drive_label;
    wxComboBox* drive_list;
    wxStaticText* enhance_label;
    wxHexNum* enhance_readout;

    wxStaticText* format_label;
    wxComboBox* format_list;
    wxStaticText* pcmtxhi_label;
    wxHexNum* pcmtxhi_readout;

    wxStaticText* alaw_label;
    wxComboBox* alaw_list;

    wxStaticText* wideband_label;
    wxComboBox* wideband_list;

    wxStaticText* note;

    wxButton* ok_button;
    wxButton* apply_button;
    wxButton* cancel_button;

private:
    friend struct signal_editor_probe;

    void set_properties();
    void do_layout();
};
