// Oscillator words from tests/data/ref/signal_words.py (python3):
//   350 Hz -18 dBm: cos*2048 = 1971, freq 0x3D98 -> 0x07B30000, amp 0x0063 -> 0x000C6000
//   440 Hz -18 dBm: cos*2048 = 1927, freq 0x3C38 -> 0x07870000, amp 0x007D -> 0x000FA000
//  2500 Hz -18 dBm: cos*2048 = -784, freq 0xE780 -> 0x1CF00000, amp 0x0435 -> 0x0086A000
// Timer bytes: 2000 ms = 16000 ticks = 0x3E80, 4000 ms = 32000 = 0x7D00,
// 8191 ms = 65528 = 0xFFF8.
#include "model/tone.h"

#include "settings_fixture.h"

#include <tinyxml.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using tone_test = device_settings_test;

const char default_tone_body[] =
    "{\r\n\t{\r\n"
    "\t0x07B30000L,\t /* OSC1FREQ (350.000 Hz) */\r\n"
    "\t0x000C6000L,\t /* OSC1AMP (-18.000 dBm) */\r\n"
    "\t0x00000000L,\t /* OSC1PHAS (0.000 rad) */\r\n"
    "\t0x80,\t\t\t /* O1TALO (2000 ms) */\r\n"
    "\t0x3E,\t\t\t /* O1TAHI */\r\n"
    "\t0x00,\t\t\t /* O1TILO (4000 ms) */\r\n"
    "\t0x7D\t\t\t /* O1TIHI */\r\n"
    "\t},\r\n\t{\r\n"
    "\t0x07870000L,\t /* OSC2FREQ (440.000 Hz) */\r\n"
    "\t0x000FA000L,\t /* OSC2AMP (-18.000 dBm) */\r\n"
    "\t0x00000000L,\t /* OSC2PHAS (0.000 rad) */\r\n"
    "\t0x80,\t\t\t /* O2TALO (2000 ms) */\r\n"
    "\t0x3E,\t\t\t /* O2TAHI */\r\n"
    "\t0x00,\t\t\t /* O2TILO (4000 ms) */\r\n"
    "\t0x7D \t\t\t /* O2TIHI */\r\n"
    "\t},\r\n"
    "\t0x66 \t\t\t /* OMODE */\r\n"
    "}";

TEST_F(tone_test, default_preset_text_for_each_device)
{
    const char* decls[] = {"Lv6430_Tone_Cfg Lv6430_Tone_Presets[] = ",
                           "Lv6451x_Tone_Cfg Lv6451x_Tone_Presets[] = ",
                           "Lv6462x_Tone_Cfg Lv6462x_Tone_Presets[] = ",
                           "Unknown_Tone_Cfg Unknown_Tone_Presets[] = "};
    for (int device = 0; device < 4; ++device) {
        SCOPED_TRACE(device);
        use_device(device);
        vantrel_tone_config tone;
        std::string text = "old";
        tone.gen_decl(text);
        EXPECT_EQ(text, decls[device]);
        tone.gen_c_body(text);
        EXPECT_EQ(text, default_tone_body);
        EXPECT_EQ(tone.valid, 1);
    }
}

TEST_F(tone_test, results_are_zero_before_the_first_calculation)
{
    vantrel_tone_config tone;
    const tone_registers& r = tone.working_copy.tone_regs;
    EXPECT_EQ(r.OSC1FREQ | r.OSC1AMP | r.OSC2FREQ | r.OSC2AMP, 0u);
    EXPECT_EQ(r.O1TAHI | r.O1TALO | r.O2TIHI | r.OMODE, 0);
    EXPECT_EQ(tone.working_copy.tone_regs_out.OSC1FREQ, 0u);
    EXPECT_EQ(tone.saved_copy.freq_2, 440.0);
}

struct level_case {
    int32_t routing;
    double freq;
    double dbm;
    uint8_t valid;
};

