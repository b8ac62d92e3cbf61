#include "model/dcfeed.h"

#include "model/num_util.h"
#include "model/xml_attr.h"

#include <cmath>
#include <tinyxml.h>

// ---- vantrel_dcfeed ------------------------------------------------------

void vantrel_dcfeed::gen_decl(std::string& text) { empty_text(text); }
void vantrel_dcfeed::gen_c_body(std::string& text) { empty_text(text); }
void vantrel_dcfeed::gen_script_text(std::string& text) { empty_text(text); }
void vantrel_dcfeed::save_xml(TiXmlElement*, const std::string&) {}
void vantrel_dcfeed::load_xml(TiXmlElement*, unsigned) {}

// ---- secondgen_dcfeed ----------------------------------------------------

namespace {

// Least vov_bat with rail type 0 (A) and non-zero (B), least vov_gnd (G), by
// device index 0..2.
constexpr double min_vov_bat_std[] = {3.99, 3.99, 4.99};
constexpr double min_vov_bat_rail[] = {0.0, 0.0, 5.99};
constexpr double min_vov_gnd_table[] = {3.99, 3.99, 3.99};

template <std::size_t N>
double device_minimum(const double (&table)[N], device_type device)
{
    if (device >= 0 && static_cast<std::size_t>(device) < N)
        return table[device];
    // A device without its own limits must meet all of them.
    double strictest = table[0];
    for (double value : table)
        strictest = value > strictest ? value : strictest;
    return strictest;
}

// Turns computed values into RAM words: the checked conversion, then the
// 28-bit sign extension; remembers the first word that has no 32-bit value.
struct word_maker {
    const char* unfit_word = "";
    double secondgen_dcfeed::*unfit_setting = nullptr;
    bool ok = true;

    int32_t operator()(double value, const char* name, double secondgen_dcfeed::*setting = nullptr)
    {
        uint32_t word = 0;
        if (!checked_word(value, word) && ok) {
            ok = false;
            unfit_word = name;
            unfit_setting = setting;
        }
        return static_cast<int32_t>(extend_28bit_sign(word));
    }
};

// A slope magnitude in whole ohms is at least 160; NaN and infinite slopes
// (a zero current step) fail.
bool slope_at_least_160(double slope)
{
    return std::isfinite(slope) && std::floor(abs_value(slope)) >= 160.0;
}

bool delta_in_range(double delta) { return std::isfinite(delta) && abs_value(delta) <= 2.4755; }

} // namespace

const dcfeed_input_range dcfeed_input_ranges[dcfeed_input_count] = {
    {&secondgen_dcfeed::v_vlim, 0, 68.1},        {&secondgen_dcfeed::i_vlim, 0, 13.9},
    {&secondgen_dcfeed::vov_bat, 0, 100},        {&secondgen_dcfeed::v_rfeed, 0, 68.1},
    {&secondgen_dcfeed::i_rfeed, 0, 50},         {&secondgen_dcfeed::vov_gnd, 0, 100},
    {&secondgen_dcfeed::v_ilim, 0, 68.1},        {&secondgen_dcfeed::i_ilim, 0, 50},
    {&secondgen_dcfeed::vcm_oh, 0, 100},         {&secondgen_dcfeed::lcronhk, 0, 450},
    {&secondgen_dcfeed::lcroffhk, 0, 450},       {&secondgen_dcfeed::lcrdbi, 0, 8000},
    {&secondgen_dcfeed::longhith, 0, 450},       {&secondgen_dcfeed::longloth, 0, 450},
    {&secondgen_dcfeed::longdbi, 0, 8000},       {&secondgen_dcfeed::lcrmask, 0, 8000},
    {&secondgen_dcfeed::lcrmask_polrev, 0, 8000}, {&secondgen_dcfeed::lcrmask_state, 0, 8000},
    {&secondgen_dcfeed::lcrmask_linecap, 0, 8000},
};

double secondgen_dcfeed::min_vov_bat_for(device_type device, int32_t rail_type)
{
    return rail_type != 0 ? device_minimum(min_vov_bat_rail, device)
                          : device_minimum(min_vov_bat_std, device);
}

double secondgen_dcfeed::min_vov_gnd_for(device_type device)
{
    return device_minimum(min_vov_gnd_table, device);
}

bool secondgen_dcfeed::raise_vov_gnd_to_minimum(device_type device, double& raised_from)
{
    const double minimum = min_vov_gnd_for(device);
    if (vov_gnd >= minimum)
        return false;
    raised_from = vov_gnd;
    vov_gnd = minimum;
    return true;
}

