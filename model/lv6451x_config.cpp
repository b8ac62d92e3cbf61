#include "model/lv6451x_config.h"

#include "model/general_config_util.h"
#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

#include <cmath>
#include <tinyxml.h>

lv6451x_config::lv6451x_config(device_type index) : general_config(index, 136.0) { set_defaults(); }

void lv6451x_config::write_published_settings()
{
    const secondgen_common& c = working_copy.common;
    device_general_settings.bom_option = c.dcdcBomOpt;
    device_general_settings.part_number = c.part_num;
    checked_int32(max_vbatr, device_general_settings.max_vbat);
}

namespace {

// The largest ringing battery voltage the converter and part allow.
double converter_limit(int32_t converter, int32_t part, int32_t range)
{
    switch (converter) {
    case 0: return part == 2 ? 136.0 : 110.0;
    case 1: return 95.0;
    case 2: return range == 1 ? 110.0 : 85.0;
    default: return 85.0;
    }
}

} // namespace

int lv6451x_config::calc_params()
{
    lv6451x_settings& s = working_copy;
    secondgen_common& c = s.common;

    valid = 1;
    s.dcdc_bom_out = c.dcdcBomOpt;
    max_vbatr = converter_limit(c.dcdcBomOpt, c.part_num, s.vdc_range_opt);

    if (c.part_num == 3) {
        s.daa_enable_out = 1;
        s.daa_cntl_out = s.daaEnabled;
    } else {
        s.daaEnabled = 0;
        s.daa_enable_out = 0;
        s.daa_cntl_out = 0;
    }

    // The 1% margin lets a nominal 136 V request through unclamped.
    derive_battery_words(c.vbatr_requested, c.vbath_requested);

    s.zcal_out = s.zcal_en_opt;
    s.pulse_meter_out = s.ac_sensing_opt;
    if (c.dcdcBomOpt == 1) {
        s.gate_drive_out = 0;
        s.gate_drive = 0;
    } else {
        s.gate_drive_out = s.gate_drive;
    }
    copy_bytes(s.irq_out, c.irq1, c.irq2, c.irq3, c.irq4);
    // Both words stay within 31 bits for every in-range input.
    derive_power_alarm_words(c.pwr_thresh, c.thermal_tau, 1048576.0, 128.0);
    s.enhance = c.low_power_ckbx ? 48 : 32;
    copy_bytes(s.gpio_out, c.gpio, c.gpioCfg1, c.gpioCfg2, c.gpioCfg3);
    s.vdc_range_out = s.vdc_range_opt;

    publish_settings();
    fill_registers();
    return 0;
}

