#include "model/echomod.h"
#include "model/vdaa_hybrid.h"
#include "xml_element_util.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// Stands in for the coefficient layer: records the arguments of each call
// and answers with the prepared outputs and status.
struct recorded_call {
    double args[7];
    bool work_arrays_given;
    double reserved;
};

std::vector<recorded_call> calls;
double fake_taps[8];
int fake_status = echomod_ok;

int recording_fake(double acim, double r1, double r2, double c, double eian, double length,
                   double awg, double* taps, double* w1, double* w2, double* w3, double reserved)
{
    calls.push_back({{acim, r1, r2, c, eian, length, awg},
                     w1 != nullptr && w2 != nullptr && w3 != nullptr, reserved});
    // The scratch arrays must be usable over their whole size.
    w1[echomod_work_size - 1] = w2[echomod_work_size - 1] = w3[echomod_work_size - 1] = 1.0;
    for (int i = 0; i < 8; ++i)
        taps[i] = fake_taps[i];
    return fake_status;
}

class vdaa_hybrid_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_hook_ = echomod_calc_hook;
        echomod_calc_hook = &recording_fake;
        calls.clear();
        fake_status = echomod_ok;
        for (int i = 0; i < 8; ++i)
            fake_taps[i] = 0.0;
    }
    void TearDown() override { echomod_calc_hook = saved_hook_; }

private:
    echomod_calc_function saved_hook_ = nullptr;
};

const char* const zero_body = "    {\r\n"
                              "       0,    /* HYB1 */\r\n"
                              "       0,    /* HYB2 */\r\n"
                              "       0,    /* HYB3 */\r\n"
                              "       0,    /* HYB4 */\r\n"
                              "       0,    /* HYB5 */\r\n"
                              "       0,    /* HYB6 */\r\n"
                              "       0,    /* HYB7 */\r\n"
                              "       0    /* HYB8 */\r\n"
                              "    }";

TEST_F(vdaa_hybrid_test, defaults_declaration_and_text)
{
    vdaa_hyb_config h;
    EXPECT_EQ(h.valid, 1);
    for (const vdaa_hybrid_settings* s : {&h.working_copy, &h.saved_copy}) {
        EXPECT_EQ(s->acim, 0);
        EXPECT_EQ(s->r1_line, 600);
        EXPECT_EQ(s->r2_line, 0);
        EXPECT_EQ(s->c_line, 0);
        EXPECT_EQ(s->custom_sel, 0);
        EXPECT_EQ(s->eian, 0);
        EXPECT_EQ(s->length, 500);
        EXPECT_EQ(s->gauge_sel, 1);
        EXPECT_EQ(s->awg, 24);
        EXPECT_EQ(s->units_sel, 0);
    }
    std::string text = "x";
    h.gen_decl(text);
    EXPECT_EQ(text, "vdaa_Hybrid_Cfg Vdaa_Hybrid_Presets[] =");
    h.gen_c_body(text);
    EXPECT_EQ(text, zero_body);
}

TEST_F(vdaa_hybrid_test, coefficients_print_as_unsigned_bytes)
{
    vdaa_hyb_config h;
    const uint8_t values[8] = {253, 0, 7, 128, 255, 12, 100, 1};
    for (int i = 0; i < 8; ++i)
        h.saved_copy.hyb[i] = values[i];
    std::string text;
    h.gen_c_body(text);
    EXPECT_EQ(text, "    {\r\n"
                    "     253,    /* HYB1 */\r\n"
                    "       0,    /* HYB2 */\r\n"
                    "       7,    /* HYB3 */\r\n"
                    "     128,    /* HYB4 */\r\n"
                    "     255,    /* HYB5 */\r\n"
                    "      12,    /* HYB6 */\r\n"
                    "     100,    /* HYB7 */\r\n"
                    "       1    /* HYB8 */\r\n"
                    "    }");
}

