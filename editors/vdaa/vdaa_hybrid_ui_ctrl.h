// The voice-DAA hybrid window: the line model the DAA faces and the eight
// hybrid coefficients the preset computes from it. The window edits its own
// copy of the preset: CALCULATE takes the line and the coefficients into the
// copy's saved block (what Save and Generate write once committed), OK
// commits the copy, Cancel and the close box drop it.
#pragma once

#include "editors/vdaa/vdaa_hybrid_ui_iface.h"

#include <vector>

class entry_report;
class vdaa_hyb_config;
class wxCommandEvent;
class wxNumBounded;
class wxStaticText;

class Vdaa_Hybrid_CfgUI : public Vdaa_Hybrid_CfgUI_iface {
public:
    // `style` is accepted for the opener and not used. `config` is the
    // tree's: the window copies it and changes it only on OK.
    Vdaa_Hybrid_CfgUI(wxWindow* parent, wxWindowID id, const wxString& title, vdaa_hyb_config* config,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_FRAME_STYLE);

private:
    struct line_input {
        wxNumBounded* entry;
        wxStaticText* label;
        int value; // the working copy's
    };
    void RefreshControls();
    // The number entries, their labels and the working copy's values, in
    // the order of vdaa_hybrid_entries.
    std::vector<line_input> LineInputs() const;
    // The inputs changed since the last CALCULATE, each named in `report`.
    void NoteUncalculated(entry_report& report) const;

    void OnLineModel(wxCommandEvent& event);
    void OnCalculate(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    vdaa_hyb_config* preset;

    wxDECLARE_EVENT_TABLE();
    friend struct vdaa_editor_probe;
};
