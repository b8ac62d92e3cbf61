// Behaviour half of the Lv6462x general-parameters editor: moves values
// between the controls and the working settings of its own copy of the
// project's lv6462x_config, runs its calculation, and once OK has committed
// the copy re-checks every DC feed preset against the committed parameters.
#pragma once

#include "editors/general/lv6462x_general_ui_iface.h"

#include <wx/arrstr.h>

#include <vector>

class lv6462x_config;
namespace general_editor {
struct watched_entry;
}
class entry_report;
class wxCommandEvent;

class Lv6462xGeneralParametersUI_ctrl : public Lv6462xGeneralParametersUI_iface {
public:
    // `config` is the tree's: the window works on its own copy of it and
    // commits the copy on OK. The tree that owns it closes this window before
    // deleting it. `style` is not used (see the iface).
    Lv6462xGeneralParametersUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, lv6462x_config* config,
                                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                    long style = frame_style);
    ~Lv6462xGeneralParametersUI_ctrl() override;

    // Refill the hardware drop-downs from the name tables and select the
    // working settings' indexes; an index the list does not have becomes 0.
    void FillChoices();
    void FillInputRangeChoice();
    // Every input control into the working settings.
    void ConfigFromControls();
    // The coarse-sensor rule, then the working settings and computed values
    // into every control.
    void ControlsFromConfig();
    // Re-runs every DC feed preset's check with the device's least VOV_GND
    // against the published (committed) general parameters, colours their
    // tree items and reports failures.
    void RecheckDcFeedPresets();

    // The window's copy; the tree's object is GetEditedObject().
    lv6462x_config* GetConfig() const { return config; }

private:
    void OnClearAllIrqen1(wxCommandEvent& event);
    void OnSetAllIrqen1(wxCommandEvent& event);
    void OnClearAllIrqen2(wxCommandEvent& event);
    void OnSetAllIrqen2(wxCommandEvent& event);
    void OnClearAllIrqen3(wxCommandEvent& event);
    void OnSetAllIrqen3(wxCommandEvent& event);
    void OnClearAllIrqen4(wxCommandEvent& event);
    void OnSetAllIrqen4(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCoarseSensorCheck(wxCommandEvent& event);
    void OnHardwareChoice(wxCommandEvent& event);
    void PrepareCommit() override;
    // The DC feed presets depend on what the commit published.
    void AfterCommit() override;

    // The entries whose settings the calculation may replace.
    std::vector<general_editor::watched_entry> Watched();
    // Names each GPIO list whose typed text names no entry.
    void JudgeGpioLists(entry_report& report);
    void ApplySteps();
    void SetGroup(wxCommandEvent& event, int band, bool checked);
    void ShowMaxVbatr();

    lv6462x_config* config;
    int busy = 0;
    wxArrayString part_list;
    wxArrayString converter_list;
    wxArrayString rail_list;
    wxArrayString range_list;

    wxDECLARE_EVENT_TABLE();
};
