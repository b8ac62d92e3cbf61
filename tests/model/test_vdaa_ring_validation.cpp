/*
 * Puts ring validation presets through derivation, loading, saving and C output and compares the
 * results with hand-worked tables. Tests of derive_ring_validation() set inputs in working_copy
 * and read the derived fields there, while tests of load_xml() look at saved_copy or at what
 * save_xml() and gen_c_body() give afterwards. The checks expect valid to be 1 when the inputs
 * stood as given and 0 when one was replaced. Loops build a fresh preset per row, so no row sees
 * the values or verdict of the one before.
 */
#include "model/vdaa_ring_validation.h"
#include "xml_element_util.h"

#include <gtest/gtest.h>
#include <limits>

#include <string>

namespace {

// The entries of one generated preset in printed order. Tests fill it by position, so the field
// order must stay in step with their braced lists.
struct names {
    const char *rdly, *rt;
    int rmx;
    const char *rto, *rcc, *rngv;
    int ras;
    const char *rfwe, *rdi, *rgdt;
};

// The result is compared byte for byte: lines end in CR LF, the blanks after the comma of rdi and
// after rgdt count, and nothing follows the closing brace.
std::string body(const names& n)
{
    return std::string("    {\r\n") + "    " + n.rdly + ",\r\n" + "    " + n.rt + ",\r\n" + "    " +
           std::to_string(n.rmx) + ",    /* RMX */\r\n" + "    " + n.rto + ",\r\n" + "    " +
           n.rcc + ",\r\n" + "    " + n.rngv + ",\r\n" + "    " + std::to_string(n.ras) +
           ",    /* RAS */\r\n" + "    " + n.rfwe + ",\r\n" + "    " + n.rdi + ", \r\n" + "    " +
           n.rgdt + " \r\n" + "    }";
}

// RMX of the defaults: RAS 17 (16 Hz) less 5 (65 Hz) = 12.
TEST(vdaa_ring_validation, a_new_preset_prints_what_it_prints_after_save_and_reload)
{
    vdaa_ringval_config r;
    EXPECT_EQ(r.valid, 1);
    // The leftover "x" shows that gen_decl() replaces the string instead of appending to it.
    std::string text = "x";
    r.gen_decl(text);
    EXPECT_EQ(text, "vdaa_Ring_Detect_Cfg Vdaa_Ring_Detect_Presets[] =");
    // The defaults worked out: rdly 2 is 2 * 256 = 512 ms; tOff 4000 / 128 = 31 is held at 15,
    // which is 15 * 128 = 1920 ms; tOn 2000 is above 1024 and gives the last RCC step.
    const std::string expected = body({"RDLY_512MS", "RT__13_5VRMS_16_5VRMS", 12, "RTO_1920MS", "RCC_1024MS",
                                       "RNGV_DISABLED", 17, "RFWE_HALF_WAVE", "RDI_BEG_BURST", "RGDT_ACTIVE_LOW"});
    r.gen_c_body(text);
    EXPECT_EQ(text, expected);
    TiXmlElement e("e");
    r.save_xml(&e);
    // The list holds inputs only. RAS, RMX, RTO, RCC and the threshold bits are not in it, so a
    // load has to derive them again.
    EXPECT_EQ(attribute_list(e),
              "fMin=16;fMax=65;tOn=2000;tOff=4000;rdly=2;rpol=0;rngv=0;rdi=0;rt1_2=0;rfwe=0;");
    vdaa_ringval_config reloaded;
    reloaded.load_xml(&e);
    EXPECT_EQ(reloaded.valid, 1);
    reloaded.gen_c_body(text);
    EXPECT_EQ(text, expected);
}

// RAS = ceil(1 / (f * 0.004) + 0.5): 13 Hz 19.73 -> 20, 16 Hz 16.125 -> 17,
// 20 Hz 13 -> 13, 65 Hz 4.35 -> 5, 68 Hz 4.18 -> 5.
TEST(vdaa_ring_validation, frequency_derivation)
{
    struct f_case {
        uint8_t fmin, fmax;
        uint8_t ras, rmx;
    };
    // RMX is the RAS of fMin less that of fMax: 13..68 gives 20 - 5 = 15, and equal ends give 0.
    const f_case cases[] = {{16, 65, 17, 12}, {13, 68, 20, 15}, {13, 13, 20, 0},
                            {20, 65, 13, 8},  {68, 68, 5, 0}};
    for (const f_case& fc : cases) {
        vdaa_ringval_config r;
        r.working_copy.fMin = fc.fmin;
        r.working_copy.fMax = fc.fmax;
        r.derive_ring_validation();
        EXPECT_EQ(r.valid, 1);
        // A stream prints uint8_t as a character, so the cast makes a failure show the number.
        EXPECT_EQ(r.working_copy.ras, fc.ras) << int(fc.fmin);
        EXPECT_EQ(r.working_copy.rmx, fc.rmx) << int(fc.fmax);
    }
}

// An unusable range is mended, keeping a minimum within 13..68 Hz; nothing
// divides by zero. RAS and RMX by the rule above.
TEST(vdaa_ring_validation, unusable_frequency_ranges_keep_a_usable_minimum)
{
    struct range_case {
        uint8_t fmin, fmax;         // given
        uint8_t kept_min, kept_max; // after the derivation
        uint8_t ras, rmx;
    };
    // A minimum outside 13..68 becomes 13. A maximum that is out of range or below the minimum
    // becomes 65, or the minimum where that is higher: 68..13 ends as 68..68. For 40..30 the
    // result is 40..65, with RAS 7 (6.75 rounded up) and RMX 7 - 5 = 2.
    const range_case cases[] = {
        {0, 65, 13, 65, 20, 15},  {16, 0, 16, 65, 17, 12}, {0, 0, 13, 65, 20, 15},
        {65, 16, 65, 65, 5, 0},   {69, 70, 13, 65, 20, 15}, {12, 65, 13, 65, 20, 15},
        {40, 30, 40, 65, 7, 2},   {68, 13, 68, 68, 5, 0},
    };
    for (const range_case& c : cases) {
        vdaa_ringval_config r;
        r.working_copy.fMin = c.fmin;
        r.working_copy.fMax = c.fmax;
        r.derive_ring_validation();
        const std::string given = std::to_string(c.fmin) + ".." + std::to_string(c.fmax);
        EXPECT_EQ(r.valid, 0) << given;
        EXPECT_EQ(r.working_copy.fMin, c.kept_min) << given;
        EXPECT_EQ(r.working_copy.fMax, c.kept_max) << given;
        EXPECT_EQ(r.working_copy.ras, c.ras) << given;
        EXPECT_EQ(r.working_copy.rmx, c.rmx) << given;
    }
}

TEST(vdaa_ring_validation, cadence_table)
{
    struct t_case {
        uint16_t t;
        uint8_t expected;
    };
    // RTO counts whole steps of 128 ms and is held within 1..15: 1919 / 128 = 14.99 gives 14, 8000
    // stays at 15, and a time of 0 gives 1.
    const t_case off[] = {{0, 1},     {128, 1},    {129, 1},    {255, 1},   {256, 2},
                          {1919, 14}, {1920, 15},  {8000, 15},  {1000, 7}};
    for (const t_case& tc : off) {
        vdaa_ringval_config r;
        r.working_copy.tOff = tc.t;
        r.derive_ring_validation();
        EXPECT_EQ(r.working_copy.rto, tc.expected) << tc.t;
    }
    // RCC goes up just after 150, 200, 256, 384, 512, 640 and 1024 ms. A limit itself belongs to
    // the lower step, which the neighbouring rows pin down.
    const t_case on[] = {{0, 0},   {150, 0},  {151, 1},  {200, 1},  {201, 2},  {256, 2},
                         {257, 3}, {384, 3},  {385, 4},  {512, 4},  {513, 5},  {640, 5},
                         {641, 6}, {1024, 6}, {1025, 7}, {8000, 7}};
    for (const t_case& tc : on) {
        vdaa_ringval_config r;
        r.working_copy.tOn = tc.t;
        r.derive_ring_validation();
        EXPECT_EQ(r.working_copy.rcc, tc.expected) << tc.t;
    }
}

TEST(vdaa_ring_validation, threshold_bits)
{
    // Rows are rt1_2, columns rt_hi and rt_lo. The bits are not the binary form of the value: 2
    // gives 1, 1, and the pair 1, 0 does not occur.
    const uint8_t expected[3][2] = {{0, 0}, {0, 1}, {1, 1}};
    for (uint8_t rt = 0; rt < 3; ++rt) {
        vdaa_ringval_config r;
        r.working_copy.rt1_2 = rt;
        r.derive_ring_validation();
        EXPECT_EQ(r.working_copy.rt_hi, expected[rt][0]);
        EXPECT_EQ(r.working_copy.rt_lo, expected[rt][1]);
    }
}

TEST(vdaa_ring_validation, non_default_preset_from_a_file)
{
    vdaa_ringval_config r;
    TiXmlElement e = element_with({{"fMin", "13"}, {"fMax", "68"}, {"tOn", "300"},
                                   {"tOff", "1000"}, {"rdly", "7"}, {"rpol", "1"},
                                   {"rngv", "1"}, {"rdi", "1"}, {"rt1_2", "2"}, {"rfwe", "1"}});
    r.load_xml(&e);
    EXPECT_EQ(r.valid, 1);
    EXPECT_EQ(r.saved_copy.rt_hi, 1);
    EXPECT_EQ(r.saved_copy.rt_lo, 1);
    std::string text;
    r.gen_c_body(text);
    // tOn 300 lies in 257..384 and gives RCC 3, printed as RCC_256MS; tOff 1000 / 128 = 7.8 gives
    // 7 * 128 = 896 ms.
    EXPECT_EQ(text, body({"RDLY_1792MS", "RT__40_5VRMS_49_5VRMS", 15, "RTO_896MS", "RCC_256MS",
                          "RNGV_ENABLED", 20, "RFWE_RNGV_THRESH_CROSS", "RDI_BEG_END_BURST",
                          "RGDT_ACTIVE_HI"}));
}

TEST(vdaa_ring_validation, load_range_checks)
{
    struct bad_case {
        const char *attribute, *value;
        const char* replacement;
    };
    // Some values would pass if they were narrowed before the check: 272 is 256 + 16, 257 is 256 +
    // 1 and 67536 is 65536 + 2000. In the last case the wrapped value equals the default, so only
    // the cleared valid flag tells them apart. rfwe 2 is refused because the base element has rngv
    // 1.
    const bad_case cases[] = {
        {"fMin", "12", "13"},    {"fMin", "69", "13"},    {"fMin", "272", "13"},
        {"fMax", "70", "65"},    {"fMax", "0", "65"},     {"tOn", "8001", "2000"},
        {"tOn", "67536", "2000"}, {"tOff", "8001", "4000"}, {"tOff", "-1", "4000"},
        {"rdly", "8", "0"},      {"rpol", "2", "0"},      {"rngv", "2", "0"},
        {"rdi", "257", "0"},     {"rt1_2", "3", "0"},     {"rfwe", "2", "0"}, // validation on
    };
    for (const bad_case& bc : cases) {
        vdaa_ringval_config r;
        r.saved_copy.ras = 99; // derived values follow the inputs even when the load fails
        TiXmlElement e = element_with({{"fMin", "20"}, {"fMax", "60"}, {"tOn", "500"},
                                       {"tOff", "500"}, {"rdly", "1"}, {"rpol", "1"},
                                       {"rngv", "1"}, {"rdi", "1"}, {"rt1_2", "1"}, {"rfwe", "1"}});
        e.SetAttribute(bc.attribute, bc.value);
        r.load_xml(&e);
        EXPECT_EQ(r.valid, 0) << bc.attribute << "=" << bc.value;
        TiXmlElement out("out");
        r.save_xml(&out);
        EXPECT_STREQ(out.Attribute(bc.attribute), bc.replacement) << bc.attribute << "=" << bc.value;
        // The file the load's replacements give prints the same C.
        vdaa_ringval_config again;
        again.load_xml(&out);
        EXPECT_EQ(again.valid, 1) << bc.attribute << "=" << bc.value;
        std::string first_text, second_text;
        r.gen_c_body(first_text);
        again.gen_c_body(second_text);
        EXPECT_EQ(first_text, second_text) << bc.attribute << "=" << bc.value;
        // Minimums of 13..68 Hz give a RAS from 20 down to 5, so 99 could only be the planted
        // value.
        EXPECT_NE(r.saved_copy.ras, 99);
    }
}

TEST(vdaa_ring_validation, detector_modes_without_a_name_are_refused)
{
    // Without validation all four names exist; with it only the last two.
    struct rfwe_case {
        const char *rngv, *rfwe;
        uint8_t valid;
    };
    // With rngv 0 rfwe may go up to 3, with rngv 1 only up to 1. The rows that expect 1 also show
    // that absent attributes do not clear valid.
    const rfwe_case cases[] = {{"0", "3", 1}, {"0", "4", 0}, {"1", "1", 1}, {"1", "2", 0},
                               {"1", "3", 0}};
    for (const rfwe_case& rc : cases) {
        vdaa_ringval_config r;
        TiXmlElement e = element_with({{"fMin", "16"}, {"fMax", "65"}, {"rngv", rc.rngv},
                                       {"rfwe", rc.rfwe}});
        r.load_xml(&e);
        EXPECT_EQ(r.valid, rc.valid) << rc.rngv << " " << rc.rfwe;
    }
    vdaa_ringval_config r;
    r.working_copy.rngv = 1;
    r.working_copy.rfwe = 2;
    r.derive_ring_validation();
    EXPECT_EQ(r.valid, 0);
    EXPECT_EQ(r.working_copy.rfwe, 0);
}

TEST(vdaa_ring_validation, fmax_below_fmin_is_out_of_range_on_load_and_keeps_the_minimum)
{
    vdaa_ringval_config r;
    TiXmlElement e = element_with({{"fMin", "40"}, {"fMax", "30"}});
    r.load_xml(&e);
    EXPECT_EQ(r.valid, 0);
    EXPECT_EQ(r.saved_copy.fMin, 40);
    EXPECT_EQ(r.saved_copy.fMax, 65);
}

TEST(vdaa_ring_validation, save_load_round_trip)
{
    vdaa_ringval_config a;
    // The attributes stand in the order save_xml() writes them, because the lists are compared in
    // document order.
    TiXmlElement in = element_with({{"fMin", "15"}, {"fMax", "30"}, {"tOn", "700"},
                                    {"tOff", "300"}, {"rdly", "3"}, {"rpol", "0"},
                                    {"rngv", "1"}, {"rdi", "0"}, {"rt1_2", "1"}, {"rfwe", "0"}});
    a.load_xml(&in);
    ASSERT_EQ(a.valid, 1);
    TiXmlElement saved("saved");
    a.save_xml(&saved);
    EXPECT_EQ(attribute_list(saved), attribute_list(in));
    vdaa_ringval_config b;
    b.load_xml(&saved);
    EXPECT_EQ(b.valid, 1);
    std::string ta, tb;
    a.gen_c_body(ta);
    b.gen_c_body(tb);
    EXPECT_EQ(ta, tb);
    // 15 Hz: ceil(17.17) = 18; 30 Hz: ceil(8.83) = 9.
    // tOn 700 gives RCC 6, whose name is RCC_640MS.
    EXPECT_EQ(ta, body({"RDLY_768MS", "RT__19_35VRMS_23_65VRMS", 9, "RTO_256MS", "RCC_640MS",
                        "RNGV_ENABLED", 18, "RFWE_RNGV_RING_ENV", "RDI_BEG_BURST",
                        "RGDT_ACTIVE_LOW"}));
}

// What the window's entries read is taken whole and within 13..68 Hz and
// 0..8000 ms; a maximum below the minimum is left to the derivation.
TEST(vdaa_ring_validation, entries_are_taken_whole_within_their_ranges)
{
    struct row {
        vdaa_ring_entries read;
        int fmin, fmax, ton, toff;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Fractions are cut, not rounded: 20.9 gives 20. NaN takes the lower limit and 1e300 the upper
    // one, so the limits have to act before the value becomes an integer.
    const row rows[] = {
        {{16, 65, 2000, 4000}, 16, 65, 2000, 4000},
        {{20.9, 67.5, 150.9, 0.4}, 20, 67, 150, 0},
        {{12, 99999, 8001, -5}, 13, 68, 8000, 0},
        {{nan, -1e9, nan, 1e300}, 13, 13, 0, 8000},
        {{40, 30, 0, 0}, 40, 30, 0, 0},
    };
    for (const row& r : rows) {
        vdaa_ringval_config p;
        p.take_entries(r.read);
        const vdaa_ring_validation_settings& s = p.working_copy;
        EXPECT_EQ(s.fMin, r.fmin);
        EXPECT_EQ(s.fMax, r.fmax);
        EXPECT_EQ(s.tOn, r.ton);
        EXPECT_EQ(s.tOff, r.toff);
    }
}

} // namespace
