// The DC feed editor window's controls, their look and their layout.
#pragma once

#include "editors/feed_ring/gen_tool_ui.h"

class wxButton;
class wxHexNum;
class wxNumBounded;
class wxPlotWindow;
class wxStaticLine;
class wxStaticText;

// Inputs in the order of their rows: three feed rows of three, then the
// loop-closure and ground-key rows.
enum dcfeed_input : int {
    DCF_V_VLIM,
    DCF_I_VLIM,
    DCF_VOV_BAT,
    DCF_V_RFEED,
    DCF_I_RFEED,
    DCF_VOV_GND,
    DCF_V_ILIM,
    DCF_I_ILIM,
    DCF_VCM_OH,
    DCF_LCRONHK, // first loop-closure entry
    DCF_LCROFFHK,
    DCF_LCRDBI,
    DCF_LONGHITH,
    DCF_LONGLOTH,
    DCF_LONGDBI,
    DCF_LCRMASK,
    DCF_LCRMASK_POLREV,
    DCF_LCRMASK_STATE,
    DCF_LCRMASK_LINECAP,
    DCF_INPUT_COUNT,
};
constexpr int dcfeed_feed_inputs = DCF_LCRONHK;

// RAM readouts in the order shown.
enum dcfeed_readout : int {
    DCR_SLOPE_VLIM,
    DCR_SLOPE_RFEED,
    DCR_SLOPE_ILIM,
    DCR_VOV_GND,
    DCR_SLOPE_DELTA1,
    DCR_SLOPE_DELTA2,
    DCR_V_VLIM,
    DCR_V_RFEED,
    DCR_V_ILIM,
    DCR_CONST_RFEED,
    DCR_CONST_ILIM,
    DCR_I_VLIM,
    DCR_VCM_OH,
    DCR_VOV_BAT,
    DCR_LCRONHK,
    DCR_LCROFFHK,
    DCR_LCRDBI,
    DCR_LONGHITH,
    DCR_LONGLOTH,
    DCR_LONGDBI,
    DCR_LCRMASK,
    DCR_LCRMASK_POLREV,
    DCR_LCRMASK_STATE,
    DCR_LCRMASK_LINECAP,
    DCR_READOUT_COUNT,
};

class dcfeedToolUI_iface : public genToolUI {
public:
    enum : int { ID_OK = 5100, ID_CANCEL = 5101, ID_APPLY = 5102 };

    dcfeedToolUI_iface(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size);
    ~dcfeedToolUI_iface() override;

protected:
    friend struct dcfeed_editor_probe;

    wxStaticText* heading = nullptr;
    wxStaticLine* heading_line = nullptr;
    wxStaticText* input_heading = nullptr;
    wxStaticText* loop_heading = nullptr;
    wxStaticText* ram_heading = nullptr;
    wxStaticText* input_label[DCF_INPUT_COUNT] = {};
    wxNumBounded* input_entry[DCF_INPUT_COUNT] = {};
    wxStaticText* ram_label[DCR_READOUT_COUNT] = {};
    wxHexNum* ram_readout[DCR_READOUT_COUNT] = {};
    wxPlotWindow* plot = nullptr;
    wxButton* ok_button = nullptr;
    wxButton* cancel_button = nullptr;
    wxButton* apply_button = nullptr;

private:
    void set_properties();
    void do_layout();
};
