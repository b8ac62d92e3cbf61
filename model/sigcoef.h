// The signal coefficient calculator: turns tone, FSK, pulse-metering and
// ringing parameters into the fixed-point oscillator words of the chips'
// signal generators. It keeps the shape of the command-line calculator it
// grew from (an argument count and arguments in command-line order), but
// returns its words in a record and writes its console text to a string.
//
// No input is bounded here; callers bound frequencies and amplitudes. What
// the calculator does check is its own arithmetic: a quantised cosine of -1
// (a tone at or very near half the sample rate) or a transition gain over a
// zero sine term (an FSK frequency of 84 Hz or less) would divide by zero, and
// a word may not fit its 16 bits. The tone and FSK routines then report
// failure instead of handing back a masked or undefined word; the ringing and
// pulse-metering routines keep what their masks and 16-bit words leave of a
// large value and fail only on one that is not finite or beyond 64 bits.
#pragma once

#include <cstdint>
#include <string>

// Quantisers on n bits, S = 2^(n-1).
double quant_trunc(double x, int bits);  // floor(x S) / S
double quant_round(double x, int bits);  // nearest multiple of 1/S, an exact half rounds down
// floor(x S) and the rounded form as signed 32-bit words. False when the
// value is not finite or does not fit 32 bits; `word` is then 0.
bool to_fixed(double x, int bits, int32_t& word);
bool to_fixed_round(double x, int bits, int32_t& word);

// Arguments in command-line order.
struct sigcoef_params {
    double program = 0.0; // place of the program name; not read
    // 0 sinusoidal ring, 1 pulse metering, 2 trapezoidal ring, 3 FSK; any
    // other value is a tone frequency in Hz.
    double mode = 0.0;
    double first = 0.0;  // ring/pulse metering/FSK: frequency (FSK: space); tone: amplitude V rms
    double second = 0.0; // ring: amplitude V; pulse metering, FSK: amplitude V rms
    double third = 0.0;  // sine ring: DC offset; trapezoid: crest factor; FSK: mark frequency
    double fourth = 0.0; // trapezoid: DC offset
};

// Each word holds a 16-bit value. FSK mode fills all six, pulse-metering mode
// freq0 and amp0; a failed calculation leaves all six 0.
struct sigcoef_result {
    uint32_t freq0 = 0;
    uint32_t amp0 = 0;
    uint32_t freq1 = 0;
    uint32_t amp1 = 0;
    uint32_t fsk01 = 0;
    uint32_t fsk10 = 0;
};

// Oscillator words of one tone oscillator (8 kHz sample rate) from its
// frequency in Hz and peak amplitude in V. True on success; on failure both
// words are 0.
bool tone_osc_coefs(double freq, double amp, int16_t* freq_word, int16_t* amp_word);

// True when an FSK frequency in Hz (a 24 kHz oscillator) has a sine term, so
// that a transition gain exists: its cosine does not round to 1 on 12 bits,
// as it does below about 84.4 Hz.
bool fsk_frequency_has_sine_term(double freq);

// The calculator's main entry. `arg_count` counts the command-line words
// including the program name. The console text is appended to `output` when
// it is given. True when every word was computed and fits its 16 bits.
bool sigcoef_main(int arg_count, const sigcoef_params& params, sigcoef_result& result,
                  std::string* output = nullptr);

// Ringing and ring-trip words from the ringing frequency (Hz), amplitude
// (V), a trapezoid selector (non-zero: trapezoid, else sine), the ringing
// current limit (A), the DC offset (V), the loop figure, the REN, the series
// and off-hook resistances (ohm) and the crest factor. True when ring trip
// is detected by its DC component, false for the AC one. Every word is
// written through its pointer (any may be null) as the low 16 bits of its
// value (the high and low parts of a sine's RINGFR are the words the chip
// takes). Each integer step is computed whole in 64 bits and a later step
// reads it whole (RINGFR of a trapezoid the RINGAMP value, the thresholds
// and debounce the RTPER value, not their 16-bit words); the masks of the
// RINGFR parts and of the ring current word (0x7FFF) apply to the whole
// value. When a step has no finite value that fits 64 bits, all words are 0,
// the result is false and `ok` (when given) false.
bool ring_coefs(double freq, double amp, int trapezoid, double current, double offset, double loop, double ren,
                double series_r, double offhook_r, double crest, int16_t* ringamp, int16_t* ringfr,
                int16_t* ringfr_hi, int16_t* ringfr_lo, int16_t* ringphas, int16_t* ringof, int16_t* rtper,
                int16_t* rtdcth, int16_t* rtacth, int16_t* rtdcdb, int16_t* rtacdb, int16_t* iring,
                bool* ok = nullptr);

// Pulse-metering words from the amplitude (V rms) and the frequency (Hz, in
// whole kHz); the third argument is not read. Each word is the low 16 bits
// of its value, computed whole in 64 bits. True on success; when a step has
// no finite value that fits 64 bits (a frequency of 32 kHz, whose cosine is
// -1), all words are 0 and false is returned.
bool pm_coefs(double amp, double freq, double unused, int16_t* pmampl, int16_t* pmfreq, int16_t* pmramp,
              int16_t* pmampth);
