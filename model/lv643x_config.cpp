/*
 * Turns the settings of a general configuration preset into register words, and those into C
 * source text, and moves the settings to and from XML attributes. Control runs through
 * calc_params: it derives values from working_copy, has fill_registers copy them into
 * working_copy.regs, then publishes the result. gen_c_body starts with that calculation, so the
 * text it prints matches the current settings. read_settings changes the inputs in working_copy
 * but not the registers, which stay as they were until the next calculation. The valid flag is
 * shared by loading and calculation.
 */
#include "model/lv643x_config.h"

#include "model/general_config_util.h"
#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

#include <tinyxml.h>

namespace {

// GPIO pins n = 1..3, as on the other devices.
constexpr uint8_t gpio_pins = 0x0E;

} // namespace

lv6430_config::lv6430_config(device_type index) : general_config(index, 140.0) { set_defaults(); }

// The steps depend on their order: the values in working_copy must be ready before fill_registers
// copies them, and max_vbatr must be set before the settings are published. The function can be
// run again at will, since it starts from the inputs each time.
int lv6430_config::calc_params()
{
    lv6430_settings& w = working_copy;
    // Each run starts as valid, whatever a load or an earlier calculation left in the flag.
    valid = 1;
    w.dcdc_bom_out = w.dcdcBomOpt;
    // fill_registers reads the range from this copy and not from vdc_range_opt, so a changed range
    // reaches the register only through here.
    w.vdc_range_out = w.vdc_range_opt;

    // Choice 0 gives 110.0 and any other value 140.0; read_settings checks the stored choice
    // against 0..1.
    max_vbatr = w.hvicOpt == 0 ? 110.0 : 140.0;

    derive_battery_words(w.vbatr_requested, w.vbath_requested);
    copy_bytes(w.irq_out, w.irq1, w.irq2, w.irq3, w.irq4);
    derive_power_alarm_words(w.PowerThresh, w.PowerCoeff, 134217728.0, 1.0);
    // Any nonzero lowPowerEnable gives 0x20, so the ENHANCE register holds either 0 or 0x20 and no
    // other bits.
    w.enhance = w.lowPowerEnable != 0 ? 0x20 : 0;
    copy_bytes(w.gpio_out, w.gpio, w.gpioCfg1, w.gpioCfg2, w.gpioCfg3);

    fill_registers();
    publish_settings();
    return 0;
}

// Copies and constants only, with no checks: called before the derivations in calc_params, it
// would carry over the values of the previous run.
int lv6430_config::fill_registers()
{
    lv6430_settings& w = working_copy;
    lv6430_registers& r = w.regs;
    r.BOM_OPT = w.dcdcBomOpt;
    r.VBATR_EXPECT = w.vbatr_reg;
    r.VBATH_EXPECT = w.vbath_reg;
    // From here to DCDC_ANA_LPOLY the words are fixed; neither the converter choice nor the
    // requested voltages alter them. A new setting that should affect one of them has to be wired
    // in here.
    r.DCDC_FSW_VTHLO = 0;
    r.DCDC_FSW_VHYST = 0;
    r.DCDC_VREF_MIN = 0x1300000;
    r.DCDC_VREF_MIN_RNG = 0x5A00000;
    r.DCDC_FSW_NORM = 0x200000;
    r.DCDC_FSW_NORM_LO = 0x200000;
    r.DCDC_FSW_RING = 0x200000;
    r.DCDC_FSW_RING_LO = 0x100000;
    r.DCDC_DIN_LIM = 0xD980000;
    r.DCDC_VOUT_LIM = 0xC00000;
    r.DCDC_DCFF_ENABLE = 0;
    r.DCDC_UVHYST = 0x500000;
    r.DCDC_UVTHRESH = 0x600000;
    r.DCDC_OVTHRESH = 0xB00000;
    r.DCDC_OITHRESH = 0x1F00000;
    r.DCDC_SWDRV_POL = 0x100000;
    r.DCDC_SWFET = 0x300000;
    r.DCDC_VREF_CTRL = 0x600000;
    r.DCDC_RNGTYPE = 0x200000;
    r.DCDC_ANA_GAIN = 0;
    r.DCDC_ANA_TOFF = 0;
    r.DCDC_ANA_TONMIN = 0;
    r.DCDC_ANA_TONMAX = 0;
    r.DCDC_ANA_DSHIFT = 0;
    r.DCDC_ANA_LPOLY = 0;
    r.COEF_P_HVIC = w.coeff_p_hvic;
    r.P_TH_HVIC = w.p_th_hvic;
    // The mask keeps the low byte, so an index of 256 would become 0. The indexes must stay below
    // 256 for the name lookup in gen_c_body to find the chosen range.
    r.VDC_RANGE_OPT = static_cast<uint8_t>(w.vdc_range_out & 0xFF);
    r.AUTO = 0x3F;
    r.IRQEN1 = w.irq_out[0];
    r.IRQEN2 = w.irq_out[1];
    r.IRQEN3 = w.irq_out[2];
    r.IRQEN4 = w.irq_out[3];
    r.ENHANCE = w.enhance;
    r.SCALE_KAUDIO = 0x8000000;
    r.AC_ADC_GAIN = 0x151EB80;
    fill_gpio_registers(r, w.gpio_out, gpio_pins);
    return 0;
}

