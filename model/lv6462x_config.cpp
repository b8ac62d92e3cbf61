#include "model/lv6462x_config.h"

#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

#include <cmath>
#include <tinyxml.h>

namespace {

constexpr double volts_per_step = 9.31323e-7;

uint32_t bits(int32_t word) { return static_cast<uint32_t>(word); }

// GPIO pins 1 and 2 sit at bits 1 and 2 of each register; the editor keeps
// them at bits 5, 6 and 1, 2 of its bytes.
uint8_t high_pins(uint8_t packed) { return static_cast<uint8_t>((packed >> 4) & 6); }
uint8_t low_pins(uint8_t packed) { return static_cast<uint8_t>(packed & 6); }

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

lv6462x_config::lv6462x_config(device_type index)
{
    device_index = index;
    set_defaults();
}

void lv6462x_config::set_defaults()
{
    lv6462x_settings& w = working_copy;
    secondgen_common& c = w.common;
    c.part_num = 1;
    c.batt_type = 0;
    c.dcdcBomOpt = 0;
    c.vbatr_requested = 138.0;
    c.vbath_requested = 60.0;
    c.ac_sense_opt = 0;
    c.irq1 = 0;
    c.irq2 = 0;
    c.irq3 = 7;
    c.irq4 = 0;
    c.pwr_thresh = 2000.0;
    c.thermal_tau = 1500.0;
    c.low_power_ckbx = 1;
    c.gpio = 0;
    c.gpioCfg1 = 0;
    c.gpioCfg2 = 0;
    c.gpioCfg3 = 0;
    c.coarse_sensor_ckbx = 0;
    w.vdc_range_opt = 0;
    w.dcdc_bom_out = 0;
    w.pulsedial_enabled = 1;
    max_vbatr = 138.0;
    valid = 1;
    publish_settings();
    saved_copy = working_copy;
}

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

    // The ringing voltage is lowered with a notice only; a lowered on-hook
    // voltage makes the settings invalid.
    if (max_vbatr * 1.01 >= c.vbatr_requested) {
        w.vbatr_out = c.vbatr_requested;
        vbatr_clamped = 0;
    } else {
        w.vbatr_out = max_vbatr;
        c.vbatr_requested = max_vbatr;
        vbatr_clamped = 1;
    }
    if (max_vbatr * 1.01 >= c.vbath_requested) {
        w.vbath_out = c.vbath_requested;
    } else {
        w.vbath_out = max_vbatr;
        c.vbath_requested = max_vbatr;
        valid = 0;
    }
    if (!checked_int32(w.vbatr_out / volts_per_step, w.vbatr_reg))
        valid = 0;
    if (!checked_int32(w.vbath_out / volts_per_step, w.vbath_reg))
        valid = 0;

    w.scale_kaudio_out = c.ac_sense_opt != 0 ? 0x8000000 : 0x3A2E8BA;
    w.irq_out[0] = c.irq1;
    w.irq_out[1] = c.irq2;
    w.irq_out[2] = c.irq3;
    w.irq_out[3] = c.irq4;

    if (!in_range(c.pwr_thresh, 0.0, 20000.0)) {
        c.pwr_thresh = 2100.0;
        valid = 0;
    }
    if (!in_range(c.thermal_tau, 0.0, 150000.0)) {
        c.thermal_tau = 1500.0;
        valid = 0;
    }
    checked_int32(c.pwr_thresh / 0.000419095, w.p_th_hvic);
    // A time constant of 0 (or -0) gives 0.
    const double decay = c.thermal_tau == 0.0 ? 0.0 : std::exp(-1000.0 / (800.0 * c.thermal_tau));
    checked_int32(std::floor(decay * 1048576.0) * 128.0, w.coeff_p_hvic);

