// Expected words come from tests/data/ref/signal_words.py (python3), which
// works the cosine, 12-bit rounding and fixed-point steps independently.
#include "model/sigcoef.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

struct quant_case {
    double x;
    int bits;
    double trunc;
    double round;
};

TEST(sigcoef_quantisers, truncate_and_round_on_n_bits)
{
    // S = 2^(bits-1); an exact half rounds down, anything above it up.
    const quant_case cases[] = {
        {10.5 / 2048, 12, 10.0 / 2048, 10.0 / 2048},
        {10.5001 / 2048, 12, 10.0 / 2048, 11.0 / 2048},
        {10.4999 / 2048, 12, 10.0 / 2048, 10.0 / 2048},
        {-0.5 / 2048, 12, -1.0 / 2048, -1.0 / 2048},
        {-0.4 / 2048, 12, -1.0 / 2048, 0.0},
        {0.75, 2, 0.5, 0.5},
        {0.8, 2, 0.5, 1.0},
        {0.25, 2, 0.0, 0.0},
        {1.0, 22, 1.0, 1.0},
    };
    for (const quant_case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(quant_trunc(c.x, c.bits), c.trunc);
        EXPECT_EQ(quant_round(c.x, c.bits), c.round);
    }
}

TEST(sigcoef_quantisers, fixed_words_and_their_checks)
{
    int32_t word = 7;
    EXPECT_TRUE(to_fixed(1971.0 / 2048, 15, word));
    EXPECT_EQ(word, 0x3D98);
    EXPECT_TRUE(to_fixed(-0.5, 15, word));
    EXPECT_EQ(word, -8192);
    EXPECT_TRUE(to_fixed_round(2.5 / 32768, 16, word));
    EXPECT_EQ(word, 2);
    EXPECT_TRUE(to_fixed_round(2.6 / 32768, 16, word));
    EXPECT_EQ(word, 3);

    const double bad[] = {std::numeric_limits<double>::infinity(), std::nan(""), 1e10};
    for (double x : bad) {
        word = 7;
        EXPECT_FALSE(to_fixed(x, 16, word));
        EXPECT_EQ(word, 0);
        word = 7;
        EXPECT_FALSE(to_fixed_round(x, 16, word));
        EXPECT_EQ(word, 0);
    }
}

struct tone_case {
    double freq;
    double dbm;
    uint16_t freq_word;
    uint16_t amp_word;
};

TEST(sigcoef_tone, oscillator_words)
{
    const tone_case cases[] = {
        {350, -18, 0x3D98, 0x0063},  // cos*2048 = 1971
        {440, -18, 0x3C38, 0x007D},  // 1927
        {3000, 3, 0xD2C0, 0x4C20},   // -1448
        {2500, -18, 0xE780, 0x0435}, // -784
        {0, 0, 0x4000, 0x0000},      // 2048: no sine term
    };
    for (const tone_case& c : cases) {
        SCOPED_TRACE(c.freq);
        const double peak = std::sqrt(2.0) * std::pow(10.0, c.dbm / 20) * std::sqrt(0.6);
        int16_t f = 0, a = 0;
        EXPECT_TRUE(tone_osc_coefs(c.freq, peak, &f, &a));
        EXPECT_EQ(static_cast<uint16_t>(f), c.freq_word);
        EXPECT_EQ(static_cast<uint16_t>(a), c.amp_word);
    }
}

TEST(sigcoef_tone, cosine_of_minus_one_is_a_failure_not_a_word)
{
    // 3990 Hz and 4000 Hz round the cosine to -1, whose sine term divides by
    // zero; 3960 Hz rounds to -2047/2048 and still works.
    for (double freq : {3990.0, 4000.0, 12000.0}) {
        SCOPED_TRACE(freq);
        int16_t f = 5, a = 5;
        EXPECT_FALSE(tone_osc_coefs(freq, 0.1, &f, &a));
        EXPECT_EQ(f, 0);
        EXPECT_EQ(a, 0);
    }
    int16_t f = 0, a = 0;
    EXPECT_TRUE(tone_osc_coefs(3960.0, 0.1, &f, &a));
    EXPECT_EQ(static_cast<uint16_t>(f), static_cast<uint16_t>(-2047 * 8));
}

TEST(sigcoef_tone, non_finite_amplitude_fails)
{
    int16_t f = 0, a = 0;
    EXPECT_FALSE(tone_osc_coefs(350.0, std::numeric_limits<double>::infinity(), &f, &a));
    EXPECT_FALSE(tone_osc_coefs(350.0, std::nan(""), &f, &a));
}

