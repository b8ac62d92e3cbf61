#include "model/lv6462x_config.h"

#include "model/general_config_util.h"
#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

#include <tinyxml.h>

namespace {

// GPIO pins 1 and 2.
constexpr uint8_t gpio_pins = 6;

// Highest battery voltage by converter, for the high-voltage parts
// (LV64621, LV64623, LV64625) and the others.
double converter_max_vbatr(int32_t converter, int32_t part)
{
    const bool high_voltage_part = part == 1 || part == 3 || part == 5;
    switch (converter) {
    case 0: // FLYBACK
    case 1: // QCUK
        return high_voltage_part ? 138.0 : 110.0;
    case 2: // LCQCUK
        return 80.0;
    case 3: // CUK
        return high_voltage_part ? 130.0 : 110.0;
    case 4: // PMOS BUCK-BOOST
        return 110.0;
    default:
        return 80.0;
    }
}

// The input range must name an entry of the table the text prints it from.
bool range_has_name(int32_t rail_type, int32_t converter, long long range)
{
    return rail_type == 0 ? table_has2(lv6462x_vdc_range_names, converter, range)
                          : table_has(lv6462x_vdc_alt_names, range);
}

} // namespace

lv6462x_config::lv6462x_config(device_type index) : general_config(index, 138.0) { set_defaults(); }

int lv6462x_config::calc_params()
{
    lv6462x_settings& w = working_copy;
    secondgen_common& c = w.common;
    valid = 1;
    w.dcdc_bom_out = c.dcdcBomOpt;
    w.batt_type_out = c.batt_type;

    max_vbatr = converter_max_vbatr(c.dcdcBomOpt, c.part_num);
    // Fixed rails leave the converter to the standard design.
    if (c.batt_type != 0) {
        max_vbatr = 100.0;
        c.dcdcBomOpt = 0;
        w.dcdc_bom_out = 0;
    }

    derive_battery_words(c.vbatr_requested, c.vbath_requested);
    w.scale_kaudio_out = c.ac_sense_opt != 0 ? 0x8000000 : 0x3A2E8BA;
    copy_bytes(w.irq_out, c.irq1, c.irq2, c.irq3, c.irq4);
    derive_power_alarm_words(c.pwr_thresh, c.thermal_tau, 1048576.0, 128.0);
    w.enhance = c.low_power_ckbx != 0 ? 0x10 : 0;
    copy_bytes(w.gpio_out, c.gpio, c.gpioCfg1, c.gpioCfg2, c.gpioCfg3);
    w.vdc_range_out = w.vdc_range_opt;

    publish_settings();
    fill_registers();
    return 0;
}

