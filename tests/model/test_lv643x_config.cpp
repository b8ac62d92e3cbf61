// Lv643x general parameters. The reference text comes from the independent
// computation in tests/data/ref/general_ref.py; the other values are worked
// by hand from the rules (V / 9.31323e-7, mW / 0.000419095,
// floor(exp(-1000 / (800 ms)) * 2^27)).
#include "model/lv643x_config.h"
#include "ref_text.h"
#include "settings_fixture.h"
#include "xml_element_util.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <tinyxml.h>

namespace {

// Each test starts with device 0 selected and builds its own lv6430_config, because constructing
// or calculating one also writes the process-wide device_general_settings.
class lv643x_test : public device_settings_test {
protected:
    void SetUp() override
    {
        // The device is chosen after the base set-up, so nothing done there can override the
        // choice.
        device_settings_test::SetUp();
        use_device(0);
    }
};

TEST_F(lv643x_test, default_c_text)
{
    lv6430_config config(0);
    std::string text;
    config.gen_c_body(text);
    std::string expected = read_ref("lv6430_general.txt");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(text, expected);

    // gen_c_body appends, so text already in the string must stay in front. The second call on the
    // same object also shows that generating is repeatable: the values it leaves behind give the
    // same text again.
    std::string appended = "/* head */\r\n";
    config.gen_c_body(appended);
    EXPECT_EQ(appended, "/* head */\r\n" + expected);
}

TEST_F(lv643x_test, c_text_with_every_gpio_pin)
{
    // No calc_params call comes first, so the text has to follow from the inputs as they stand in
    // working_copy. HVIC 1 is needed for 125.5 V: with HVIC 0 the limit is 110 V and the voltage
    // would be lowered.
    lv6430_config config(0);
    lv6430_settings& w = config.working_copy;
    w.dcdcBomOpt = 1;
    w.hvicOpt = 1;
    w.vbatr_requested = 125.5;
    w.vbath_requested = 55.0;
    w.PowerThresh = 3000.0;
    w.PowerCoeff = 1200.0;
    w.lowPowerEnable = 1;
    w.gpio = 0xE4;
    w.gpioCfg1 = 0x8A;
    w.gpioCfg2 = 0x2C;
    w.gpioCfg3 = 0x0E;
    w.irq1 = 0x81;
    w.irq4 = 0x40;
    std::string expected = read_ref("lv6430_general_gpio.txt");
    ASSERT_FALSE(expected.empty());
    std::string text;
    config.gen_c_body(text);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(config.valid, 1);
}

// The generators treat the string they are given differently: gen_decl replaces it,
// gen_header_defs turns all of it to upper case before adding its own define, and gen_script_text
// leaves it alone. A caller that collects text in one string must keep this in mind.
TEST_F(lv643x_test, decl_header_defs_and_string_check)
{
    lv6430_config config(0);
    std::string decl = "old";
    config.gen_decl(decl);
    EXPECT_EQ(decl, "Lv6430_General_Cfg Lv6430_General_Configuration  =");
    std::string defs = "#define\tvdaa_x\r\n";
    config.gen_header_defs(defs);
    EXPECT_EQ(defs, "#DEFINE\tVDAA_X\r\n#DEFINE\tLV6430\r\n");
    std::string script = "keep";
    config.gen_script_text(script);
    EXPECT_EQ(script, "keep");
    EXPECT_FALSE(config.check_strings("", ""));
}

TEST_F(lv643x_test, new_object_publishes_its_defaults)
{
    // Values other than the defaults go in first, so the checks below can tell a field the
    // constructor writes (rail_type, 3 to 0) from one it leaves alone (part_number).
    device_general_settings.rail_type = 3;
    device_general_settings.part_number = 7;
    lv6430_config config(0);
    EXPECT_EQ(config.valid, 1);
    EXPECT_EQ(config.device_index, 0);
    EXPECT_EQ(config.max_vbatr, 140.0);
    EXPECT_EQ(config.working_copy.PowerCoeff, 2000.0);
    EXPECT_EQ(config.saved_copy.vbatr_requested, 140.0);
    EXPECT_EQ(device_general_settings.max_vbat, 140);
    EXPECT_EQ(device_general_settings.rail_type, 0);
    EXPECT_EQ(device_general_settings.bom_option, 0);
    EXPECT_EQ(device_general_settings.hvic_option, 0);
    EXPECT_EQ(device_general_settings.part_number, 7); // not this device's to set
}

// Construction leaves 140 V in place; only the calculation applies the 110 V limit of HVIC 0.
// Lowering the ringing voltage sets vbatr_clamped but keeps the object valid.
TEST_F(lv643x_test, first_calculation_of_a_new_object)
{
    lv6430_config config(0);
    EXPECT_EQ(config.calc_params(), 0);
    const lv6430_settings& w = config.working_copy;
    EXPECT_EQ(config.max_vbatr, 110.0);
    EXPECT_EQ(w.vbatr_requested, 110.0);
    EXPECT_EQ(config.vbatr_clamped, 1);
    EXPECT_EQ(config.valid, 1);
    // 110 V / 9.31323e-7 is about 118111546.7, cut to 118111546 = 0x070A3D3A, so the register is
    // worked from the lowered voltage and not from the 140 V asked for. In the same way 2100 mW /
    // 0.000419095 gives 5010797 = 0x4C756D.
    EXPECT_EQ(w.regs.VBATR_EXPECT, 0x070A3D3A);
    EXPECT_EQ(w.regs.VBATH_EXPECT, 0x03D70A20);
    EXPECT_EQ(w.regs.P_TH_HVIC, 0x4C756D);
    EXPECT_EQ(w.regs.COEF_P_HVIC, 0x07FEB86C);
    EXPECT_EQ(device_general_settings.max_vbat, 110);
    // The saved copy keeps what the user had until an editor commits.
    EXPECT_EQ(config.saved_copy.vbatr_requested, 140.0);
}

struct clamp_case {
    const char* what;
    int32_t hvic;
    double vbatr, vbath, thresh, coeff;
    double vbatr_after, vbath_after, thresh_after, coeff_after;
    // Tells only of a lowered ringing voltage. A lowered on-hook voltage leaves it 0 and clears
    // valid instead.
    uint8_t clamped;
    bool valid;
    int32_t coef_p_hvic;
};

// The limit is 110 V for HVIC 0 and 140 V for HVIC 1, with 1 % allowed above it: 110 * 1.01 =
// 111.1 is kept, while 111.2 drops to 110 and not to 111.1. A threshold above 20000 or NaN becomes
// 2100. A time constant of -1 becomes 1500, which is not the 2000 a new object starts with; 0 is
// accepted and gives coefficient 0. A negative voltage is left as it is but makes the object
// invalid.
TEST_F(lv643x_test, voltage_and_power_alarm_limits)
{
    const double nan = std::nan("");
    const clamp_case cases[] = {
        {"1 % margin kept", 0, 111.1, 60, 2100, 2000, 111.1, 60, 2100, 2000, 0, true, 0x07FEB86C},
        {"ringing voltage lowered", 0, 111.2, 60, 2100, 2000, 110, 60, 2100, 2000, 1, true, 0x07FEB86C},
        {"HVIC 1 allows 140 V", 1, 141.4, 60, 2100, 2000, 141.4, 60, 2100, 2000, 0, true, 0x07FEB86C},
        {"on-hook voltage lowered", 1, 140, 141.5, 2100, 2000, 140, 140, 2100, 2000, 0, false,
         0x07FEB86C},
        {"threshold 20000 kept", 0, 100, 60, 20000, 2000, 100, 60, 20000, 2000, 0, true, 0x07FEB86C},
        {"threshold 20000.5 replaced", 0, 100, 60, 20000.5, 2000, 100, 60, 2100, 2000, 0, false,
         0x07FEB86C},
        {"threshold NaN replaced", 0, 100, 60, nan, 2000, 100, 60, 2100, 2000, 0, false, 0x07FEB86C},
        {"time constant -1 replaced", 0, 100, 60, 2100, -1, 100, 60, 2100, 1500, 0, false,
         0x07FE4B46},
        {"time constant 0 gives 0", 0, 100, 60, 2100, 0, 100, 60, 2100, 0, 0, true, 0},
        {"time constant 150000 kept", 0, 100, 60, 2100, 150000, 100, 60, 2100, 150000, 0, true,
         0x07FFFBA1},
        {"negative voltage without a word", 0, -1e300, 60, 2100, 2000, -1e300, 60, 2100, 2000, 0,
         false, 0x07FEB86C},
    };
    for (const clamp_case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, since calc_params writes its corrections back into
        // working_copy and they would become the next case's inputs.
        lv6430_config config(0);
        lv6430_settings& w = config.working_copy;
        w.hvicOpt = c.hvic;
        w.vbatr_requested = c.vbatr;
        w.vbath_requested = c.vbath;
        w.PowerThresh = c.thresh;
        w.PowerCoeff = c.coeff;
        config.calc_params();
        // Exact comparison of doubles works here because the calculation either leaves an input
        // untouched or overwrites it with a constant.
        EXPECT_EQ(w.vbatr_requested, c.vbatr_after);
        EXPECT_EQ(w.vbath_requested, c.vbath_after);
        EXPECT_EQ(w.PowerThresh, c.thresh_after);
        EXPECT_EQ(w.PowerCoeff, c.coeff_after);
        EXPECT_EQ(config.vbatr_clamped, c.clamped);
        EXPECT_EQ(config.valid, c.valid ? 1 : 0);
        EXPECT_EQ(w.coeff_p_hvic, c.coef_p_hvic);
    }
}

// The calculation also publishes the chosen converter and HVIC to the device settings, and HVIC 1
// raises the published limit to 140. irq3 is not set here: IRQEN3 shows its default of 3.
TEST_F(lv643x_test, low_power_interrupts_and_published_converter)
{
    lv6430_config config(0);
    lv6430_settings& w = config.working_copy;
    w.lowPowerEnable = 1;
    w.irq1 = 0xA5;
    w.dcdcBomOpt = 1;
    w.hvicOpt = 1;
    config.calc_params();
    EXPECT_EQ(w.regs.ENHANCE, 0x20);
    EXPECT_EQ(w.regs.IRQEN1, 0xA5);
    EXPECT_EQ(w.regs.IRQEN3, 0x03);
    EXPECT_EQ(w.regs.BOM_OPT, 1);
    EXPECT_EQ(device_general_settings.bom_option, 1);
    EXPECT_EQ(device_general_settings.hvic_option, 1);
    EXPECT_EQ(device_general_settings.max_vbat, 140);
    std::string text;
    config.gen_c_body(text);
    EXPECT_NE(text.find("BO_DCDC_QCUK,    /* BOM_OPT */\r\n"), std::string::npos);
    EXPECT_NE(text.find("VDC_9P0_16P0,    /* VDC_RANGE_OPT */\r\n"), std::string::npos);
}

// In the row for all three pins, 0xEE has bits 5 to 7 and 1 to 3 set, and each half becomes 0x0E.
// In the last row 0x11 sets bits 4 and 0, which belong to no pin, and the upper half of gpioCfg3
// is ignored too, so every register stays 0. The coarse sensor row shows that GPIO_ANA comes from
// the upper half of gpioCfg1.
TEST_F(lv643x_test, every_gpio_pin_reaches_its_register_bit)
{
    // Pin n is bit 4 + n and bit n of the editor's bytes, bit n of the register.
    struct {
        const char* what;
        uint8_t gpio, cfg1, cfg2, cfg3;
        uint8_t oe, ana, dir, man, pol, od;
    } cases[] = {
        {"pin 3 everywhere", 0x80, 0x88, 0x88, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},
        {"pin 1 everywhere", 0x20, 0x22, 0x22, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02},
        {"all three pins", 0xEE, 0xEE, 0xEE, 0x0E, 0x0E, 0x0E, 0x0E, 0x0E, 0x0E, 0x0E},
        {"coarse sensors", 0x00, 0x60, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00},
        {"unused bits stay out", 0x11, 0x11, 0x11, 0xF1, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lv6430_config config(0);
        lv6430_settings& w = config.working_copy;
        w.gpio = c.gpio;
        w.gpioCfg1 = c.cfg1;
        w.gpioCfg2 = c.cfg2;
        w.gpioCfg3 = c.cfg3;
        config.calc_params();
        // gpio_out carries the editor's byte whole, unused bits included (0x11 stays 0x11); only
        // the registers are masked.
        EXPECT_EQ(w.gpio_out[0], c.gpio);
        EXPECT_EQ(w.regs.GPIO_OE, c.oe);
        EXPECT_EQ(w.regs.GPIO_ANA, c.ana);
        EXPECT_EQ(w.regs.GPIO_DIR, c.dir);
        EXPECT_EQ(w.regs.GPIO_MAN, c.man);
        EXPECT_EQ(w.regs.GPIO_POL, c.pol);
        EXPECT_EQ(w.regs.GPIO_OD, c.od);
        EXPECT_EQ(w.regs.BATSELMAP, 0);
    }
}

// The attribute order is part of the expected text. Fractions survive (2100.9), whole doubles are
// written without a point (60), and irq2 of 200 must come out unsigned.
TEST_F(lv643x_test, save_writes_the_attributes_in_order)
{
    lv6430_config config(0);
    config.working_copy.PowerThresh = 2100.9;
    config.working_copy.vbatr_requested = 100.5;
    config.working_copy.irq2 = 200;
    // save_xml writes saved_copy, so without this assignment the file would hold the defaults.
    config.saved_copy = config.working_copy; // as the editor's OK does
    TiXmlElement e("Lv6430");
    config.save_xml(&e, "unknown");
    EXPECT_EQ(element_text(e),
              "<Lv6430 dcdcBomOpt=\"0\" vbatr_requested=\"100.5\" vbath_requested=\"60\" "
              "hvicOpt=\"0\" vdc_range_opt=\"0\" irq1=\"0\" irq2=\"200\" irq3=\"3\" irq4=\"0\" "
              "PowerThresh=\"2100.9\" PowerCoeff=\"2000\" lowPowerEnable=\"0\" gpio=\"0\" "
              "gpioCfg1=\"0\" gpioCfg2=\"0\" gpioCfg3=\"0\" part_num=\"0\" coarse_sensor_ckbx=\"0\" />\n");
}

// The part and the coarse-sensor box survive a save and a load; a file
// without them (earlier versions of the tool) reads the defaults, and a
// value outside its choices is refused.
TEST_F(lv643x_test, part_and_coarse_sensor_box_are_kept)
{
    // A refused value falls back to 0 and clears valid, but the other attribute is still taken:
    // part 2 gives part 0 with the box still 1. 4294967297 is 2^32 + 1 and would pass as part 1 if
    // it were cut to 32 bits before the range check.
    lv6430_config config(0);
    config.working_copy.part_num = 1;
    config.working_copy.coarse_sensor_ckbx = 1;
    config.saved_copy = config.working_copy;
    TiXmlElement saved("Lv6430");
    config.save_xml(&saved, "unknown");
    struct load_case {
        const char* what;
        const char* part;        // nullptr: attribute removed
        const char* coarse;
        int32_t part_num, coarse_sensor;
        uint8_t valid;
    };
    const load_case cases[] = {
        {"as saved", "1", "1", 1, 1, 1},
        {"older file", nullptr, nullptr, 0, 0, 1},
        {"part 2", "2", "1", 0, 1, 0},
        {"part beyond 32 bits", "4294967297", "1", 0, 1, 0},
        {"box 2", "1", "2", 1, 0, 0},
    };
    for (const load_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Works on a copy, so an attribute removed for one case is back for the next.
        TiXmlElement e = saved;
        if (c.part)
            e.SetAttribute("part_num", c.part);
        else
            e.RemoveAttribute("part_num");
        if (c.coarse)
            e.SetAttribute("coarse_sensor_ckbx", c.coarse);
        else
            e.RemoveAttribute("coarse_sensor_ckbx");
        lv6430_config loaded(0);
        loaded.load_xml(&e, 7);
        EXPECT_EQ(loaded.valid, c.valid);
        EXPECT_EQ(loaded.saved_copy.part_num, c.part_num);
        EXPECT_EQ(loaded.saved_copy.coarse_sensor_ckbx, c.coarse_sensor);
    }
}

// load_xml runs the calculation, which lowers only working_copy. If the lowered 110 V reached
// saved_copy, merely opening and saving a file would change it. The C text is equal all the same,
// because generating from the fresh object applies the same limit.
TEST_F(lv643x_test, save_writes_what_was_committed_not_the_load_clamp)
{
    // A default object has never been calculated: 140 V with the LV6470's 110 V limit.
    lv6430_config fresh(0);
    TiXmlElement first("Lv6430");
    fresh.save_xml(&first, "unknown");
    lv6430_config loaded(0);
    loaded.load_xml(&first, 7);
    EXPECT_EQ(loaded.working_copy.vbatr_requested, 110.0);
    EXPECT_EQ(loaded.saved_copy.vbatr_requested, 140.0);
    TiXmlElement second("Lv6430");
    loaded.save_xml(&second, "unknown");
    EXPECT_EQ(element_text(first), element_text(second));
    std::string t1, t2;
    fresh.gen_c_body(t1);
    loaded.gen_c_body(t2);
    EXPECT_EQ(t1, t2);
}

// The inputs differ from the defaults, so an attribute lost on the way would show. 120.25 V lies
// below the 140 V limit of HVIC 1, so the calculation at load does not alter it.
TEST_F(lv643x_test, round_trip_reproduces_attributes_and_text)
{
    lv6430_config original(0);
    lv6430_settings& w = original.working_copy;
    w.dcdcBomOpt = 1;
    w.hvicOpt = 1;
    w.vbatr_requested = 120.25;
    w.vbath_requested = 52.0;
    w.irq4 = 0x81;
    w.PowerThresh = 3000;
    w.PowerCoeff = 1200;
    w.lowPowerEnable = 1;
    w.gpio = 0xA4;
    w.gpioCfg3 = 0x0A;
    original.saved_copy = original.working_copy;
    TiXmlElement first("Lv6430");
    original.save_xml(&first, "unknown");

    lv6430_config copy(0);
    copy.load_xml(&first, 7);
    EXPECT_EQ(copy.valid, 1);
    TiXmlElement second("Lv6430");
    copy.save_xml(&second, "unknown");
    EXPECT_EQ(element_text(first), element_text(second));
    std::string t1, t2;
    original.gen_c_body(t1);
    copy.gen_c_body(t2);
    EXPECT_EQ(t1, t2);
}

// One load: the base element with a single attribute changed, read as a file of the given version.
// The fields after valid are what the load must leave behind.
struct load_case {
    const char* what;
    unsigned version;
    const char* attribute;
    const char* value;
    bool valid;
    int32_t converter, hvic, range, low_power;
    double thresh;
    int32_t max_vbat; // published: 140 when no calculation ran, else by HVIC
};

TEST_F(lv643x_test, load_versions_and_stored_indexes)
{
    // Files of version 4 number the converters differently: 0 stays 0, 2 becomes 1, and 1 is
    // refused. 256, -255 and 257 would turn into 0, 1 and 1 if cut to a byte, so the range check
    // has to see the full number. A refused value becomes 0 while the rest still loads, as the
    // threshold of 3000 shows; version 4 and older also leave lowPowerEnable at 0.
    const load_case cases[] = {
        {"as saved", 7, "irq1", "0", true, 0, 0, 0, 1, 3000, 110},
        {"version 4 converter 0", 4, "dcdcBomOpt", "0", true, 0, 0, 0, 0, 3000, 110},
        {"version 4 converter 2 is QCUK", 4, "dcdcBomOpt", "2", true, 1, 0, 0, 0, 3000, 110},
        {"version 4 converter 1 is unknown", 4, "dcdcBomOpt", "1", false, 0, 0, 0, 0, 3000, 140},
        {"converter 2 refused", 7, "dcdcBomOpt", "2", false, 0, 0, 0, 1, 3000, 140},
        {"converter 256 does not wrap to 0", 7, "dcdcBomOpt", "256", false, 0, 0, 0, 1, 3000, 140},
        {"converter -255 does not wrap to 1", 7, "dcdcBomOpt", "-255", false, 0, 0, 0, 1, 3000, 140},
        {"HVIC 1", 7, "hvicOpt", "1", true, 0, 1, 0, 1, 3000, 140},
        {"HVIC 257 does not wrap to 1", 7, "hvicOpt", "257", false, 0, 0, 0, 1, 3000, 140},
        {"version 2 HVIC text", 2, "hvicOpt", "SL6470", false, 0, 0, 0, 0, 3000, 140},
        {"version 3 HVIC text read as 0", 3, "hvicOpt", "SL6470", true, 0, 0, 0, 0, 3000, 110},
        {"version 1 keeps the power alarm", 1, "PowerThresh", "5000", true, 0, 0, 0, 0, 2100, 110},
        {"range 1 names nothing", 7, "vdc_range_opt", "1", false, 0, 0, 0, 1, 3000, 140},
        {"range -1 names nothing", 7, "vdc_range_opt", "-1", false, 0, 0, 0, 1, 3000, 140},
        {"range far out", 7, "vdc_range_opt", "99999999999", false, 0, 0, 0, 1, 3000, 140},
        {"version 4 ignores the range", 4, "vdc_range_opt", "1", true, 0, 0, 0, 0, 3000, 110},
        {"interrupt byte 300", 7, "irq1", "300", false, 0, 0, 0, 1, 3000, 140},
        {"gpio byte -1", 7, "gpioCfg2", "-1", false, 0, 0, 0, 1, 3000, 140},
    };
    lv6430_config source(0);
    // Neither value is a default, so a load that skips them is seen: the threshold would read 2100
    // and lowPowerEnable 0.
    source.working_copy.PowerThresh = 3000;
    source.working_copy.lowPowerEnable = 1;
    source.saved_copy = source.working_copy;
    TiXmlElement base("Lv6430");
    source.save_xml(&base, "unknown");
    for (const load_case& c : cases) {
        SCOPED_TRACE(c.what);
        TiXmlElement e = base;
        e.SetAttribute(c.attribute, c.value);
        // Clears what the previous case published. The constructor then publishes 140, so a
        // max_vbat of 110 can only come from the calculation a valid load runs.
        device_general_settings = general_settings();
        lv6430_config config(0);
        config.load_xml(&e, c.version);
        const lv6430_settings& w = config.working_copy;
        EXPECT_EQ(config.valid, c.valid ? 1 : 0);
        EXPECT_EQ(w.dcdcBomOpt, c.converter);
        EXPECT_EQ(w.hvicOpt, c.hvic);
        EXPECT_EQ(w.vdc_range_opt, c.range);
        EXPECT_EQ(w.lowPowerEnable, c.low_power);
        EXPECT_EQ(w.PowerThresh, c.thresh);
        EXPECT_EQ(device_general_settings.max_vbat, c.max_vbat);
        EXPECT_EQ(config.saved_copy.dcdcBomOpt, c.converter);
        std::string text;
        config.gen_c_body(text);
        // The first "VDC_" must begin a 12-character range name such as VDC_9P0_16P0, directly
        // followed by its comment. With no name, the first match would lie inside the comment
        // itself and the positions would differ, so a refused range must still generate a named
        // one.
        EXPECT_EQ(text.find(",    /* VDC_RANGE_OPT */"), text.find("VDC_") + 12);
    }
}

} // namespace