TEST_F(tone_test, connected_oscillators_need_a_frequency_and_a_level_in_range)
{
    const level_case cases[] = {
        {2, 350, -30.0, 1}, {2, 350, 3.0, 1},     {2, 350, -30.001, 0}, {2, 350, 3.001, 0},
        {1, 350, 3.001, 0}, {0, 350, 3.001, 1},   {0, 350, -30.001, 1}, {2, 0, -18, 0},
        {0, 0, -18, 1},     {3, 3000, -18, 1},
    };
    for (const level_case& c : cases) {
        SCOPED_TRACE(c.routing * 1000000 + c.freq + c.dbm / 1000);
        vantrel_tone_config tone;
        tone.working_copy.routing_1 = c.routing;
        tone.working_copy.freq_1 = c.freq;
        tone.working_copy.amp_1 = c.dbm;
        tone.calc_ram_values();
        EXPECT_EQ(tone.valid, c.valid);
    }
}

// Below 29 Hz the quantised cosine is 1 and the amplitude word 0 at any level
// from -30 to 3 dBm (worked in Python from the calculator's rules: 28 Hz gives
// 0, 29 Hz gives 2 at -30 dBm, 11 at -18 dBm, 126 at 3 dBm). A connected
// oscillator would be silent: the preset is invalid and says why.
TEST_F(tone_test, a_connected_oscillator_with_a_silent_amplitude_word_is_invalid)
{
    struct silent_case {
        int32_t routing;
        double freq, dbm;
        uint32_t amp_word; // OSC1AMP, checked for a valid preset
        uint8_t valid;
        const char* reason;
    };
    const silent_case cases[] = {
        {2, 1, -18, 0, 0, "oscillator 1 at 1 Hz gives amplitude word 0, a silent tone"},
        {1, 28, 3, 0, 0, "oscillator 1 at 28 Hz gives amplitude word 0, a silent tone"},
        {3, 28, -30, 0, 0, "oscillator 1 at 28 Hz gives amplitude word 0, a silent tone"},
        {2, 29, -30, 2u << 13, 1, ""},
        {2, 29, -18, 11u << 13, 1, ""},
        {2, 29, 3, 126u << 13, 1, ""},
        {0, 28, -18, 0, 1, ""}, // not connected: not heard
        {2, 0, -18, 0, 0, "oscillator 1 is routed but its frequency is 0 Hz"},
        {2, 350, 3.5, 0, 0, "oscillator 1 level 3.5 dBm is outside -30 to 3 dBm"},
    };
    for (const silent_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.routing) + " " + std::to_string(c.freq) + " Hz " + std::to_string(c.dbm));
        vantrel_tone_config tone;
        tone.working_copy.routing_1 = c.routing;
        tone.working_copy.freq_1 = c.freq;
        tone.working_copy.amp_1 = c.dbm;
        tone.calc_ram_values();
        if (c.valid) {
            EXPECT_EQ(tone.working_copy.tone_regs.OSC1AMP, c.amp_word);
        }
        EXPECT_EQ(tone.valid, c.valid);
        EXPECT_EQ(tone.invalid_reason(), c.reason);
    }
}

// Every fault of both oscillators is named, each once: a level out of range
// is not hidden behind a frequency of 0 Hz or a fault of the other oscillator.
TEST_F(tone_test, invalid_reasons_name_every_fault_of_both_oscillators)
{
    struct reasons_case {
        double freq_1, dbm_1, freq_2, dbm_2;
        std::vector<std::string> reasons;
    };
    const reasons_case cases[] = {
        {350, -18, 0, 50,
         {"oscillator 2 is routed but its frequency is 0 Hz", "oscillator 2 level 50 dBm is outside -30 to 3 dBm"}},
        {0, -31, 440, 4,
         {"oscillator 1 is routed but its frequency is 0 Hz", "oscillator 1 level -31 dBm is outside -30 to 3 dBm",
          "oscillator 2 level 4 dBm is outside -30 to 3 dBm"}},
        {20, -18, 440, -18, {"oscillator 1 at 20 Hz gives amplitude word 0, a silent tone"}},
        {350, -18, 440, -18, {}},
    };
    for (const reasons_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.freq_1) + " " + std::to_string(c.freq_2));
        vantrel_tone_config tone;
        tone.working_copy.freq_1 = c.freq_1;
        tone.working_copy.amp_1 = c.dbm_1;
        tone.working_copy.freq_2 = c.freq_2;
        tone.working_copy.amp_2 = c.dbm_2;
        tone.calc_ram_values();
        EXPECT_EQ(tone.valid, c.reasons.empty() ? 1 : 0);
        EXPECT_EQ(tone.invalid_reasons(), c.reasons);
        EXPECT_EQ(tone.invalid_reason(), c.reasons.empty() ? std::string() : c.reasons.front());
    }
}

