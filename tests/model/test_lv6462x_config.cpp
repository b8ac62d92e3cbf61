// Lv6462x general parameters. Reference texts come from the independent
// computation in tests/data/ref/general_ref.py.
#include "model/lv6462x_config.h"
#include "ref_text.h"
#include "settings_fixture.h"
#include "xml_element_util.h"

#include <fstream>
#include <sstream>
#include <tinyxml.h>

namespace {

class lv6462x_test : public device_settings_test {
protected:
    void SetUp() override
    {
        device_settings_test::SetUp();
        use_device(2);
    }
};

TEST_F(lv6462x_test, reference_texts)
{
    struct {
        const char* file;
        int32_t part, converter, rail, ac_sense, low_power;
        double vbatr;
        uint8_t gpio[4];
    } cases[] = {
        {"lv6462x_general.txt", 1, 0, 0, 0, 1, 138.0, {0, 0, 0, 0}},
        {"lv6462x_general_pmos.txt", 3, 4, 0, 1, 0, 105.0, {0x64, 0x22, 0x4C, 0x06}},
        {"lv6462x_general_tss_iso.txt", 0, 3, 2, 0, 1, 100.0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        lv6462x_config config(2);
        secondgen_common& s = config.working_copy.common;
        s.part_num = c.part;
        s.dcdcBomOpt = c.converter;
        s.batt_type = c.rail;
        s.ac_sense_opt = c.ac_sense;
        s.low_power_ckbx = c.low_power;
        s.vbatr_requested = c.vbatr;
        s.gpio = c.gpio[0];
        s.gpioCfg1 = c.gpio[1];
        s.gpioCfg2 = c.gpio[2];
        s.gpioCfg3 = c.gpio[3];
        std::string expected = read_ref(c.file);
        ASSERT_FALSE(expected.empty());
        std::string text;
        config.gen_c_body(text);
        EXPECT_EQ(text, expected);
        EXPECT_EQ(config.valid, 1);
    }
}

TEST_F(lv6462x_test, first_calculation_of_the_defaults)
{
    lv6462x_config config(2);
    config.calc_params();
    const lv6462x_registers& r = config.working_copy.regs;
    EXPECT_EQ(r.VBATR_EXPECT, 0x08D4FDB0);
    EXPECT_EQ(r.VBATH_EXPECT, 0x03D70A20);
    EXPECT_EQ(r.P_TH_HVIC, 0x0048D15B);
    EXPECT_EQ(r.COEF_P_HVIC, 0x07FE4B00);
    EXPECT_EQ(r.ENHANCE, 0x10);
    EXPECT_EQ(r.SCALE_KAUDIO, 0x03A2E8BA);
    EXPECT_EQ(r.DEVICE_KEY, 0x65);
    EXPECT_EQ(config.valid, 1);
}

TEST_F(lv6462x_test, new_object_and_plain_operations)
{
    device_general_settings.hvic_option = 1;
    lv6462x_config config(2);
    EXPECT_EQ(config.valid, 1);
    EXPECT_EQ(config.device_index, 2);
    EXPECT_EQ(config.max_vbatr, 138.0);
    EXPECT_EQ(config.working_copy.pulsedial_enabled, 1);
    EXPECT_EQ(config.saved_copy.common.part_num, 1);
    EXPECT_EQ(device_general_settings.max_vbat, 138);
    EXPECT_EQ(device_general_settings.bom_option, 0);
    EXPECT_EQ(device_general_settings.part_number, 1);
    EXPECT_EQ(device_general_settings.rail_type, 0);
    EXPECT_EQ(device_general_settings.hvic_option, 1); // not this device's to set

    std::string decl = "x ";
    config.gen_decl(decl);
    EXPECT_EQ(decl, "x Lv6462x");
    std::string defs = "#define\tvdaa\r\n";
    config.gen_header_defs(defs);
    EXPECT_EQ(defs, "#DEFINE\tVDAA\r\n#DEFINE\tLV6462X\r\n");
    std::string script = "keep";
    config.gen_script_text(script);
    EXPECT_EQ(script, "keep");
    EXPECT_FALSE(config.check_strings("", "a"));
}

TEST_F(lv6462x_test, maximum_battery_voltage_by_part_converter_and_rail)
{
    struct {
        int32_t part, converter, rail;
        double max;
        int32_t converter_after;
    } cases[] = {
        {1, 0, 0, 138, 0}, {0, 0, 0, 110, 0}, {5, 1, 0, 138, 1}, {4, 1, 0, 110, 1},
        {0, 2, 0, 80, 2},  {3, 2, 0, 80, 2},  {1, 3, 0, 130, 3}, {0, 3, 0, 110, 3},
        {3, 4, 0, 110, 4}, {1, 0, 1, 100, 0}, {1, 3, 2, 100, 0}, {2, 4, 3, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.part << " " << c.converter << " " << c.rail);
        lv6462x_config config(2);
        secondgen_common& s = config.working_copy.common;
        s.part_num = c.part;
        s.dcdcBomOpt = c.converter;
        s.batt_type = c.rail;
        s.vbatr_requested = 50.0;
        config.calc_params();
        EXPECT_EQ(config.max_vbatr, c.max);
        EXPECT_EQ(s.dcdcBomOpt, c.converter_after);
        EXPECT_EQ(config.working_copy.dcdc_bom_out, c.converter_after);
        EXPECT_EQ(device_general_settings.max_vbat, static_cast<int32_t>(c.max));
        EXPECT_EQ(device_general_settings.bom_option, c.converter_after);
        EXPECT_EQ(device_general_settings.rail_type, c.rail);
        EXPECT_EQ(device_general_settings.part_number, c.part);
    }
}

TEST_F(lv6462x_test, voltage_and_power_alarm_limits)
{
    struct {
        const char* what;
        double vbatr, vbath, thresh, tau;
        double vbatr_after, vbath_after, thresh_after, tau_after;
        uint8_t clamped;
        bool valid;
    } cases[] = {
        {"1 % margin kept", 139.38, 60, 2000, 1500, 139.38, 60, 2000, 1500, 0, true},
        {"ringing voltage lowered", 139.39, 60, 2000, 1500, 138, 60, 2000, 1500, 1, true},
        {"on-hook voltage lowered", 100, 139.39, 2000, 1500, 100, 138, 2000, 1500, 0, false},
        {"threshold above 20000", 100, 60, 20001, 1500, 100, 60, 2100, 1500, 0, false},
        {"threshold below 0", 100, 60, -0.5, 1500, 100, 60, 2100, 1500, 0, false},
        {"time constant above 150000", 100, 60, 2000, 150001, 100, 60, 2000, 1500, 0, false},
        {"bounds accepted", 100, 60, 20000, 0, 100, 60, 20000, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lv6462x_config config(2);
        secondgen_common& s = config.working_copy.common;
        s.vbatr_requested = c.vbatr;
        s.vbath_requested = c.vbath;
        s.pwr_thresh = c.thresh;
        s.thermal_tau = c.tau;
        config.calc_params();
        EXPECT_EQ(s.vbatr_requested, c.vbatr_after);
        EXPECT_EQ(s.vbath_requested, c.vbath_after);
        EXPECT_EQ(s.pwr_thresh, c.thresh_after);
        EXPECT_EQ(s.thermal_tau, c.tau_after);
        EXPECT_EQ(config.vbatr_clamped, c.clamped);
        EXPECT_EQ(config.valid, c.valid ? 1 : 0);
    }
}

TEST_F(lv6462x_test, converter_and_rail_overrides)
{
    lv6462x_config pmos(2);
    pmos.working_copy.common.dcdcBomOpt = 4;
    pmos.calc_params();
    EXPECT_EQ(pmos.working_copy.regs.DCDC_ANA_TONMAX, 0x01F00000);
    EXPECT_EQ(pmos.working_copy.regs.DCDC_OVTHRESH, 0x00D00000);

    lv6462x_config iso(2);
    iso.working_copy.common.batt_type = 2;
    iso.calc_params();
    EXPECT_EQ(iso.working_copy.regs.AUTO, 0x2F);
    EXPECT_EQ(iso.working_copy.regs.VBATH_DELTA, 0x01B00000);
    EXPECT_EQ(iso.working_copy.regs.VBAT_TRACK_MIN_RNG, 0x03200000);

    lv6462x_config tss(2);
    tss.working_copy.common.batt_type = 1;
    tss.calc_params();
    EXPECT_EQ(tss.working_copy.regs.VBATH_DELTA, 0x02200000);
    EXPECT_EQ(tss.working_copy.regs.DCDC_UVPOL, 0x07700000);
}

TEST_F(lv6462x_test, save_writes_the_common_block_then_its_own)
{
    lv6462x_config config(2);
    config.working_copy.pulsedial_enabled = 0;
    config.working_copy.common.vbatr_requested = 120.5;
    config.saved_copy = config.working_copy; // committed, as the editor's OK does
    TiXmlElement e("Lv6462x");
    config.save_xml(&e, "unknown");
    EXPECT_EQ(element_text(e),
              "<Lv6462x part_num=\"1\" dcdcBomOpt=\"0\" batt_type=\"0\" vbatr_requested=\"120.5\" "
              "vbath_requested=\"60\" ac_sense_opt=\"0\" irq1=\"0\" irq2=\"0\" irq3=\"7\" "
              "irq4=\"0\" pwr_thresh=\"2000\" thermal_tau=\"1500\" low_power_ckbx=\"1\" "
              "gpio=\"0\" gpioCfg1=\"0\" gpioCfg2=\"0\" gpioCfg3=\"0\" coarse_sensor_ckbx=\"0\" "
              "pulsedial_enabled=\"0\" vdc_range_opt=\"0\" />\n");
}

TEST_F(lv6462x_test, round_trip_reproduces_attributes_and_text)
{
    lv6462x_config original(2);
    secondgen_common& s = original.working_copy.common;
    s.part_num = 5;
    s.dcdcBomOpt = 3;
    s.vbatr_requested = 125.0;
    s.ac_sense_opt = 1;
    s.irq2 = 0x42;
    s.pwr_thresh = 2500.5;
    s.thermal_tau = 900;
    s.gpioCfg2 = 0x66;
    original.working_copy.pulsedial_enabled = 0;
    original.saved_copy = original.working_copy;
    TiXmlElement first("Lv6462x");
    original.save_xml(&first, "unknown");

    lv6462x_config copy(2);
    copy.load_xml(&first, 7);
    EXPECT_EQ(copy.valid, 1);
    TiXmlElement second("Lv6462x");
    copy.save_xml(&second, "unknown");
    EXPECT_EQ(element_text(first), element_text(second));
    std::string t1, t2;
    original.gen_c_body(t1);
    copy.gen_c_body(t2);
    EXPECT_EQ(t1, t2);
}

TEST_F(lv6462x_test, load_versions_and_stored_indexes)
{
    struct {
        const char* what;
        unsigned version;
        const char* attribute;
        const char* value;
        const char* attribute2;
        const char* value2;
        bool valid;
        int32_t converter, part, rail, range;
        uint8_t pulsedial;
        int32_t max_vbat; // published: 138 when no calculation ran
    } cases[] = {
        {"as saved", 7, "irq1", "0", "irq2", "0", true, 1, 3, 0, 0, 0, 138},
        {"version 4 converter 5 is PMOS", 4, "dcdcBomOpt", "5", "irq2", "0", true, 4, 3, 0, 0, 0, 110},
        {"version 4 converter 3 stays", 4, "dcdcBomOpt", "3", "irq2", "0", true, 3, 3, 0, 0, 0, 130},
        {"version 4 converter 9", 4, "dcdcBomOpt", "9", "irq2", "0", false, 0, 3, 0, 0, 0, 138},
        {"version 7 converter 5", 7, "dcdcBomOpt", "5", "irq2", "0", false, 0, 3, 0, 0, 0, 138},
        {"converter beyond 32 bits", 7, "dcdcBomOpt", "4294967297", "irq2", "0", false, 0, 3, 0, 0, 0,
         138},
        {"version 2 keeps pulse dial", 2, "irq1", "0", "irq2", "0", true, 1, 3, 0, 0, 1, 138},
        {"version 1 is invalid", 1, "irq1", "0", "irq2", "0", false, 1, 1, 0, 0, 1, 138},
        {"part 6", 7, "part_num", "6", "irq2", "0", false, 1, 0, 0, 0, 0, 138},
        {"rail type 4", 7, "batt_type", "4", "irq2", "0", false, 1, 3, 0, 0, 0, 138},
        {"rail type 3", 7, "batt_type", "3", "irq2", "0", true, 0, 3, 3, 0, 0, 100},
        {"AC sense 2", 7, "ac_sense_opt", "2", "irq2", "0", false, 1, 3, 0, 0, 0, 138},
        {"range 1 names nothing", 7, "vdc_range_opt", "1", "irq2", "0", false, 1, 3, 0, 0, 0, 138},
        {"range -2 names nothing", 7, "vdc_range_opt", "-2", "irq2", "0", false, 1, 3, 0, 0, 0, 138},
        {"alternative range 1 names nothing", 7, "vdc_range_opt", "1", "batt_type", "1", false, 1, 3,
         1, 0, 0, 138},
        {"version 4 ignores the range", 4, "vdc_range_opt", "2", "irq2", "0", true, 1, 3, 0, 0, 0, 138},
        {"interrupt byte 256", 7, "irq1", "256", "irq2", "0", false, 1, 3, 0, 0, 0, 138},
    };
    lv6462x_config source(2);
    source.working_copy.common.part_num = 3;
    source.working_copy.common.dcdcBomOpt = 1;
    source.working_copy.pulsedial_enabled = 0;
    source.saved_copy = source.working_copy;
    TiXmlElement base("Lv6462x");
    source.save_xml(&base, "unknown");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TiXmlElement e = base;
        e.SetAttribute(c.attribute, c.value);
        e.SetAttribute(c.attribute2, c.value2);
        device_general_settings = general_settings();
        lv6462x_config config(2);
        config.load_xml(&e, c.version);
        const lv6462x_settings& w = config.working_copy;
        EXPECT_EQ(config.valid, c.valid ? 1 : 0);
        EXPECT_EQ(w.common.dcdcBomOpt, c.converter);
        EXPECT_EQ(w.common.part_num, c.part);
        EXPECT_EQ(w.common.batt_type, c.rail);
        EXPECT_EQ(w.vdc_range_opt, c.range);
        EXPECT_EQ(w.pulsedial_enabled, c.pulsedial);
        EXPECT_EQ(config.saved_copy.common.part_num, c.part);
        // Published even when the file was refused: the loaded part and rail.
        EXPECT_EQ(device_general_settings.max_vbat, c.max_vbat);
        EXPECT_EQ(device_general_settings.part_number, c.part);
        EXPECT_EQ(device_general_settings.rail_type, c.rail);
        std::string text;
        config.gen_c_body(text);
        // No enumerator is left empty.
        EXPECT_EQ(text.find("\n,"), std::string::npos);
        if (c.rail != 0) {
            EXPECT_NE(text.find("VDC_10P8_20P0,    /* VDC_RANGE_OPT */"), std::string::npos);
        }
    }
}

} // namespace
