// Behaviour of the Lv643x general-parameters window: fills the controls from
// the device's general parameters, takes them back and runs the calculation.
#pragma once

#include "editors/general/lv6430_general_ui_iface.h"

#include <wx/arrstr.h>

#include <cstdint>

class lv6430_config;

class Lv6430GeneralParametersUI_ctrl : public Lv6430GeneralParametersUI_iface {
public:
    // `config` is borrowed: the preset tree owns it and closes this window
    // before deleting it.
    Lv6430GeneralParametersUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, lv6430_config* config,
                                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~Lv6430GeneralParametersUI_ctrl() override;

    lv6430_config* GetConfig() const { return m_config; }

private:
    void OnClearAll1(wxCommandEvent& event);
    void OnClearAll2(wxCommandEvent& event);
    void OnClearAll3(wxCommandEvent& event);
    void OnClearAll4(wxCommandEvent& event);
    void OnSetAll1(wxCommandEvent& event);
    void OnSetAll2(wxCommandEvent& event);
    void OnSetAll3(wxCommandEvent& event);
    void OnSetAll4(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCoarseSensors(wxCommandEvent& event);
    void OnComboSelected(wxCommandEvent& event);

    void set_irq_boxes(wxCommandEvent& event, int reg, bool checked);
    void fill_lists();
    void fill_vdc_list();
    void controls_to_config();
    void config_to_controls();
    void apply();

    int32_t m_init = 0;
    lv6430_config* m_config;
    wxArrayString part_names;
    wxArrayString converter_labels;
    wxArrayString hvic_names;
    wxArrayString range_labels;

    wxDECLARE_EVENT_TABLE();
};