TEST_F(tone_test, negative_frequency_coefficient_is_zero_extended)
{
    vantrel_tone_config tone;
    tone.working_copy.freq_2 = 2500;
    tone.calc_ram_values();
    EXPECT_EQ(tone.working_copy.tone_regs_out.OSC2FREQ, 0x1CF00000u);
    EXPECT_EQ(tone.working_copy.tone_regs_out.OSC2AMP, 0x0086A000u);
    EXPECT_EQ(tone.valid, 1);
}

TEST_F(tone_test, oscillator_words_that_cannot_be_formed_clear_valid)
{
    // Near 4000 Hz the rounded cosine is -1 and the amplitude word would
    // divide by zero; the words become 0, also on a disconnected oscillator.
    for (int32_t routing : {0, 2}) {
        vantrel_tone_config tone;
        tone.working_copy.freq_1 = 3990;
        tone.working_copy.routing_1 = routing;
        tone.calc_ram_values();
        EXPECT_EQ(tone.valid, 0);
        EXPECT_EQ(tone.working_copy.tone_regs_out.OSC1FREQ, 0u);
        EXPECT_EQ(tone.working_copy.tone_regs_out.OSC1AMP, 0u);
        EXPECT_EQ(tone.working_copy.tone_regs_out.OSC2FREQ, 0x07870000u);
    }
}

struct time_case {
    int32_t ms;
    uint8_t lo, hi, valid;
};

TEST_F(tone_test, cadence_must_fit_the_16_bit_tick_count)
{
    const time_case cases[] = {
        {2000, 0x80, 0x3E, 1}, {8191, 0xF8, 0xFF, 1}, {0, 0x00, 0x00, 1},
        {8192, 0x00, 0x00, 0}, {8193, 0x08, 0x00, 0}, {-1, 0xF8, 0xFF, 0},
    };
    for (const time_case& c : cases) {
        SCOPED_TRACE(c.ms);
        vantrel_tone_config tone;
        tone.working_copy.ti_2 = c.ms;
        tone.working_copy.routing_2 = 0; // not heard, still a word of the C text
        tone.calc_ram_values();
        EXPECT_EQ(tone.working_copy.tone_regs_out.O2TILO, c.lo);
        EXPECT_EQ(tone.working_copy.tone_regs_out.O2TIHI, c.hi);
        EXPECT_EQ(tone.valid, c.valid);
    }
}

// What an editor reads is brought into the ranges a file keeps; a finite
// level stays for the calculation to judge.
TEST_F(tone_test, inputs_an_editor_reads_are_brought_into_the_ranges_a_file_keeps)
{
    struct bound_case {
        const char* what;
        double freq, dbm;
        int32_t ms;
        double freq_after, dbm_after;
        int32_t ms_after;
        bool kept;
    };
    const bound_case cases[] = {
        {"in range", 3000, 3, 8191, 3000, 3, 8191, true},
        {"lowest", 0, -30, 0, 0, -30, 0, true},
        {"frequency above", 99999, -18, 2000, 3000, -18, 2000, false},
        {"frequency below", -1, -18, 2000, 0, -18, 2000, false},
        {"frequency NaN", NAN, -18, 2000, 0, -18, 2000, false},
        {"time above", 350, -18, 8192, 350, -18, 8191, false},
        {"time below", 350, -18, -1, 350, -18, 0, false},
        {"finite level beyond", 350, 99, 2000, 350, 99, 2000, true},
        {"level +inf", 350, INFINITY, 2000, 350, 3, 2000, false},
        {"level -inf", 350, -INFINITY, 2000, 350, -30, 2000, false},
        {"level NaN", 350, NAN, 2000, 350, -30, 2000, false},
    };
    for (const bound_case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int osc : {1, 2}) {
            vantrel_tone_config tone;
            tone_settings& s = tone.working_copy;
            (osc == 1 ? s.freq_1 : s.freq_2) = c.freq;
            (osc == 1 ? s.amp_1 : s.amp_2) = c.dbm;
            (osc == 1 ? s.ta_1 : s.ti_2) = c.ms;
            EXPECT_EQ(tone.bound_inputs(), c.kept);
            EXPECT_EQ(osc == 1 ? s.freq_1 : s.freq_2, c.freq_after);
            EXPECT_EQ(osc == 1 ? s.amp_1 : s.amp_2, c.dbm_after);
            EXPECT_EQ(osc == 1 ? s.ta_1 : s.ti_2, c.ms_after);
            // The other oscillator's defaults stay.
            EXPECT_EQ(osc == 1 ? s.freq_2 : s.freq_1, osc == 1 ? 440.0 : 350.0);
            EXPECT_EQ(osc == 1 ? s.ti_1 : s.ta_2, osc == 1 ? 4000 : 2000);
        }
    }
}

