#include "model/tone.h"

#include "model/num_util.h"
#include "model/sigcoef.h"
#include "model/xml_attr.h"

#include <cmath>
#include <utility>
#include <vector>
#include <tinyxml.h>

namespace {

const tone_settings& tone_defaults()
{
    static const tone_settings defaults = [] {
        tone_settings s;
        s.amp_1 = -18.0;
        s.amp_2 = -18.0;
        s.freq_1 = 350.0;
        s.freq_2 = 440.0;
        s.ta_1 = 2000;
        s.ta_2 = 2000;
        s.ti_1 = 4000;
        s.ti_2 = 4000;
        s.routing_1 = 2;
        s.routing_2 = 2;
        s.zero_1 = 1;
        s.zero_2 = 1;
        return s;
    }();
    return defaults;
}

bool time_in_range(long long ms) { return in_range(ms, 0, vantrel_tone_config::max_time); }

// A frequency from a file: the editor's range, else the default.
double read_freq(TiXmlElement* element, const char* name, double fallback, uint8_t& valid)
{
    const double value = xml_read_real(element, name);
    if (in_range(value, 0.0, vantrel_tone_config::max_freq))
        return value;
    valid = 0;
    return fallback;
}

// Old files hold times as reals, truncated toward zero.
int32_t read_real_time(TiXmlElement* element, const char* name, int32_t fallback, uint8_t& valid)
{
    const double ms = std::trunc(xml_read_real(element, name));
    if (in_range(ms, 0.0, static_cast<double>(vantrel_tone_config::max_time)))
        return static_cast<int32_t>(ms);
    valid = 0;
    return fallback;
}

// Tick count of a time in ms (125 us ticks); only its low 16 bits reach the
// timer bytes, so the wrap of an out-of-range time is harmless here.
uint32_t ticks(int32_t ms) { return static_cast<uint32_t>(ms) * 8u; }
uint8_t low_byte(uint32_t count) { return static_cast<uint8_t>(count & 0xFFu); }
uint8_t high_byte(uint32_t count) { return static_cast<uint8_t>((count >> 8) & 0xFFu); }

uint32_t ram_word(int16_t coefficient)
{
    return static_cast<uint32_t>(static_cast<uint16_t>(coefficient)) << 13;
}

// The peak voltage of a level in dBm.
double peak_volts(double dbm) { return std::sqrt(2.0) * dbm_to_vrms(dbm); }

// Why one oscillator makes the tone invalid, each fault once; none when it
// does not. `formed` says whether its words could be formed, `amp_word` is
// its amplitude word. The calculation's validity and the window's reasons
// both come from here.
std::vector<std::string> oscillator_faults(int number, int32_t routing, double freq, double dbm, bool formed,
                                           uint32_t amp_word, int32_t on, int32_t off)
{
    std::vector<std::string> faults;
    // A disconnected oscillator is not heard, so its level is not bounded.
    const bool level_out =
        routing != 0 && !in_range(dbm, vantrel_tone_config::min_level, vantrel_tone_config::max_level);
    if (routing != 0 && freq == 0.0)
        faults.push_back(strfmt("oscillator %d is routed but its frequency is 0 Hz", number));
    // The level is named whatever else is wrong with the oscillator.
    if (level_out)
        faults.push_back(strfmt("oscillator %d level %g dBm is outside -30 to 3 dBm", number, dbm));
    // The words follow from frequency and level: a fault above explains them.
    if (faults.empty()) {
        // Words that could not be formed are 0 and must not pass as valid.
        if (!formed)
            faults.push_back(strfmt("oscillator %d at %g Hz has no oscillator words", number, freq));
        // Below 29 Hz the quantised cosine is 1 and the amplitude word 0: a
        // connected oscillator would be silent although its level asks for a tone.
        else if (routing != 0 && amp_word == 0)
            faults.push_back(strfmt("oscillator %d at %g Hz gives amplitude word 0, a silent tone", number, freq));
    }
    // A cadence of 8192 ms or more would wrap into a short one.
    if (!time_in_range(on) || !time_in_range(off))
        faults.push_back(strfmt("oscillator %d cadence is beyond %d ms", number,
                                static_cast<int>(vantrel_tone_config::max_time)));
    return faults;
}

// Brings `value` into low..high, NaN to `low`; false when it had to.
bool bound(double& value, double low, double high)
{
    if (in_range(value, low, high))
        return true;
    value = value > high ? high : low;
    return false;
}

bool bound(int32_t& value, int32_t low, int32_t high)
{
    if (in_range(value, low, high))
        return true;
    value = value > high ? high : low;
    return false;
}

} // namespace

