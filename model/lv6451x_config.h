// General hardware parameters of an Lv6451x device.
#pragma once

#include "model/general_config_util.h"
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
    secondgen_common common;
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

    lv6451x_settings();
};

class lv6451x_config : public vantrel_secondgen_config {
public:
    explicit lv6451x_config(int device_index);

    double max_vbatr = 136.0;
    uint8_t vbatr_clamped = 0;
    lv6451x_settings working_copy;
    lv6451x_settings saved_copy;

    // Derives every register word from the working copy; returns 0.
    int calc_params();
    void publish_settings();

    void gen_c_body(std::string& text) override;
    bool check_strings(const std::string&, const std::string&) override { return false; }
    void save_xml(TiXmlElement* element, const std::string& name) override;
    void load_xml(TiXmlElement* element, unsigned xml_version) override;
    void gen_header_defs(std::string& text) override;

    // Volts per LSB of the battery voltage words.
    static constexpr double volts_per_lsb = battery_volts_per_step;

protected:
    secondgen_common& common() override { return working_copy.common; }
    const secondgen_common& committed_common() const override { return saved_copy.common; }

private:
    void fill_registers();
};