TEST_F(tone_test, save_and_load_round_trip)
{
    vantrel_tone_config tone;
    tone_settings& s = tone.working_copy;
    s.amp_1 = -12.5;
    s.freq_1 = 1004.25;
    s.ta_1 = 100;
    s.ti_2 = 8191;
    s.routing_1 = 3;
    s.routing_2 = 1;
    s.zero_2 = 0;
    tone.saved_copy = tone.working_copy; // committed, as the editor's OK does
    TiXmlElement element("T");
    tone.save_xml(&element, "untitled");
    const char* keys[] = {"amp_1", "amp_2", "freq_1", "freq_2", "ta_1", "ta_2",
                          "ti_1", "ti_2", "routing_1", "routing_2", "zero_1", "zero_2"};
    const char* values[] = {"-12.5", "-18", "1004.25", "440", "100", "2000",
                            "4000", "8191", "3", "1", "1", "0"};
    const TiXmlAttribute* attr = element.FirstAttribute();
    for (int i = 0; i < 12; ++i) {
        ASSERT_NE(attr, nullptr);
        EXPECT_STREQ(attr->Name(), keys[i]);
        EXPECT_STREQ(attr->Value(), values[i]);
        attr = attr->Next();
    }
    EXPECT_EQ(attr, nullptr);

    std::string expected;
    tone.gen_c_body(expected);
    vantrel_tone_config loaded;
    loaded.load_xml(&element, 7);
    EXPECT_EQ(loaded.valid, 1);
    std::string text;
    loaded.gen_c_body(text);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(loaded.saved_copy.ti_2, 8191);
    EXPECT_EQ(loaded.saved_copy.routing_2, 1);
    TiXmlElement again("T");
    loaded.save_xml(&again, "untitled");
    std::string a, b;
    a << element;
    b << again;
    EXPECT_EQ(a, b);
}

TEST_F(tone_test, version_1_files_use_the_old_keys)
{
    TiXmlElement e("T");
    e.SetAttribute("amp1", "-10");
    e.SetAttribute("amp2", "-20");
    e.SetAttribute("freq1", "480");
    e.SetAttribute("freq2", "620");
    e.SetAttribute("time_on1", "500.9");
    e.SetAttribute("time_on2", "250");
    e.SetAttribute("time_off1", "500");
    e.SetAttribute("time_off2", "250.2");
    e.SetAttribute("tx1", "y");
    e.SetAttribute("rx1", "y");
    e.SetAttribute("tx2", "Y");
    e.SetAttribute("rx2", "y");
    e.SetAttribute("z1", "y");
    e.SetAttribute("z2", "n");
    e.SetAttribute("freq_1", "999"); // new keys are not read from old files
    vantrel_tone_config tone;
    tone.load_xml(&e, 1);
    const tone_settings& s = tone.saved_copy;
    EXPECT_EQ(s.amp_1, -10.0);
    EXPECT_EQ(s.amp_2, -20.0);
    EXPECT_EQ(s.freq_1, 480.0);
    EXPECT_EQ(s.freq_2, 620.0);
    EXPECT_EQ(s.ta_1, 500);
    EXPECT_EQ(s.ta_2, 250);
    EXPECT_EQ(s.ti_1, 500);
    EXPECT_EQ(s.ti_2, 250);
    EXPECT_EQ(s.routing_1, 3);
    EXPECT_EQ(s.routing_2, 2); // "Y" is not set
    EXPECT_EQ(s.zero_1, 1);
    EXPECT_EQ(s.zero_2, 0);
    EXPECT_EQ(tone.valid, 1);
    EXPECT_EQ(tone.working_copy.tone_regs_out.OMODE, 0x27); // 3 | 1<<2 | 2<<4
}