int lv6451x_config::fill_registers()
{
    lv6451x_settings& s = working_copy;
    const secondgen_common& c = s.common;
    lv6451x_registers& r = s.regs;

    r.DEVICE_KEY = 0x70u + static_cast<uint32_t>(c.part_num);
    r.I_OITHRESH = 1100;
    r.I_OITHRESH_LO = 900;
    r.I_OITHRESH_HI = 1700;
    r.V_OVTHRESH = 136000;
    r.V_UVTHRESH = 5000;
    r.V_UVHYST = 1000;
    r.DCDC_FSW_VTHLO = 0;
    r.DCDC_FSW_VHYST = 0;
    r.P_TH_HVIC = static_cast<uint32_t>(s.p_th_hvic);
    r.COEF_P_HVIC = static_cast<uint32_t>(s.coeff_p_hvic);
    r.BAT_HYST = 536864;
    r.VBATH_EXPECT = static_cast<uint32_t>(s.vbath_reg);
    r.VBATR_EXPECT = static_cast<uint32_t>(s.vbatr_reg);
    r.PWRSAVE_TIMER = 0xFFF0000;
    r.OFFHOOK_THRESH = 0x1999A00;
    r.VBAT_TRACK_MIN = 0xF00000;
    r.VBAT_TRACK_MIN_RNG = 0xF00000;
    r.DCDC_FSW_NORM = r.DCDC_FSW_NORM_LO = r.DCDC_FSW_RINGING = r.DCDC_FSW_RINGING_LO = 0x200000;
    r.DCDC_DIN_LIM = 0xD980000;
    r.DCDC_VOUT_LIM = 0xC00000;
    r.DCDC_ANA_SCALE = 0xADD5500;
    r.THERM_DBI = 0x800000;
    r.VOV_DCDC_SLOPE = 0xFFFFFF;
    r.VOV_DCDC_OS = 10586423;
    r.VOV_RING_BAT_DCDC = 10586423;
    r.VOV_RING_BAT_MAX = 14982053;
    r.DCDC_VERR = 0x1018900;
    r.DCDC_VERR_HYST = 0x80C480;
    r.PD_UVLO = 0x400000;
    r.PD_OVLO = 0x400000;
    r.PD_OCLO = 0x200000;
    r.PD_SWDRV = 0x400000;
    r.DCDC_UVPOL = 0;
    r.DCDC_RNGTYPE = 0x200000;
    r.DCDC_ANA_TOFF = 0x300000;
    r.DCDC_ANA_TONMIN = 0x100000;
    r.DCDC_ANA_TONMAX = 0xFFC000;

    if (c.dcdcBomOpt == 1) {
        r.VBAT_TRACK_MIN = 0xC00000;
        r.VBAT_TRACK_MIN_RNG = 0x1800000;
        r.DCDC_RNGTYPE = 0;
        r.DCDC_ANA_TOFF = 0x600000;
        r.DCDC_ANA_TONMIN = 0x400000;
        r.DCDC_ANA_TONMAX = 0x1500000;
    } else if (c.dcdcBomOpt == 2) {
        r.VBAT_TRACK_MIN = 0xC00000;
        r.VBAT_TRACK_MIN_RNG = 0x1800000;
        r.DCDC_RNGTYPE = 0x200000;
        r.DCDC_ANA_TOFF = 0x300000;
        r.DCDC_ANA_TONMIN = 0x200000;
        r.DCDC_ANA_TONMAX = s.vdc_range_opt != 0 ? 0xD00000 : 0x1F00000;
    }
    if (s.eng_override) {
        r.I_OITHRESH = static_cast<uint32_t>(s.i_oithresh);
        r.I_OITHRESH_LO = static_cast<uint32_t>(s.i_oithresh_lo);
        r.I_OITHRESH_HI = static_cast<uint32_t>(s.i_oithresh_hi);
        r.V_OVTHRESH = static_cast<uint32_t>(s.v_ovthresh);
        r.V_UVTHRESH = static_cast<uint32_t>(s.v_uvthresh);
        r.V_UVHYST = static_cast<uint32_t>(s.v_uvhyst);
        r.DCDC_ANA_TOFF = static_cast<uint32_t>(s.toff_max);
        r.DCDC_ANA_TONMIN = static_cast<uint32_t>(s.tonmin);
        r.DCDC_ANA_TONMAX = static_cast<uint32_t>(s.tonmax);
    }

    r.IRQEN1 = s.irq_out[0];
    r.IRQEN2 = s.irq_out[1];
    r.IRQEN3 = s.irq_out[2];
    r.IRQEN4 = s.irq_out[3];
    r.ENHANCE = static_cast<uint32_t>(s.enhance);
    r.DAA_CNTL = static_cast<uint32_t>(s.daa_cntl_out);
    r.AUTO = 63;
    // GPIO pins 1 and 2.
    fill_gpio_registers(r, s.gpio_out, 6);
    return 0;
}

namespace {

void line(std::string& text, const std::string& value, const char* name)
{
    strappendf(text, "%-24s    /* %s */\r\n", value.c_str(), name);
}

void byte_line(std::string& text, uint32_t value, const char* name)
{
    line(text, strfmt("0x%02X,", value), name);
}

void word_line(std::string& text, uint32_t value, const char* name)
{
    line(text, strfmt("0x%08XL,", value), name);
}

void enum_line(std::string& text, const char* value, const char* name)
{
    line(text, strfmt("%s,", value), name);
}

void count_line(std::string& text, uint32_t value, const char* name, const char* unit)
{
    int number = static_cast<int32_t>(value);
    strappendf(text, "%-24s    /* %s (%d%s) */\r\n", strfmt("%dL,", number).c_str(), name, number, unit);
}

void volts_line(std::string& text, uint32_t value, const char* name, double volts)
{
    strappendf(text, "%-24s    /* %s (%0.2f%s) */\r\n", strfmt("0x%08XL,", value).c_str(), name,
               volts, "V");
}

} // namespace

