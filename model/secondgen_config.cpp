/*
 * Stores and reloads the settings block shared by the second-generation devices, and appends the
 * device name as their declaration. read_common overwrites the caller's block in place and uses
 * the values found there as fallbacks, so the device's defaults must be filled in first. Refused
 * values are reported through the valid member, which is not reset here.
 */
#include "model/secondgen_config.h"

#include "model/general_config_util.h"
#include "model/xml_attr.h"

#include <tinyxml.h>

void vantrel_secondgen_config::gen_decl(std::string& text) { text += device_name(); }

void vantrel_secondgen_config::write_common(TiXmlElement* element, const secondgen_common& c)
{
    // Each key has to match the one in the newer branch or the shared part of read_common;
    // otherwise a saved setting reads back as missing.
    xml_write_integer(element, "part_num", c.part_num);
    xml_write_integer(element, "dcdcBomOpt", c.dcdcBomOpt);
    xml_write_integer(element, "batt_type", c.batt_type);
    xml_write_real(element, "vbatr_requested", c.vbatr_requested);
    xml_write_real(element, "vbath_requested", c.vbath_requested);
    xml_write_integer(element, "ac_sense_opt", c.ac_sense_opt);
    write_irq_attrs(element, c.irq1, c.irq2, c.irq3, c.irq4);
    xml_write_real(element, "pwr_thresh", c.pwr_thresh);
    xml_write_real(element, "thermal_tau", c.thermal_tau);
    xml_write_integer(element, "low_power_ckbx", c.low_power_ckbx);
    write_gpio_attrs(element, c.gpio, c.gpioCfg1, c.gpioCfg2, c.gpioCfg3);
    xml_write_integer(element, "coarse_sensor_ckbx", c.coarse_sensor_ckbx);
}

void vantrel_secondgen_config::read_common(TiXmlElement* element, unsigned xml_version,
                                           secondgen_common& c)
{
    // Missing attributes read 0, as they always have; the block's defaults
    // only stand in for values too wide for their field.
    const secondgen_common defaults = c;
    // Older files know the sense option under another key. The other fields of the newer branch
    // are not read for them and keep what the caller put in the block.
    if (xml_version < 2) {
        c.ac_sense_opt = xml_read_field<int32_t>(element, "acSenseOpt", defaults.ac_sense_opt, valid);
    } else {
        c.part_num = xml_read_field<int32_t>(element, "part_num", defaults.part_num, valid);
        c.batt_type = xml_read_field<int32_t>(element, "batt_type", defaults.batt_type, valid);
        c.ac_sense_opt = xml_read_field<int32_t>(element, "ac_sense_opt", defaults.ac_sense_opt, valid);
        c.pwr_thresh = xml_read_finite(element, "pwr_thresh", defaults.pwr_thresh, valid);
        c.thermal_tau = xml_read_finite(element, "thermal_tau", defaults.thermal_tau, valid);
        c.low_power_ckbx = xml_read_field<int32_t>(element, "low_power_ckbx", defaults.low_power_ckbx, valid);
        c.coarse_sensor_ckbx =
            xml_read_field<int32_t>(element, "coarse_sensor_ckbx", defaults.coarse_sensor_ckbx, valid);
    }
    // From here on the keys are the same for every file version.
    c.dcdcBomOpt = xml_read_field<int32_t>(element, "dcdcBomOpt", defaults.dcdcBomOpt, valid);
    c.vbatr_requested = xml_read_finite(element, "vbatr_requested", defaults.vbatr_requested, valid);
    c.vbath_requested = xml_read_finite(element, "vbath_requested", defaults.vbath_requested, valid);
    read_irq_attrs(element, c.irq1, c.irq2, c.irq3, c.irq4, valid);
    read_gpio_attrs(element, c.gpio, c.gpioCfg1, c.gpioCfg2, c.gpioCfg3, valid);
}