TEST_F(vdaa_hybrid_test, load_passes_the_line_model_in_the_layers_units)
{
    struct load_case {
        const char *units, *length, *gauge, *custom, *eian, *c;
        double kft, awg, eian_passed, farads;
    };
    const load_case cases[] = {
        {"1", "3048", "1", "0", "3", "0", 10.0, 24, 3, 0.0},
        {"0", "3048", "0", "0", "0", "100", 3.048, 22, 0, 1e-7},
        {"0", "500", "2", "1", "3", "0", 0.5, 26, 10, 0.0}, // custom line: eian 10 is passed
    };
    for (const load_case& lc : cases) {
        calls.clear();
        vdaa_hyb_config h;
        TiXmlElement e = element_with({{"acim", "5"}, {"r1_line", "820"}, {"r2_line", "1000"},
                                       {"c_line", lc.c}, {"custom_sel", lc.custom},
                                       {"eian", lc.eian}, {"length", lc.length},
                                       {"gauge_sel", lc.gauge}, {"units_sel", lc.units}});
        h.load_xml(&e);
        EXPECT_EQ(h.valid, 1);
        ASSERT_EQ(calls.size(), 1u);
        const recorded_call& call = calls[0];
        EXPECT_EQ(call.args[0], 5.0);
        EXPECT_EQ(call.args[1], 820.0);
        EXPECT_EQ(call.args[2], 1000.0);
        EXPECT_DOUBLE_EQ(call.args[3], lc.farads);
        EXPECT_EQ(call.args[4], lc.eian_passed);
        EXPECT_DOUBLE_EQ(call.args[5], lc.kft);
        EXPECT_EQ(call.args[6], lc.awg);
        EXPECT_TRUE(call.work_arrays_given);
        EXPECT_EQ(call.reserved, 0.0);
        // The saved eian stays as the file gave it.
        EXPECT_EQ(std::to_string(h.saved_copy.eian), lc.eian);
    }
}

TEST_F(vdaa_hybrid_test, outputs_are_truncated_and_kept_to_a_byte)
{
    const double outputs[8] = {-3.7, 3.7, 127, -128, 0.99, -0.99, 255, 256};
    const uint8_t expected[8] = {253, 3, 127, 128, 0, 0, 255, 0};
    for (int i = 0; i < 8; ++i)
        fake_taps[i] = outputs[i];
    vdaa_hyb_config h;
    h.calc_hybrid_coefs();
    EXPECT_EQ(h.valid, 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(h.working_copy.hyb[i], expected[i]) << i;
    // Only the working copy is computed.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(h.saved_copy.hyb[i], 0);
}

TEST_F(vdaa_hybrid_test, a_failure_or_non_finite_output_stores_zero_and_clears_valid)
{
    {
        for (double& t : fake_taps)
            t = 5.0;
        fake_status = echomod_bad_argument;
        vdaa_hyb_config h;
        h.working_copy.hyb[0] = 9;
        h.calc_hybrid_coefs();
        EXPECT_EQ(h.valid, 0);
        for (uint8_t c : h.working_copy.hyb)
            EXPECT_EQ(c, 0);
    }
    fake_status = echomod_ok;
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(), -1e300, 3e9};
    for (double b : bad) {
        for (double& t : fake_taps)
            t = 5.0;
        fake_taps[3] = b;
        vdaa_hyb_config h;
        h.calc_hybrid_coefs();
        EXPECT_EQ(h.valid, 0) << b;
        EXPECT_EQ(h.working_copy.hyb[3], 0) << b;
        EXPECT_EQ(h.working_copy.hyb[2], 5) << b;
    }
}

