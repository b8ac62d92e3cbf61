// General parameters of an Lv6462x project: part, battery rail type, DC-DC
// converter, battery voltages, AC sense, interrupts, power alarm, GPIO pins
// and pulse dialling, and the general configuration they give.
#pragma once

#include "model/general_config.h"
#include "model/secondgen_config.h"

#include <cstdint>
#include <string>

// Register image of the general configuration, as the C text prints it.
struct lv6462x_registers {
    int32_t DEVICE_KEY = 0;
    int32_t BOM_OPT = 0;
    int32_t BAT_RAIL_TYPE = 0;
    int32_t bat_hyst = 0;
    int32_t VBATR_EXPECT = 0, VBATH_EXPECT = 0;
    int32_t PWRSAVE_TIMER = 0;
    int32_t OFFHOOK_THRESH = 0;
    int32_t VBAT_TRACK_MIN = 0, VBAT_TRACK_MIN_RNG = 0;
    int32_t PWRSAVE_DBI = 0;
    int32_t DCDC_ANA_SCALE = 0;
    int32_t VOV_BAT_PWRSAVE_MIN = 0, VOV_BAT_PWRSAVE_MIN_RNG = 0;
    int32_t THERM_DBI = 0, CPUMP_DBI = 0;
    int32_t DCDC_VERR = 0, DCDC_VERR_HYST = 0;
    int32_t DCDC_OITHRESH_LO = 0, DCDC_OITHRESH_HI = 0;
    int32_t PD_UVLO = 0, PD_OVLO = 0, PD_OCLO = 0, PD_SWDRV = 0;
    int32_t DCDC_UVHYST = 0, DCDC_UVTHRESH = 0, DCDC_OVTHRESH = 0, DCDC_OITHRESH = 0;
    int32_t DCDC_SWDRV_POL = 0, DCDC_UVPOL = 0, DCDC_VREF_MAN = 0, DCDC_VREF_CTRL = 0;
    int32_t DCDC_RNGTYPE = 0, DCDC_ANA_VREF = 0, DCDC_ANA_GAIN = 0;
    int32_t DCDC_ANA_TOFF = 0, DCDC_ANA_TONMIN = 0, DCDC_ANA_TONMAX = 0;
    int32_t DCDC_ANA_DSHIFT = 0, DCDC_ANA_LPOLY = 0;
    int32_t DCDC_AUX_INVERT = 0, DCDC_CPUMP_LP = 0, DCDC_CPUMP_PULLDOWN = 0, DCDC_LIFT_EN = 0;
    int32_t COEF_P_HVIC = 0, P_TH_HVIC = 0;
    uint8_t VDC_RANGE_OPT = 0;
    uint8_t AUTO = 0;
    uint8_t IRQEN1 = 0, IRQEN2 = 0, IRQEN3 = 0, IRQEN4 = 0;
    uint8_t ENHANCE = 0;
    int32_t SCALE_KAUDIO = 0;
    uint8_t ZCAL_EN = 0;
    uint8_t GPIO_OE = 0, GPIO_ANA = 0, GPIO_DIR = 0, GPIO_MAN = 0, GPIO_POL = 0, GPIO_OD = 0;
    uint8_t BATSELMAP = 0;
    int32_t LKG_OFHK_OFFSET = 0, LKG_LB_OFFSET = 0, VBATH_DELTA = 0;
    int32_t UVTHRESH_MAX = 0, UVTHRESH_SCALE = 0, UVTHRESH_BIAS = 0;
};

// The common block's defaults on this device.
constexpr secondgen_common lv6462x_common_defaults()
{
    secondgen_common c;
    c.part_num = 1;
    c.vbatr_requested = 138.0;
    c.vbath_requested = 60.0;
    c.irq3 = 7;
    c.pwr_thresh = 2000.0;
    c.thermal_tau = 1500.0;
    c.low_power_ckbx = 1;
    return c;
}

// One settings block: register image, settings and results. Editors copy it
// whole between the working and the saved copy. The settings start at the
// defaults of a new project.
struct lv6462x_settings {
    lv6462x_registers regs;

    // Settings: the common block (part_num, batt_type, dcdcBomOpt, ...), then
    // the input range and the pulse-dial option.
    secondgen_common common = lv6462x_common_defaults();
    int32_t vdc_range_opt = 0; // column in the converter's row (rail type 0) or alternative range
    uint8_t pulsedial_enabled = 1;

    // Results of calc_params.
    int32_t dcdc_bom_out = 0;
    int32_t batt_type_out = 0;
    int32_t vdc_range_out = 0;
    int32_t scale_kaudio_out = 0;
    double vbatr_out = 0.0;
    double vbath_out = 0.0;
    int32_t vbatr_reg = 0;
    int32_t vbath_reg = 0;
    uint8_t irq_out[4] = {0, 0, 0, 0};
    int32_t p_th_hvic = 0;
    int32_t coeff_p_hvic = 0;
    uint8_t enhance = 0;
    uint8_t gpio_out[4] = {0, 0, 0, 0};
};

// Before its first calculation a new object allows 138 V.
class lv6462x_config : public general_config<lv6462x_settings, vantrel_secondgen_config> {
public:
    GENERAL_EDITOR_COPY(lv6462x_config)

    explicit lv6462x_config(device_type device_index);

    // gen_decl is inherited: it appends the device name.
    // Recalculates, then appends the general configuration from the working copy.
    void gen_c_body(std::string& text) override;
    void gen_header_defs(std::string& text) override;

    int calc_params() override;

protected:
    void write_published_settings() override;
    void read_settings(TiXmlElement* element, unsigned xml_version) override;
    void write_settings(TiXmlElement* element, const lv6462x_settings& block) const override;
    battery_requests battery_requests_of(const lv6462x_settings& block) const override
    {
        return {block.common.vbatr_requested, block.common.vbath_requested};
    }

private:
    int fill_registers();
};
