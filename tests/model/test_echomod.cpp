#include "model/echomod.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct line {
    double acim, r1, r2, c, eian, length_kft, awg;
};

struct result {
    int status;
    double taps[8];
};

result run(const line& l)
{
    std::vector<double> w1(echomod_work_size), w2(echomod_work_size), w3(echomod_work_size);
    result r{};
    for (double& t : r.taps)
        t = 99.0; // must be overwritten
    r.status = echomod_calc(l.acim, l.r1, l.r2, l.c, l.eian, l.length_kft, l.awg, r.taps,
                            w1.data(), w2.data(), w3.data(), 0.0);
    return r;
}

TEST(echomod, matched_lines_give_no_echo)
{
    const line cases[] = {
        {0, 600, 0, 0, 10, 0, 24},          // custom 600 ohms against 600
        {1, 900, 0, 0, 10, 0, 26},          // custom 900 against 900
        {2, 270, 750, 150e-9, 10, 0, 22},   // complex custom line against the same network
        {0, 0, 0, 0, 0, 12.0, 26},          // standard line 0 is 600 ohms; length and gauge unused
        {1, 0, 0, 0, 1, 12.0, 22},          // standard line 1 is 900 ohms
    };
    for (const line& l : cases) {
        const result r = run(l);
        EXPECT_EQ(r.status, echomod_ok);
        for (double t : r.taps)
            EXPECT_EQ(t, 0.0) << "acim " << l.acim << " r1 " << l.r1;
    }
}

// A resistive line of twice (half) the termination reflects +1/3 (-1/3) at
// every frequency: one tap of 128 / 3 = 42.67, rounded to 43.
TEST(echomod, two_to_one_resistive_mismatch_gives_one_first_tap)
{
    struct mismatch {
        line l;
        double first_tap;
    };
    const mismatch cases[] = {
        {{0, 1200, 0, 0, 10, 0, 24}, 43.0},
        {{0, 300, 0, 0, 10, 0, 24}, -43.0},
        {{1, 1800, 0, 0, 10, 0, 24}, 43.0},
        {{1, 450, 0, 0, 10, 0, 24}, -43.0},
    };
    for (const mismatch& m : cases) {
        const result r = run(m.l);
        ASSERT_EQ(r.status, echomod_ok);
        EXPECT_EQ(r.taps[0], m.first_tap) << "r1 " << m.l.r1;
        for (int i = 1; i < 8; ++i)
            EXPECT_EQ(r.taps[i], 0.0) << "tap " << i << " r1 " << m.l.r1;
    }
}

TEST(echomod, a_short_and_an_open_line_saturate_the_first_tap)
{
    // Reflection -1 (short) is exactly -128; an open line is nearly +1.
    result r = run({0, 0, 0, 0, 10, 0, 24});
    ASSERT_EQ(r.status, echomod_ok);
    EXPECT_EQ(r.taps[0], -128.0);
    r = run({0, 1e6, 0, 0, 10, 0, 24});
    ASSERT_EQ(r.status, echomod_ok);
    EXPECT_EQ(r.taps[0], 127.0);
}

bool any_tap(const result& r)
{
    bool any = false;
    for (double t : r.taps)
        any = any || t != 0.0;
    return any;
}

bool same_taps(const result& a, const result& b)
{
    for (int i = 0; i < 8; ++i)
        if (a.taps[i] != b.taps[i])
            return false;
    return true;
}

// The custom line's cable sits between the DAA and its far-end network.
TEST(echomod, the_custom_line_cable_changes_the_echo_of_a_matched_far_end)
{
    const result r = run({0, 600, 0, 0, 10, 12.0, 26});
    ASSERT_EQ(r.status, echomod_ok);
    EXPECT_TRUE(any_tap(r));
    const result thinner = run({0, 600, 0, 0, 10, 12.0, 22});
    ASSERT_EQ(thinner.status, echomod_ok);
    EXPECT_FALSE(same_taps(r, thinner));
}

// Standard lines carry their own cable: the length, gauge and custom network
// arguments do not change them.
TEST(echomod, standard_lines_ignore_the_custom_line_arguments)
{
    for (double eian : {0.0, 4.0, 9.0}) {
        const result a = run({2, 600, 0, 0, eian, 0.0, 24});
        const result b = run({2, 1500, 300, 1e-7, eian, 15.0, 26});
        ASSERT_EQ(a.status, echomod_ok);
        ASSERT_EQ(b.status, echomod_ok);
        EXPECT_TRUE(same_taps(a, b)) << "line model " << eian;
    }
    // A standard line with a cable echoes even against its own far end.
    const result cabled = run({2, 0, 0, 0, 4, 0, 24}); // 9 kft to 270 + (750 || 150 nF)
    ASSERT_EQ(cabled.status, echomod_ok);
    EXPECT_TRUE(any_tap(cabled));
}

