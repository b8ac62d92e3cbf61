/*
 * Computes fixed-point words for tones, FSK, pulse metering and ringing, in two families.
 * tone_osc_coefs and sigcoef_main round the cosine to a coarse grid first and collect conversion
 * failures in a word_maker; ring_coefs and pm_coefs work from the unrounded cosine, truncate, and
 * use wide_steps. In both families a calculation runs to its end even after a failed step, and the
 * collected flag then zeroes the result words together. No state survives between calls.
 */
#include "model/sigcoef.h"

#include "model/num_util.h"

#include <cmath>

namespace {

// The calculator's own value of 2 pi; the words it produces depend on it.
constexpr double two_pi = 6.283185306;

// A word the chip reads as 16 bits, signed or unsigned.
bool fits_16_bits(int32_t word) { return word >= -32768 && word <= 0xFFFF; }

// Collects the outcome of every conversion of one calculation, so that a
// single non-finite or oversized step fails the whole result.
class word_maker {
public:
    // The scale is 2^(bits - 1), so 0.5 becomes 8192 with 15 bits and 16384 with 16.
    int32_t fixed(double x, int bits)
    {
        int32_t word = 0;
        keep(to_fixed(x, bits, word));
        return word;
    }
    int32_t fixed_round(double x, int bits)
    {
        int32_t word = 0;
        keep(to_fixed_round(x, bits, word));
        return word;
    }
    int32_t truncated(double x)
    {
        int32_t word = 0;
        keep(checked_int32(std::trunc(x), word));
        return word;
    }
    // The low 16 bits of a word that must fit them.
    uint32_t word16(int32_t word)
    {
        // Both readings are accepted: -1 and 65535 each give 0xFFFF, while 65536 fails the
        // calculation.
        if (!fits_16_bits(word))
            ok = false;
        return static_cast<uint32_t>(word) & 0xFFFFu;
    }

    bool ok = true;

private:
    // The flag can only go from true to false, so a later success does not hide an earlier
    // failure.
    void keep(bool converted)
    {
        if (!converted)
            ok = false;
    }
};

// sqrt((1 - c) / (1 + c)): the sine term of a quantised cosine. Infinite for
// c = -1, which the conversions then reject.
double sine_term(double c) { return std::sqrt(quotient(1.0 - c, 1.0 + c)); }

} // namespace

// Rounds down, also below zero: with 3 bits the grid is 0.25, and -0.3 becomes -0.5.
double quant_trunc(double x, int bits)
{
    const double scale = std::ldexp(1.0, bits - 1);
    return std::floor(x * scale) / scale;
}

double quant_round(double x, int bits)
{
    const double scale = std::ldexp(1.0, bits - 1);
    const double y = x * scale;
    const double low = std::floor(y);
    // An exact half goes down, unlike with std::round: with 3 bits, 0.375 is 1.5 steps and becomes
    // 0.25.
    return (y - low > 0.5 ? low + 1.0 : low) / scale;
}

bool to_fixed(double x, int bits, int32_t& word)
{
    return checked_int32(std::floor(x * std::ldexp(1.0, bits - 1)), word);
}

bool to_fixed_round(double x, int bits, int32_t& word)
{
    const double y = x * std::ldexp(1.0, bits - 1);
    const double low = std::floor(y);
    // Uses the same rule for halves as quant_round, so a value already rounded to this many bits
    // converts without moving.
    return checked_int32(y - low > 0.5 ? low + 1.0 : low, word);
}

bool fsk_frequency_has_sine_term(double freq)
{
    // Below about 84 Hz the cosine rounds to exactly 1 on this grid. The sine term is then 0, and
    // the FSK ratios in sigcoef_main, which divide by it, have no finite value.
    return quant_round(std::cos(two_pi * freq / 24000.0), 12) != 1.0;
}

bool tone_osc_coefs(double freq, double amp, int16_t* freq_word, int16_t* amp_word)
{
    const double a = amp / 1.57 * 32767.0 / 32768.0;
    const double c = quant_round(std::cos(two_pi * freq / 8000.0), 12);
    // The sine term comes from the rounded cosine, because the amplitude has to suit the frequency
    // word that is really used. At 1000 Hz the cosine becomes 1448/2048, which gives the frequency
    // word 0x2D40.
    const double osc_amp = quant_trunc(a * sine_term(c) / 4.0, 16);

    word_maker make;
    const uint32_t f = make.word16(make.fixed(c, 15));
    const uint32_t g = make.word16(make.fixed(osc_amp, 16));
    const bool ok = make.ok;
    // Either output may be null. When one conversion fails both words become 0, so a caller never
    // gets half a pair.
    if (freq_word)
        *freq_word = ok ? static_cast<int16_t>(f) : 0;
    if (amp_word)
        *amp_word = ok ? static_cast<int16_t>(g) : 0;
    return ok;
}