namespace {

// A voltage as the log shows it: its shortest exact text, with at least one
// decimal ("2.0", "3.99").
std::string volts_text(double volts)
{
    std::string text = real_to_text(volts);
    if (std::isfinite(volts) && text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

} // namespace

std::string secondgen_dcfeed::vov_gnd_raised_note(const std::string& preset_name, double from, double to)
{
    return "DC_Feed " + preset_name + ": VOV_GND raised from " + volts_text(from) + " to " + volts_text(to) +
           " V, the device minimum";
}

secondgen_dcfeed::secondgen_dcfeed()
    : vov_bat(5.0), v_vlim(48.0), v_rfeed(43.0), v_ilim(34.0), i_vlim(0.0), i_rfeed(15.0),
      i_ilim(20.0), v_scale(68.1), i_scale(55.0176), kdc(4903.0), vov_gnd(4.0), vcm_oh(27.0),
      lcronhk(10.0), lcroffhk(12.0), lcrdbi(5.0), longhith(8.0), longloth(7.0), longdbi(5.0),
      lcrmask(150.0), lcrmask_polrev(80.0), lcrmask_state(200.0), lcrmask_linecap(200.0),
      min_vov_bat(min_vov_bat_for(device_index, 0)), min_vov_gnd(min_vov_gnd_for(device_index))
{
}

void secondgen_dcfeed::prepare() {}

int secondgen_dcfeed::calc_ram_values(dcfeed_ram_values& out)
{
    prepare();
    min_vov_bat = min_vov_bat_for(device_index, device_general_settings.rail_type);
    min_vov_gnd = min_vov_gnd_for(device_index);

    // Rules are checked from the weakest to the strongest; a later broken
    // rule replaces an earlier one. Comparisons are written so that NaN fails;
    // a zero divisor gives the non-finite quotient that breaks the rule it feeds.
    int code = dcfeed_ok;
    if (!(vov_bat >= min_vov_bat) || !std::isfinite(vov_bat))
        code = dcfeed_vov_bat_low;
    if (!(vov_gnd >= min_vov_gnd) || !std::isfinite(vov_gnd))
        code = dcfeed_vov_gnd_low;

    const double current_sum = quotient(v_ilim * 1000.0, kdc) + i_ilim;
    if (!std::isfinite(current_sum) || current_sum > 55.0)
        code = dcfeed_current_too_high;
    else if (!slope_at_least_160(quotient(v_rfeed - v_vlim, i_rfeed / 1000.0)))
        code = dcfeed_rfeed_slope_low;
    else if (!slope_at_least_160(quotient(v_ilim - v_rfeed, (i_ilim - i_rfeed) / 1000.0)))
        code = dcfeed_ilim_slope_low;

    const double g0 = quotient(1000.0, kdc);
    const double g1 = quotient(i_rfeed, v_rfeed - v_vlim) + g0;
    const double g2 = quotient(i_ilim - i_rfeed, v_ilim - v_rfeed) + g0;
    const double ic = i_rfeed - quotient(v_rfeed * (i_ilim - i_rfeed), v_ilim - v_rfeed);
    const double d1 = quotient(1.0, g1 - g2);
    const double d2 = quotient(1.0, g1 - g0);

    const double s_slope = quotient(i_scale, v_scale) / 16777216.0;
    const double s_volt = v_scale / 134217728.0;
    const double s_cur = i_scale / 16777216.0;
    const double s_delta = quotient(v_scale, i_scale) / 134217728.0;

    using f = secondgen_dcfeed;
    word_maker word;
    out.SLOPE_VLIM = word(std::floor(quotient(g1, s_slope)), "SLOPE_VLIM");
    out.SLOPE_RFEED = word(std::floor(quotient(g2, s_slope)), "SLOPE_RFEED");
    out.SLOPE_ILIM = word(std::floor(quotient(g0, s_slope)), "SLOPE_ILIM");
    out.SLOPE_DELTA1 = word(std::floor(quotient(d1, s_delta)), "SLOPE_DELTA1");
    out.SLOPE_DELTA2 = word(std::floor(quotient(d2, s_delta)), "SLOPE_DELTA2");
    out.V_VLIM = word(std::floor(quotient(v_vlim, s_volt)), "V_VLIM", &f::v_vlim);
    out.V_RFEED = word(std::floor(quotient(v_rfeed, s_volt)), "V_RFEED", &f::v_rfeed);
    out.V_ILIM = word(std::floor(quotient(v_ilim, s_volt)), "V_ILIM", &f::v_ilim);
    out.CONST_RFEED = word(std::floor(quotient(ic, s_cur)), "CONST_RFEED");
    out.CONST_ILIM = word(std::floor(quotient(i_ilim, s_cur)), "CONST_ILIM", &f::i_ilim);
    out.I_VLIM = word(std::floor(quotient(quotient(v_vlim, kdc / 1000.0), s_cur)), "I_VLIM", &f::v_vlim);

    if (!delta_in_range(d1))
        code = dcfeed_delta1_high;
    else if (!delta_in_range(d2))
        code = dcfeed_delta2_high;

    const double volt_step = 268435456.0 / 250.0;
    out.VCM_OH = word(volt_step * vcm_oh, "VCM_OH", &f::vcm_oh);
    out.VOV_GND = word(volt_step * vov_gnd, "VOV_GND", &f::vov_gnd);
    out.VOV_BAT = word(volt_step * vov_bat, "VOV_BAT", &f::vov_bat);

    out.LCRONHK = word(lcronhk / 1.676e-6, "LCRONHK", &f::lcronhk);
    out.LCROFFHK = word(lcroffhk / 1.676e-6, "LCROFFHK", &f::lcroffhk);
    out.LONGHITH = word(longhith / 1.676e-6, "LONGHITH", &f::longhith);
    out.LONGLOTH = word(longloth / 1.676e-6, "LONGLOTH", &f::longloth);

    // Times count 1.25 ms ticks in bits 13 and up; computed in double so a
    // count too large for the word fails instead of losing its top bits.
    auto ticks = [&](double ms, const char* name, double f::*setting) {
        return word(std::trunc(ms / 1.25) * 8192.0, name, setting);
    };
    out.LCRDBI = ticks(lcrdbi, "LCRDBI", &f::lcrdbi);
    out.LONGDBI = ticks(longdbi, "LONGDBI", &f::longdbi);
    out.LCRMASK = ticks(lcrmask, "LCRMASK", &f::lcrmask);
    out.LCRMASK_POLREV = ticks(lcrmask_polrev, "LCRMASK_POLREV", &f::lcrmask_polrev);
    out.LCRMASK_STATE = ticks(lcrmask_state, "LCRMASK_STATE", &f::lcrmask_state);
    out.LCRMASK_LINECAP = ticks(lcrmask_linecap, "LCRMASK_LINECAP", &f::lcrmask_linecap);
    unfit_word = word.unfit_word;
    unfit_setting = word.unfit_setting;

    if (code == dcfeed_ok && !word.ok)
        code = dcfeed_word_range;
    if (code == dcfeed_ok)
        for (const dcfeed_input_range& range : dcfeed_input_ranges)
            if (!in_range(this->*range.setting, range.min, range.max))
                code = dcfeed_input_outside;
    valid = code == dcfeed_ok ? 1 : 0;
    return code;
}

void secondgen_dcfeed::gen_decl(std::string& text)
{
    text = presets_decl("DCfeed") + " ";
}

void secondgen_dcfeed::gen_c_body(std::string& text)
{
    dcfeed_ram_values r;
    calc_ram_values(r);
    text = "{\r\n";
    strappendf(text, "0x%08XL,\t/* SLOPE_VLIM */\r\n", word_bits(r.SLOPE_VLIM));
    strappendf(text, "0x%08XL,\t/* SLOPE_RFEED */\r\n", word_bits(r.SLOPE_RFEED));
    strappendf(text, "0x%08XL,\t/* SLOPE_ILIM */\r\n", word_bits(r.SLOPE_ILIM));
    strappendf(text, "0x%08XL,\t/* SLOPE_DELTA1 */\r\n", word_bits(r.SLOPE_DELTA1));
    strappendf(text, "0x%08XL,\t/* SLOPE_DELTA2 */\r\n", word_bits(r.SLOPE_DELTA2));
    strappendf(text, "0x%08XL,\t/* V_VLIM (%.3f v) */\r\n", word_bits(r.V_VLIM), v_vlim);
    strappendf(text, "0x%08XL,\t/* V_RFEED (%.3f v) */\r\n", word_bits(r.V_RFEED), v_rfeed);
    strappendf(text, "0x%08XL,\t/* V_ILIM  (%.3f v) */\r\n", word_bits(r.V_ILIM), v_ilim);
    strappendf(text, "0x%08XL,\t/* CONST_RFEED (%.3f mA) */\r\n", word_bits(r.CONST_RFEED), i_rfeed);
    strappendf(text, "0x%08XL,\t/* CONST_ILIM (%.3f mA) */\r\n", word_bits(r.CONST_ILIM), i_ilim);
    strappendf(text, "0x%08XL,\t/* I_VLIM (%.3f mA) */\r\n", word_bits(r.I_VLIM), i_vlim);
    strappendf(text, "0x%08XL,\t/* LCRONHK (%.3f mA) */\r\n", word_bits(r.LCRONHK), lcronhk);
    strappendf(text, "0x%08XL,\t/* LCROFFHK (%.3f mA) */\r\n", word_bits(r.LCROFFHK), lcroffhk);
    strappendf(text, "0x%08XL,\t/* LCRDBI (%.3f ms) */\r\n", word_bits(r.LCRDBI), lcrdbi);
    strappendf(text, "0x%08XL,\t/* LONGHITH (%.3f mA) */\r\n", word_bits(r.LONGHITH), longhith);
    strappendf(text, "0x%08XL,\t/* LONGLOTH (%.3f mA) */\r\n", word_bits(r.LONGLOTH), longloth);
    strappendf(text, "0x%08XL,\t/* LONGDBI (%.3f ms) */\r\n", word_bits(r.LONGDBI), longdbi);
    strappendf(text, "0x%08XL,\t/* LCRMASK (%.3f ms) */\r\n", word_bits(r.LCRMASK), lcrmask);
    strappendf(text, "0x%08XL,\t/* LCRMASK_POLREV (%.3f ms) */\r\n", word_bits(r.LCRMASK_POLREV),
               lcrmask_polrev);
    strappendf(text, "0x%08XL,\t/* LCRMASK_STATE (%.3f ms) */\r\n", word_bits(r.LCRMASK_STATE),
               lcrmask_state);
    strappendf(text, "0x%08XL,\t/* LCRMASK_LINECAP (%.3f ms) */\r\n", word_bits(r.LCRMASK_LINECAP),
               lcrmask_linecap);
    strappendf(text, "0x%08XL,\t/* VCM_OH (%.3f v) */\r\n", word_bits(r.VCM_OH), vcm_oh);
    strappendf(text, "0x%08XL,\t/* VOV_BAT (%.3f v) */\r\n", word_bits(r.VOV_BAT), vov_bat);
    strappendf(text, "0x%08XL,\t/* VOV_GND (%.3f v) */\r\n", word_bits(r.VOV_GND), vov_gnd);
    text += "}";
}

void secondgen_dcfeed::gen_script_text(std::string& text) { empty_text(text); }

void secondgen_dcfeed::save_xml(TiXmlElement* element, const std::string&)
{
    xml_write_real(element, "v_vlim", v_vlim);
    xml_write_real(element, "v_rfeed", v_rfeed);
    xml_write_real(element, "v_ilim", v_ilim);
    xml_write_real(element, "i_rfeed", i_rfeed);
    xml_write_real(element, "i_ilim", i_ilim);
    xml_write_real(element, "vov_bat", vov_bat);
    xml_write_real(element, "vov_gnd", vov_gnd);
    xml_write_real(element, "vcm_oh", vcm_oh);
    xml_write_real(element, "lcronhk", lcronhk);
    xml_write_real(element, "lcroffhk", lcroffhk);
    xml_write_real(element, "lcrdbi", lcrdbi);
    xml_write_real(element, "longhith", longhith);
    xml_write_real(element, "longloth", longloth);
    xml_write_real(element, "longdbi", longdbi);
    xml_write_real(element, "lcrmask", lcrmask);
    xml_write_real(element, "lcrmask_polrev", lcrmask_polrev);
    xml_write_real(element, "lcrmask_state", lcrmask_state);
    xml_write_real(element, "lcrmask_linecap", lcrmask_linecap);
    xml_write_real(element, "i_vlim", i_vlim);
}

void secondgen_dcfeed::load_xml(TiXmlElement* element, unsigned xml_version)
{
    // A value that is not finite keeps the preset's current one and marks the
    // preset invalid whatever the rules say.
    uint8_t finite = 1;
    auto read = [&](const char* name, double& field) { field = xml_read_finite(element, name, field, finite); };
    // Files of version 1 had no i_vlim; the current value stays.
    if (xml_version > 1)
        read("i_vlim", i_vlim);
    read("v_vlim", v_vlim);
    read("v_rfeed", v_rfeed);
    read("v_ilim", v_ilim);
    read("i_rfeed", i_rfeed);
    read("i_ilim", i_ilim);
    read("vov_bat", vov_bat);
    read("vov_gnd", vov_gnd);
    read("vcm_oh", vcm_oh);
    read("lcronhk", lcronhk);
    read("lcroffhk", lcroffhk);
    read("lcrdbi", lcrdbi);
    read("longhith", longhith);
    read("longloth", longloth);
    read("longdbi", longdbi);
    read("lcrmask", lcrmask);
    read("lcrmask_polrev", lcrmask_polrev);
    read("lcrmask_state", lcrmask_state);
    read("lcrmask_linecap", lcrmask_linecap);
    dcfeed_ram_values scratch;
    calc_ram_values(scratch);
    if (!finite)
        valid = 0;
}

// ---- lv6430_dcfeed -------------------------------------------------------

lv6430_dcfeed::lv6430_dcfeed()
{
    vov_bat = 4.0;
    v_vlim = 46.0;
    v_rfeed = 42.8;
    v_ilim = 33.2;
    i_vlim = 0.0;
    i_rfeed = 20.0;
    i_ilim = 40.0;
    lcrmask = 80.0;
    // The minimums stay those the base constructor took for the current device.
    device_index = 0;
}