int lv6462x_config::fill_registers()
{
    lv6462x_settings& w = working_copy;
    const secondgen_common& c = w.common;
    lv6462x_registers& r = w.regs;
    r.DEVICE_KEY = 0x64 + c.part_num;
    r.BOM_OPT = w.dcdc_bom_out;
    r.BAT_RAIL_TYPE = c.batt_type;
    r.bat_hyst = 0xAD000;
    r.VBATR_EXPECT = w.vbatr_reg;
    r.VBATH_EXPECT = w.vbath_reg;
    r.PWRSAVE_TIMER = 0xFFF0000;
    r.OFFHOOK_THRESH = 0x1999A00;
    r.VBAT_TRACK_MIN = 0xF00000;
    r.VBAT_TRACK_MIN_RNG = 0xF00000;
    r.PWRSAVE_DBI = 0x14000;
    r.DCDC_ANA_SCALE = 0xADD5500;
    r.VOV_BAT_PWRSAVE_MIN = 0x312700;
    r.VOV_BAT_PWRSAVE_MIN_RNG = 0x395800;
    r.THERM_DBI = 0x800000;
    r.CPUMP_DBI = 0x4000;
    r.DCDC_VERR = 0xF18900;
    r.DCDC_VERR_HYST = 0x809D80;
    r.DCDC_OITHRESH_LO = 0x800000;
    r.DCDC_OITHRESH_HI = 0x1F00000;
    r.PD_UVLO = 0x400000;
    r.PD_OVLO = 0x400000;
    r.PD_OCLO = 0x200000;
    r.PD_SWDRV = 0x400000;
    r.DCDC_UVHYST = 0x500000;
    r.DCDC_UVTHRESH = 0;
    r.DCDC_OVTHRESH = 0x1700000;
    r.DCDC_OITHRESH = 0x800000;
    r.DCDC_SWDRV_POL = 0;
    r.DCDC_UVPOL = 0;
    r.DCDC_VREF_MAN = 0;
    r.DCDC_VREF_CTRL = 0;
    r.DCDC_RNGTYPE = 0x200000;
    r.DCDC_ANA_VREF = 0x5B00000;
    r.DCDC_ANA_GAIN = 0x300000;
    r.DCDC_ANA_TOFF = 0x300000;
    r.DCDC_ANA_TONMIN = 0x100000;
    r.DCDC_ANA_TONMAX = 0xFFC000;
    r.DCDC_ANA_DSHIFT = 0xF00000;
    r.DCDC_ANA_LPOLY = 0xFDA4000;
    r.DCDC_AUX_INVERT = 0;
    r.DCDC_CPUMP_LP = 0x400000;
    r.DCDC_CPUMP_PULLDOWN = 0;
    r.DCDC_LIFT_EN = 0;
    r.COEF_P_HVIC = w.coeff_p_hvic;
    r.P_TH_HVIC = w.p_th_hvic;
    r.VDC_RANGE_OPT = static_cast<uint8_t>(w.vdc_range_out & 0xFF);
    r.AUTO = 0x3F;
    r.IRQEN1 = w.irq_out[0];
    r.IRQEN2 = w.irq_out[1];
    r.IRQEN3 = w.irq_out[2];
    r.IRQEN4 = w.irq_out[3];
    r.ENHANCE = w.enhance;
    r.SCALE_KAUDIO = w.scale_kaudio_out;
    r.ZCAL_EN = 4;
    fill_gpio_registers(r, w.gpio_out, gpio_pins);
    r.LKG_OFHK_OFFSET = 0x3000000;
    r.LKG_LB_OFFSET = 0x5000000;
    r.VBATH_DELTA = 0x1000000;
    r.UVTHRESH_MAX = 0x3700000;
    r.UVTHRESH_SCALE = 0x4B80200;
    r.UVTHRESH_BIAS = 0x823000;

    switch (w.dcdc_bom_out) {
    case 2: // LCQCUK
        r.DCDC_OITHRESH_LO = 0;
        r.DCDC_OITHRESH_HI = 0x1C00000;
        r.DCDC_OVTHRESH = 0x500000;
        break;
    case 3: // CUK
        r.DCDC_OITHRESH_LO = 0x1200000;
        r.DCDC_OITHRESH_HI = 0x2100000;
        r.DCDC_OVTHRESH = 0x1400000;
        break;
    case 4: // PMOS BUCK-BOOST
        r.DCDC_OITHRESH_LO = 0;
        r.DCDC_OITHRESH_HI = 0xD00000;
        r.DCDC_OVTHRESH = 0xD00000;
        r.DCDC_SWDRV_POL = 0x100000;
        r.DCDC_ANA_TOFF = 0x300000;
        r.DCDC_ANA_TONMIN = 0x100000;
        r.DCDC_ANA_TONMAX = 0x1F00000;
        break;
    default:
        break;
    }
    if (c.batt_type != 0) {
        r.bat_hyst = 0x50C480;
        r.OFFHOOK_THRESH = 0xF5C28F;
        r.VBAT_TRACK_MIN_RNG = 0x2000000;
        r.DCDC_VERR_HYST = 0x80C480;
        r.PD_UVLO = 0x200000;
        r.PD_OVLO = 0x300000;
        r.DCDC_UVHYST = 0x300000;
        r.DCDC_UVTHRESH = 0x2100000;
        r.DCDC_OVTHRESH = 0x400000;
        r.DCDC_UVPOL = 0x7700000;
        r.VBATH_DELTA = 0x2200000;
        r.AUTO = 0x2F;
        r.UVTHRESH_SCALE = 0x4F80200;
        r.UVTHRESH_BIAS = 0xA23000;
    }
    if (c.batt_type == 2) {
        r.VBAT_TRACK_MIN_RNG = 0x3200000;
        r.DCDC_UVHYST = 0x100000;
        r.DCDC_UVPOL = 0x6F00000;
        r.VBATH_DELTA = 0x1B00000;
    }
    return 0;
}

