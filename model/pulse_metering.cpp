#include "model/pulse_metering.h"

#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

#include <cmath>
#include <tinyxml.h>

namespace {

constexpr int32_t default_time = 2000;
constexpr int32_t max_loaded_time = 0x10000;

const char* ramp_label(long long freq, long long ramp)
{
    return in_range(ramp, 0, 3) && in_range(freq, 0, 1) ? table_at(pm_ramp_labels, freq * 4 + ramp) : "";
}

// Timer word of a cadence time: 125 us ticks shifted into the RAM word's
// upper bits. Only the low 32 bits are kept; calc_ram_values refuses the
// times for which that loses bits.
int32_t timer_word(int32_t ms)
{
    const long long ticks = static_cast<long long>(ms) * 1000 / 125;
    return static_cast<int32_t>(static_cast<uint32_t>(ticks) << 13);
}

bool time_in_range(long long ms) { return in_range(ms, 0, vantrel_pulse_config::max_time); }

// A cadence time from a file. Times outside 0..65536 give 0. 65536 itself
// would wrap to a zero timer word, so it is refused too and gives the default
// time.
int32_t read_time(TiXmlElement* element, const char* name, uint8_t& ok)
{
    const long long value = xml_read_integer(element, name);
    if (time_in_range(value))
        return static_cast<int32_t>(value);
    ok = 0;
    return value == max_loaded_time ? default_time : 0;
}

} // namespace

bool pm_amp_thresh(double level, long long freq, uint32_t& word)
{
    const double f = freq == 0 ? 1728.0 : 1628.0;
    return checked_word(level * 1.414 * 8192.0 * f / 2.5, word);
}

// ---- Lv6451x and Lv6462x ------------------------------------------------

vantrel_pulse_config::vantrel_pulse_config() { set_defaults(); }

void vantrel_pulse_config::set_defaults()
{
    pulse_settings& s = working_copy;
    s.amp_mv = 1000;
    s.active_time = default_time;
    s.inactive_time = default_time;
    s.PM_AUTO = 0;
    s.ramp = 0;
    s.freq = 0;
    s.cal = 0;
    s.power = 0;
    calc_ram_values();
    saved_copy = working_copy;
}

bool vantrel_pulse_config::bound_cadence_times()
{
    bool kept = true;
    for (int32_t* ms : {&working_copy.active_time, &working_copy.inactive_time}) {
        if (time_in_range(*ms))
            continue;
        *ms = *ms < 0 ? 0 : max_time;
        kept = false;
    }
    return kept;
}

int vantrel_pulse_config::calc_ram_values()
{
    valid = 1;
    pulse_settings& s = working_copy;
    // A level of 0 or below is no metering signal.
    if (s.amp_mv <= 0) {
        s.amp_mv = 100;
        valid = 0;
    } else if (s.amp_mv > max_amp_mv) {
        s.amp_mv = max_amp_mv;
        valid = 0;
    }
    s.amp = s.amp_mv / 1000.0;

    uint32_t thresh = 0;
    if (!pm_amp_thresh(s.amp, s.freq, thresh))
        valid = 0;
    s.PM_AMP_THRESH = static_cast<int32_t>(thresh);

    s.PM_active = timer_word(s.active_time);
    s.PM_inactive = timer_word(s.inactive_time);
    if (!time_in_range(s.active_time) || !time_in_range(s.inactive_time))
        valid = 0;
    return 1;
}

void vantrel_pulse_config::gen_decl(std::string& text)
{
    text = presets_decl("PulseMeter");
}

void vantrel_pulse_config::gen_c_body(std::string& text)
{
    calc_ram_values();
    const pulse_settings& s = working_copy;
    text = "{\r\n";
    strappendf(text, "0x%08XL,  /* PM_AMP_THRESH (%.3f) */\r\n", word_bits(s.PM_AMP_THRESH), s.amp);
    strappendf(text, "%d,            /* Freq (%s) */ \r\n", s.freq, table_at(pm_freq_labels, s.freq));
    // Only the Lv6451x driver takes the ramp, calibration and power-save settings.
    if (current_device == 1) {
        strappendf(text, "%d,            /* PM_RAMP (%s)*/\r\n", s.ramp, ramp_label(s.freq, s.ramp));
        strappendf(text, "%d,            /* PM_FORCE (%s)*/\r\n", s.cal, table_at(pm_auto_labels, s.cal));
        strappendf(text, "%d,            /* PWR_SAVE (%s)*/\r\n", s.power, table_at(on_off_labels, s.power));
    }
    strappendf(text, "%d,            /* PM_AUTO (%s)*/\r\n", s.PM_AUTO, table_at(on_off_labels, s.PM_AUTO));
    strappendf(text, "0x%08XL,  /* PM_active (%d ms) */\r\n", word_bits(s.PM_active), s.active_time);
    strappendf(text, "0x%08XL   /* PM_inactive (%d ms) */\r\n", word_bits(s.PM_inactive), s.inactive_time);
    text += " }";
}

void vantrel_pulse_config::save_xml(TiXmlElement* element, const std::string&)
{
    // The project keeps what the user committed, not an uncommitted Apply.
    const pulse_settings& s = saved_copy;
    xml_write_integer(element, "freq", s.freq);
    xml_write_real(element, "amp", s.amp);
    xml_write_integer(element, "cal", s.cal);
    xml_write_integer(element, "ramp", s.ramp);
    xml_write_integer(element, "power", s.power);
    xml_write_integer(element, "auto", s.PM_AUTO);
    xml_write_integer(element, "active_time", s.active_time);
    xml_write_integer(element, "inactive_time", s.inactive_time);
}

