// Common base of the second-generation general configurations (Lv6451x and
// Lv6462x): the device name and the block of settings both store alike.
#pragma once

#include "model/vantrel_config.h"

// Settings both devices keep under the same XML keys.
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
    void gen_c_body(std::string& text) override;
    void gen_script_text(std::string& text) override;
    void save_xml(TiXmlElement* element, const std::string& name) override;
    void load_xml(TiXmlElement* element, unsigned xml_version) override;

protected:
    // The working copy's common block, which load_xml reads into.
    virtual secondgen_common& common() = 0;
    // The saved copy's common block, which save_xml writes: the project
    // keeps what the user committed, not a calculation's limits or an
    // uncommitted Apply.
    virtual const secondgen_common& committed_common() const = 0;

    // Reads the common block into `block`. Attributes wider than their field
    // are narrowed only after xml_read_field's range check: a byte stored as
    // 300 keeps the block's value and clears valid instead of wrapping.
    void read_common(TiXmlElement* element, unsigned xml_version, secondgen_common& block);
};
