// Behaviour of the Lv6451x general-parameters window: what the general
// windows share (general_window_ctrl), with the gate-drive, AC sensing, FXO
// and ZCAL lists, the engineering page, the outputs and the gate-drive
// information.
#pragma once

#include "editors/general/general_window_ctrl.h"
#include "editors/general/lv6451x_general_ui_iface.h"
#include "model/lv6451x_config.h"
#include "model/vantrel_tables.h"

namespace general_editor {

template <>
struct general_window_data<lv6451x_config> {
    static constexpr const auto& part_names = lv6451x_part_names;
    static constexpr const auto& converter_labels = lv6451x_dcdc_bom_labels;
    static constexpr const auto& range_labels = lv6451x_vdc_range_labels;
    static shared_settings shared(lv6451x_settings& s)
    {
        secondgen_common& c = s.common;
        return {c.part_num,        c.dcdcBomOpt,
                s.vdc_range_opt,   c.batt_type,
                c.vbatr_requested, c.vbath_requested,
                {&c.irq1, &c.irq2, &c.irq3, &c.irq4},
                c.pwr_thresh,      c.thermal_tau,
                c.low_power_ckbx,  {&c.gpio, &c.gpioCfg1, &c.gpioCfg2, &c.gpioCfg3},
                c.coarse_sensor_ckbx,
                s.irq_out,         s.gpio_out,
                s.p_th_hvic,       s.coeff_p_hvic,
                s.enhance};
    }
};

} // namespace general_editor

class Lv6451xGeneralParametersUI_ctrl
    : public general_editor::general_window_ctrl<Lv6451xGeneralParametersUI_iface, lv6451x_config> {
public:
    // `config` is the tree's: the window works on its own copy of it and
    // commits the copy on OK. The tree closes this window before deleting it.
    Lv6451xGeneralParametersUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, lv6451x_config* config,
                                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~Lv6451xGeneralParametersUI_ctrl() override;

private:
    void fill_device_lists() override;
    void device_controls_to_config() override;
    void device_config_to_controls() override;
    void after_choice() override;
    // The ENG entries: what became of each typed one.
    void judge_device_entries(entry_report& report) override;
    // The setting an ENG entry is read into, or null for one only shown.
    int32_t* eng_setting(int entry);

    void OnGateDriveInfo(wxCommandEvent& event);
    // FXO ENABLE exists only on the fourth part.
    void update_fxo_list();
    // The ENG page's box and entries take effect only while the project's
    // engineering overrides are on (no window turns them on): otherwise they
    // are disabled, still showing their values, and the page says why.
    void update_eng_page();

    wxDECLARE_EVENT_TABLE();
};