void lv6451x_config::gen_c_body(std::string& text)
{
    calc_params();
    const lv6451x_settings& s = working_copy;
    const lv6451x_registers& r = s.regs;

    text += "#include \"vantrel.h\"\r\n#include \"lv6451x.h\"\r\n\r\n"
            "Lv6451x_General_Cfg Lv6451x_General_Configuration  = {\r\n";
    byte_line(text, r.DEVICE_KEY, "DEVICE_KEY");
    enum_line(text, table_at(lv6451x_dcdc_bom_names, s.dcdc_bom_out), "BOM_OPT");
    enum_line(text, table_at(gate_driver_names, s.gate_drive_out), "GDRV_OPTION");
    enum_line(text, table_at2(lv6451x_vdc_range_names, s.dcdc_bom_out, s.vdc_range_out), "VDC_RANGE_OPT");
    enum_line(text, table_at(vdaa_enable_names, s.daa_enable_out), "DAA_ENABLE");
    enum_line(text, table_at(auto_zcal_names, s.zcal_out), "ZCAL_ENABLE");
    enum_line(text, table_at(bom_option_names, s.pulse_meter_out), "PM_BOM");
    count_line(text, r.I_OITHRESH, "I_OITHRESH", "mA");
    count_line(text, r.I_OITHRESH_LO, "I_OITHRESH_LO", "mA");
    count_line(text, r.I_OITHRESH_HI, "I_OITHRESH_HI", "mA");
    count_line(text, r.V_OVTHRESH, "V_OVTHRESH", "mV");
    count_line(text, r.V_UVTHRESH, "V_UVTHRESH", "mV");
    count_line(text, r.V_UVHYST, "V_UVHYST", "mV");
    word_line(text, r.DCDC_FSW_VTHLO, "DCDC_FSW_VTHLO");
    word_line(text, r.DCDC_FSW_VHYST, "DCDC_FSW_VHYST");
    word_line(text, r.P_TH_HVIC, "P_TH_HVIC");
    word_line(text, r.COEF_P_HVIC, "COEF_P_HVIC");
    word_line(text, r.BAT_HYST, "BAT_HYST");
    volts_line(text, r.VBATH_EXPECT, "VBATH_EXPECT", s.vbath_out);
    volts_line(text, r.VBATR_EXPECT, "VBATR_EXPECT", s.vbatr_out);
    word_line(text, r.PWRSAVE_TIMER, "PWRSAVE_TIMER");
    word_line(text, r.OFFHOOK_THRESH, "OFFHOOK_THRESH");
    word_line(text, r.VBAT_TRACK_MIN, "VBAT_TRACK_MIN");
    word_line(text, r.VBAT_TRACK_MIN_RNG, "VBAT_TRACK_MIN_RNG");
    word_line(text, r.DCDC_FSW_NORM, "DCDC_FSW_NORM");
    word_line(text, r.DCDC_FSW_NORM_LO, "DCDC_FSW_NORM_LO");
    word_line(text, r.DCDC_FSW_RINGING, "DCDC_FSW_RINGING");
    word_line(text, r.DCDC_FSW_RINGING_LO, "DCDC_FSW_RINGING_LO");
    word_line(text, r.DCDC_DIN_LIM, "DCDC_DIN_LIM");
    word_line(text, r.DCDC_VOUT_LIM, "DCDC_VOUT_LIM");
    word_line(text, r.DCDC_ANA_SCALE, "DCDC_ANA_SCALE");
    word_line(text, r.THERM_DBI, "THERM_DBI");
    word_line(text, r.VOV_DCDC_SLOPE, "VOV_DCDC_SLOPE");
    word_line(text, r.VOV_DCDC_OS, "VOV_DCDC_OS");
    word_line(text, r.VOV_RING_BAT_DCDC, "VOV_RING_BAT_DCDC");
    word_line(text, r.VOV_RING_BAT_MAX, "VOV_RING_BAT_MAX");
    word_line(text, r.DCDC_VERR, "DCDC_VERR");
    word_line(text, r.DCDC_VERR_HYST, "DCDC_VERR_HYST");
    word_line(text, r.PD_UVLO, "PD_UVLO");
    word_line(text, r.PD_OVLO, "PD_OVLO");
    word_line(text, r.PD_OCLO, "PD_OCLO");
    word_line(text, r.PD_SWDRV, "PD_SWDRV");
    word_line(text, r.DCDC_UVPOL, "DCDC_UVPOL");
    word_line(text, r.DCDC_RNGTYPE, "DCDC_RNGTYPE");
    word_line(text, r.DCDC_ANA_TOFF, "DCDC_ANA_TOFF");
    word_line(text, r.DCDC_ANA_TONMIN, "DCDC_ANA_TONMIN");
    word_line(text, r.DCDC_ANA_TONMAX, "DCDC_ANA_TONMAX");
    byte_line(text, r.IRQEN1, "IRQEN1");
    byte_line(text, r.IRQEN2, "IRQEN2");
    byte_line(text, r.IRQEN3, "IRQEN3");
    byte_line(text, r.IRQEN4, "IRQEN4");
    byte_line(text, r.ENHANCE, "ENHANCE");
    byte_line(text, r.DAA_CNTL, "DAA_CNTL");
    byte_line(text, r.AUTO, "AUTO");
    text += "};\r\n\r\n";

    append_gpio_and_tables(text, "Lv6451x", r, "");
}