// A refused value gets its replacement, and the coefficients follow the line
// model so replaced: the C of this load is the C of the file it saves.
TEST_F(vdaa_hybrid_test, load_range_checks_at_full_width_and_computes_the_replaced_line)
{
    struct bad_case {
        const char* attribute;
        const char* value;
    };
    // Each just outside its range; 85536 would pass as 20000 if narrowed first.
    const bad_case cases[] = {{"units_sel", "2"},     {"gauge_sel", "3"},   {"custom_sel", "2"},
                              {"acim", "16"},         {"acim", "272"},      {"r1_line", "10001"},
                              {"r2_line", "75537"},   {"c_line", "10001"},  {"length", "20001"},
                              {"length", "85536"},    {"eian", "11"},       {"eian", "-1"},
                              {"length", "-1"}};
    // Every value at the top of its range, acim 15 among them, is accepted.
    {
        vdaa_hyb_config h;
        TiXmlElement e = element_with({{"acim", "15"}, {"r1_line", "10000"}, {"r2_line", "10000"},
                                       {"c_line", "10000"}, {"custom_sel", "1"}, {"eian", "10"},
                                       {"length", "20000"}, {"gauge_sel", "2"}, {"units_sel", "1"}});
        h.load_xml(&e);
        EXPECT_EQ(h.valid, 1);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args[0], 15.0);
    }
    for (int i = 0; i < 8; ++i)
        fake_taps[i] = 10.0 * (i + 1);
    for (const bad_case& bc : cases) {
        calls.clear();
        vdaa_hyb_config h;
        for (int i = 0; i < 8; ++i)
            h.saved_copy.hyb[i] = static_cast<uint8_t>(i + 1);
        TiXmlElement e = element_with({{"acim", "15"}, {"r1_line", "10000"}, {"r2_line", "10000"},
                                       {"c_line", "10000"}, {"custom_sel", "1"}, {"eian", "10"},
                                       {"length", "20000"}, {"gauge_sel", "2"}, {"units_sel", "1"}});
        e.SetAttribute(bc.attribute, bc.value);
        h.load_xml(&e);
        EXPECT_EQ(h.valid, 0) << bc.attribute << "=" << bc.value;
        ASSERT_EQ(calls.size(), 1u) << bc.attribute;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(h.saved_copy.hyb[i], 10 * (i + 1));
        TiXmlElement out("out");
        h.save_xml(&out);
        EXPECT_STREQ(out.Attribute(bc.attribute), "0") << bc.attribute;
        // The saved file loads with the same line and the same coefficients.
        vdaa_hyb_config again;
        again.load_xml(&out);
        ASSERT_EQ(calls.size(), 2u) << bc.attribute;
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(calls[1].args[k], calls[0].args[k]) << bc.attribute << " argument " << k;
        std::string first_text, second_text;
        h.gen_c_body(first_text);
        again.gen_c_body(second_text);
        EXPECT_EQ(first_text, second_text) << bc.attribute;
    }
}

TEST_F(vdaa_hybrid_test, load_copies_only_the_coefficients_back)
{
    for (int i = 0; i < 8; ++i)
        fake_taps[i] = i * 10;
    vdaa_hyb_config h;
    TiXmlElement e = element_with({{"acim", "7"}, {"custom_sel", "1"}, {"eian", "4"},
                                   {"length", "100"}, {"gauge_sel", "0"}});
    h.load_xml(&e);
    EXPECT_EQ(h.working_copy.eian, 10);
    EXPECT_EQ(h.saved_copy.eian, 4);
    EXPECT_EQ(h.working_copy.awg, 22);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(h.saved_copy.hyb[i], i * 10);
        EXPECT_EQ(h.working_copy.hyb[i], i * 10);
    }
}

TEST_F(vdaa_hybrid_test, bad_gauge_in_the_working_copy_fails_without_a_call)
{
    vdaa_hyb_config h;
    h.working_copy.gauge_sel = 3;
    h.calc_hybrid_coefs();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(h.valid, 0);
}