bool sigcoef_main(int arg_count, const sigcoef_params& params, sigcoef_result& result,
                  std::string* output)
{
    std::string text;
    word_maker make;
    // Cleared at the start, so fields that the chosen mode does not fill read as zero.
    result = sigcoef_result();

    text += "sigcoef compatible with lv6490 rev A\n";
    text += "Signal generator coefficients for the Vantrel line interfaces\n\n";
    if (arg_count < 3) {
        text += "Usage:\n\n";
        text += "Tone            : sigcoef    freq(Hz) amplitude(0-1.11Vrms) \n";
        text += "FSK             : sigcoef -f freq_space(Hz) amplitude(0-1.11Vrms) freq_mark(Hz)\n";
        text += "Pulse Metering  : sigcoef -p freq(Hz) amplitude(0-1.0Vrms)\n";
        text += "Sinusoidal Ring : sigcoef -r freq(Hz) amplitude(0-170.25V) (optional dc_offset(0-170.25V))\n";
        text += "Trapezoidal Ring: sigcoef -t freq(Hz) amplitude(0-170.25V) crest_factor (optional dc_offset(0-170.25V)) \n";
        strappendf(text, "\n\n%d arguments processed. Done!\n", arg_count);
        // The calculation still follows, on whatever arguments there are.
    }

    double rate = 8000.0, f0 = 0.0, f1 = 0.0, amplitude = 0.0, offset = 0.0, crest = 0.0;
    const char* freq_name = "OSCXFREQ";
    const char* amp_name = "OSCXAMP";
    bool sinusoidal = true, with_offset = false, pulse_metering = false;

    // The first parameter is either a mode number from 0 to 3 or, for a plain tone, the frequency
    // itself. For a tone, the amplitude therefore sits in params.first.
    const double mode = params.mode;
    if (mode == 0.0) {
        rate = 1000.0;
        f0 = params.first;
        amplitude = params.second / 170.25;
        freq_name = "RINGFR";
        amp_name = "RINGAMP";
        // The count decides whether an offset was given; a trapezoid needs one argument more
        // because its crest factor comes first.
        if (arg_count == 5) {
            offset = params.third / 170.25;
            with_offset = true;
        }
    } else if (mode == 1.0) {
        rate = 64000.0;
        f0 = params.first;
        amplitude = params.second * 32767.0 / 32768.0;
        freq_name = "PMFREQ";
        amp_name = "PMAMPL";
        pulse_metering = true;
    } else if (mode == 2.0) {
        rate = 8000.0;
        f0 = params.first;
        amplitude = params.second / 170.25;
        crest = params.third;
        sinusoidal = false;
        if (arg_count == 6) {
            offset = params.fourth / 170.25;
            with_offset = true;
        }
    } else if (mode == 3.0) {
        rate = 24000.0;
        f0 = params.first;
        amplitude = params.second / 1.11 * 32767.0 / 32768.0;
        // A second frequency other than 0 is what selects the FSK branch below.
        f1 = params.third;
    } else {
        rate = 8000.0;
        f0 = mode;
        amplitude = params.first / 1.11 * 32767.0 / 32768.0;
    }

    if (sinusoidal) {
        const double c0 = quant_round(std::cos(two_pi * f0 / rate), 12);
        const double s0 = sine_term(c0);
        const double osc_amp = amplitude * s0 / 4.0;

        if (f1 != 0.0) {
            const double c1 = quant_round(std::cos(two_pi * f1 / rate), 12);
            const double s1 = sine_term(c1);
            // A change of frequency must rescale the oscillator's state by the ratio of the sine
            // terms, or the amplitude would jump. `v` serves the change from 0 to 1 and `w` the
            // change back, each divided by 4.
            const double v = quotient(s1, s0) / 4.0;
            const double w = quotient(s0, s1) / 4.0;
            // Exactly, going there and back has a gain of 1. After rounding to 22 bits a small
            // error remains and would build up with each pair of changes, so each factor is tried
            // rounded down and rounded to nearest, which gives four pairs.
            const double a1 = quant_trunc(v, 22), b1 = quant_round(v, 22);
            const double c1q = quant_trunc(w, 22), d1 = quant_round(w, 22);
            const double g1 = quotient(quotient(a1, v) * c1q, w);
            const double g2 = quotient(quotient(a1, v) * d1, w);
            const double g3 = quotient(c1q * quotient(b1, v), w);
            const double g4 = quotient(d1 * quotient(b1, v), w);

            // Keep the pair whose compound gain is closest to 1; a later
            // pair wins only when it is strictly closer.
            double x01 = a1, x10 = c1q, gain = g1;
            if (std::fabs(1.0 - gain) > std::fabs(1.0 - g2)) {
                x01 = a1; x10 = d1; gain = g2;
            }
            if (std::fabs(1.0 - gain) > std::fabs(1.0 - g3)) {
                x01 = b1; x10 = c1q; gain = g3;
            }
            if (std::fabs(1.0 - gain) > std::fabs(1.0 - g4)) {
                x01 = b1; x10 = d1; gain = g4;
            }

            const int32_t freq0 = make.fixed(c0, 15), amp0 = make.fixed(osc_amp, 16);
            const int32_t freq1 = make.fixed(c1, 15), amp1 = make.fixed(amplitude * s1 / 4.0, 16);
            const int32_t full01 = make.fixed_round(x01, 22), full10 = make.fixed_round(x10, 22);
            // Dropping six bits turns the 22-bit factor into a 16-bit one: 0.25 is 524288 before
            // the shift and 8192 after it.
            const int32_t fsk01 = full01 >> 6, fsk10 = full10 >> 6;

            text += "\n";
            strappendf(text, "INFO: Settings for %5.0f as 0 frequency are - FSKFREQ0 = 0x%04x, FSKAMP0 = 0x%04x\n",
                       f0, word_bits(freq0), word_bits(amp0));
            strappendf(text, "INFO: Settings for %5.0f as 1 frequency are - FSKFREQ1 = 0x%04x, FSKAMP1 = 0x%04x\n",
                       f1, word_bits(freq1), word_bits(amp1));
            strappendf(text, "INFO: Setting for 0 to 1 transition is - FSK01 = 0x%04x\n", word_bits(fsk01));
            strappendf(text, "INFO: Setting for 1 to 0 transition is - FSK10 = 0x%04x\n", word_bits(fsk10));
            strappendf(text, "INFO: Full value x01 = 0x%08x, x10 = 0x%08x\n", word_bits(full01), word_bits(full10));
            strappendf(text, "INFO: Compound gain variation                          = %8.6f\n", gain);

            // The text shows the words whole, while the result takes only words that fit 16 bits;
            // one that does not fit fails the calculation after its line is written.
            result.freq0 = make.word16(freq0);
            result.amp0 = make.word16(amp0);
            result.freq1 = make.word16(freq1);
            result.amp1 = make.word16(amp1);
            result.fsk01 = make.word16(fsk01);
            result.fsk10 = make.word16(fsk10);
        } else if (pulse_metering) {
            // Pulse metering uses twice the oscillator amplitude of the other modes, that is half
            // the sine term, the same factor as in pm_coefs.
            const int32_t freq0 = make.fixed(c0, 15), amp0 = make.fixed(2.0 * osc_amp, 16);
            text += "\n";
            strappendf(text, "INFO: Freq = %f, %s = 0x%04x, %s = 0x%04x", f0, freq_name, word_bits(freq0),
                       amp_name, word_bits(amp0));
            // The two words are fixed texts and do not enter `result`. They equal the 199, 136 and
            // 138 that pm_coefs starts from.
            text += f0 == 16000.0 ? ", PMAMPTH = 0x00C7, PMRAMP = 0x008A" : ", PMAMPTH = 0x0088, PMRAMP = 0x008A";
            result.freq0 = make.word16(freq0);
            result.amp0 = make.word16(amp0);
        } else {
            const int32_t freq0 = make.fixed(c0, 15), amp0 = make.fixed(osc_amp, 16);
            text += "\n";
            strappendf(text, "INFO: Freq = %f, %s = 0x%04x, %s = 0x%04x", f0, freq_name, word_bits(freq0),
                       amp_name, word_bits(amp0));
        }
        if (with_offset)
            strappendf(text, ", RINGOF = 0x%04x", word_bits(make.fixed(offset, 16)));
        text += "\n";
    } else {
        const int32_t phase = make.truncated(quotient(4.0 * rate, f0));
        // The rise time follows from the crest factor; the ramp then covers twice the amplitude,
        // from the negative to the positive peak, in t * rate steps. At 20 Hz and a factor of
        // 1.414 that is about 150 steps.
        const double t = quotient((1.0 - quotient(1.0, crest * crest)) * 3.0, 4.0 * f0);
        const int32_t ringfr = make.fixed(quotient(2.0 * amplitude, t * rate), 16);
        const int32_t ringamp = make.fixed(amplitude, 16);
        strappendf(text, "INFO: Freq = %f, RINGFR = 0x%04x, RINGAMP = 0x%04x, RINGPHAS = 0x%04x", f0,
                   word_bits(ringfr), word_bits(ringamp), word_bits(phase));
        if (with_offset)
            strappendf(text, ", RINGOF = 0x%04x", word_bits(make.fixed(offset, 16)));
        text += "\n";
    }
    strappendf(text, "\n%d arguments processed. Done!\n", arg_count);

    // Only the words are withdrawn on failure. The text is still appended, so the caller must look
    // at the return value.
    if (!make.ok)
        result = sigcoef_result();
    if (output)
        *output += text;
    return make.ok;
}