    w.enhance = c.low_power_ckbx != 0 ? 0x10 : 0;
    w.gpio_out[0] = c.gpio;
    w.gpio_out[1] = c.gpioCfg1;
    w.gpio_out[2] = c.gpioCfg2;
    w.gpio_out[3] = c.gpioCfg3;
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
    r.GPIO_OE = high_pins(w.gpio_out[0]);
    r.GPIO_ANA = high_pins(w.gpio_out[1]);
    r.GPIO_DIR = low_pins(w.gpio_out[1]);
    r.GPIO_MAN = high_pins(w.gpio_out[2]);
    r.GPIO_POL = low_pins(w.gpio_out[2]);
    r.GPIO_OD = low_pins(w.gpio_out[3]);
    r.BATSELMAP = 0;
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

void lv6462x_config::publish_settings()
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
    strappendf(text, "0x%x,     /* DEVICE_KEY */\r\n", bits(r.DEVICE_KEY));
    strappendf(text, "%s,    /* BOM_OPT */\r\n", table_at(lv6462x_dcdc_bom_names, r.BOM_OPT));
    strappendf(text, "%s,    /* BAT_RAIL_TYPE */\r\n",
               table_at(lv6462x_rail_type_names, r.BAT_RAIL_TYPE));
    strappendf(text, "0x%08XL,    /* bat_hyst */\r\n", bits(r.bat_hyst));
    strappendf(text, "0x%08XL,    /* VBATR_EXPECT (%0.2f) */\r\n", bits(r.VBATR_EXPECT), w.vbatr_out);
    strappendf(text, "0x%08XL,    /* VBATH_EXPECT (%0.2f) */\r\n", bits(r.VBATH_EXPECT), w.vbath_out);
    const struct {
        const char* name;
        int32_t value;
    } words[] = {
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
    };
    for (const auto& word : words)
        strappendf(text, "0x%08XL,    /* %s */\r\n", bits(word.value), word.name);
    const char* range = r.BAT_RAIL_TYPE == 0
                            ? table_at2(lv6462x_vdc_range_names, r.BOM_OPT, r.VDC_RANGE_OPT)
                            : table_at(lv6462x_vdc_alt_names, r.VDC_RANGE_OPT);
    strappendf(text, "%s,    /* VDC_RANGE_OPT */\r\n", range);
    strappendf(text, "0x%02X,     /* AUTO */\r\n", r.AUTO);
    strappendf(text, "0x%02X,     /* IRQEN1 */\r\n", r.IRQEN1);
    strappendf(text, "0x%02X,     /* IRQEN2 */\r\n", r.IRQEN2);
    strappendf(text, "0x%02X,     /* IRQEN3 */\r\n", r.IRQEN3);
    strappendf(text, "0x%02X,     /* IRQEN4 */\r\n", r.IRQEN4);
    strappendf(text, "0x%02X,     /* ENHANCE */\r\n", r.ENHANCE);
    strappendf(text, "0x%08XL,    /* SCALE_KAUDIO */\r\n", bits(r.SCALE_KAUDIO));
    strappendf(text, "0x%02X,    /* ZCAL_EN */\r\n", r.ZCAL_EN);
    strappendf(text, "0x%08XL,    /* LKG_OFHK_OFFSET */\r\n", bits(r.LKG_OFHK_OFFSET));
    strappendf(text, "0x%08XL,    /* LKG_LB_OFFSET */\r\n", bits(r.LKG_LB_OFFSET));
    strappendf(text, "0x%08XL,    /* VBATH_DELTA */\r\n", bits(r.VBATH_DELTA));
    strappendf(text, "0x%08XL,    /* UVTHRESH_MAX */\r\n", bits(r.UVTHRESH_MAX));
    strappendf(text, "0x%08XL,    /* UVTHRESH_SCALE */\r\n", bits(r.UVTHRESH_SCALE));
    strappendf(text, "0x%08XL     /* UVTHRESH_BIAS */\r\n", bits(r.UVTHRESH_BIAS));
    text += "};\r\n\r\n";
    text += "Lv6462x_GPIO_Cfg Lv6462x_GPIO_Configuration = {\r\n";
    strappendf(text, "0x%02X,     /* GPIO_OE */\r\n", r.GPIO_OE);
    strappendf(text, "0x%02X,     /* GPIO_ANA */\r\n", r.GPIO_ANA);
    strappendf(text, "0x%02X,     /* GPIO_DIR */\r\n", r.GPIO_DIR);
    strappendf(text, "0x%02X,     /* GPIO_MAN */\r\n", r.GPIO_MAN);
    strappendf(text, "0x%02X,     /* GPIO_POL */\r\n", r.GPIO_POL);
    strappendf(text, "0x%02X,     /* GPIO_OD */\r\n", r.GPIO_OD);
    strappendf(text, "0x%02X     /* BATSELMAP */\r\n", r.BATSELMAP);
    text += "};\r\n";
    text += "Lv6462x_CI_Cfg Lv6462x_CI_Presets [] = {\r\n";
    text += "{0}\r\n";
    text += "};\r\n";
    text += "Lv6462x_audioGain_Cfg Lv6462x_audioGain_Presets [] = {\r\n";
    text += "{0x1377080L,0, 0x0L, 0x0L, 0x0L, 0x0L},\r\n";
    text += "{0x80C3180L,0, 0x0L, 0x0L, 0x0L, 0x0L}\r\n";
    text += "};\r\n";
}

void lv6462x_config::gen_script_text(std::string&) {}

bool lv6462x_config::check_strings(const std::string&, const std::string&) { return false; }

void lv6462x_config::gen_header_defs(std::string& text)
{
    text += "#define\tLV6462X\r\n";
    to_upper_ascii(text);
}

void lv6462x_config::save_xml(TiXmlElement* element, const std::string& name)
{
    vantrel_secondgen_config::save_xml(element, name);
    xml_write_integer(element, "pulsedial_enabled", working_copy.pulsedial_enabled ? 1 : 0);
    xml_write_integer(element, "vdc_range_opt", working_copy.vdc_range_opt);
}

void lv6462x_config::load_xml(TiXmlElement* element, unsigned xml_version)
{
    set_defaults();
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

    if (!in_range(static_cast<long long>(c.dcdcBomOpt), 0LL, 4LL)) {
        c.dcdcBomOpt = 0;
        valid = 0;
    }
    if (!in_range(static_cast<long long>(c.part_num), 0LL, 5LL)) {
        c.part_num = 0;
        valid = 0;
    }
    if (!in_range(static_cast<long long>(c.batt_type), 0LL, 3LL)) {
        c.batt_type = 0;
        valid = 0;
    }
    if (!in_range(static_cast<long long>(c.ac_sense_opt), 0LL, 1LL)) {
        c.ac_sense_opt = 0;
        valid = 0;
    }
    if (range_has_name(c.batt_type, c.dcdcBomOpt, range)) {
        w.vdc_range_opt = static_cast<int32_t>(range);
    } else {
        w.vdc_range_opt = 0;
        valid = 0;
    }

    saved_copy = working_copy;
    if (valid)
        calc_params();
    publish_settings();
}
