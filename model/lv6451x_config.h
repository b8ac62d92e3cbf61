// General hardware parameters of an Lv6451x device.
#pragma once

#include "model/general_config.h"
#include "model/secondgen_config.h"

#include <cstdint>

// Register words of the Lv6451x general configuration.
struct lv6451x_registers {
    uint32_t DEVICE_KEY = 0;
    uint32_t I_OITHRESH = 0, I_OITHRESH_LO = 0, I_OITHRESH_HI = 0;
    uint32_t V_OVTHRESH = 0, V_UVTHRESH = 0, V_UVHYST = 0;
    uint32_t DCDC_FSW_VTHLO = 0, DCDC_FSW_VHYST = 0;
    uint32_t P_TH_HVIC = 0, COEF_P_HVIC = 0;
    uint32_t BAT_HYST = 0;
    uint32_t VBATH_EXPECT = 0, VBATR_EXPECT = 0;
    uint32_t PWRSAVE_TIMER = 0, OFFHOOK_THRESH = 0;
    uint32_t VBAT_TRACK_MIN = 0, VBAT_TRACK_MIN_RNG = 0;
    uint32_t DCDC_FSW_NORM = 0, DCDC_FSW_NORM_LO = 0, DCDC_FSW_RINGING = 0, DCDC_FSW_RINGING_LO = 0;
    uint32_t DCDC_DIN_LIM = 0, DCDC_VOUT_LIM = 0, DCDC_ANA_SCALE = 0;
    uint32_t THERM_DBI = 0, VOV_DCDC_SLOPE = 0;
    uint32_t VOV_DCDC_OS = 0, VOV_RING_BAT_DCDC = 0, VOV_RING_BAT_MAX = 0;
    uint32_t DCDC_VERR = 0, DCDC_VERR_HYST = 0;
    uint32_t PD_UVLO = 0, PD_OVLO = 0, PD_OCLO = 0, PD_SWDRV = 0;
    uint32_t DCDC_UVPOL = 0, DCDC_RNGTYPE = 0;
    uint32_t DCDC_ANA_TOFF = 0, DCDC_ANA_TONMIN = 0, DCDC_ANA_TONMAX = 0;
    uint32_t IRQEN1 = 0, IRQEN2 = 0, IRQEN3 = 0, IRQEN4 = 0;
    uint32_t ENHANCE = 0, DAA_CNTL = 0, AUTO = 0;
    uint32_t GPIO_OE = 0, GPIO_ANA = 0, GPIO_DIR = 0, GPIO_MAN = 0, GPIO_POL = 0, GPIO_OD = 0,
             BATSELMAP = 0;
};

// The common block's defaults on this device.
constexpr secondgen_common lv6451x_common_defaults()
{
    secondgen_common c;
    c.part_num = 2;
    c.vbatr_requested = 136.0;
    c.vbath_requested = 60.0;
    c.irq3 = 3;
    c.pwr_thresh = 2000.0;
    c.thermal_tau = 1500.0;
    c.low_power_ckbx = 1;
    return c;
}

// One settings block: derived values, register words and settings. Editors
// copy it whole between the working and the saved copy. The settings start
// at the defaults of a new project.
struct lv6451x_settings {
    // Derived values, written by calc_params.
    int32_t dcdc_bom_out = 0;
    int32_t vdc_range_out = 0;
    double vbatr_out = 0.0;
    double vbath_out = 0.0;
    int32_t vbatr_reg = 0, vbath_reg = 0;
    int32_t p_th_hvic = 0, coeff_p_hvic = 0;
    int32_t enhance = 0;
    int32_t gate_drive_out = 0;
    int32_t daa_enable_out = 0;
    int32_t zcal_out = 0;
    int32_t pulse_meter_out = 0;
    int32_t daa_cntl_out = 0;
    uint8_t irq_out[4] = {0, 0, 0, 0};
    uint8_t gpio_out[4] = {0, 0, 0, 0};
    lv6451x_registers regs;

    // Settings: the common block first, then the Lv6451x ones.
    secondgen_common common = lv6451x_common_defaults();
    int32_t vdc_range_opt = 0;
    int32_t manual_dcdc = 0;
    int32_t eng_override = 0;
    int32_t daaEnabled = 0;
    int32_t gate_drive = 0;
    int32_t ac_sensing_opt = 0;
    int32_t zcal_en_opt = 1;
    // Engineering overrides of the like-named register words, used only
    // while eng_override is set; they start at the words' standard values.
    int32_t i_oithresh = 1100, i_oithresh_lo = 900, i_oithresh_hi = 1700;
    int32_t v_ovthresh = 136000, v_uvthresh = 5000, v_uvhyst = 1000;
    int32_t toff_max = 0x300000, tonmax = 0xFFC000, tonmin = 0x100000;
};

// Before its first calculation a new object allows 136 V.
class lv6451x_config : public general_config<lv6451x_settings, vantrel_secondgen_config> {
public:
    GENERAL_EDITOR_COPY(lv6451x_config)

    explicit lv6451x_config(device_type device_index);

    // gen_decl is inherited: it appends the device name.
    // Recalculates, then appends the general configuration from the working copy.
    void gen_c_body(std::string& text) override;
    void gen_header_defs(std::string& text) override;

    int calc_params() override;

protected:
    void write_published_settings() override;
    void read_settings(TiXmlElement* element, unsigned xml_version) override;
    void write_settings(TiXmlElement* element, const lv6451x_settings& block) const override;
    battery_requests battery_requests_of(const lv6451x_settings& block) const override
    {
        return {block.common.vbatr_requested, block.common.vbath_requested};
    }

private:
    int fill_registers();
};
