#include "model/lv6451x_config.h"
#include "settings_fixture.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <tinyxml.h>

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using lv6451x_test = device_settings_test;

TEST_F(lv6451x_test, construction_publishes_and_copies_defaults)
{
    device_general_settings.rail_type = 7;
    lv6451x_config config(1);
    EXPECT_EQ(config.valid, 1);
    EXPECT_EQ(config.device_index, 1);
    EXPECT_EQ(device_general_settings.bom_option, 0);
    EXPECT_EQ(device_general_settings.part_number, 2);
    EXPECT_EQ(device_general_settings.max_vbat, 136);
    EXPECT_EQ(device_general_settings.rail_type, 7); // left alone
    EXPECT_EQ(config.saved_copy.common.irq3, 3);
    EXPECT_EQ(config.saved_copy.zcal_en_opt, 1);
    EXPECT_FALSE(config.check_strings("", ""));
}

TEST_F(lv6451x_test, default_c_body_matches_reference)
{
    lv6451x_config config(1);
    std::string text;
    config.gen_c_body(text);
    EXPECT_EQ(text, read_file(TEST_DATA_DIR "/ref/lv6451x_general_default.c"));
    EXPECT_EQ(text.find("\n"), text.find("\r\n") + 1); // CR LF line ends
    std::string decl;
    config.gen_decl(decl);
    EXPECT_EQ(decl, "Lv6451x");
}

TEST_F(lv6451x_test, header_defs_upper_case_everything)
{
    lv6451x_config config(1);
    std::string text = "#define\tfoo\r\n";
    config.gen_header_defs(text);
    EXPECT_EQ(text, "#DEFINE\tFOO\r\n#DEFINE\tLV6451X\r\n");
}

TEST_F(lv6451x_test, converter_and_part_set_the_battery_limit)
{
    struct { int converter, part, range; double limit; } cases[] = {
        {0, 2, 0, 136.0}, {0, 0, 0, 110.0}, {1, 2, 0, 95.0}, {2, 2, 1, 110.0}, {2, 2, 0, 85.0},
    };
    for (auto& c : cases) {
        lv6451x_config config(1);
        config.working_copy.common.dcdcBomOpt = c.converter;
        config.working_copy.common.part_num = c.part;
        config.working_copy.vdc_range_opt = c.range;
        config.working_copy.common.vbatr_requested = 50.0;
        config.working_copy.common.vbath_requested = 50.0;
        config.calc_params();
        EXPECT_EQ(config.max_vbatr, c.limit) << c.converter << "/" << c.part << "/" << c.range;
        EXPECT_EQ(device_general_settings.max_vbat, static_cast<int>(c.limit));
        EXPECT_EQ(config.valid, 1);
    }
}

TEST_F(lv6451x_test, ringing_battery_clamps_past_the_one_percent_margin)
{
    struct { double requested; uint8_t clamped; double out; } cases[] = {
        {137.36, 0, 137.36}, {137.37, 1, 136.0}, {20.0, 0, 20.0},
    };
    for (auto& c : cases) {
        lv6451x_config config(1);
        config.working_copy.common.vbatr_requested = c.requested;
        config.calc_params();
        EXPECT_EQ(config.vbatr_clamped, c.clamped) << c.requested;
        EXPECT_EQ(config.working_copy.vbatr_out, c.out);
        EXPECT_EQ(config.working_copy.common.vbatr_requested, c.out);
        EXPECT_EQ(config.valid, 1); // the ringing clamp is only reported
    }
}

TEST_F(lv6451x_test, on_hook_battery_clamp_clears_valid)
{
    lv6451x_config config(1);
    config.working_copy.common.dcdcBomOpt = 1; // 95 V
    config.working_copy.common.vbatr_requested = 90.0;
    config.working_copy.common.vbath_requested = 100.0;
    config.calc_params();
    EXPECT_EQ(config.valid, 0);
    EXPECT_EQ(config.working_copy.vbath_out, 95.0);
    EXPECT_EQ(config.working_copy.common.vbath_requested, 95.0);
}

TEST_F(lv6451x_test, power_alarm_limits)
{
    struct { double thresh, tau; double thresh_out, tau_out; uint8_t valid; } cases[] = {
        {20000.0, 150000.0, 20000.0, 150000.0, 1},
        {20001.0, 1500.0, 2100.0, 1500.0, 0},
        {-1.0, 1500.0, 2100.0, 1500.0, 0},
        {2000.0, 150001.0, 2000.0, 1500.0, 0},
        {2000.0, std::nan(""), 2000.0, 1500.0, 0},
    };
    for (auto& c : cases) {
        lv6451x_config config(1);
        config.working_copy.common.pwr_thresh = c.thresh;
        config.working_copy.common.thermal_tau = c.tau;
        config.calc_params();
        EXPECT_EQ(config.working_copy.common.pwr_thresh, c.thresh_out);
        EXPECT_EQ(config.working_copy.common.thermal_tau, c.tau_out);
        EXPECT_EQ(config.valid, c.valid);
    }
}