void lv6451x_config::gen_header_defs(std::string& text)
{
    append_device_define(text, "LV6451X");
}

void lv6451x_config::write_settings(TiXmlElement* element, const lv6451x_settings& s) const
{
    write_common(element, s.common);
    xml_write_integer(element, "daaEnabled", s.daaEnabled);
    xml_write_integer(element, "vdc_range_opt", s.vdc_range_opt);
    xml_write_integer(element, "gate_drive", s.gate_drive);
    xml_write_integer(element, "zcal_en_opt", s.zcal_en_opt);
    // Not among the original attributes: without it the pulse-metering BOM
    // choice was lost on every save and load.
    xml_write_integer(element, "ac_sensing_opt", s.ac_sensing_opt);
}

void lv6451x_config::read_settings(TiXmlElement* element, unsigned xml_version)
{
    const lv6451x_settings defaults;
    lv6451x_settings& s = working_copy;
    secondgen_common& c = s.common;
    read_common(element, xml_version, c);

    s.daaEnabled = xml_read_field<int32_t>(element, "daaEnabled", defaults.daaEnabled, valid);
    if (xml_version > 4) {
        s.vdc_range_opt = xml_read_field<int32_t>(element, "vdc_range_opt", defaults.vdc_range_opt, valid);
    } else {
        // Older files folded the input range into the converter choice.
        switch (c.dcdcBomOpt) {
        case 0:
        case 1: break;
        case 2: c.dcdcBomOpt = 2; s.vdc_range_opt = 0; break;
        case 3:
        case 4: c.dcdcBomOpt = 2; s.vdc_range_opt = 1; break;
        default: c.dcdcBomOpt = -1; break;
        }
    }
    s.ac_sensing_opt = xml_read_field<int32_t>(element, "ac_sensing_opt", defaults.ac_sensing_opt, valid);

    c.dcdcBomOpt = checked_choice(in_range(c.dcdcBomOpt, 0, 2), c.dcdcBomOpt, 0, valid);
    c.part_num = checked_choice(in_range(c.part_num, 0, 3), c.part_num, 0, valid);
    c.batt_type = checked_choice(c.batt_type == 0, c.batt_type, 0, valid);
    s.ac_sensing_opt = checked_choice(in_range(s.ac_sensing_opt, 0, 1), s.ac_sensing_opt, 0, valid);
    s.daaEnabled = checked_choice(s.daaEnabled == 0 || s.daaEnabled == 1, s.daaEnabled, 0, valid);
    s.vdc_range_opt = checked_choice(table_has2(lv6451x_vdc_range_names, c.dcdcBomOpt, s.vdc_range_opt),
                                     s.vdc_range_opt, defaults.vdc_range_opt, valid);

    if (xml_version > 6) {
        s.gate_drive = xml_read_field<int32_t>(element, "gate_drive", defaults.gate_drive, valid);
        s.zcal_en_opt = xml_read_field<int32_t>(element, "zcal_en_opt", defaults.zcal_en_opt, valid);
        s.gate_drive = checked_choice(table_has(gate_driver_names, s.gate_drive), s.gate_drive,
                                      defaults.gate_drive, valid);
        s.zcal_en_opt = checked_choice(table_has(auto_zcal_names, s.zcal_en_opt), s.zcal_en_opt,
                                       defaults.zcal_en_opt, valid);
    } else {
        bool driver = c.dcdcBomOpt == 0 || (c.dcdcBomOpt == 2 && s.vdc_range_opt == 0);
        s.gate_drive = driver ? 1 : 0;
        s.zcal_en_opt = 1;
    }
}
