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
        if (!fits_16_bits(word))
            ok = false;
        return static_cast<uint32_t>(word) & 0xFFFFu;
    }

    bool ok = true;

private:
    void keep(bool converted)
    {
        if (!converted)
            ok = false;
    }
};

// sqrt((1 - c) / (1 + c)): the sine term of a quantised cosine. Infinite for
// c = -1, which the conversions then reject.
double sine_term(double c) { return std::sqrt(quotient(1.0 - c, 1.0 + c)); }

unsigned hex(int32_t word) { return static_cast<unsigned>(word); }

} // namespace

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
    return checked_int32(y - low > 0.5 ? low + 1.0 : low, word);
}

bool tone_osc_coefs(double freq, double amp, int16_t* freq_word, int16_t* amp_word)
{
    const double a = amp / 1.57 * 32767.0 / 32768.0;
    const double c = quant_round(std::cos(two_pi * freq / 8000.0), 12);
    const double osc_amp = quant_trunc(a * sine_term(c) / 4.0, 16);

    word_maker make;
    const uint32_t f = make.word16(make.fixed(c, 15));
    const uint32_t g = make.word16(make.fixed(osc_amp, 16));
    const bool ok = make.ok;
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

    const double mode = params.mode;
    if (mode == 0.0) {
        rate = 1000.0;
        f0 = params.first;
        amplitude = params.second / 170.25;
        freq_name = "RINGFR";
        amp_name = "RINGAMP";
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
            const double v = quotient(s1, s0) / 4.0;
            const double w = quotient(s0, s1) / 4.0;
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
            const int32_t fsk01 = full01 >> 6, fsk10 = full10 >> 6;

            text += "\n";
            strappendf(text, "INFO: Settings for %5.0f as 0 frequency are - FSKFREQ0 = 0x%04x, FSKAMP0 = 0x%04x\n",
                       f0, hex(freq0), hex(amp0));
            strappendf(text, "INFO: Settings for %5.0f as 1 frequency are - FSKFREQ1 = 0x%04x, FSKAMP1 = 0x%04x\n",
                       f1, hex(freq1), hex(amp1));
            strappendf(text, "INFO: Setting for 0 to 1 transition is - FSK01 = 0x%04x\n", hex(fsk01));
            strappendf(text, "INFO: Setting for 1 to 0 transition is - FSK10 = 0x%04x\n", hex(fsk10));
            strappendf(text, "INFO: Full value x01 = 0x%08x, x10 = 0x%08x\n", hex(full01), hex(full10));
            strappendf(text, "INFO: Compound gain variation                          = %8.6f\n", gain);

            result.freq0 = make.word16(freq0);
            result.amp0 = make.word16(amp0);
            result.freq1 = make.word16(freq1);
            result.amp1 = make.word16(amp1);
            result.fsk01 = make.word16(fsk01);
            result.fsk10 = make.word16(fsk10);
        } else if (pulse_metering) {
            const int32_t freq0 = make.fixed(c0, 15), amp0 = make.fixed(2.0 * osc_amp, 16);
            text += "\n";
            strappendf(text, "INFO: Freq = %f, %s = 0x%04x, %s = 0x%04x", f0, freq_name, hex(freq0),
                       amp_name, hex(amp0));
            text += f0 == 16000.0 ? ", PMAMPTH = 0x00C7, PMRAMP = 0x008A" : ", PMAMPTH = 0x0088, PMRAMP = 0x008A";
            result.freq0 = make.word16(freq0);
            result.amp0 = make.word16(amp0);
        } else {
            const int32_t freq0 = make.fixed(c0, 15), amp0 = make.fixed(osc_amp, 16);
            text += "\n";
            strappendf(text, "INFO: Freq = %f, %s = 0x%04x, %s = 0x%04x", f0, freq_name, hex(freq0),
                       amp_name, hex(amp0));
        }
        if (with_offset)
            strappendf(text, ", RINGOF = 0x%04x", hex(make.fixed(offset, 16)));
        text += "\n";
    } else {
        const int32_t phase = make.truncated(quotient(4.0 * rate, f0));
        const double t = quotient((1.0 - quotient(1.0, crest * crest)) * 3.0, 4.0 * f0);
        const int32_t ringfr = make.fixed(quotient(2.0 * amplitude, t * rate), 16);
        const int32_t ringamp = make.fixed(amplitude, 16);
        strappendf(text, "INFO: Freq = %f, RINGFR = 0x%04x, RINGAMP = 0x%04x, RINGPHAS = 0x%04x", f0,
                   hex(ringfr), hex(ringamp), hex(phase));
        if (with_offset)
            strappendf(text, ", RINGOF = 0x%04x", hex(make.fixed(offset, 16)));
        text += "\n";
    }
    strappendf(text, "\n%d arguments processed. Done!\n", arg_count);

    if (!make.ok)
        result = sigcoef_result();
    if (output)
        *output += text;
    return make.ok;
}
