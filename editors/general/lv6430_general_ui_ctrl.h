// Behaviour of the Lv643x general-parameters window: what the general
// windows share (general_window_ctrl), with the HVIC list and the outputs.
#pragma once

#include "editors/general/general_window_ctrl.h"
#include "editors/general/lv6430_general_ui_iface.h"
#include "model/lv643x_config.h"
#include "model/vantrel_tables.h"

#include <wx/arrstr.h>

namespace general_editor {

template <>
struct general_window_data<lv6430_config> {
    static constexpr const auto& part_names = lv643x_part_names;
    static constexpr const auto& converter_labels = lv643x_dcdc_bom_labels;
    static constexpr const auto& range_labels = lv643x_vdc_range_labels;
    static shared_settings shared(lv6430_settings& w)
    {
        return {w.part_num,        w.dcdcBomOpt,
                w.vdc_range_opt,   0,
                w.vbatr_requested, w.vbath_requested,
                {&w.irq1, &w.irq2, &w.irq3, &w.irq4},
                w.PowerThresh,     w.PowerCoeff,
                w.lowPowerEnable,  {&w.gpio, &w.gpioCfg1, &w.gpioCfg2, &w.gpioCfg3},
                w.coarse_sensor_ckbx,
                w.irq_out,         w.gpio_out,
                w.p_th_hvic,       w.coeff_p_hvic,
                w.enhance};
    }
};

} // namespace general_editor

class Lv6430GeneralParametersUI_ctrl
    : public general_editor::general_window_ctrl<Lv6430GeneralParametersUI_iface, lv6430_config> {
public:
    // `config` is the tree's: the window works on its own copy of it and
    // commits the copy on OK. The tree closes this window before deleting it.
    Lv6430GeneralParametersUI_ctrl(wxWindow* parent, wxWindowID id, const wxString& title, lv6430_config* config,
                                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~Lv6430GeneralParametersUI_ctrl() override;

private:
    void fill_device_lists() override;
    void device_controls_to_config() override;
    void device_config_to_controls() override;

    wxArrayString hvic_names;
};