sigcoef_params fsk_params(double space, double amp, double mark)
{
    sigcoef_params p;
    p.mode = 3.0;
    p.first = space;
    p.second = amp;
    p.third = mark;
    return p;
}

struct fsk_case {
    double space, amp, mark;
    uint32_t freq0, amp0, freq1, amp1, fsk01, fsk10;
};

TEST(sigcoef_fsk, words_of_the_listed_cases)
{
    const fsk_case cases[] = {
        {2200, 0.22, 1200, 0x35B0, 0x01E0, 0x3CE0, 0x0100, 0x1119, 0x3BE1},
        {1200, 0.22, 2200, 0x3CE0, 0x0100, 0x35B0, 0x01E0, 0x3BE1, 0x1119},
        // Equal frequencies: v = w = 0.25, every compound gain is 1 and the
        // first pair stays.
        {1000, 0.5, 1000, 0x3DD0, 0x01E6, 0x3DD0, 0x01E6, 0x2000, 0x2000},
        {3000, 0.22, 3000, 0x2D40, 0x02A0, 0x2D40, 0x02A0, 0x2000, 0x2000},
    };
    for (const fsk_case& c : cases) {
        SCOPED_TRACE(c.space);
        sigcoef_result r;
        EXPECT_TRUE(sigcoef_main(5, fsk_params(c.space, c.amp, c.mark), r));
        EXPECT_EQ(r.freq0, c.freq0);
        EXPECT_EQ(r.amp0, c.amp0);
        EXPECT_EQ(r.freq1, c.freq1);
        EXPECT_EQ(r.amp1, c.amp1);
        EXPECT_EQ(r.fsk01, c.fsk01);
        EXPECT_EQ(r.fsk10, c.fsk10);
    }
}

TEST(sigcoef_fsk, console_text_reports_the_words)
{
    sigcoef_result r;
    std::string text;
    ASSERT_TRUE(sigcoef_main(5, fsk_params(2200, 0.22, 1200), r, &text));
    EXPECT_EQ(text.rfind("sigcoef compatible with lv6490 rev A\n", 0), 0u);
    EXPECT_NE(text.find("INFO: Settings for  2200 as 0 frequency are - FSKFREQ0 = 0x35b0, FSKAMP0 = 0x01e0\n"),
              std::string::npos);
    EXPECT_NE(text.find("INFO: Setting for 0 to 1 transition is - FSK01 = 0x1119\n"), std::string::npos);
    EXPECT_NE(text.find("\n5 arguments processed. Done!\n"), std::string::npos);
    EXPECT_EQ(text.find("Usage:"), std::string::npos);
}

TEST(sigcoef_fsk, low_frequencies_and_wide_transition_words_fail)
{
    // At 24 kHz the cosine of 84.4 Hz or less rounds to 1: zero sine term.
    // 85 Hz against 1200 Hz needs a transition word of 82928, against
    // 3000 Hz one of 217173: both wider than 16 bits.
    const double cases[][2] = {{84, 1200}, {2200, 84}, {1, 1}, {85, 1200}, {85, 3000}, {3000, 85}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0] * 10000 + c[1]);
        sigcoef_result r;
        r.freq0 = r.fsk01 = r.fsk10 = 99;
        EXPECT_FALSE(sigcoef_main(5, fsk_params(c[0], 0.22, c[1]), r));
        EXPECT_EQ(r.freq0, 0u);
        EXPECT_EQ(r.fsk01, 0u);
        EXPECT_EQ(r.fsk10, 0u);
    }
    // 41080 still fits 16 bits.
    sigcoef_result r;
    EXPECT_TRUE(sigcoef_main(5, fsk_params(85, 0.22, 600), r));
    EXPECT_EQ(r.freq0, 0x3FF8u);
    EXPECT_EQ(r.fsk01, 0xA078u);
    EXPECT_EQ(r.fsk10, 0x0661u);
}

TEST(sigcoef_modes, mode_codes_pick_the_calculation)
{
    // A tone frequency of 1, 2 or 3 Hz selects another mode; mode 4 is a tone
    // and fills no result words.
    sigcoef_params p;
    p.mode = 4.0;
    p.first = 0.5;
    sigcoef_result r;
    std::string text;
    EXPECT_TRUE(sigcoef_main(3, p, r, &text));
    EXPECT_EQ(r.freq0, 0u);
    EXPECT_NE(text.find("INFO: Freq = 4.000000, OSCXFREQ = 0x"), std::string::npos);

    p.mode = 1.0;
    p.first = 12000;
    p.second = 0.5;
    text.clear();
    EXPECT_TRUE(sigcoef_main(4, p, r, &text));
    EXPECT_EQ(r.freq0, 0x1880u);
    EXPECT_EQ(r.amp0, 0x1560u);
    EXPECT_NE(text.find("PMFREQ = 0x1880, PMAMPL = 0x1560, PMAMPTH = 0x0088, PMRAMP = 0x008A\n"),
              std::string::npos);
    p.first = 16000;
    p.second = 1.0;
    text.clear();
    EXPECT_TRUE(sigcoef_main(4, p, r, &text));
    EXPECT_EQ(r.freq0, 0x0000u);
    EXPECT_EQ(r.amp0, 0x3FFFu);
    EXPECT_NE(text.find(", PMAMPTH = 0x00C7, PMRAMP = 0x008A\n"), std::string::npos);
}