// The taps of standard and custom lines against every termination, worked
// out independently (tests/data/ref/echomod_ref.py): the fit's integrals
// over the band and the 16385 evenly spaced samples of the model's first
// version give these taps alike, each at least 5e-4 of a step from a
// rounding edge while the two ways differ by less than 4e-7 of a step.
TEST(echomod, taps_of_the_reference_lines)
{
    std::ifstream in(std::string(TEST_DATA_DIR) + "/ref/echomod_taps.txt");
    ASSERT_TRUE(in.good());
    int lines = 0;
    for (std::string text; std::getline(in, text);) {
        if (text.empty() || text[0] == '#')
            continue;
        std::istringstream fields(text);
        line l{};
        std::string colon;
        double expected[8];
        fields >> l.acim >> l.r1 >> l.r2 >> l.c >> l.eian >> l.length_kft >> l.awg >> colon;
        for (double& t : expected)
            fields >> t;
        ASSERT_TRUE(fields && colon == ":") << text;
        const result r = run(l);
        ASSERT_EQ(r.status, echomod_ok) << text;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(r.taps[i], expected[i]) << "tap " << i << " of " << text;
        ++lines;
    }
    EXPECT_EQ(lines, 38);
}

TEST(echomod, outputs_are_finite_bytes_across_the_input_extremes)
{
    for (double acim : {0.0, 7.0, 15.0})
        for (double r : {0.0, 10000.0})
            for (double c : {0.0, 1e-5})
                for (double eian : {0.0, 2.0, 9.0, 10.0})
                    for (double length : {0.0, 20000 / 304.8})
                        for (double awg : {22.0, 26.0}) {
                            const result res = run({acim, r, r, c, eian, length, awg});
                            ASSERT_EQ(res.status, echomod_ok);
                            for (double t : res.taps) {
                                ASSERT_TRUE(std::isfinite(t));
                                ASSERT_EQ(t, std::trunc(t));
                                ASSERT_FALSE(t == 0.0 && std::signbit(t));
                                ASSERT_GE(t, -128.0);
                                ASSERT_LE(t, 127.0);
                            }
                        }
}

TEST(echomod, inputs_it_cannot_model_fail_with_zero_outputs)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const line good{0, 600, 0, 0, 0, 1, 24};
    std::vector<line> bad;
    for (double v : {-1.0, 16.0, 0.5, nan, inf}) {
        line l = good;
        l.acim = v;
        bad.push_back(l);
    }
    for (double v : {-1.0, 11.0, 2.5, nan}) {
        line l = good;
        l.eian = v;
        bad.push_back(l);
    }
    for (double v : {23.0, 0.0, nan}) {
        line l = good;
        l.awg = v;
        bad.push_back(l);
    }
    for (double v : {-1.0, 201.0, inf, nan}) {
        line l = good;
        l.length_kft = v;
        bad.push_back(l);
    }
    for (double v : {-1.0, 2e6, nan}) {
        line l = good;
        l.r1 = v;
        bad.push_back(l);
        l = good;
        l.r2 = v;
        bad.push_back(l);
    }
    for (double v : {-1e-9, 1.0, nan}) {
        line l = good;
        l.c = v;
        bad.push_back(l);
    }
    for (const line& l : bad) {
        const result r = run(l);
        EXPECT_EQ(r.status, echomod_bad_argument);
        for (double t : r.taps)
            EXPECT_EQ(t, 0.0);
    }
}

TEST(echomod, missing_scratch_arrays_fail_with_zero_outputs)
{
    double taps[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    std::vector<double> w(echomod_work_size);
    EXPECT_EQ(echomod_calc(0, 600, 0, 0, 0, 1, 24, taps, w.data(), nullptr, w.data(), 0.0),
              echomod_bad_argument);
    for (double t : taps)
        EXPECT_EQ(t, 0.0);
    EXPECT_EQ(echomod_calc(0, 600, 0, 0, 0, 1, 24, nullptr, w.data(), w.data(), w.data(), 0.0),
              echomod_bad_argument);
}

} // namespace
