// General parameters of an Lv643x (Lv6430/Lv6431) project: part, companion
// high-voltage chip, DC-DC converter, battery voltages, interrupts, power
// alarm and GPIO pins, and the general configuration they give.
#pragma once

#include "model/general_config.h"

#include <cstdint>
#include <string>

// Register image of the general configuration, as the C text prints it.
struct lv6430_registers {
    int32_t BOM_OPT = 0;
    int32_t VBATR_EXPECT = 0;
    int32_t VBATH_EXPECT = 0;
    int32_t DCDC_FSW_VTHLO = 0;
    int32_t DCDC_FSW_VHYST = 0;
    int32_t DCDC_VREF_MIN = 0;
    int32_t DCDC_VREF_MIN_RNG = 0;
    int32_t DCDC_FSW_NORM = 0;
    int32_t DCDC_FSW_NORM_LO = 0;
    int32_t DCDC_FSW_RING = 0;
    int32_t DCDC_FSW_RING_LO = 0;
    int32_t DCDC_DIN_LIM = 0;
    int32_t DCDC_VOUT_LIM = 0;
    int32_t DCDC_DCFF_ENABLE = 0;
    int32_t DCDC_UVHYST = 0;
    int32_t DCDC_UVTHRESH = 0;
    int32_t DCDC_OVTHRESH = 0;
    int32_t DCDC_OITHRESH = 0;
    int32_t DCDC_SWDRV_POL = 0;
    int32_t DCDC_SWFET = 0;
    int32_t DCDC_VREF_CTRL = 0;
    int32_t DCDC_RNGTYPE = 0;
    int32_t DCDC_ANA_GAIN = 0;
    int32_t DCDC_ANA_TOFF = 0;
    int32_t DCDC_ANA_TONMIN = 0;
    int32_t DCDC_ANA_TONMAX = 0;
    int32_t DCDC_ANA_DSHIFT = 0;
    int32_t DCDC_ANA_LPOLY = 0;
    int32_t COEF_P_HVIC = 0;
    int32_t P_TH_HVIC = 0;
    uint8_t VDC_RANGE_OPT = 0;
    uint8_t AUTO = 0;
    uint8_t IRQEN1 = 0, IRQEN2 = 0, IRQEN3 = 0, IRQEN4 = 0;
    uint8_t ENHANCE = 0;
    int32_t SCALE_KAUDIO = 0;
    int32_t AC_ADC_GAIN = 0;
    uint8_t GPIO_OE = 0;
    uint8_t GPIO_ANA = 0;
    uint8_t GPIO_DIR = 0;
    uint8_t GPIO_MAN = 0;
    uint8_t GPIO_POL = 0;
    uint8_t GPIO_OD = 0;
    uint8_t BATSELMAP = 0;
};

// One settings block: register image, inputs and results. Editors copy it
// whole between the working and the saved copy. The inputs start at the
// defaults of a new project.
struct lv6430_settings {
    lv6430_registers regs;

    // Inputs.
    int32_t part_num = 0;      // lv643x_part_names
    int32_t dcdcBomOpt = 0;    // lv643x_dcdc_bom_names
    int32_t vdc_range_opt = 0; // column in the converter's row of lv643x_vdc_range_names
    double vbatr_requested = 140.0;
    double vbath_requested = 60.0;
    uint8_t irq1 = 0, irq2 = 0, irq3 = 3, irq4 = 0;
    double PowerThresh = 2100.0; // mW
    double PowerCoeff = 2000.0;  // ms
    int32_t lowPowerEnable = 0;
    // GPIO pins n = 1..3 as the editor packs them: bit 4 + n and bit n.
    uint8_t gpio = 0, gpioCfg1 = 0, gpioCfg2 = 0, gpioCfg3 = 0;
    int32_t coarse_sensor_ckbx = 0; // 0/1: the GPIO pins are the coarse voltage sensors
    int32_t hvicOpt = 0;            // lv647x_part_names_upper

    // Results of calc_params.
    int32_t dcdc_bom_out = 0;
    int32_t vdc_range_out = 0;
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

// Before its first calculation a new object allows 140 V.
class lv6430_config : public general_config<lv6430_settings> {
public:
    GENERAL_EDITOR_COPY(lv6430_config)

    explicit lv6430_config(device_type device_index);

    void gen_decl(std::string& text) override;
    // Recalculates, then appends the general configuration from the working copy.
    void gen_c_body(std::string& text) override;
    void gen_header_defs(std::string& text) override;

    int calc_params() override;

protected:
    void write_published_settings() override;
    void read_settings(TiXmlElement* element, unsigned xml_version) override;
    void write_settings(TiXmlElement* element, const lv6430_settings& block) const override;
    battery_requests battery_requests_of(const lv6430_settings& block) const override
    {
        return {block.vbatr_requested, block.vbath_requested};
    }

private:
    int fill_registers();
};