TEST(sigcoef_modes, ring_offset_only_with_five_arguments)
{
    sigcoef_params p;
    p.mode = 0.0;
    p.first = 20;
    p.second = 80;
    p.third = 10;
    sigcoef_result r;
    std::string four, five;
    EXPECT_TRUE(sigcoef_main(4, p, r, &four));
    EXPECT_TRUE(sigcoef_main(5, p, r, &five));
    EXPECT_EQ(four.find("RINGOF"), std::string::npos);
    EXPECT_NE(five.find(", RINGOF = 0x"), std::string::npos);
    EXPECT_NE(five.find("RINGFR = 0x"), std::string::npos);
}

TEST(sigcoef_modes, few_arguments_print_usage_and_bad_trapezoid_fails)
{
    sigcoef_params p;
    p.mode = 2.0; // trapezoid at 0 Hz: 4 R / f is infinite
    sigcoef_result r;
    std::string text;
    EXPECT_FALSE(sigcoef_main(2, p, r, &text));
    EXPECT_NE(text.find("Usage:\n\n"), std::string::npos);
    EXPECT_NE(text.find("\n\n2 arguments processed. Done!\n"), std::string::npos);

    p.first = 20;
    p.second = 80;
    p.third = 1.2;
    EXPECT_TRUE(sigcoef_main(4, p, r));
}

} // namespace

namespace {

struct ring_case {
    const char* what;
    double freq, amp;
    int trapezoid;
    double current, offset, loop, ren, series, offhook, crest;
    bool dc_trip;
    // RINGAMP, RINGFR, its high and low parts, RINGPHAS, RINGOF, RTPER,
    // RTDCTH, RTACTH, RTDCDB, RTACDB, ring current
    int16_t words[12];
};

std::vector<int16_t> ring_words(const ring_case& c, bool& dc_trip, bool& ok)
{
    std::vector<int16_t> w(12, -1);
    dc_trip = ring_coefs(c.freq, c.amp, c.trapezoid, c.current, c.offset, c.loop, c.ren, c.series, c.offhook,
                         c.crest, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6], &w[7], &w[8], &w[9], &w[10],
                         &w[11], &ok);
    return w;
}

} // namespace