double dbm_to_vrms(double dbm) { return std::pow(10.0, dbm / 20.0) * std::sqrt(0.6); }

vantrel_tone_config::vantrel_tone_config() { set_defaults(); }

void vantrel_tone_config::set_defaults()
{
    working_copy = tone_defaults();
    saved_copy = working_copy;
}

bool vantrel_tone_config::bound_inputs()
{
    tone_settings& s = working_copy;
    bool kept = true;
    for (double* freq : {&s.freq_1, &s.freq_2})
        kept = bound(*freq, 0.0, max_freq) && kept;
    for (int32_t* ms : {&s.ta_1, &s.ta_2, &s.ti_1, &s.ti_2})
        kept = bound(*ms, 0, max_time) && kept;
    for (double* dbm : {&s.amp_1, &s.amp_2})
        if (!std::isfinite(*dbm))
            kept = bound(*dbm, min_level, max_level) && kept;
    return kept;
}

int vantrel_tone_config::calc_ram_values()
{
    tone_settings& s = working_copy;
    tone_registers& r = s.tone_regs;

    int16_t f1 = 0, a1 = 0, f2 = 0, a2 = 0;
    const bool coefs_1 = tone_osc_coefs(s.freq_1, peak_volts(s.amp_1), &f1, &a1);
    const bool coefs_2 = tone_osc_coefs(s.freq_2, peak_volts(s.amp_2), &f2, &a2);

    r.OSC1FREQ = ram_word(f1);
    r.OSC1AMP = ram_word(a1);
    r.OSC1PHAS = 0;
    r.OSC2FREQ = ram_word(f2);
    r.OSC2AMP = ram_word(a2);
    r.OSC2PHAS = 0;

    r.O1TALO = low_byte(ticks(s.ta_1));
    r.O1TAHI = high_byte(ticks(s.ta_1));
    r.O1TILO = low_byte(ticks(s.ti_1));
    r.O1TIHI = high_byte(ticks(s.ti_1));
    r.O2TALO = low_byte(ticks(s.ta_2));
    r.O2TAHI = high_byte(ticks(s.ta_2));
    r.O2TILO = low_byte(ticks(s.ti_2));
    r.O2TIHI = high_byte(ticks(s.ti_2));

    const uint32_t mode = static_cast<uint32_t>(s.routing_1) | (static_cast<uint32_t>(s.zero_1) << 2) |
                          (static_cast<uint32_t>(s.routing_2) << 4) |
                          (static_cast<uint32_t>(s.zero_2) << 6);
    r.OMODE = static_cast<uint8_t>(mode & 0xFFu);

    copy_results();

    const bool no_fault =
        oscillator_faults(1, s.routing_1, s.freq_1, s.amp_1, coefs_1, r.OSC1AMP, s.ta_1, s.ti_1).empty() &&
        oscillator_faults(2, s.routing_2, s.freq_2, s.amp_2, coefs_2, r.OSC2AMP, s.ta_2, s.ti_2).empty();
    valid = no_fault ? 1 : 0;
    return 0;
}

std::string vantrel_tone_config::invalid_reason() const
{
    const std::vector<std::string> reasons = invalid_reasons();
    return reasons.empty() ? std::string() : reasons.front();
}

