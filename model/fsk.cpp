#include "model/fsk.h"

#include "model/num_util.h"
#include "model/sigcoef.h"
#include "model/xml_attr.h"

#include <tinyxml.h>

namespace {

// Brings a frequency into the editor's range; false when it had to.
bool bound_freq(double& freq)
{
    if (freq > vantrel_fsk_config::max_freq) {
        freq = vantrel_fsk_config::max_freq;
        return false;
    }
    if (!(freq >= vantrel_fsk_config::min_freq)) { // also NaN
        freq = vantrel_fsk_config::min_freq;
        return false;
    }
    return true;
}

uint32_t ram_word(uint32_t word16) { return word16 << 13; }

} // namespace

vantrel_fsk_config::vantrel_fsk_config() { set_defaults(); }

void vantrel_fsk_config::set_defaults()
{
    name = "Unknown";
    amp = 0.22;
    mark_freq = 1200.0;
    space_freq = 2200.0;
    baud = 1200.0;
    startStopBits = 0;
    depth = 0;
}

bool vantrel_fsk_config::set_fifo_depth(int32_t fifo)
{
    const int32_t deepest = max_depth + 1;
    const int32_t bounded = fifo < 1 ? 1 : fifo > deepest ? deepest : fifo;
    depth = static_cast<uint8_t>(bounded - 1);
    return bounded == fifo;
}

int vantrel_fsk_config::calc_ram_values()
{
    valid = 1;
    if (!bound_freq(mark_freq))
        valid = 0;
    if (!bound_freq(space_freq))
        valid = 0;
    if (amp > max_amp) {
        amp = max_amp;
        valid = 0;
    } else if (!(amp >= 0.0)) { // also NaN
        amp = 0.001;
        valid = 0;
    }
    if (depth > max_depth) {
        depth = max_depth;
        valid = 0;
    }

    sigcoef_params params;
    params.program = 0.0;
    params.mode = 3.0;
    params.first = space_freq;
    params.second = amp;
    params.third = mark_freq;
    sigcoef_result words;
    // Fails for a frequency of 84 Hz or less (no transition gain exists) and
    // for transition words wider than 16 bits; the words are then 0.
    words_formed = sigcoef_main(5, params, words);
    if (!words_formed)
        valid = 0;

    fsk_regs& r = working_copy;
    r.FSKFREQ0 = ram_word(words.freq0);
    r.FSKAMP0 = ram_word(words.amp0);
    r.FSKFREQ1 = ram_word(words.freq1);
    r.FSKAMP1 = ram_word(words.amp1);
    r.FSK01 = ram_word(words.fsk01);
    r.FSK10 = ram_word(words.fsk10);
    r.omode = static_cast<uint8_t>(startStopBits == 1 ? 0x8A : 0x0A);
    r.fsk_depth = depth;
    return 1;
}

std::string vantrel_fsk_config::invalid_reason() const
{
    if (words_formed)
        return std::string();
    const char* const tail = ", every word 0x0";
    if (!fsk_frequency_has_sine_term(space_freq))
        return strfmt("no FSK words: the space frequency of %g Hz is too low%s", space_freq, tail);
    if (!fsk_frequency_has_sine_term(mark_freq))
        return strfmt("no FSK words: the mark frequency of %g Hz is too low%s", mark_freq, tail);
    // The other way sigcoef fails: a transition word wider than 16 bits.
    return strfmt("no FSK words: the transition words between %g Hz and %g Hz do not fit 16 bits%s", space_freq,
                  mark_freq, tail);
}

void vantrel_fsk_config::gen_decl(std::string& text)
{
    text = presets_decl("FSK");
}

void vantrel_fsk_config::gen_c_body(std::string& text)
{
    calc_ram_values();
    const fsk_regs& r = working_copy;
    text = "{\r\n";
    strappendf(text, "0x%08XL,\t /* FSK01 */\r\n", r.FSK01);
    strappendf(text, "0x%08XL,\t /* FSK10 */\r\n", r.FSK10);
    strappendf(text, "0x%08XL,\t /* FSKAMP0 (%0.3f vrms )*/\r\n", r.FSKAMP0, amp);
    strappendf(text, "0x%08XL,\t /* FSKAMP1 (%0.3f vrms) */\r\n", r.FSKAMP1, amp);
    strappendf(text, "0x%08XL,\t /* FSKFREQ0 (%0.1f Hz space) */\r\n", r.FSKFREQ0, space_freq);
    strappendf(text, "0x%08XL,\t /* FSKFREQ1 (%0.1f Hz mark) */\r\n", r.FSKFREQ1, mark_freq);
    strappendf(text, "0x%02X,\t\t\t /* FSK8 */\r\n", r.omode & 0x80u);
    strappendf(text, "0x%02X,\t\t\t /* FSKDEPTH (%d deep fifo) */\r\n", r.fsk_depth, depth + 1);
    text += "}";
}

void vantrel_fsk_config::gen_script_text(std::string& text)
{
    calc_ram_values();
    const fsk_regs& r = working_copy;
    text = strfmt("\n# inputs: mark freq=%.3f, space freq%.3f, amp=%.3f\n#baud=%.3f, startStopDis=%d, "
                  "interrupt depth = %d ",
                  mark_freq, space_freq, amp, baud, startStopBits, depth);
    strappendf(text,
               "RAM 838 = %X\nRAM 839 = %X\nRAM 836 = %X\nRAM 837 = %X\nRAM 834 = %X\nRAM 835 = %X\n"
               "REGISTER 48 = %X\nREGISTER 59 = %X\n",
               r.FSK01, r.FSK10, r.FSKAMP0, r.FSKAMP1, r.FSKFREQ0, r.FSKFREQ1, r.omode, r.fsk_depth);
}

void vantrel_fsk_config::save_xml(TiXmlElement* element, const std::string&)
{
    xml_write_real(element, "amp", amp);
    xml_write_real(element, "mark_freq", mark_freq);
    xml_write_real(element, "space_freq", space_freq);
    xml_write_real(element, "baud", baud);
    xml_write_real(element, "depth", depth);
    xml_write_flag(element, "startStopBits", startStopBits == 1);
}

void vantrel_fsk_config::load_xml(TiXmlElement* element, unsigned)
{
    amp = xml_read_real(element, "amp");
    startStopBits = xml_read_flag(element, "startStopBits") ? 1 : 0;
    mark_freq = xml_read_real(element, "mark_freq");
    space_freq = xml_read_real(element, "space_freq");
    baud = xml_read_real(element, "baud");
    // Any depth outside 0..7 is brought to the deepest one, judged on the
    // whole value so that 256 does not pass as 0.
    const long long loaded_depth = xml_read_integer(element, "depth");
    const bool depth_ok = in_range(loaded_depth, 0, max_depth);
    depth = depth_ok ? static_cast<uint8_t>(loaded_depth) : max_depth;
    calc_ram_values();
    if (!depth_ok)
        valid = 0;
}