TEST_F(lv6451x_test, converter_overrides_and_gate_drive)
{
    lv6451x_config config(1);
    config.working_copy.common.dcdcBomOpt = 1;
    config.working_copy.common.vbatr_requested = 90.0;
    config.working_copy.gate_drive = 1;
    config.calc_params();
    const lv6451x_registers& r = config.working_copy.regs;
    EXPECT_EQ(r.VBAT_TRACK_MIN, 0xC00000u);
    EXPECT_EQ(r.VBAT_TRACK_MIN_RNG, 0x1800000u);
    EXPECT_EQ(r.DCDC_RNGTYPE, 0u);
    EXPECT_EQ(r.DCDC_ANA_TOFF, 0x600000u);
    EXPECT_EQ(r.DCDC_ANA_TONMIN, 0x400000u);
    EXPECT_EQ(r.DCDC_ANA_TONMAX, 0x1500000u);
    EXPECT_EQ(config.working_copy.gate_drive, 0);
    EXPECT_EQ(config.working_copy.gate_drive_out, 0);

    config.working_copy.common.dcdcBomOpt = 2;
    config.working_copy.vdc_range_opt = 1;
    config.calc_params();
    EXPECT_EQ(r.DCDC_ANA_TONMIN, 0x200000u);
    EXPECT_EQ(r.DCDC_ANA_TONMAX, 0xD00000u);
    config.working_copy.vdc_range_opt = 0;
    config.calc_params();
    EXPECT_EQ(r.DCDC_ANA_TONMAX, 0x1F00000u);

    config.working_copy.eng_override = 1;
    config.working_copy.i_oithresh = 1234;
    config.working_copy.tonmax = 0x123;
    config.calc_params();
    EXPECT_EQ(r.I_OITHRESH, 1234u);
    EXPECT_EQ(r.DCDC_ANA_TONMAX, 0x123u);
}

TEST_F(lv6451x_test, gpio_and_daa_words)
{
    lv6451x_config config(1);
    config.working_copy.common.gpio = 0x60;
    config.working_copy.common.gpioCfg1 = 0x26;
    config.working_copy.common.gpioCfg2 = 0x42;
    config.working_copy.common.gpioCfg3 = 0x07;
    config.working_copy.common.part_num = 3;
    config.working_copy.daaEnabled = 1;
    config.calc_params();
    const lv6451x_registers& r = config.working_copy.regs;
    EXPECT_EQ(r.GPIO_OE, 6u);
    EXPECT_EQ(r.GPIO_ANA, 2u);
    EXPECT_EQ(r.GPIO_DIR, 6u);
    EXPECT_EQ(r.GPIO_MAN, 4u);
    EXPECT_EQ(r.GPIO_POL, 2u);
    EXPECT_EQ(r.GPIO_OD, 6u);
    EXPECT_EQ(r.DEVICE_KEY, 0x73u);
    EXPECT_EQ(config.working_copy.daa_enable_out, 1);
    EXPECT_EQ(r.DAA_CNTL, 1u);

    config.working_copy.common.part_num = 1; // no voice DAA on this part
    config.calc_params();
    EXPECT_EQ(config.working_copy.daaEnabled, 0);
    EXPECT_EQ(config.working_copy.daa_enable_out, 0);
}

TiXmlElement saved_element(lv6451x_config& config)
{
    TiXmlElement element("Lv6451x");
    config.save_xml(&element, "unknown");
    return element;
}