// Takes the raw choices from working_copy, not the registers, but max_vbatr comes from
// calc_params, so with hvicOpt 0 the published limit is 110 only once that has run.
void lv6430_config::write_published_settings()
{
    device_general_settings.bom_option = working_copy.dcdcBomOpt;
    device_general_settings.hvic_option = working_copy.hvicOpt;
    checked_int32(max_vbatr, device_general_settings.max_vbat);
    device_general_settings.rail_type = 0;
}

// Replaces the caller's text, whereas gen_c_body appends to it.
void lv6430_config::gen_decl(std::string& text)
{
    text = "Lv6430_General_Cfg Lv6430_General_Configuration  =";
}

void lv6430_config::gen_c_body(std::string& text)
{
    // Recalculates first, which also resets valid and publishes the settings again: generating
    // text is not free of side effects.
    calc_params();
    const lv6430_registers& r = working_copy.regs;
    text += "#include \"vantrel.h\"\r\n#include \"lv6430.h\"\r\n"
            "Lv6430_General_Cfg Lv6430_General_Configuration  = {\r\n";
    // The initialiser has no field names, only comments, so a C compiler assigns the values by
    // position. The order of the lines from here to the closing brace must therefore match the
    // order of the members of Lv6430_General_Cfg.
    strappendf(text, "%s,    /* BOM_OPT */\r\n", table_at(lv643x_dcdc_bom_names, r.BOM_OPT));
    append_word_lines(text, {
                                {"VBATR_EXPECT", r.VBATR_EXPECT},
                                {"VBATH_EXPECT", r.VBATH_EXPECT},
                                {"DCDC_FSW_VTHLO", r.DCDC_FSW_VTHLO},
                                {"DCDC_FSW_VHYST", r.DCDC_FSW_VHYST},
                                {"DCDC_VREF_MIN", r.DCDC_VREF_MIN},
                                {"DCDC_VREF_MIN_RNG", r.DCDC_VREF_MIN_RNG},
                                {"DCDC_FSW_NORM", r.DCDC_FSW_NORM},
                                {"DCDC_FSW_NORM_LO", r.DCDC_FSW_NORM_LO},
                                {"DCDC_FSW_RING", r.DCDC_FSW_RING},
                                {"DCDC_FSW_RING_LO", r.DCDC_FSW_RING_LO},
                                {"DCDC_DIN_LIM", r.DCDC_DIN_LIM},
                                {"DCDC_VOUT_LIM", r.DCDC_VOUT_LIM},
                                {"DCDC_DCFF_ENABLE", r.DCDC_DCFF_ENABLE},
                                {"DCDC_UVHYST", r.DCDC_UVHYST},
                                {"DCDC_UVTHRESH", r.DCDC_UVTHRESH},
                                {"DCDC_OVTHRESH", r.DCDC_OVTHRESH},
                                {"DCDC_OITHRESH", r.DCDC_OITHRESH},
                                {"DCDC_SWDRV_POL", r.DCDC_SWDRV_POL},
                                {"DCDC_SWFET", r.DCDC_SWFET},
                                {"DCDC_VREF_CTRL", r.DCDC_VREF_CTRL},
                                {"DCDC_RNGTYPE", r.DCDC_RNGTYPE},
                                {"DCDC_ANA_GAIN", r.DCDC_ANA_GAIN},
                                {"DCDC_ANA_TOFF", r.DCDC_ANA_TOFF},
                                {"DCDC_ANA_TONMIN", r.DCDC_ANA_TONMIN},
                                {"DCDC_ANA_TONMAX", r.DCDC_ANA_TONMAX},
                                {"DCDC_ANA_DSHIFT", r.DCDC_ANA_DSHIFT},
                                {"DCDC_ANA_LPOLY", r.DCDC_ANA_LPOLY},
                                {"COEF_P_HVIC", r.COEF_P_HVIC},
                            });
    strappendf(text, "0x%XL,    /* P_TH_HVIC */\r\n", word_bits(r.P_TH_HVIC));
    // A range index has a meaning only together with its converter, so the name is looked up by
    // both.
    strappendf(text, "%s,    /* VDC_RANGE_OPT */\r\n",
               table_at2(lv643x_vdc_range_names, r.BOM_OPT, r.VDC_RANGE_OPT));
    append_byte_lines(text, {{"AUTO", r.AUTO}});
    // A constant 0 that holds the place of a member; dropping the line would shift each later
    // value by one member. DAA_ENABLE below is the same case.
    strappendf(text, "0x%02X,     /* DAA_CNTL - NOT USED*/\r\n", 0);
    append_byte_lines(text, {{"IRQEN1", r.IRQEN1},
                             {"IRQEN2", r.IRQEN2},
                             {"IRQEN3", r.IRQEN3},
                             {"IRQEN4", r.IRQEN4},
                             {"ENHANCE", r.ENHANCE}});
    strappendf(text, "%d,       /* DAA_ENABLE - NOT USED*/\r\n", 0);
    append_word_lines(text, {{"SCALE_KAUDIO", r.SCALE_KAUDIO}, {"AC_ADC_GAIN", r.AC_ADC_GAIN}});
    text += "};\r\n\r\n";
    // Unlike the other devices, the preset tables open with a tab.
    append_gpio_and_tables(text, "Lv6430", r, "\t");
}