void lv6462x_config::write_published_settings()
{
    device_general_settings.bom_option = working_copy.dcdc_bom_out;
    device_general_settings.rail_type = working_copy.common.batt_type;
    device_general_settings.part_number = working_copy.common.part_num;
    checked_int32(max_vbatr, device_general_settings.max_vbat);
}

void lv6462x_config::gen_c_body(std::string& text)
{
    calc_params();
    const lv6462x_settings& w = working_copy;
    const lv6462x_registers& r = w.regs;
    text += "#include \"vantrel.h\"\r\n#include \"lv6462x.h\"\r\n\r\n"
            "Lv6462x_General_Cfg Lv6462x_General_Configuration  = {\r\n";
    strappendf(text, "0x%x,     /* DEVICE_KEY */\r\n", word_bits(r.DEVICE_KEY));
    strappendf(text, "%s,    /* BOM_OPT */\r\n", table_at(lv6462x_dcdc_bom_names, r.BOM_OPT));
    strappendf(text, "%s,    /* BAT_RAIL_TYPE */\r\n",
               table_at(lv6462x_rail_type_names, r.BAT_RAIL_TYPE));
    strappendf(text, "0x%08XL,    /* bat_hyst */\r\n", word_bits(r.bat_hyst));
    strappendf(text, "0x%08XL,    /* VBATR_EXPECT (%0.2f) */\r\n", word_bits(r.VBATR_EXPECT), w.vbatr_out);
    strappendf(text, "0x%08XL,    /* VBATH_EXPECT (%0.2f) */\r\n", word_bits(r.VBATH_EXPECT), w.vbath_out);
    append_word_lines(text, {
                                {"PWRSAVE_TIMER", r.PWRSAVE_TIMER},
                                {"OFFHOOK_THRESH", r.OFFHOOK_THRESH},
                                {"VBAT_TRACK_MIN", r.VBAT_TRACK_MIN},
                                {"VBAT_TRACK_MIN_RNG", r.VBAT_TRACK_MIN_RNG},
                                {"PWRSAVE_DBI", r.PWRSAVE_DBI},
                                {"DCDC_ANA_SCALE", r.DCDC_ANA_SCALE},
                                {"VOV_BAT_PWRSAVE_MIN", r.VOV_BAT_PWRSAVE_MIN},
                                {"VOV_BAT_PWRSAVE_MIN_RNG", r.VOV_BAT_PWRSAVE_MIN_RNG},
                                {"THERM_DBI", r.THERM_DBI},
                                {"CPUMP_DBI", r.CPUMP_DBI},
                                {"DCDC_VERR", r.DCDC_VERR},
                                {"DCDC_VERR_HYST", r.DCDC_VERR_HYST},
                                {"DCDC_OITHRESH_LO", r.DCDC_OITHRESH_LO},
                                {"DCDC_OITHRESH_HI", r.DCDC_OITHRESH_HI},
                                {"PD_UVLO", r.PD_UVLO},
                                {"PD_OVLO", r.PD_OVLO},
                                {"PD_OCLO", r.PD_OCLO},
                                {"PD_SWDRV", r.PD_SWDRV},
                                {"DCDC_UVHYST", r.DCDC_UVHYST},
                                {"DCDC_UVTHRESH", r.DCDC_UVTHRESH},
                                {"DCDC_OVTHRESH", r.DCDC_OVTHRESH},
                                {"DCDC_OITHRESH", r.DCDC_OITHRESH},
                                {"DCDC_SWDRV_POL", r.DCDC_SWDRV_POL},
                                {"DCDC_UVPOL", r.DCDC_UVPOL},
                                {"DCDC_VREF_MAN", r.DCDC_VREF_MAN},
                                {"DCDC_VREF_CTRL", r.DCDC_VREF_CTRL},
                                {"DCDC_RNGTYPE", r.DCDC_RNGTYPE},
                                {"DCDC_ANA_VREF", r.DCDC_ANA_VREF},
                                {"DCDC_ANA_GAIN", r.DCDC_ANA_GAIN},
                                {"DCDC_ANA_TOFF", r.DCDC_ANA_TOFF},
                                {"DCDC_ANA_TONMIN", r.DCDC_ANA_TONMIN},
                                {"DCDC_ANA_TONMAX", r.DCDC_ANA_TONMAX},
                                {"DCDC_ANA_DSHIFT", r.DCDC_ANA_DSHIFT},
                                {"DCDC_ANA_LPOLY", r.DCDC_ANA_LPOLY},
                                {"DCDC_AUX_INVERT", r.DCDC_AUX_INVERT},
                                {"DCDC_CPUMP_LP", r.DCDC_CPUMP_LP},
                                {"DCDC_CPUMP_PULLDOWN", r.DCDC_CPUMP_PULLDOWN},
                                {"DCDC_LIFT_EN", r.DCDC_LIFT_EN},
                                {"COEF_P_HVIC", r.COEF_P_HVIC},
                                {"P_TH_HVIC", r.P_TH_HVIC},
                            });
    const char* range = r.BAT_RAIL_TYPE == 0
                            ? table_at2(lv6462x_vdc_range_names, r.BOM_OPT, r.VDC_RANGE_OPT)
                            : table_at(lv6462x_vdc_alt_names, r.VDC_RANGE_OPT);
    strappendf(text, "%s,    /* VDC_RANGE_OPT */\r\n", range);
    append_byte_lines(text, {{"AUTO", r.AUTO},
                             {"IRQEN1", r.IRQEN1},
                             {"IRQEN2", r.IRQEN2},
                             {"IRQEN3", r.IRQEN3},
                             {"IRQEN4", r.IRQEN4},
                             {"ENHANCE", r.ENHANCE}});
    append_word_lines(text, {{"SCALE_KAUDIO", r.SCALE_KAUDIO}});
    strappendf(text, "0x%02X,    /* ZCAL_EN */\r\n", r.ZCAL_EN);
    append_word_lines(text, {{"LKG_OFHK_OFFSET", r.LKG_OFHK_OFFSET},
                             {"LKG_LB_OFFSET", r.LKG_LB_OFFSET},
                             {"VBATH_DELTA", r.VBATH_DELTA},
                             {"UVTHRESH_MAX", r.UVTHRESH_MAX},
                             {"UVTHRESH_SCALE", r.UVTHRESH_SCALE}});
    strappendf(text, "0x%08XL     /* UVTHRESH_BIAS */\r\n", word_bits(r.UVTHRESH_BIAS));
    text += "};\r\n\r\n";
    append_gpio_and_tables(text, "Lv6462x", r, "");
}