void vantrel_pulse_config::load_xml(TiXmlElement* element, unsigned xml_version)
{
    valid = 1;
    // Cleared by any refused value; the calculation below sets valid anew.
    uint8_t ok = 1;
    pulse_settings& s = working_copy;
    s.freq = xml_read_field<uint8_t>(element, "freq", 0, 1, 0, ok);
    s.cal = xml_read_field<uint8_t>(element, "cal", 0, 1, 0, ok);
    s.ramp = xml_read_field<uint8_t>(element, "ramp", 0, 3, 0, ok);
    s.power = xml_read_field<uint8_t>(element, "power", 0, 1, 0, ok);
    s.amp = xml_read_real(element, "amp");
    // Files before version 6 have no cadence; the current values stay.
    if (xml_version >= 6) {
        s.PM_AUTO = xml_read_field<uint8_t>(element, "auto", 0, 1, 0, ok);
        s.active_time = read_time(element, "active_time", ok);
        s.inactive_time = read_time(element, "inactive_time", ok);
    }

    const double mv = std::trunc(s.amp * 1000.0);
    if (mv > 2500.0) {
        s.amp_mv = 2500;
        ok = 0;
    } else if (!(mv >= 100.0)) { // also NaN
        s.amp_mv = 100;
        ok = 0;
    } else {
        s.amp_mv = static_cast<int32_t>(mv);
    }

    calc_ram_values();
    if (!ok)
        valid = 0;
    saved_copy = working_copy;
}

// ---- Lv643x -------------------------------------------------------------

vantrel_pulse::vantrel_pulse()
    : level(1.0), pm_active_time(default_time), pm_inactive_time(default_time)
{
}

int vantrel_pulse::calc_regs(pulse_regs& regs)
{
    valid = 1;
    // A level of 0 or below is no metering signal.
    if (!(level > 0.0)) { // also NaN
        level = 0.1;
        valid = 0;
    } else if (level > max_level) {
        level = max_level;
        valid = 0;
    }
    if (!pm_amp_thresh(level, freq, regs.PM_AMP_THRESH))
        valid = 0;
    const uint32_t pmcon = (static_cast<uint32_t>(freq) << 1) | (static_cast<uint32_t>(cal) << 3) |
                           (static_cast<uint32_t>(ramp) << 4) | (static_cast<uint32_t>(power) << 7);
    regs.PMCON = static_cast<uint8_t>(pmcon & 0xFFu);
    return 1;
}

void vantrel_pulse::gen_decl(std::string& text)
{
    text = presets_decl("PulseMeter");
}

void vantrel_pulse::gen_c_body(std::string& text)
{
    pulse_regs regs;
    calc_regs(regs);
    text = "{\r\n";
    strappendf(text, "0x%08XL,  /* PM_AMP_THRESH (%.3f) */\r\n", regs.PM_AMP_THRESH, level);
    strappendf(text, "%d,            /* Freq (%s) */ \r\n", freq, table_at(pm_freq_labels, freq));
    strappendf(text, "%d,            /* PM_RAMP (%s)*/\r\n", ramp, ramp_label(freq, ramp));
    strappendf(text, "%d,            /* PM_FORCE (%s)*/\r\n", cal, table_at(pm_auto_labels, cal));
    strappendf(text, "%d             /* PWR_SAVE (%s)*/\r\n", power, table_at(on_off_labels, power));
    text += " }";
}

void vantrel_pulse::save_xml(TiXmlElement* element, const std::string&)
{
    xml_write_real(element, "freq", freq);
    xml_write_real(element, "amp", level);
    xml_write_real(element, "cal", cal);
    xml_write_real(element, "ramp", ramp);
    xml_write_real(element, "power", power);
    xml_write_integer(element, "pm_auto", pm_auto);
    xml_write_integer(element, "pm_active_time", pm_active_time);
    xml_write_integer(element, "pm_inactive_time", pm_inactive_time);
}

void vantrel_pulse::load_xml(TiXmlElement* element, unsigned xml_version)
{
    valid = 1;
    uint8_t ok = 1;
    freq = xml_read_field<int32_t>(element, "freq", 0, 1, 0, ok);
    cal = xml_read_field<int32_t>(element, "cal", 0, 1, 0, ok);
    ramp = xml_read_field<int32_t>(element, "ramp", 0, 3, 0, ok);
    power = xml_read_field<int32_t>(element, "power", 0, 1, 0, ok);
    level = xml_read_finite(element, "amp", 1.0, ok);
    if (xml_version >= 6) {
        pm_auto = xml_read_field<int32_t>(element, "pm_auto", 0, 1, 0, ok);
        // These times make no timer word here, so 65536 is kept.
        pm_active_time = xml_read_field<int32_t>(element, "pm_active_time", 0, max_loaded_time, 0, ok);
        pm_inactive_time = xml_read_field<int32_t>(element, "pm_inactive_time", 0, max_loaded_time, 0, ok);
    }
    // The level is brought into range on every load, a refused one's too,
    // so that a save and a second load change nothing.
    pulse_regs scratch;
    calc_regs(scratch);
    if (!ok)
        valid = 0;
}
