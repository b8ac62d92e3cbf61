#include "model/vdaa_ring_validation.h"

#include "model/name_table.h"
#include "model/num_entry.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

#include <algorithm>
#include <cmath>

namespace {

// Replacements for an unusable frequency range.
constexpr uint8_t replacement_fmin = 13;
constexpr uint8_t replacement_fmax = 65;

// With ring validation the detector modes are the last two names.
long long rfwe_name_index(const vdaa_ring_validation_settings& s)
{
    return s.rngv == 1 ? s.rfwe + 2LL : s.rfwe;
}

long long rfwe_high(uint8_t rngv)
{
    return rngv == 1 ? 1 : 3;
}

// Half periods of the ring signal in 2 ms units, rounded up after adding a
// half; the frequency is at least 13 Hz here.
int half_periods(uint8_t frequency)
{
    return static_cast<int>(std::ceil(1.0 / (frequency * 2 * 0.002) + 0.5));
}

bool frequency_in_range(uint8_t frequency)
{
    return frequency >= vdaa_lowest_ring_frequency && frequency <= vdaa_highest_ring_frequency;
}

// Makes the range usable and keeps what it can of the user's: a minimum
// within 13..68 Hz stays, and a maximum outside that range or below the
// minimum becomes 65 Hz, or the minimum when that is higher. False when a
// frequency was replaced.
bool repair_frequencies(vdaa_ring_validation_settings& s)
{
    bool kept = true;
    if (!frequency_in_range(s.fMin)) {
        s.fMin = replacement_fmin;
        kept = false;
    }
    if (!frequency_in_range(s.fMax) || s.fMax < s.fMin) {
        s.fMax = std::max(replacement_fmax, s.fMin);
        kept = false;
    }
    return kept;
}

} // namespace

vdaa_ringval_config::vdaa_ringval_config()
{
    // The derived registers come from the default inputs, so a new preset
    // prints what the same preset prints after a save and a reload.
    derive_ring_validation();
    saved_copy = working_copy;
}

void vdaa_ringval_config::take_entries(const vdaa_ring_entries& entries)
{
    vdaa_ring_validation_settings& s = working_copy;
    const auto frequency = [](double hz) {
        return static_cast<uint8_t>(entry_whole_within(hz, vdaa_lowest_ring_frequency, vdaa_highest_ring_frequency));
    };
    const auto cadence = [](double ms) {
        return static_cast<uint16_t>(entry_whole_within(ms, 0, vdaa_longest_cadence));
    };
    s.fMin = frequency(entries.fMin);
    s.fMax = frequency(entries.fMax);
    s.tOn = cadence(entries.tOn);
    s.tOff = cadence(entries.tOff);
}

void vdaa_ringval_config::derive_ring_validation()
{
    valid = 1;
    vdaa_ring_validation_settings& s = working_copy;
    if (!repair_frequencies(s))
        valid = 0;
    if (s.rfwe > rfwe_high(s.rngv)) {
        s.rfwe = 0;
        valid = 0;
    }

    const int ras = half_periods(s.fMin);
    s.ras = static_cast<uint8_t>(ras);
    s.rmx = static_cast<uint8_t>(ras - half_periods(s.fMax));

    if (s.tOff <= 128)
        s.rto = 1;
    else if (s.tOff >= 1920)
        s.rto = 15;
    else
        s.rto = static_cast<uint8_t>(s.tOff / 128);

    s.rcc = 7;
    for (uint8_t i = 1; i <= 7; ++i) {
        if (vdaa_rcc_steps[i] >= s.tOn) {
            s.rcc = i - 1;
            break;
        }
    }

    s.rt_hi = s.rt1_2 != 0 && s.rt1_2 != 1 ? 1 : 0;
    s.rt_lo = s.rt1_2 != 0 ? 1 : 0;
}

void vdaa_ringval_config::gen_decl(std::string& text)
{
    text = "vdaa_Ring_Detect_Cfg Vdaa_Ring_Detect_Presets[] =";
}

void vdaa_ringval_config::gen_c_body(std::string& text)
{
    const vdaa_ring_validation_settings& s = saved_copy;
    text = "    {\r\n";
    strappendf(text, "    %s,\r\n", table_at(vdaa_rdly_names, s.rdly));
    strappendf(text, "    %s,\r\n", table_at(vdaa_rt_names, s.rt1_2));
    strappendf(text, "    %d,    /* RMX */\r\n", s.rmx);
    strappendf(text, "    %s,\r\n", table_at(vdaa_rto_names, s.rto));
    strappendf(text, "    %s,\r\n", table_at(vdaa_rcc_names, s.rcc));
    strappendf(text, "    %s,\r\n", table_at(vdaa_rngv_names, s.rngv));
    strappendf(text, "    %d,    /* RAS */\r\n", s.ras);
    strappendf(text, "    %s,\r\n", table_at(vdaa_rfwe_names, rfwe_name_index(s)));
    strappendf(text, "    %s, \r\n", table_at(vdaa_rdi_names, s.rdi));
    strappendf(text, "    %s \r\n", table_at(vdaa_rgdt_names, s.rpol));
    text += "    }";
}

void vdaa_ringval_config::save_xml(TiXmlElement* element)
{
    const vdaa_ring_validation_settings& s = saved_copy;
    xml_write_integer(element, "fMin", s.fMin);
    xml_write_integer(element, "fMax", s.fMax);
    xml_write_integer(element, "tOn", s.tOn);
    xml_write_integer(element, "tOff", s.tOff);
    xml_write_integer(element, "rdly", s.rdly);
    xml_write_integer(element, "rpol", s.rpol);
    xml_write_integer(element, "rngv", s.rngv);
    xml_write_integer(element, "rdi", s.rdi);
    xml_write_integer(element, "rt1_2", s.rt1_2);
    xml_write_integer(element, "rfwe", s.rfwe);
}

void vdaa_ringval_config::load_xml(TiXmlElement* element)
{
    valid = 1;
    vdaa_ring_validation_settings& s = saved_copy;
    s.fMin = xml_read_field<uint8_t>(element, "fMin", vdaa_lowest_ring_frequency, vdaa_highest_ring_frequency,
                                    replacement_fmin, valid);
    s.fMax = xml_read_field<uint8_t>(element, "fMax", vdaa_lowest_ring_frequency, vdaa_highest_ring_frequency,
                                    replacement_fmax, valid);
    if (!repair_frequencies(s))
        valid = 0;
    s.tOn = xml_read_field<uint16_t>(element, "tOn", 0, vdaa_longest_cadence, 2000, valid);
    s.tOff = xml_read_field<uint16_t>(element, "tOff", 0, vdaa_longest_cadence, 4000, valid);
    s.rdly = xml_read_field<uint8_t>(element, "rdly", 0, 7, 0, valid);
    s.rpol = xml_read_field<uint8_t>(element, "rpol", 0, 1, 0, valid);
    s.rngv = xml_read_field<uint8_t>(element, "rngv", 0, 1, 0, valid);
    s.rdi = xml_read_field<uint8_t>(element, "rdi", 0, 1, 0, valid);
    s.rt1_2 = xml_read_field<uint8_t>(element, "rt1_2", 0, 2, 0, valid);
    s.rfwe = xml_read_field<uint8_t>(element, "rfwe", 0, rfwe_high(s.rngv), 0, valid);

    // The derived registers always follow the inputs as read, so that the
    // C of this load is the C of the next; a replaced value keeps the preset
    // invalid.
    working_copy = saved_copy;
    const bool replaced = !valid;
    derive_ring_validation();
    saved_copy = working_copy;
    if (replaced)
        valid = 0;
}