void lv6462x_config::gen_header_defs(std::string& text)
{
    append_device_define(text, "LV6462X");
}

void lv6462x_config::write_settings(TiXmlElement* element, const lv6462x_settings& w) const
{
    write_common(element, w.common);
    xml_write_integer(element, "pulsedial_enabled", w.pulsedial_enabled ? 1 : 0);
    xml_write_integer(element, "vdc_range_opt", w.vdc_range_opt);
}

void lv6462x_config::read_settings(TiXmlElement* element, unsigned xml_version)
{
    lv6462x_settings& w = working_copy;
    secondgen_common& c = w.common;
    read_common(element, xml_version, c);

    if (xml_version > 2)
        w.pulsedial_enabled = xml_read_integer(element, "pulsedial_enabled") != 0 ? 1 : 0;
    else if (xml_version < 2)
        valid = 0;

    long long range = w.vdc_range_opt;
    if (xml_version >= 5) {
        range = xml_read_integer(element, "vdc_range_opt");
    } else {
        // Older files numbered the converters of every device in one list.
        const int32_t old = c.dcdcBomOpt;
        c.dcdcBomOpt = (old >= 0 && old <= 3) ? old : (old >= 4 && old <= 6) ? 4 : -1;
    }

    c.dcdcBomOpt = checked_choice(in_range(c.dcdcBomOpt, 0, 4), c.dcdcBomOpt, 0, valid);
    c.part_num = checked_choice(in_range(c.part_num, 0, 5), c.part_num, 0, valid);
    c.batt_type = checked_choice(in_range(c.batt_type, 0, 3), c.batt_type, 0, valid);
    c.ac_sense_opt = checked_choice(in_range(c.ac_sense_opt, 0, 1), c.ac_sense_opt, 0, valid);
    w.vdc_range_opt = checked_choice(range_has_name(c.batt_type, c.dcdcBomOpt, range), range, 0, valid);
}