std::vector<std::string> vantrel_tone_config::invalid_reasons() const
{
    const tone_settings& s = working_copy;
    int16_t freq_word = 0, amp_word = 0;
    const bool formed_1 = tone_osc_coefs(s.freq_1, peak_volts(s.amp_1), &freq_word, &amp_word);
    std::vector<std::string> reasons =
        oscillator_faults(1, s.routing_1, s.freq_1, s.amp_1, formed_1, s.tone_regs.OSC1AMP, s.ta_1, s.ti_1);
    const bool formed_2 = tone_osc_coefs(s.freq_2, peak_volts(s.amp_2), &freq_word, &amp_word);
    for (std::string& reason :
         oscillator_faults(2, s.routing_2, s.freq_2, s.amp_2, formed_2, s.tone_regs.OSC2AMP, s.ta_2, s.ti_2))
        reasons.push_back(std::move(reason));
    return reasons;
}

int vantrel_tone_config::copy_results()
{
    working_copy.tone_regs_out = working_copy.tone_regs;
    working_copy.tone_regs_out.OSC1PHAS = 0;
    working_copy.tone_regs_out.OSC2PHAS = 0;
    return 0;
}

void vantrel_tone_config::gen_decl(std::string& text)
{
    text = presets_decl("Tone") + " ";
}

void vantrel_tone_config::gen_c_body(std::string& text)
{
    calc_ram_values();
    const tone_settings& s = working_copy;
    const tone_registers& r = s.tone_regs_out;
    text = "{\r\n\t{\r\n";
    strappendf(text, "\t0x%08XL,\t /* OSC1FREQ (%.3f Hz) */\r\n", r.OSC1FREQ, s.freq_1);
    strappendf(text, "\t0x%08XL,\t /* OSC1AMP (%.3f dBm) */\r\n", r.OSC1AMP, s.amp_1);
    strappendf(text, "\t0x%08XL,\t /* OSC1PHAS (%.3f rad) */\r\n", r.OSC1PHAS, 0.0);
    strappendf(text, "\t0x%02X,\t\t\t /* O1TALO (%d ms) */\r\n", r.O1TALO, s.ta_1);
    strappendf(text, "\t0x%02X,\t\t\t /* O1TAHI */\r\n", r.O1TAHI);
    strappendf(text, "\t0x%02X,\t\t\t /* O1TILO (%d ms) */\r\n", r.O1TILO, s.ti_1);
    strappendf(text, "\t0x%02X\t\t\t /* O1TIHI */\r\n", r.O1TIHI);
    text += "\t},\r\n\t{\r\n";
    strappendf(text, "\t0x%08XL,\t /* OSC2FREQ (%.3f Hz) */\r\n", r.OSC2FREQ, s.freq_2);
    strappendf(text, "\t0x%08XL,\t /* OSC2AMP (%.3f dBm) */\r\n", r.OSC2AMP, s.amp_2);
    strappendf(text, "\t0x%08XL,\t /* OSC2PHAS (%.3f rad) */\r\n", r.OSC2PHAS, 0.0);
    strappendf(text, "\t0x%02X,\t\t\t /* O2TALO (%d ms) */\r\n", r.O2TALO, s.ta_2);
    strappendf(text, "\t0x%02X,\t\t\t /* O2TAHI */\r\n", r.O2TAHI);
    strappendf(text, "\t0x%02X,\t\t\t /* O2TILO (%d ms) */\r\n", r.O2TILO, s.ti_2);
    strappendf(text, "\t0x%02X \t\t\t /* O2TIHI */\r\n", r.O2TIHI);
    text += "\t},\r\n";
    strappendf(text, "\t0x%02X \t\t\t /* OMODE */\r\n", r.OMODE);
    text += "}";
}

