// Common base of the second-generation general configurations (Lv6451x and
// Lv6462x): the declaration by device name and the block of settings both
// devices store alike.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>
#include <string>

class TiXmlElement;

// Settings both devices keep under the same XML keys; each device gives them
// its own defaults.
struct secondgen_common {
    int32_t part_num = 0;
    int32_t batt_type = 0;
    int32_t dcdcBomOpt = 0;
    double vbatr_requested = 0.0;
    double vbath_requested = 0.0;
    int32_t ac_sense_opt = 0;
    uint8_t irq1 = 0, irq2 = 0, irq3 = 0, irq4 = 0;
    double pwr_thresh = 0.0;
    double thermal_tau = 0.0;
    int32_t low_power_ckbx = 0;
    uint8_t gpio = 0, gpioCfg1 = 0, gpioCfg2 = 0, gpioCfg3 = 0;
    int32_t coarse_sensor_ckbx = 0;
};

class vantrel_secondgen_config : public vantrel_config {
public:
    // Appends the device name.
    void gen_decl(std::string& text) override;

protected:
    // The common block's attributes, in their order.
    static void write_common(TiXmlElement* element, const secondgen_common& block);
    // Reads the common block over `block`. Attributes wider than their field
    // are narrowed only after xml_read_field's range check: a byte stored as
    // 300 keeps the block's value and clears valid instead of wrapping.
    void read_common(TiXmlElement* element, unsigned xml_version, secondgen_common& block);
};