namespace {

// The 2 pi of the ringing and pulse-metering routines.
constexpr double two_pi_exact = 6.283185307179586;

// The integer steps of the ringing and pulse-metering routines. Each
// truncated value is kept whole in 64 bits, so that a step beyond 32 bits
// still gives what its mask or its 16-bit word keeps of it, and a later step
// reads the whole value; only a value that is not finite or beyond 64 bits
// fails the whole result.
class wide_steps {
public:
    // Cuts toward zero, unlike the floor in to_fixed: -2.5 gives -2 here and -3 there.
    int64_t truncated(double x)
    {
        int64_t value = 0;
        if (!checked_int64(std::trunc(x), value))
            ok = false;
        return value;
    }

    bool ok = true;
};

// The low 16 bits of a value, as the chip's 16-bit fields hold it.
int16_t low_16_bits(int64_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF)); }

// Skips a null output. A value too wide for the field keeps its low bits: 70000 leaves 4464.
void put(int16_t* out, int64_t value, bool ok)
{
    if (out)
        *out = ok ? low_16_bits(value) : 0;
}

} // namespace

// The return value and `ok` answer different questions. `ok` says whether every step could be
// represented; the function returns true only if that holds and DC ring trip was chosen. False
// with `ok` true therefore means AC trip.
bool ring_coefs(double freq, double amp, int trapezoid, double current, double offset, double loop, double ren,
                double series_r, double offhook_r, double crest, int16_t* ringamp, int16_t* ringfr,
                int16_t* ringfr_hi, int16_t* ringfr_lo, int16_t* ringphas, int16_t* ringof, int16_t* rtper,
                int16_t* rtdcth, int16_t* rtacth, int16_t* rtdcdb, int16_t* rtacdb, int16_t* iring, bool* ok)
{
    wide_steps make;
    const double t = quotient(1.0, freq) * 0.75 * (1.0 - quotient(1.0, crest * crest));
    int64_t amp_word = 0, fr = 0, fr_hi = 0, fr_lo = 0, phase = 0, offset_word = 0;
    double scale = 0.0;
    if (trapezoid != 0) {
        amp_word = make.truncated(amp / 160.8 * 32768.0);
        // RINGAMP as computed, not the 16-bit word it leaves: above 160.795 V
        // the word wraps, while the ramp still follows the amplitude asked for.
        fr = make.truncated(quotient(2.0 * static_cast<double>(amp_word), t * 8000.0));
        fr_hi = fr & 0x1FFF;
        fr_lo = 0;
        phase = make.truncated(quotient(4.0 * 8000.0, freq));
        offset_word = make.truncated(offset / 160.801 * 32768.0);
        // The average height of the rectified trapezoid as a part of its peak, about 0.625 at a
        // crest factor of 1.414. It scales the AC threshold, as the fixed value does for a sine.
        scale = 1.0 - freq * t;
    } else {
        const double c = std::cos(two_pi_exact * freq / 1000.0);
        amp_word = make.truncated(amp * 32768.0 * std::sqrt(quotient(1.0 - c, 1.0 + c)) * 0.25 / 160.173);
        fr = make.truncated(c * 8388608.0);
        // Two's complement bits of a negative F, as the chip's word holds them.
        fr_hi = (fr & 0xFFF000) >> 9;
        // The 24-bit value is split into two halves of 12 bits, each placed three bits up in its
        // word: 0x123456 gives 0x918 and 0x22B0.
        fr_lo = (fr & 0xFFF) << 3;
        phase = 0;
        offset_word = make.truncated(32768.0 * offset / 160.801);
        scale = 0.6369426751592356;
    }
    // The thresholds and debounce read the whole period too.
    const int64_t period = make.truncated(freq < 32.0 ? quotient(800.0, freq) : quotient(1600.0, freq));
    const double period_value = static_cast<double>(period);

    // Impedance of the ringers, resistance and capacitance in series, plus a fixed 320 ohms. One
    // ringer at 20 Hz gives about 7192 ohms.
    const double z_ring = std::sqrt(std::pow(quotient(6800.0, ren), 2.0) +
                                    std::pow(quotient(1.0, ren * 6.28 * freq * 8e-6), 2.0)) +
                          320.0;
    const double r_loop = 0.18 * loop;
    const double series = r_loop + series_r + 320.0;
    int64_t dc_thresh = 0, ac_thresh = 0, dc_debounce = 0, ac_debounce = 0;
    // AC trip needs the ringing path to exceed the off-hook path by more than 100 ohms; with less
    // between them the two currents are too alike, and DC trip is taken. With 7192 ohms, a loop of
    // 2000 and a series_r of 430 the off-hook path is 1110 ohms, so AC is used.
    const bool dc_trip = !(z_ring + 100.0 > series);
    if (!dc_trip) {
        // The threshold is the current through the mean of the two impedances, which lies between
        // the on-hook and off-hook currents.
        ac_thresh = make.truncated(quotient(amp / 1.414, (z_ring + series) / 2.0) * 322580.0 * 1.414 * scale *
                                   period_value / 128.0);
        ac_debounce = make.truncated(quotient(1600.0, period_value) * 0.075);
        dc_thresh = 0x7FFF;
    } else {
        // The same idea for DC: the mean of the off-hook path and 10320 ohms sets the threshold.
        dc_thresh = make.truncated(quotient(offset, (r_loop + offhook_r + 320.0 + 10320.0) / 2.0) *
                                   322580.6451612903 * period_value / 128.0);
        dc_debounce = make.truncated(quotient(1600.0, period_value) * 0.075);
        ac_thresh = make.truncated(period_value / 128.0 * 27419.354838709678);
    }
    const int64_t current_word = make.truncated(current / 0.004907) & 0x7FFF;
    // The detector that was not chosen still holds 0 and is raised to 3 as well. At 14 Hz the
    // period is 57, and the computed debounce of 2 also becomes 3.
    if (ac_debounce < 3)
        ac_debounce = 3;
    if (dc_debounce < 3)
        dc_debounce = 3;

    // Read only after the last truncation, so that a failure in any step clears all the outputs.
    const bool done = make.ok;
    put(ringamp, amp_word, done);
    put(ringfr, fr, done);
    put(ringfr_hi, fr_hi, done);
    put(ringfr_lo, fr_lo, done);
    put(ringphas, phase, done);
    put(ringof, offset_word, done);
    put(rtper, period, done);
    put(rtdcth, dc_thresh, done);
    put(rtacth, ac_thresh, done);
    put(rtdcdb, dc_debounce, done);
    put(rtacdb, ac_debounce, done);
    put(iring, current_word, done);
    if (ok)
        *ok = done;
    return done && dc_trip;
}

