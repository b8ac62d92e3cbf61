// FSK words from tests/data/ref/signal_words.py (python3), at 24 kHz:
//   space 2200 Hz: cos*2048 = 1718, FSKFREQ0 0x35B0, FSKAMP0 0x01E0 (0.22 V)
//   mark  1200 Hz: cos*2048 = 1948, FSKFREQ1 0x3CE0, FSKAMP1 0x0100
//   v = 0.133601230, w = 0.467810064: FSK01 0x1119, FSK10 0x3BE1
// each shifted left by 13 into its RAM word.
#include "model/fsk.h"

#include "settings_fixture.h"

#include <tinyxml.h>

#include <climits>
#include <cstdint>

namespace {

using fsk_test = device_settings_test;

// Each RAM word is a 16-bit value shifted left by 13. For the 2200 Hz space tone, the rounded
// cosine 1718 times 8 is 13744, or 0x35B0, which shifted gives 0x06B60000. The comparison is
// exact, so the tabs, the CRLF endings and the absence of a line end after the closing brace all
// count.
const char default_fsk_body[] =
    "{\r\n"
    "0x02232000L,\t /* FSK01 */\r\n"
    "0x077C2000L,\t /* FSK10 */\r\n"
    "0x003C0000L,\t /* FSKAMP0 (0.220 vrms )*/\r\n"
    "0x00200000L,\t /* FSKAMP1 (0.220 vrms) */\r\n"
    "0x06B60000L,\t /* FSKFREQ0 (2200.0 Hz space) */\r\n"
    "0x079C0000L,\t /* FSKFREQ1 (1200.0 Hz mark) */\r\n"
    "0x00,\t\t\t /* FSK8 */\r\n"
    "0x00,\t\t\t /* FSKDEPTH (1 deep fifo) */\r\n"
    "}";

TEST_F(fsk_test, default_preset_text_for_each_device)
{
    const char* decls[] = {"Lv6430_FSK_Cfg Lv6430_FSK_Presets[] =", "Lv6451x_FSK_Cfg Lv6451x_FSK_Presets[] =",
                           "Lv6462x_FSK_Cfg Lv6462x_FSK_Presets[] ="};
    for (int device = 0; device < 3; ++device) {
        SCOPED_TRACE(device);
        use_device(device);
        vantrel_fsk_config fsk;
        EXPECT_EQ(fsk.name, "Unknown");
        std::string text = "old";
        fsk.gen_decl(text);
        EXPECT_EQ(text, decls[device]);
        // The string still holds the declaration here, so an exact match shows that the body
        // replaces it. No calculation is asked for beforehand: the words of a new preset are 0, so
        // gen_c_body has to work them out itself.
        fsk.gen_c_body(text);
        EXPECT_EQ(text, default_fsk_body);
        EXPECT_EQ(fsk.valid, 1);
    }
}

TEST_F(fsk_test, script_text)
{
    vantrel_fsk_config fsk;
    std::string text = "old";
    fsk.gen_script_text(text);
    // The RAM lines give the same words as the C body and in the same order, so the addresses do
    // not ascend. Values are hex without 0x or leading zeros.
    EXPECT_EQ(text,
              "\n# inputs: mark freq=1200.000, space freq2200.000, amp=0.220\n"
              "#baud=1200.000, startStopDis=0, interrupt depth = 0 "
              "RAM 838 = 2232000\nRAM 839 = 77C2000\nRAM 836 = 3C0000\nRAM 837 = 200000\n"
              "RAM 834 = 6B60000\nRAM 835 = 79C0000\nREGISTER 48 = A\nREGISTER 59 = 0\n");
}

TEST_F(fsk_test, results_are_zero_before_the_first_calculation)
{
    vantrel_fsk_config fsk;
    // The OR is 0 only if all three words are 0, so one check covers both copies.
    EXPECT_EQ(fsk.working_copy.FSKFREQ0 | fsk.working_copy.FSK01 | fsk.saved_copy.FSKAMP1, 0u);
    EXPECT_EQ(fsk.working_copy.omode, 0);
}

TEST_F(fsk_test, start_stop_bits_and_depth_in_the_texts)
{
    vantrel_fsk_config fsk;
    fsk.startStopBits = 1;
    fsk.depth = 3;
    std::string text;
    fsk.gen_c_body(text);
    EXPECT_NE(text.find("0x80,\t\t\t /* FSK8 */\r\n"), std::string::npos);
    // The byte holds the depth less one, while the comment beside it gives the real depth: 3 is
    // printed as 4 deep.
    EXPECT_NE(text.find("0x03,\t\t\t /* FSKDEPTH (4 deep fifo) */\r\n"), std::string::npos);
    fsk.gen_script_text(text);
    EXPECT_NE(text.find("startStopDis=1, interrupt depth = 3 "), std::string::npos);
    // Register 48 carries the start/stop flag as bit 0x80 on top of 0x0A, hence A in the default
    // text and 8A here.
    EXPECT_NE(text.find("REGISTER 48 = 8A\nREGISTER 59 = 3\n"), std::string::npos);
}


// One row: the inputs, what they must be after the calculation, and valid, which is 1 only in rows
// where no input had to change.
struct input_case {
    double mark, space, amp;
    int depth;
    double mark_after, space_after, amp_after;
    int depth_after;
    uint8_t valid;
};

TEST_F(fsk_test, inputs_are_brought_into_range)
{
    // An amplitude of 0 is accepted as it is, but a negative one becomes 0.001, not 0.
    const input_case cases[] = {
        {3000, 2200, 0.22, 0, 3000, 2200, 0.22, 0, 1},
        {3000.5, 2200, 0.22, 0, 3000, 2200, 0.22, 0, 0}, // above 3000: 3000
        {1200, 1e9, 0.22, 0, 1200, 3000, 0.22, 0, 0},
        {1200, 2200, -0.1, 0, 1200, 2200, 0.001, 0, 0},
        {1200, 2200, 1.6, 0, 1200, 2200, 1.5, 0, 0},
        {1200, 2200, 1.5, 0, 1200, 2200, 1.5, 0, 1},
        {1200, 2200, 0.0, 0, 1200, 2200, 0.0, 0, 1},
        {1200, 2200, 0.22, 9, 1200, 2200, 0.22, 7, 0},
        {1200, 2200, 0.22, 7, 1200, 2200, 0.22, 7, 1},
    };
    for (const input_case& c : cases) {
        SCOPED_TRACE(c.mark * 1e6 + c.space + c.amp + c.depth);
        vantrel_fsk_config fsk;
        fsk.mark_freq = c.mark;
        fsk.space_freq = c.space;
        fsk.amp = c.amp;
        fsk.depth = static_cast<uint8_t>(c.depth);
        // The return value is 1 even for rows whose input was clamped; only valid tells that a
        // value was changed.
        EXPECT_EQ(fsk.calc_ram_values(), 1);
        EXPECT_EQ(fsk.mark_freq, c.mark_after);
        EXPECT_EQ(fsk.space_freq, c.space_after);
        EXPECT_EQ(fsk.amp, c.amp_after);
        EXPECT_EQ(fsk.depth, c.depth_after);
        EXPECT_EQ(fsk.valid, c.valid);
    }
}

// A user gives the FIFO depth itself, 1 to 8; the preset holds it less one.
TEST_F(fsk_test, a_fifo_depth_a_user_gives_is_brought_to_1_to_8)
{
    // The extremes matter because the stored depth is one less: taking 1 from INT32_MIN before the
    // range check would overflow.
    const struct {
        int32_t fifo;
        uint8_t depth;
        bool kept;
    } cases[] = {{1, 0, true},  {8, 7, true},  {3, 2, true},          {0, 0, false},
                 {9, 7, false}, {-5, 0, false}, {INT32_MAX, 7, false}, {INT32_MIN, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fifo);
        vantrel_fsk_config fsk;
        // No row expects 4, so a call that left the depth untouched would fail.
        fsk.depth = 4;
        EXPECT_EQ(fsk.set_fifo_depth(c.fifo), c.kept);
        EXPECT_EQ(fsk.depth, c.depth);
    }
}

TEST_F(fsk_test, frequencies_below_1_hz_become_1_and_fail_the_calculation)
{
    // 1 Hz has no transition gain (its rounded cosine is 1), so the words
    // stay 0 and the preset stays invalid.
    vantrel_fsk_config fsk;
    fsk.mark_freq = 0.5;
    fsk.calc_ram_values();
    EXPECT_EQ(fsk.mark_freq, 1.0);
    EXPECT_EQ(fsk.valid, 0);
    EXPECT_EQ(fsk.working_copy.FSK01, 0u);
    // The 2200 Hz space tone is usable by itself, yet its word is 0 too: one bad frequency
    // withholds the words of both.
    EXPECT_EQ(fsk.working_copy.FSKFREQ0, 0u);
}

TEST_F(fsk_test, low_frequencies_and_wide_transition_words_clear_valid)
{
    // 84 Hz and below divide by a zero sine term; 85 Hz against 1200 Hz
    // needs an 18-bit transition word (82928). The preset says which.
    const struct {
        double mark, space;
        // A transition reason names the space frequency first and the mark second, whichever is
        // higher.
        const char* reason;
    } cases[] = {
        {84, 2200, "no FSK words: the mark frequency of 84 Hz is too low, every word 0x0"},
        {1200, 84, "no FSK words: the space frequency of 84 Hz is too low, every word 0x0"},
        {85, 1200, "no FSK words: the transition words between 1200 Hz and 85 Hz do not fit 16 bits, every word 0x0"},
        {3000, 85, "no FSK words: the transition words between 85 Hz and 3000 Hz do not fit 16 bits, every word 0x0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        vantrel_fsk_config fsk;
        fsk.mark_freq = c.mark;
        fsk.space_freq = c.space;
        fsk.calc_ram_values();
        EXPECT_EQ(fsk.valid, 0);
        EXPECT_EQ(fsk.working_copy.FSK01, 0u);
        EXPECT_EQ(fsk.working_copy.FSK10, 0u);
        EXPECT_EQ(fsk.mark_freq, c.mark); // in range, so kept
        EXPECT_EQ(fsk.invalid_reason(), c.reason);
    }
    // 85 Hz space against a 600 Hz mark fits: FSK01 0xA078, FSK10 0x0661.
    vantrel_fsk_config fsk;
    fsk.mark_freq = 600;
    fsk.space_freq = 85;
    fsk.calc_ram_values();
    EXPECT_EQ(fsk.valid, 1);
    EXPECT_EQ(fsk.invalid_reason(), "");
    // 0xA078 has its top bit set and is still accepted, so the 16 bits count as unsigned. The two
    // words move against each other: 41080 times 1633 is close to 2 to the 26th, as is the product
    // of the default pair, so tones far apart push one word past the limit.
    EXPECT_EQ(fsk.working_copy.FSK01, 0xA078u << 13);
    EXPECT_EQ(fsk.working_copy.FSK10, 0x0661u << 13);
}

TEST_F(fsk_test, save_and_load_round_trip)
{
    vantrel_fsk_config fsk;
    // All six settings differ from the defaults, so one lost in saving or loading would show in
    // the generated texts.
    fsk.mark_freq = 1300;
    fsk.space_freq = 2100.5;
    fsk.amp = 0.35;
    fsk.baud = 300;
    fsk.depth = 5;
    fsk.startStopBits = 1;
    TiXmlElement e("F");
    fsk.save_xml(&e, "untitled");
    const char* keys[] = {"amp", "mark_freq", "space_freq", "baud", "depth", "startStopBits"};
    const char* values[] = {"0.35", "1300", "2100.5", "300", "5", "y"};
    const TiXmlAttribute* attr = e.FirstAttribute();
    for (int i = 0; i < 6; ++i) {
        // Stops the test before a missing attribute is dereferenced; the check after the loop
        // rules out a seventh.
        ASSERT_NE(attr, nullptr);
        EXPECT_STREQ(attr->Name(), keys[i]);
        EXPECT_STREQ(attr->Value(), values[i]);
        attr = attr->Next();
    }
    EXPECT_EQ(attr, nullptr);

    std::string expected, expected_script;
    fsk.gen_c_body(expected);
    fsk.gen_script_text(expected_script);
    // Both versions must read the same element alike. The texts are compared because together they
    // show every saved setting, baud included, which appears only in the script.
    for (unsigned version : {1u, 7u}) {
        vantrel_fsk_config loaded;
        loaded.load_xml(&e, version);
        EXPECT_EQ(loaded.valid, 1);
        std::string text, script;
        loaded.gen_c_body(text);
        loaded.gen_script_text(script);
        EXPECT_EQ(text, expected);
        EXPECT_EQ(script, expected_script);
        EXPECT_EQ(loaded.saved_copy.FSK01, 0u); // the load leaves the saved results alone
    }
}

TEST_F(fsk_test, a_clamped_frequency_is_saved_and_reloaded)
{
    TiXmlElement e("F");
    // Saving a default preset fills in every attribute, so the one overwritten next is the only
    // cause of an invalid result.
    vantrel_fsk_config().save_xml(&e, "untitled");
    e.SetAttribute("mark_freq", "5000");
    vantrel_fsk_config fsk;
    fsk.load_xml(&e, 7);
    EXPECT_EQ(fsk.valid, 0);
    EXPECT_EQ(fsk.mark_freq, 3000.0);
    TiXmlElement again("F");
    fsk.save_xml(&again, "untitled");
    EXPECT_STREQ(again.Attribute("mark_freq"), "3000");
    vantrel_fsk_config reloaded;
    reloaded.load_xml(&again, 7);
    // The clamped 3000 was what got saved, so the second load finds nothing to correct and valid
    // is 1 again.
    EXPECT_EQ(reloaded.valid, 1);
}

// Any depth outside 0 to 7 loads as 7, even -1, whereas set_fifo_depth turns a negative depth into
// 0. The attribute holds the depth less one, so 8 is already out of range.
TEST_F(fsk_test, loaded_depth_is_judged_on_its_whole_value)
{
    // 256 would pass as 0 if it were narrowed first.
    const char* depths[] = {"9", "-1", "256", "8"};
    for (const char* depth : depths) {
        SCOPED_TRACE(depth);
        TiXmlElement e("F");
        vantrel_fsk_config().save_xml(&e, "untitled");
        e.SetAttribute("depth", depth);
        vantrel_fsk_config fsk;
        fsk.load_xml(&e, 7);
        EXPECT_EQ(fsk.depth, 7);
        EXPECT_EQ(fsk.valid, 0);
    }
}

// A depth of 7 that was given as 7 leaves valid at 1, so the 0 for out-of-range depths comes from
// the correction, not from the resulting value.
TEST_F(fsk_test, loaded_depth_in_range_is_kept)
{
    TiXmlElement e("F");
    vantrel_fsk_config().save_xml(&e, "untitled");
    e.SetAttribute("depth", "7");
    vantrel_fsk_config fsk;
    fsk.load_xml(&e, 7);
    EXPECT_EQ(fsk.depth, 7);
    EXPECT_EQ(fsk.valid, 1);
}

TEST_F(fsk_test, missing_attributes)
{
    // Missing frequencies read 0 and become 1 Hz (invalid); a missing
    // amplitude stays 0.
    TiXmlElement e("F");
    vantrel_fsk_config fsk;
    fsk.load_xml(&e, 7);
    EXPECT_EQ(fsk.mark_freq, 1.0);
    EXPECT_EQ(fsk.space_freq, 1.0);
    EXPECT_EQ(fsk.amp, 0.0);
    EXPECT_EQ(fsk.startStopBits, 0);
    EXPECT_EQ(fsk.valid, 0);
}

} // namespace