TEST_F(lv6451x_test, save_load_round_trip_keeps_every_setting)
{
    lv6451x_config config(1);
    lv6451x_settings& s = config.working_copy;
    s.common.part_num = 3;
    s.common.dcdcBomOpt = 2;
    s.vdc_range_opt = 1;
    s.common.vbatr_requested = 100.5;
    s.common.vbath_requested = 48.25;
    s.common.irq1 = 0xFF;
    s.common.gpioCfg2 = 0x42;
    s.common.pwr_thresh = 1234.5;
    s.common.low_power_ckbx = 0;
    s.daaEnabled = 1;
    s.gate_drive = 1;
    s.zcal_en_opt = 0;
    s.ac_sensing_opt = 1;
    config.calc_params();
    config.saved_copy = config.working_copy; // committed, as the editor's OK does
    std::string before;
    config.gen_c_body(before);
    TiXmlElement element = saved_element(config);
    EXPECT_STREQ(element.Attribute("ac_sensing_opt"), "1");

    lv6451x_config loaded(1);
    loaded.load_xml(&element, 7);
    EXPECT_EQ(loaded.valid, 1);
    std::string after;
    loaded.gen_c_body(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(loaded.saved_copy.ac_sensing_opt, 1);
    EXPECT_NE(after.find("BO_PM_BOM"), std::string::npos);
    EXPECT_EQ(device_general_settings.max_vbat, 110);
}

TEST_F(lv6451x_test, old_files_map_the_converter_and_gate_drive)
{
    struct { int stored; int converter, range, gate; uint8_t valid; } cases[] = {
        {0, 0, 0, 1, 1}, {1, 1, 0, 0, 1}, {2, 2, 0, 1, 1}, {3, 2, 1, 0, 1}, {4, 2, 1, 0, 1}, {5, 0, 0, 1, 0},
    };
    for (auto& c : cases) {
        TiXmlElement element("Lv6451x");
        element.SetAttribute("dcdcBomOpt", c.stored);
        element.SetAttribute("part_num", 2);
        element.SetAttribute("vbatr_requested", "80");
        element.SetAttribute("vbath_requested", "48");
        element.SetAttribute("pwr_thresh", "2000");
        element.SetAttribute("thermal_tau", "1500");
        element.SetAttribute("gate_drive", 0); // ignored before version 7
        lv6451x_config config(1);
        config.load_xml(&element, 4);
        const lv6451x_settings& s = config.saved_copy;
        EXPECT_EQ(s.common.dcdcBomOpt, c.converter) << c.stored;
        EXPECT_EQ(s.vdc_range_opt, c.range) << c.stored;
        EXPECT_EQ(s.gate_drive, c.gate) << c.stored;
        EXPECT_EQ(s.zcal_en_opt, 1);
        EXPECT_EQ(config.valid, c.valid) << c.stored;
    }
}

TEST_F(lv6451x_test, version_seven_reads_gate_drive_and_zcal)
{
    TiXmlElement element("Lv6451x");
    element.SetAttribute("part_num", 2);
    element.SetAttribute("vbatr_requested", "80");
    element.SetAttribute("vbath_requested", "48");
    element.SetAttribute("pwr_thresh", "2000");
    element.SetAttribute("thermal_tau", "1500");
    element.SetAttribute("gate_drive", 1);
    element.SetAttribute("zcal_en_opt", 0);
    lv6451x_config config(1);
    config.load_xml(&element, 7);
    EXPECT_EQ(config.valid, 1);
    EXPECT_EQ(config.saved_copy.gate_drive, 1);
    EXPECT_EQ(config.saved_copy.zcal_en_opt, 0);
}

TEST_F(lv6451x_test, version_one_reads_only_the_old_ac_sense_key)
{
    TiXmlElement element("Lv6451x");
    element.SetAttribute("acSenseOpt", 1);
    element.SetAttribute("ac_sense_opt", 0);
    element.SetAttribute("part_num", 0);
    element.SetAttribute("pwr_thresh", "99");
    element.SetAttribute("vbatr_requested", "80");
    element.SetAttribute("vbath_requested", "48");
    lv6451x_config config(1);
    config.load_xml(&element, 1);
    EXPECT_EQ(config.saved_copy.common.ac_sense_opt, 1);
    EXPECT_EQ(config.saved_copy.common.part_num, 2);       // default kept
    EXPECT_EQ(config.saved_copy.common.pwr_thresh, 2000.0); // default kept
}

TEST_F(lv6451x_test, out_of_range_stored_values_fall_back_and_clear_valid)
{
    struct { const char* name; const char* value; } cases[] = {
        {"dcdcBomOpt", "3"},       {"part_num", "4"},         {"part_num", "-1"},
        {"batt_type", "1"},        {"daaEnabled", "2"},       {"ac_sensing_opt", "2"},
        {"vdc_range_opt", "1"},    {"vdc_range_opt", "3"},    {"gate_drive", "2"},
        {"zcal_en_opt", "-1"},     {"irq1", "256"},           {"gpio", "-1"},
        {"vbatr_requested", "nan"}, {"vbath_requested", "inf"}, {"part_num", "4294967298"},
    };
    for (auto& c : cases) {
        lv6451x_config reference(1);
        TiXmlElement element = saved_element(reference);
        element.SetAttribute(c.name, c.value);
        lv6451x_config config(1);
        config.load_xml(&element, 7);
        EXPECT_EQ(config.valid, 0) << c.name << "=" << c.value;
        std::string text;
        config.gen_c_body(text);
        // Every enumerated field still names a real enumerator.
        EXPECT_EQ(text.find("\n,"), std::string::npos) << c.name;
        EXPECT_EQ(text.find(" ,"), std::string::npos) << c.name;
    }
}

TEST_F(lv6451x_test, invalid_file_publishes_the_default_limit_not_an_earlier_one)
{
    lv6451x_config config(1);
    config.working_copy.common.dcdcBomOpt = 1; // 95 V
    config.working_copy.common.vbatr_requested = 90.0;
    config.calc_params();
    ASSERT_EQ(device_general_settings.max_vbat, 95);

    lv6451x_config reference(1);
    TiXmlElement element = saved_element(reference);
    element.SetAttribute("part_num", 9); // out of range: no calculation on load
    config.load_xml(&element, 7);
    EXPECT_EQ(config.valid, 0);
    EXPECT_EQ(config.max_vbatr, 136.0);
    EXPECT_EQ(device_general_settings.max_vbat, 136);
}

} // namespace