// The unnamed third argument has no influence on the result.
bool pm_coefs(double amp, double freq, double, int16_t* pmampl, int16_t* pmfreq, int16_t* pmramp,
              int16_t* pmampth)
{
    wide_steps make;
    // Works in whole kilohertz, so 12900 Hz is treated as 12 kHz.
    const int64_t khz = make.truncated(freq / 1000.0);
    const double c = std::cos(two_pi_exact * static_cast<double>(khz) / 64.0);
    // Truncating before the multiplication leaves the low three bits zero: 12 kHz gives 783 * 8 =
    // 6264.
    const int64_t freq_word = make.truncated(c * 2048.0) * 8;
    const int64_t amp_word = make.truncated(std::sqrt(quotient(1.0 - c, 1.0 + c)) * 0.5 * 32768.0);
    int64_t thresh = khz == 16 ? 199 : 136;
    // The threshold grows with the square of the amplitude: 0.5 turns 136 into 34. Amplitudes from
    // 1 up to just under 2 truncate to 1 and keep the base value.
    if (make.truncated(amp) != 1) {
        const double inverse = quotient(1.0, amp);
        thresh = make.truncated(quotient(static_cast<double>(thresh), inverse * inverse));
    }
    const bool done = make.ok;
    put(pmampl, amp_word, done);
    put(pmfreq, freq_word, done);
    put(pmramp, 138, done);
    put(pmampth, thresh, done);
    return done;
}