void lv6430_config::gen_header_defs(std::string& text)
{
    append_device_define(text, "LV6430");
}

// Writes the settings passed in as w, not working_copy, so the caller decides which copy is saved.
// Only inputs are stored, as calc_params derives the rest. The attribute names must match those in
// read_settings.
void lv6430_config::write_settings(TiXmlElement* element, const lv6430_settings& w) const
{
    xml_write_integer(element, "dcdcBomOpt", w.dcdcBomOpt);
    xml_write_real(element, "vbatr_requested", w.vbatr_requested);
    xml_write_real(element, "vbath_requested", w.vbath_requested);
    xml_write_integer(element, "hvicOpt", w.hvicOpt);
    xml_write_integer(element, "vdc_range_opt", w.vdc_range_opt);
    write_irq_attrs(element, w.irq1, w.irq2, w.irq3, w.irq4);
    // Whole values print as integers, as they always did; a fraction is
    // kept, since the calculation and the C use it ("2100.9").
    xml_write_real(element, "PowerThresh", w.PowerThresh);
    xml_write_real(element, "PowerCoeff", w.PowerCoeff);
    xml_write_integer(element, "lowPowerEnable", w.lowPowerEnable);
    write_gpio_attrs(element, w.gpio, w.gpioCfg1, w.gpioCfg2, w.gpioCfg3);
    // Not among the original attributes: without them the part choice and
    // the coarse-sensor box were lost on every save and load.
    xml_write_integer(element, "part_num", w.part_num);
    xml_write_integer(element, "coarse_sensor_ckbx", w.coarse_sensor_ckbx);
}