TEST_F(vdaa_hybrid_test, save_load_round_trip)
{
    for (int i = 0; i < 8; ++i)
        fake_taps[i] = -i;
    vdaa_hyb_config a;
    TiXmlElement in = element_with({{"acim", "3"}, {"r1_line", "270"}, {"r2_line", "750"},
                                    {"c_line", "150"}, {"custom_sel", "1"}, {"eian", "10"},
                                    {"length", "12000"}, {"gauge_sel", "2"}, {"units_sel", "1"}});
    a.load_xml(&in);
    ASSERT_EQ(a.valid, 1);
    TiXmlElement saved("saved");
    a.save_xml(&saved);
    EXPECT_EQ(attribute_list(saved), "acim=3;r1_line=270;r2_line=750;c_line=150;custom_sel=1;"
                                     "eian=10;length=12000;gauge_sel=2;units_sel=1;");
    vdaa_hyb_config b;
    b.load_xml(&saved);
    EXPECT_EQ(b.valid, 1);
    TiXmlElement again("again");
    b.save_xml(&again);
    EXPECT_EQ(attribute_list(again), attribute_list(saved));
    std::string ta, tb;
    a.gen_c_body(ta);
    b.gen_c_body(tb);
    EXPECT_EQ(ta, tb);
    // The fake's -6 and -7 in HYB7 and HYB8.
    EXPECT_NE(ta.find("     250,    /* HYB7 */\r\n     249    /* HYB8 */\r\n"), std::string::npos);
}

// With the real layer: a custom line matched to its termination computes to
// zero coefficients; a 2:1 mismatch gives 43 in HYB1 only.
TEST(vdaa_hybrid_real_layer, matched_and_mismatched_custom_lines)
{
    ASSERT_EQ(echomod_calc_hook, &echomod_calc);
    vdaa_hyb_config h;
    TiXmlElement matched = element_with({{"acim", "0"}, {"r1_line", "600"}, {"custom_sel", "1"}});
    h.load_xml(&matched);
    EXPECT_EQ(h.valid, 1);
    std::string text;
    h.gen_c_body(text);
    EXPECT_EQ(text, zero_body);

    TiXmlElement mismatched =
        element_with({{"acim", "0"}, {"r1_line", "1200"}, {"custom_sel", "1"}});
    h.load_xml(&mismatched);
    EXPECT_EQ(h.valid, 1);
    EXPECT_EQ(h.saved_copy.hyb[0], 43);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(h.saved_copy.hyb[i], 0);

    TiXmlElement low = element_with({{"acim", "0"}, {"r1_line", "300"}, {"custom_sel", "1"}});
    h.load_xml(&low);
    EXPECT_EQ(h.saved_copy.hyb[0], 256 - 43);
}

// What the window's entries read is taken whole and within each range; the
// line model number follows the line model choice.
TEST_F(vdaa_hybrid_test, entries_are_taken_whole_within_their_ranges)
{
    struct row {
        vdaa_hybrid_entries read;
        uint8_t custom_sel;
        int acim, r1, r2, c, eian, length;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const row rows[] = {
        {{3, 820, 120, 115, 5, 500}, 0, 3, 820, 120, 115, 5, 500},
        {{15.9, 10000.5, 0.5, 9999.9, 9.9, 19999.9}, 0, 15, 10000, 0, 9999, 9, 19999},
        {{16, 10001, 65536, 1e9, 10, 20001}, 0, 15, 10000, 10000, 10000, 9, 20000},
        {{-1, -0.5, nan, -1e9, -3, nan}, 0, 0, 0, 0, 0, 0, 0},
        // The custom line's model number, whatever the entry read.
        {{0, 600, 0, 0, 3, 500}, 1, 0, 600, 0, 0, 10, 500},
    };
    for (const row& r : rows) {
        vdaa_hyb_config h;
        h.working_copy.custom_sel = r.custom_sel;
        h.take_entries(r.read);
        const vdaa_hybrid_settings& s = h.working_copy;
        EXPECT_EQ(s.acim, r.acim);
        EXPECT_EQ(s.r1_line, r.r1);
        EXPECT_EQ(s.r2_line, r.r2);
        EXPECT_EQ(s.c_line, r.c);
        EXPECT_EQ(s.eian, r.eian);
        EXPECT_EQ(s.length, r.length);
        EXPECT_EQ(h.valid, 1);
        EXPECT_TRUE(calls.empty()) << "taking the entries calculates nothing";
    }
}

} // namespace