TEST_F(tone_test, bad_routing_or_turn_off_mode_loads_as_zero_without_calculation)
{
    struct bad_mode {
        const char* key;
        const char* value;
        int32_t tone_settings::*field;
    };
    const bad_mode cases[] = {{"routing_1", "4", &tone_settings::routing_1},
                              {"routing_2", "-1", &tone_settings::routing_2},
                              {"zero_1", "2", &tone_settings::zero_1},
                              {"zero_2", "4294967297", &tone_settings::zero_2}};
    for (const bad_mode& c : cases) {
        SCOPED_TRACE(c.key);
        vantrel_tone_config tone;
        TiXmlElement e("T");
        tone.save_xml(&e, "untitled");
        e.SetAttribute(c.key, c.value);
        tone.load_xml(&e, 2);
        EXPECT_EQ(tone.valid, 0);
        EXPECT_EQ(tone.saved_copy.*c.field, 0);
        EXPECT_EQ(tone.working_copy.*c.field, 0);
        EXPECT_EQ(tone.working_copy.tone_regs.OSC1FREQ, 0u); // not calculated
    }
}

TEST_F(tone_test, empty_element_gives_a_silent_valid_tone)
{
    TiXmlElement e("T");
    vantrel_tone_config tone;
    tone.load_xml(&e, 7);
    const tone_settings& s = tone.saved_copy;
    EXPECT_EQ(s.amp_1, 0.0);
    EXPECT_EQ(s.freq_2, 0.0);
    EXPECT_EQ(s.ta_1, 0);
    EXPECT_EQ(s.routing_1, 0);
    EXPECT_EQ(s.zero_2, 0);
    EXPECT_EQ(tone.valid, 1);
    EXPECT_EQ(tone.working_copy.tone_regs_out.OSC1FREQ, 0x08000000u); // cos 0 = 1
}

struct bad_input_case {
    unsigned version;
    const char* key;
    const char* value;
};

TEST_F(tone_test, out_of_range_inputs_from_a_file_get_their_defaults)
{
    const bad_input_case cases[] = {
        {2, "freq_1", "3000.5"}, {2, "freq_1", "-1"},        {2, "freq_1", "nan"},
        {1, "freq1", "3999"},    {2, "ta_1", "8192"},        {2, "ta_1", "-5"},
        {2, "ti_1", "99999999999"}, {1, "time_on1", "8192"}, {1, "time_off1", "inf"},
        {2, "amp_1", "nan"},     {1, "amp1", "-inf"},
    };
    for (const bad_input_case& c : cases) {
        SCOPED_TRACE(c.key + std::string("=") + c.value);
        TiXmlElement e("T");
        // A valid element of the right version with one bad value.
        if (c.version >= 2) {
            vantrel_tone_config().save_xml(&e, "untitled");
        } else {
            e.SetAttribute("amp1", "-18");
            e.SetAttribute("freq1", "350");
            e.SetAttribute("time_on1", "2000");
            e.SetAttribute("time_off1", "4000");
            e.SetAttribute("rx1", "y");
        }
        e.SetAttribute(c.key, c.value);
        vantrel_tone_config tone;
        tone.working_copy.freq_1 = 1.0;
        tone.working_copy.ta_1 = 1;
        tone.working_copy.ti_1 = 1;
        tone.working_copy.amp_1 = 1.0;
        tone.load_xml(&e, c.version);
        EXPECT_EQ(tone.valid, 0);
        EXPECT_EQ(tone.saved_copy.freq_1, 350.0);
        EXPECT_EQ(tone.saved_copy.ta_1, 2000);
        EXPECT_EQ(tone.saved_copy.ti_1, 4000);
        EXPECT_EQ(tone.saved_copy.amp_1, -18.0);
    }
    TiXmlElement e("T");
    vantrel_tone_config().save_xml(&e, "untitled");
    e.SetAttribute("freq_1", "3000");
    vantrel_tone_config tone;
    tone.load_xml(&e, 2);
    EXPECT_EQ(tone.valid, 1);
}

TEST(tone_levels, dbm_to_vrms_across_600_ohms)
{
    EXPECT_NEAR(dbm_to_vrms(0.0), 0.7745967, 1e-7);
    EXPECT_NEAR(dbm_to_vrms(-20.0), 0.07745967, 1e-8);
}

} // namespace
