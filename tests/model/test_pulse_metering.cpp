// Threshold = level * 1.414 * 8192 * F / 2.5, F 1728 (12 kHz) or 1628 (16 kHz),
// worked in tests/data/ref/signal_words.py (python3):
//   1.0 V 12 kHz 8006506.9056 -> 0x007A2B6A   1.0 V 16 kHz 7543167.3856 -> 0x0073197F
//   0.5 V 12 kHz 4003253.4528 -> 0x003D15B5   0.1 V 12 kHz  800650.6906 -> 0x000C378A
//  10.0 V 16 kHz 75431673.856 -> 0x047EFEF9   0.5 V 16 kHz 3771583.6928 -> 0x00398CBF
// Timer word = (ms * 8) << 13: 2000 ms 0x07D00000, 65535 ms 0xFFFF0000,
// 65536 ms wraps to 0.
#include "model/pulse_metering.h"

#include "settings_fixture.h"

#include <tinyxml.h>

#include <climits>

namespace {

using pulse_test = device_settings_test;

// Byte-exact initializer of a default lv6451x preset: eight entries, CRLF line ends, a trailing
// blank after the Freq comment and no comma after the last value. One blank more or less in the
// generator fails the comparison.
const char lv6451x_default_body[] =
    "{\r\n"
    "0x007A2B6AL,  /* PM_AMP_THRESH (1.000) */\r\n"
    "0,            /* Freq (12kHz) */ \r\n"
    "0,            /* PM_RAMP (24kHz)*/\r\n"
    "0,            /* PM_FORCE (First)*/\r\n"
    "0,            /* PWR_SAVE (off)*/\r\n"
    "0,            /* PM_AUTO (off)*/\r\n"
    "0x07D00000L,  /* PM_active (2000 ms) */\r\n"
    "0x07D00000L   /* PM_inactive (2000 ms) */\r\n"
    " }";

// The lv6462x list has no PM_RAMP, PM_FORCE or PWR_SAVE, which leaves five values. The same class
// writes this text and the eight-entry one, so the device in use decides the layout.
const char lv6462x_default_body[] =
    "{\r\n"
    "0x007A2B6AL,  /* PM_AMP_THRESH (1.000) */\r\n"
    "0,            /* Freq (12kHz) */ \r\n"
    "0,            /* PM_AUTO (off)*/\r\n"
    "0x07D00000L,  /* PM_active (2000 ms) */\r\n"
    "0x07D00000L   /* PM_inactive (2000 ms) */\r\n"
    " }";

// vantrel_pulse holds and saves automatic and cadence settings too, but they are not printed for
// lv643x. PWR_SAVE is therefore the last entry, the one without a comma.
const char lv643x_default_body[] =
    "{\r\n"
    "0x007A2B6AL,  /* PM_AMP_THRESH (1.000) */\r\n"
    "0,            /* Freq (12kHz) */ \r\n"
    "0,            /* PM_RAMP (24kHz)*/\r\n"
    "0,            /* PM_FORCE (First)*/\r\n"
    "0             /* PWR_SAVE (off)*/\r\n"
    " }";

// The device is selected before each preset is constructed. One string is reused throughout: "old"
// and each earlier result must be replaced, not appended to, or the next equality fails.
TEST_F(pulse_test, default_preset_texts_for_each_device)
{
    use_device(0);
    vantrel_pulse lv643x;
    std::string text = "old";
    lv643x.gen_decl(text);
    EXPECT_EQ(text, "Lv6430_PulseMeter_Cfg Lv6430_PulseMeter_Presets[] =");
    lv643x.gen_c_body(text);
    EXPECT_EQ(text, lv643x_default_body);
    EXPECT_EQ(lv643x.valid, 1);

    use_device(1);
    vantrel_pulse_config lv6451x;
    lv6451x.gen_decl(text);
    EXPECT_EQ(text, "Lv6451x_PulseMeter_Cfg Lv6451x_PulseMeter_Presets[] =");
    lv6451x.gen_c_body(text);
    EXPECT_EQ(text, lv6451x_default_body);
    EXPECT_EQ(lv6451x.valid, 1);

    use_device(2);
    vantrel_pulse_config lv6462x;
    lv6462x.gen_decl(text);
    EXPECT_EQ(text, "Lv6462x_PulseMeter_Cfg Lv6462x_PulseMeter_Presets[] =");
    lv6462x.gen_c_body(text);
    EXPECT_EQ(text, lv6462x_default_body);
}

// The constructor alone must leave calculated words in saved_copy. 2000 ms gives 2000 * 65536 =
// 131072000, and the threshold loses its fraction: 8006506.9056 becomes 8006506.
TEST_F(pulse_test, new_preset_is_calculated)
{
    vantrel_pulse_config pm;
    EXPECT_EQ(pm.saved_copy.PM_AMP_THRESH, 8006506);
    EXPECT_EQ(pm.saved_copy.PM_active, 131072000);
    EXPECT_EQ(pm.saved_copy.PM_inactive, 131072000);
    EXPECT_EQ(pm.saved_copy.amp, 1.0);
    // Frequency index 1 takes the factor 1628 in place of 1728. The calculation works on
    // working_copy, so the new threshold is read there.
    pm.working_copy.freq = 1;
    pm.calc_ram_values();
    EXPECT_EQ(pm.working_copy.PM_AMP_THRESH, 7543167);
}

// An entered level in millivolts, the level the calculation leaves, and the verdict. In these rows
// valid is 0 exactly where the level had to be changed.
struct level_case {
    int32_t amp_mv;
    int32_t after;
    uint8_t valid;
};

TEST_F(pulse_test, edited_level_bounds)
{
    // The calculation lowers 1001 to 1000 and lifts zero and negative levels to 100, yet it
    // accepts 50 as it stands: 100 is the replacement for a level that is not positive, not a
    // floor. The lowest int32_t is written as a difference because 2147483648 does not fit an int.
    const level_case cases[] = {{1000, 1000, 1}, {1001, 1000, 0}, {0, 100, 0},
                                {-5, 100, 0},    {-2147483647 - 1, 100, 0}, {50, 50, 1}};
    for (const level_case& c : cases) {
        SCOPED_TRACE(c.amp_mv);
        vantrel_pulse_config pm;
        pm.working_copy.amp_mv = c.amp_mv;
        // The return value is 1 for refused levels too, so a caller has to read valid to learn
        // whether the input was accepted.
        EXPECT_EQ(pm.calc_ram_values(), 1);
        EXPECT_EQ(pm.working_copy.amp_mv, c.after);
        // The level in volts must follow the bounded millivolts, not the entered ones: 1001 mV
        // ends as 1.0, not 1.001.
        EXPECT_EQ(pm.working_copy.amp, c.after / 1000.0);
        EXPECT_EQ(pm.valid, c.valid);
    }
    vantrel_pulse_config pm;
    pm.working_copy.amp_mv = 500;
    pm.calc_ram_values();
    // 500 mV at 12 kHz gives 4003253.4528, cut to 4003253, which is 0x003D15B5.
    EXPECT_EQ(pm.working_copy.PM_AMP_THRESH, 0x003D15B5);
}

// The expected word is unsigned because times from 32768 ms up set the top bit: 65535 ms gives
// 0xFFFF0000, a negative number in an int32_t.
struct time_case {
    int32_t ms;
    uint32_t word;
    uint8_t valid;
};

// A time is valid only if its 32-bit word still stands for it. 65536 ms leaves 0, the word of 0
// ms, and -1 leaves 0xFFFF0000, the word of 65535 ms, so both are refused although a word is
// produced.
TEST_F(pulse_test, cadence_time_must_keep_its_timer_word)
{
    const time_case cases[] = {{2000, 0x07D00000u, 1}, {65535, 0xFFFF0000u, 1}, {0, 0u, 1},
                               {1, 0x00010000u, 1},    {65536, 0u, 0},          {-1, 0xFFFF0000u, 0}};
    for (const time_case& c : cases) {
        SCOPED_TRACE(c.ms);
        vantrel_pulse_config pm;
        pm.working_copy.inactive_time = c.ms;
        pm.calc_ram_values();
        // The cast compares bit patterns, without mixing a signed field with an unsigned
        // expectation.
        EXPECT_EQ(static_cast<uint32_t>(pm.working_copy.PM_inactive), c.word);
        EXPECT_EQ(pm.valid, c.valid);
    }
}

// An editor brings a time it read into the range; the calculation alone
// would keep it and judge it.
TEST_F(pulse_test, an_editor_brings_cadence_times_into_0_to_65535)
{
    // kept is the expected return value: true if the time was already in range, false if it was
    // moved to the nearer end.
    const struct {
        int32_t ms, after;
        bool kept;
    } cases[] = {{0, 0, true},          {65535, 65535, true},         {2000, 2000, true},
                 {65536, 65535, false}, {INT32_MAX, 65535, false},   {-1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        // Each value goes through both fields in turn, with a fresh preset each time because the
        // bounding changes working_copy.
        for (bool active : {true, false}) {
            vantrel_pulse_config pm;
            (active ? pm.working_copy.active_time : pm.working_copy.inactive_time) = c.ms;
            EXPECT_EQ(pm.bound_cadence_times(), c.kept);
            EXPECT_EQ(active ? pm.working_copy.active_time : pm.working_copy.inactive_time, c.after);
            // The field that was not set must still hold its default of 2000 ms, which shows that
            // the two times are bounded separately.
            EXPECT_EQ(active ? pm.working_copy.inactive_time : pm.working_copy.active_time, 2000);
        }
    }
}

// The level as text, the way an attribute holds it, and the millivolts left after both bounding
// steps.
struct amp_load_case {
    const char* amp;
    int32_t amp_mv;
};

TEST_F(pulse_test, loaded_level_is_bounded_then_calculated)
{
    // 100 to 2500 mV at load, then the calculation's 1000 mV ceiling.
    const amp_load_case cases[] = {{"0.05", 100}, {"1.8", 1000}, {"2.6", 1000}, {"nan", 100},
                                   {"-1", 100},   {"1e300", 1000}};
    for (const amp_load_case& c : cases) {
        SCOPED_TRACE(c.amp);
        TiXmlElement e("P");
        // Saving a default preset fills in the other attributes with good values, so valid can
        // only drop because of amp.
        vantrel_pulse_config().save_xml(&e, "untitled");
        e.SetAttribute("amp", c.amp);
        vantrel_pulse_config pm;
        pm.load_xml(&e, 7);
        EXPECT_EQ(pm.saved_copy.amp_mv, c.amp_mv);
        EXPECT_EQ(pm.valid, 0);
    }
    TiXmlElement e("P");
    vantrel_pulse_config().save_xml(&e, "untitled");
    // 0.25 V lies inside both ranges, so it arrives as 250 mV and the preset stays valid.
    e.SetAttribute("amp", "0.25");
    vantrel_pulse_config pm;
    pm.load_xml(&e, 7);
    EXPECT_EQ(pm.saved_copy.amp_mv, 250);
    EXPECT_EQ(pm.valid, 1);
}

// -1 can mark the rows without a time because no expected time is negative.
struct setting_load_case {
    const char* key;
    const char* value;
    int32_t active_time; // -1: not the field under test
    uint8_t valid;
};

TEST_F(pulse_test, loaded_settings_out_of_range)
{
    // 65535 is the last accepted time. 65536 comes back as the default 2000, while 65537 and -1
    // come back as 0. A frequency of 256 has to be refused as well, though its low eight bits are
    // 0, a permitted index.
    const setting_load_case cases[] = {
        {"freq", "2", -1, 0},           {"freq", "256", -1, 0},      {"cal", "-1", -1, 0},
        {"power", "2", -1, 0},          {"ramp", "4", -1, 0},        {"auto", "2", -1, 0},
        {"active_time", "65535", 65535, 1}, {"active_time", "65536", 2000, 0},
        {"active_time", "65537", 0, 0}, {"active_time", "-1", 0, 0}, {"active_time", "0", 0, 1},
    };
    for (const setting_load_case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        TiXmlElement e("P");
        vantrel_pulse_config source;
        // The source settings are nonzero, so a setting that falls back to 0 can be told from one
        // that was loaded.
        source.working_copy.freq = 1;
        source.working_copy.cal = 1;
        source.working_copy.power = 1;
        source.working_copy.ramp = 3;
        source.working_copy.PM_AUTO = 1;
        // Both copies hold the same settings before the save.
        source.saved_copy = source.working_copy;
        source.save_xml(&e, "untitled");
        e.SetAttribute(c.key, c.value);
        vantrel_pulse_config pm;
        // Version 6 is enough for the automatic and cadence attributes to be read.
        pm.load_xml(&e, 6);
        EXPECT_EQ(pm.valid, c.valid);
        const pulse_settings& s = pm.saved_copy;
        if (c.active_time >= 0) {
            EXPECT_EQ(s.active_time, c.active_time);
        } else {
            // The field under test is 0, the others keep their values.
            const std::string key = c.key;
            EXPECT_EQ(s.freq, key == "freq" ? 0 : 1);
            EXPECT_EQ(s.cal, key == "cal" ? 0 : 1);
            EXPECT_EQ(s.power, key == "power" ? 0 : 1);
            EXPECT_EQ(s.ramp, key == "ramp" ? 0 : 3);
            EXPECT_EQ(s.PM_AUTO, key == "auto" ? 0 : 1);
        }
    }
}

// In a version 5 file auto and both times are ignored even when present: 70000 ms would be out of
// range, yet valid stays 1. The element has no cal, ramp or power either, and their absence does
// not make the preset invalid.
TEST_F(pulse_test, version_5_files_keep_the_cadence)
{
    TiXmlElement e("P");
    e.SetAttribute("freq", "1");
    e.SetAttribute("amp", "0.5");
    e.SetAttribute("auto", "1");
    e.SetAttribute("active_time", "100");
    e.SetAttribute("inactive_time", "70000");
    vantrel_pulse_config pm;
    pm.load_xml(&e, 5);
    EXPECT_EQ(pm.valid, 1);
    EXPECT_EQ(pm.saved_copy.freq, 1);
    EXPECT_EQ(pm.saved_copy.amp_mv, 500);
    EXPECT_EQ(pm.saved_copy.PM_AUTO, 0);
    EXPECT_EQ(pm.saved_copy.active_time, 2000);
    EXPECT_EQ(pm.saved_copy.inactive_time, 2000);
}

// Values that differ from the defaults go through save, load, text generation and a second save;
// both the texts and the two elements must agree.
TEST_F(pulse_test, save_and_load_round_trip)
{
    vantrel_pulse_config pm;
    pulse_settings& s = pm.working_copy;
    s.amp_mv = 750;
    s.freq = 1;
    s.ramp = 2;
    s.cal = 1;
    s.power = 1;
    s.PM_AUTO = 1;
    s.active_time = 120;
    s.inactive_time = 65535;
    // Calculating before the copy lets saved_copy receive the level in volts and the words that
    // belong to the new settings.
    pm.calc_ram_values();
    pm.saved_copy = pm.working_copy; // committed, as the editor's OK does
    TiXmlElement e("P");
    pm.save_xml(&e, "untitled");
    const char* keys[] = {"freq", "amp", "cal", "ramp", "power", "auto", "active_time", "inactive_time"};
    const char* values[] = {"1", "0.75", "1", "2", "1", "1", "120", "65535"};
    const TiXmlAttribute* attr = e.FirstAttribute();
    // The walk fixes the attribute order as well as the values. The null check stops the test
    // before a dereference, and the check after the loop rules out a ninth attribute.
    for (int i = 0; i < 8; ++i) {
        ASSERT_NE(attr, nullptr);
        EXPECT_STREQ(attr->Name(), keys[i]);
        EXPECT_STREQ(attr->Value(), values[i]);
        attr = attr->Next();
    }
    EXPECT_EQ(attr, nullptr);

    std::string expected;
    pm.gen_c_body(expected);
    EXPECT_NE(expected.find("2,            /* PM_RAMP (8kHz)*/\r\n"), std::string::npos);
    EXPECT_NE(expected.find("0xFFFF0000L   /* PM_inactive (65535 ms) */\r\n"), std::string::npos);
    vantrel_pulse_config loaded;
    loaded.load_xml(&e, 7);
    EXPECT_EQ(loaded.valid, 1);
    std::string text;
    loaded.gen_c_body(text);
    EXPECT_EQ(text, expected);
    TiXmlElement again("P");
    loaded.save_xml(&again, "untitled");
    std::string a, b;
    // TinyXML's stream operator prints an element into a string, so the comparison covers names,
    // values and order at once.
    a << e;
    b << again;
    EXPECT_EQ(a, b);
}

// ---- Lv643x ----

TEST_F(pulse_test, lv643x_control_register_and_level_bounds)
{
    use_device(0);
    vantrel_pulse pm;
    pm.freq = 1;
    pm.cal = 1;
    pm.ramp = 2;
    pm.power = 1;
    pulse_regs regs;
    EXPECT_EQ(pm.calc_regs(regs), 1);
    EXPECT_EQ(regs.PMCON, 0xAA);
    EXPECT_EQ(regs.PM_AMP_THRESH, 0x0073197Fu);

    // One preset serves all rows, so the accepted 10.0 after two refused levels also shows that
    // valid is set anew by each calculation.
    struct {
        double level, after;
        uint32_t thresh;
        uint8_t valid;
    } const cases[] = {{0.0, 0.1, 0x000C378Au, 0}, {-1.0, 0.1, 0x000C378Au, 0}, {10.0, 10.0, 0x047EFEF9u, 1},
                       {10.5, 10.0, 0x047EFEF9u, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        pm.level = c.level;
        // The reference words were worked at 16 kHz for 10 V and at 12 kHz for 0.1 V, so the
        // entered level also picks the frequency.
        pm.freq = c.level >= 10.0 ? 1 : 0;
        pm.calc_regs(regs);
        EXPECT_EQ(pm.level, c.after);
        EXPECT_EQ(regs.PM_AMP_THRESH, c.thresh);
        EXPECT_EQ(pm.valid, c.valid);
    }
}

TEST_F(pulse_test, lv643x_save_and_load_round_trip)
{
    use_device(0);
    vantrel_pulse pm;
    pm.level = 0.5;
    pm.freq = 1;
    pm.ramp = 3;
    pm.pm_auto = 1;
    // 65536 is accepted by this class, whereas vantrel_pulse_config refuses it.
    pm.pm_active_time = 65536;
    TiXmlElement e("P");
    pm.save_xml(&e, "untitled");
    const char* keys[] = {"freq", "amp", "cal", "ramp", "power", "pm_auto", "pm_active_time", "pm_inactive_time"};
    const char* values[] = {"1", "0.5", "0", "3", "0", "1", "65536", "2000"};
    const TiXmlAttribute* attr = e.FirstAttribute();
    for (int i = 0; i < 8; ++i) {
        ASSERT_NE(attr, nullptr);
        EXPECT_STREQ(attr->Name(), keys[i]);
        EXPECT_STREQ(attr->Value(), values[i]);
        attr = attr->Next();
    }
    EXPECT_EQ(attr, nullptr);

    std::string expected;
    pm.gen_c_body(expected);
    // rfind with position 0 tests for a prefix. 0.5 V at 16 kHz gives 3771583.6928, cut to
    // 0x00398CBF.
    EXPECT_EQ(expected.rfind("{\r\n0x00398CBFL,  /* PM_AMP_THRESH (0.500) */\r\n", 0), 0u);
    vantrel_pulse loaded;
    loaded.load_xml(&e, 7);
    EXPECT_EQ(loaded.valid, 1);
    EXPECT_EQ(loaded.level, 0.5);
    EXPECT_EQ(loaded.pm_active_time, 65536);
    std::string text;
    loaded.gen_c_body(text);
    EXPECT_EQ(text, expected);

    vantrel_pulse old;
    // The same element read as version 5 drops the automatic and cadence attributes it contains
    // and leaves the defaults.
    old.load_xml(&e, 5);
    EXPECT_EQ(old.pm_auto, 0);
    EXPECT_EQ(old.pm_active_time, 2000);
}

TEST_F(pulse_test, lv643x_bad_values_from_a_file)
{
    // Each row spoils one attribute of a default preset. 65537 is the first cadence time above the
    // accepted 65536.
    const char* cases[][2] = {{"freq", "2"}, {"ramp", "4"}, {"pm_auto", "-1"}, {"pm_inactive_time", "65537"},
                              {"amp", "nan"}, {"amp", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c[0]) + "=" + c[1]);
        TiXmlElement e("P");
        vantrel_pulse().save_xml(&e, "untitled");
        e.SetAttribute(c[0], c[1]);
        vantrel_pulse pm;
        pm.load_xml(&e, 7);
        EXPECT_EQ(pm.valid, 0);
        EXPECT_EQ(pm.freq, 0);
        EXPECT_EQ(pm.ramp, 0);
        EXPECT_EQ(pm.pm_auto, 0);
        // A refused cadence time becomes 0, not the default 2000; in the other rows 2000 has to
        // survive.
        EXPECT_EQ(pm.pm_inactive_time, std::string(c[0]) == "pm_inactive_time" ? 0 : 2000);
        // Either the default or the lower bound is accepted here, so the test does not fix which
        // of them a bad level becomes.
        EXPECT_TRUE(pm.level == 1.0 || pm.level == 0.1) << pm.level;
    }
}

} // namespace