// Expected words from tests/data/ref/ring_pm_coefs.py, which works the
// routines' formulas independently.
TEST(sigcoef_ring, words_of_sine_and_trapezoid_ringing_and_the_trip_detector)
{
    const ring_case cases[] = {
        {"sine, short loop: AC trip", 20, 80, 0, 0.09, 0, 1000, 5, 100, 600, 1.414, false,
         {257, -611, 16248, 27880, 0, 0, 40, 32767, 4477, 3, 3, 18}},
        {"sine, long loop: DC trip", 20, 80, 0, 0.09, 10, 20000, 5, 100, 600, 1.414, true,
         {257, -611, 16248, 27880, 0, 2037, 40, 135, 8568, 3, 3, 18}},
        {"trapezoid", 20, 80, 1, 0.06, 10, 1000, 5, 100, 600, 1.3, false,
         {16302, 266, 266, 0, 1600, 2037, 40, 32767, 4876, 3, 3, 12}},
        {"sine above 32 Hz, negative cosine", 300, 60, 0, 0.09, 5, 1000, 2, 50, 600, 1.414, false,
         {4223, 29218, 27704, 4368, 0, 1018, 5, 32767, 225, 3, 24, 18}},
        // Steps beyond 32 bits keep their masks: IRING = trunc(2.04e11) & 0x7FFF,
        // the other words as usual, the trip detector as usual.
        {"current argument 1e9, AC trip", 20, 80, 0, 1e9, 0, 1000, 5, 100, 600, 1.414, false,
         {257, -611, 16248, 27880, 0, 0, 40, 32767, 4477, 3, 3, 19906}},
        {"current argument 1e9, DC trip", 20, 80, 0, 1e9, 10, 20000, 5, 100, 600, 1.414, true,
         {257, -611, 16248, 27880, 0, 2037, 40, 135, 8568, 3, 3, 19906}},
        // RINGAMP = 33623 leaves the word -31913; RINGFR reads 33623 (549, where
        // the stored word would give a negative ramp).
        {"trapezoid of 165 V: RINGFR from the whole RINGAMP", 20, 165, 1, 0.06, 10, 1000, 5, 100, 600, 1.3, false,
         {-31913, 549, 549, 0, 1600, 2037, 40, 32767, 10058, 3, 3, 12}},
        // RTPER = 80000 leaves the word 14464; the threshold reads 80000.
        {"sine of 0.01 Hz: thresholds from the whole RTPER", 0.01, 80, 0, 0.09, 10, 20000, 5, 100, 600, 1.414,
         false, {0, -1, 16376, 32760, 0, 2037, 14464, 32767, -14481, 3, 3, 18}},
    };
    for (const ring_case& c : cases) {
        SCOPED_TRACE(c.what);
        bool dc_trip = !c.dc_trip, ok = false;
        const std::vector<int16_t> words = ring_words(c, dc_trip, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(dc_trip, c.dc_trip);
        EXPECT_EQ(words, std::vector<int16_t>(std::begin(c.words), std::end(c.words)));
    }
}

// A frequency of 0 has no ring period and 2 kHz a period of 0 that the
// debounce divides by; a current argument of 1e17 gives a step beyond 64
// bits: no word is made, all are 0.
TEST(sigcoef_ring, a_step_without_a_finite_value_gives_no_words)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ring_case failing[] = {
        {"0 Hz", 0.0, 80, 0, 0.09, 10, 20000, 5, 100, 600, 1.414, false, {}},
        {"NaN Hz", nan, 80, 0, 0.09, 10, 20000, 5, 100, 600, 1.414, false, {}},
        {"2 kHz", 2000, 80, 0, 0.09, 0, 1000, 5, 100, 600, 1.414, false, {}},
        {"current argument 1e17, DC trip", 20, 80, 0, 1e17, 10, 20000, 5, 100, 600, 1.414, false, {}},
    };
    for (const ring_case& c : failing) {
        SCOPED_TRACE(c.what);
        bool dc_trip = true, ok = true;
        EXPECT_EQ(ring_words(c, dc_trip, ok), std::vector<int16_t>(12, 0));
        EXPECT_FALSE(ok);
        EXPECT_FALSE(dc_trip);
    }
    // Null pointers are skipped.
    EXPECT_FALSE(ring_coefs(20, 80, 0, 0.09, 0, 1000, 5, 100, 600, 1.414, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST(sigcoef_pm, words_of_each_frequency_and_level)
{
    struct pm_case {
        double amp, freq;
        int16_t ampl, freq_word, ramp, thresh;
    };
    // 12 kHz and 16 kHz; 1.7 V truncates to 1 and keeps the threshold;
    // 12.5 kHz counts as 12.
    const pm_case cases[] = {
        {1.0, 12000, 10947, 6264, 138, 136},
        {0.5, 16000, 16383, 0, 138, 49},
        {1.7, 12000, 10947, 6264, 138, 136},
        {0.25, 12500, 10947, 6264, 138, 8},
        // PMAMPTH = trunc(136 * 1e10) = 1359999999999, beyond 32 bits: its
        // low 16 bits.
        {1e5, 12000, 10947, 6264, 138, 8191},
    };
    for (const pm_case& c : cases) {
        SCOPED_TRACE(c.amp);
        int16_t ampl = -1, freq_word = -1, ramp = -1, thresh = -1;
        EXPECT_TRUE(pm_coefs(c.amp, c.freq, 99.0, &ampl, &freq_word, &ramp, &thresh));
        EXPECT_EQ(ampl, c.ampl);
        EXPECT_EQ(freq_word, c.freq_word);
        EXPECT_EQ(ramp, c.ramp);
        EXPECT_EQ(thresh, c.thresh);
    }
    int16_t ampl = -1, freq_word = -1, ramp = -1, thresh = -1;
    // No number, a threshold beyond 64 bits (1e10 V), a cosine of -1 (32 kHz).
    for (const auto& [amp, freq] : {std::pair<double, double>{std::numeric_limits<double>::quiet_NaN(), 12000},
                                    {1e10, 12000}, {1.0, 32000}}) {
        SCOPED_TRACE(amp);
        ampl = freq_word = ramp = thresh = -1;
        EXPECT_FALSE(pm_coefs(amp, freq, 0, &ampl, &freq_word, &ramp, &thresh));
        EXPECT_EQ(ampl, 0);
        EXPECT_EQ(freq_word, 0);
        EXPECT_EQ(ramp, 0);
        EXPECT_EQ(thresh, 0);
    }
}