void vantrel_tone_config::save_xml(TiXmlElement* element, const std::string&)
{
    // The project keeps what the user committed, not an uncommitted Apply.
    const tone_settings& s = saved_copy;
    xml_write_real(element, "amp_1", s.amp_1);
    xml_write_real(element, "amp_2", s.amp_2);
    xml_write_real(element, "freq_1", s.freq_1);
    xml_write_real(element, "freq_2", s.freq_2);
    xml_write_integer(element, "ta_1", s.ta_1);
    xml_write_integer(element, "ta_2", s.ta_2);
    xml_write_integer(element, "ti_1", s.ti_1);
    xml_write_integer(element, "ti_2", s.ti_2);
    xml_write_integer(element, "routing_1", s.routing_1);
    xml_write_integer(element, "routing_2", s.routing_2);
    xml_write_integer(element, "zero_1", s.zero_1);
    xml_write_integer(element, "zero_2", s.zero_2);
}

void vantrel_tone_config::load_old_keys(TiXmlElement* element)
{
    const tone_settings& d = tone_defaults();
    tone_settings& s = working_copy;
    // The calculation bounds the level of a connected oscillator only, but a
    // non-finite level is never kept.
    s.amp_1 = xml_read_finite(element, "amp1", d.amp_1, valid);
    s.amp_2 = xml_read_finite(element, "amp2", d.amp_2, valid);
    s.freq_1 = read_freq(element, "freq1", d.freq_1, valid);
    s.freq_2 = read_freq(element, "freq2", d.freq_2, valid);
    s.ta_1 = read_real_time(element, "time_on1", d.ta_1, valid);
    s.ta_2 = read_real_time(element, "time_on2", d.ta_2, valid);
    s.ti_1 = read_real_time(element, "time_off1", d.ti_1, valid);
    s.ti_2 = read_real_time(element, "time_off2", d.ti_2, valid);
    s.routing_1 = (xml_read_flag(element, "tx1") ? 1 : 0) + 2 * (xml_read_flag(element, "rx1") ? 1 : 0);
    s.routing_2 = (xml_read_flag(element, "tx2") ? 1 : 0) + 2 * (xml_read_flag(element, "rx2") ? 1 : 0);
    s.zero_1 = xml_read_flag(element, "z1") ? 1 : 0;
    s.zero_2 = xml_read_flag(element, "z2") ? 1 : 0;
}

void vantrel_tone_config::load_new_keys(TiXmlElement* element)
{
    const tone_settings& d = tone_defaults();
    tone_settings& s = working_copy;
    // The calculation bounds the level of a connected oscillator only, but a
    // non-finite level is never kept.
    s.amp_1 = xml_read_finite(element, "amp_1", d.amp_1, valid);
    s.amp_2 = xml_read_finite(element, "amp_2", d.amp_2, valid);
    s.freq_1 = read_freq(element, "freq_1", d.freq_1, valid);
    s.freq_2 = read_freq(element, "freq_2", d.freq_2, valid);
    s.ta_1 = xml_read_field<int32_t>(element, "ta_1", 0, max_time, d.ta_1, valid);
    s.ta_2 = xml_read_field<int32_t>(element, "ta_2", 0, max_time, d.ta_2, valid);
    s.ti_1 = xml_read_field<int32_t>(element, "ti_1", 0, max_time, d.ti_1, valid);
    s.ti_2 = xml_read_field<int32_t>(element, "ti_2", 0, max_time, d.ti_2, valid);
    s.routing_1 = xml_read_field<int32_t>(element, "routing_1", 0, 3, 0, valid);
    s.routing_2 = xml_read_field<int32_t>(element, "routing_2", 0, 3, 0, valid);
    s.zero_1 = xml_read_field<int32_t>(element, "zero_1", 0, 1, 0, valid);
    s.zero_2 = xml_read_field<int32_t>(element, "zero_2", 0, 1, 0, valid);
}

void vantrel_tone_config::load_xml(TiXmlElement* element, unsigned xml_version)
{
    valid = 1;
    if (xml_version < 2)
        load_old_keys(element);
    else
        load_new_keys(element);
    if (valid == 1)
        calc_ram_values();
    saved_copy = working_copy;
}