// Fills working_copy, using a freshly built lv6430_settings for most fallback values. The file
// version decides which attributes are read and how the converter number is understood.
void lv6430_config::read_settings(TiXmlElement* element, unsigned xml_version)
{
    lv6430_settings& w = working_copy;
    const lv6430_settings defaults;

    // Indexes are checked at full width: a stored 256 is not converter 0.
    long long converter = xml_read_integer(element, "dcdcBomOpt");
    const long long hvic = xml_read_integer(element, "hvicOpt");
    w.vbatr_requested = xml_read_finite(element, "vbatr_requested", defaults.vbatr_requested, valid);
    w.vbath_requested = xml_read_finite(element, "vbath_requested", defaults.vbath_requested, valid);
    read_irq_attrs(element, w.irq1, w.irq2, w.irq3, w.irq4, valid);
    read_gpio_attrs(element, w.gpio, w.gpioCfg1, w.gpioCfg2, w.gpioCfg3, valid);

    if (xml_version > 1) {
        // For a version 1 file both power values keep what working_copy already held;
        // lowPowerEnable does the same below version 5.
        w.PowerThresh = xml_read_finite(element, "PowerThresh", defaults.PowerThresh, valid);
        w.PowerCoeff = xml_read_finite(element, "PowerCoeff", defaults.PowerCoeff, valid);
    }
    // Early files named the companion chip in text; they cannot be trusted.
    if (xml_version < 3 && xml_read_text(element, "hvicOpt").compare(0, 1, "S") == 0)
        valid = 0;

    // Files before version 5 get the default range, which still has to pass the check against the
    // converter at the end.
    long long range = defaults.vdc_range_opt;
    if (xml_version >= 5) {
        range = xml_read_integer(element, "vdc_range_opt");
        w.lowPowerEnable = xml_read_field<int32_t>(element, "lowPowerEnable", defaults.lowPowerEnable, valid);
    } else {
        // Older files numbered the converters of every device in one list.
        converter = converter == 0 ? 0 : converter == 2 ? 1 : -1;
    }

    // Read when present (files of earlier versions of the tool lack them).
    if (element->Attribute("part_num")) {
        const long long part = xml_read_integer(element, "part_num");
        w.part_num = checked_choice(table_has(lv643x_part_names, part), part, defaults.part_num, valid);
    }
    if (element->Attribute("coarse_sensor_ckbx")) {
        const long long coarse = xml_read_integer(element, "coarse_sensor_ckbx");
        w.coarse_sensor_ckbx = checked_choice(coarse == 0 || coarse == 1, coarse, defaults.coarse_sensor_ckbx, valid);
    }

    // The converter must be settled before the range, whose check looks it up in w.dcdcBomOpt. In
    // a version 4 file a stored 2 has become 1 and passes, while a stored 1 has become -1 and
    // fails the 0..1 test.
    w.dcdcBomOpt = checked_choice(in_range(converter, 0LL, 1LL), converter, 0, valid);
    w.hvicOpt = checked_choice(in_range(hvic, 0LL, 1LL), hvic, 0, valid);
    // The range must name an input range of the converter.
    w.vdc_range_opt = checked_choice(table_has2(lv643x_vdc_range_names, w.dcdcBomOpt, range), range, 0, valid);
}
