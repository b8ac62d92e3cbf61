/*
 * Holds the line-test settings and turns them into XML attributes and C source. One table ties
 * each attribute name to its settings member; saving, loading and the pairing of limits all walk
 * it. Edits live in working_copy, while saving and C generation read saved_copy, so a change shows
 * up there only after it has been copied across. The two loop-closure thresholds also exist as
 * hexadecimal text, which has to be formed from the numbers before that copy is taken.
 */
#include "model/tstin_config.h"

#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

#include <climits>
#include <cstddef>
#include <string>

namespace {

// One row per saved value. The pointer to member lets the same row address working_copy,
// saved_copy or a default-constructed settings object, so reading and writing cannot disagree on a
// name.
struct tstin_attribute {
    const char* name;
    int32_t tstin_settings::*member;
    bool is_option; // an index into a two-name table
};

using s = tstin_settings;

// In the order of the Test-In file.
const tstin_attribute attributes[] = {
    {"pcm_fmt", &s::pcm_fmt, true},
    {"dcfeed_abort", &s::dcfeed_abort, true},
    {"dcfeed_lcr", &s::dcfeed_lcr, true},
    {"dcfeed_lcroffhk", &s::lcroffhk, false},
    {"dcfeed_lcronhk", &s::lcronhk, false},
    {"dcfeed_vtip_on_min", &s::vtip_on_min, false},
    {"dcfeed_vtip_on_max", &s::vtip_on_max, false},
    {"dcfeed_vtip_off_min", &s::vtip_off_min, false},
    {"dcfeed_vtip_off_max", &s::vtip_off_max, false},
    {"dcfeed_vring_on_min", &s::vring_on_min, false},
    {"dcfeed_vring_on_max", &s::vring_on_max, false},
    {"dcfeed_vring_off_min", &s::vring_off_min, false},
    {"dcfeed_vring_off_max", &s::vring_off_max, false},
    {"dcfeed_vloop_on_min", &s::vloop_on_min, false},
    {"dcfeed_vloop_on_max", &s::vloop_on_max, false},
    {"dcfeed_vloop_off_min", &s::vloop_off_min, false},
    {"dcfeed_vloop_off_max", &s::vloop_off_max, false},
    {"dcfeed_vbat_on_min", &s::vbat_on_min, false},
    {"dcfeed_vbat_on_max", &s::vbat_on_max, false},
    {"dcfeed_vbat_off_min", &s::vbat_off_min, false},
    {"dcfeed_vbat_off_max", &s::vbat_off_max, false},
    {"dcfeed_itip_on_min", &s::itip_on_min, false},
    {"dcfeed_itip_on_max", &s::itip_on_max, false},
    {"dcfeed_itip_off_min", &s::itip_off_min, false},
    {"dcfeed_itip_off_max", &s::itip_off_max, false},
    {"dcfeed_iring_on_min", &s::iring_on_min, false},
    {"dcfeed_iring_on_max", &s::iring_on_max, false},
    {"dcfeed_iring_off_min", &s::iring_off_min, false},
    {"dcfeed_iring_off_max", &s::iring_off_max, false},
    {"dcfeed_iloop_on_min", &s::iloop_on_min, false},
    {"dcfeed_iloop_on_max", &s::iloop_on_max, false},
    {"dcfeed_iloop_off_min", &s::iloop_off_min, false},
    {"dcfeed_iloop_off_max", &s::iloop_off_max, false},
    {"dcfeed_ilong_on_min", &s::ilong_on_min, false},
    {"dcfeed_ilong_on_max", &s::ilong_on_max, false},
    {"dcfeed_ilong_off_min", &s::ilong_off_min, false},
    {"dcfeed_ilong_off_max", &s::ilong_off_max, false},
    {"ringing_abort", &s::ringing_abort, true},
    {"ringing_sample_size", &s::ringing_sample_size, false},
    {"ringing_sample_interval", &s::ringing_sample_interval, false},
    {"ringing_rtp", &s::ringing_rtp, true},
    {"ringing_vac_min", &s::ringing_vac_min, false},
    {"ringing_vac_max", &s::ringing_vac_max, false},
    {"ringing_vdc_min", &s::ringing_vdc_min, false},
    {"ringing_vdc_max", &s::ringing_vdc_max, false},
    {"battery_vbat_min", &s::battery_vbat_min, false},
    {"battery_vbat_max", &s::battery_vbat_max, false},
    {"audio_abort", &s::audio_abort, true},
    {"audio_zero_dBm_mvpk", &s::audio_zero_dbm_mvpk, false},
    {"audio_tx_gain_min", &s::audio_tx_gain_min, false},
    {"audio_tx_gain_max", &s::audio_tx_gain_max, false},
    {"audio_rx_gain_min", &s::audio_rx_gain_min, false},
    {"audio_rx_gain_max", &s::audio_rx_gain_max, false},
};
// Stops the build when a row is added or dropped without this count being changed too. It does not
// check the order, on which the pairing of limits depends.
static_assert(sizeof attributes / sizeof attributes[0] == 53);

// RAM value of a threshold in microamperes; false when it does not fit.
bool threshold_text(int32_t microamperes, std::string& text)
{
    // Microamperes become amperes, then steps of 1.676 nA. For example 10000 uA is 0.01 A, or
    // about 5966587 steps, printed as 0x005B0AFBL. The text is written even when the result is
    // false, so a caller has to replace it in that case.
    int32_t ram = 0;
    const bool ok = checked_int32(microamperes / 1e6 / 1.676e-9, ram);
    // The cast to unsigned prints a negative value as its 32-bit two's complement, always eight
    // digits.
    text = strfmt("0x%08XL", static_cast<unsigned>(static_cast<uint32_t>(ram)));
    return ok;
}

// Appends one limit record: minimum, maximum and two fields that start at zero. The width of 6
// only aligns the columns; a longer number widens its column and is not cut.
void limit_line(std::string& text, int32_t min, int32_t max, const char* label)
{
    strappendf(text, "{%6d,  %6d,  0,  0},\t/* %s */\r\n", static_cast<int>(min),
               static_cast<int>(max), label);
}

const char* const enable_line = "0,              /* Enable/Disable (read only) */\r\n";
// Ends a test's initializer, so it has to be the last piece appended: its value has no trailing
// comma and the closing brace follows.
const char* const cumulative_end =
    "0              /* Cumulative Test Result(read only) */\r\n};\r\n\r\n";

} // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid for the
// rest of the program.
const std::vector<tstin_limit_pair>& tstin_limit_pairs()
{
    // Each maximum follows its minimum in the file's order.
    static const std::vector<tstin_limit_pair> pairs = [] {
        std::vector<tstin_limit_pair> found;
        const std::size_t count = sizeof attributes / sizeof attributes[0];
        // Stops one row early because each step also looks at the row after it.
        for (std::size_t i = 0; i + 1 < count; ++i) {
            const std::string name = attributes[i].name;
            // A pair needs the same stem in adjacent rows: dcfeed_vtip_on_min is matched by
            // dcfeed_vtip_on_max right below it. A row placed between the two would silently drop
            // the pair from the list. The length test keeps the subtraction from wrapping on short
            // names.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, "_min") == 0 &&
                attributes[i + 1].name == name.substr(0, name.size() - 4) + "_max")
                found.push_back({attributes[i].name, attributes[i + 1].name, attributes[i].member,
                                 attributes[i + 1].member});
        }
        return found;
    }();
    return pairs;
}

// Returns the pairs whose minimum is above the maximum, in table order; equal limits are not
// crossed. Loading and C generation do not call this, so a crossed pair is loaded and printed as
// it stands.
std::vector<tstin_limit_pair> crossed_limits(const tstin_settings& settings)
{
    std::vector<tstin_limit_pair> crossed;
    for (const tstin_limit_pair& pair : tstin_limit_pairs())
        if (settings.*pair.min > settings.*pair.max)
            crossed.push_back(pair);
    return crossed;
}

tstin_config::tstin_config()
{
    valid = 1;
    // Forms the threshold texts before the copy below, since gen_c_body prints the ones in
    // saved_copy.
    calc_lcr_thresholds();
    saved_copy = working_copy;
    valid = 1;
}

// Refreshes both threshold texts of working_copy. A threshold too large for its 32-bit word is
// replaced by its default and the text formed again, so number and text agree. Each threshold is
// handled by itself, and false means at least one was replaced. The valid flag is left to the
// caller.
bool tstin_config::calc_lcr_thresholds()
{
    const tstin_settings defaults;
    bool ok = true;
    if (!threshold_text(working_copy.lcroffhk, working_copy.lcroffhk_text)) {
        working_copy.lcroffhk = defaults.lcroffhk;
        threshold_text(working_copy.lcroffhk, working_copy.lcroffhk_text);
        ok = false;
    }
    if (!threshold_text(working_copy.lcronhk, working_copy.lcronhk_text)) {
        working_copy.lcronhk = defaults.lcronhk;
        threshold_text(working_copy.lcronhk, working_copy.lcronhk_text);
        ok = false;
    }
    return ok;
}

// Replaces the text with declarations whose types and names have to match the definitions printed
// by gen_c_body.
void tstin_config::gen_decl(std::string& text)
{
    text = "extern vantrelPcmLpbkTest Vantrel_testIn_PcmLpbk_Test;\r\n"
           "extern vantrelDcFeedTest Vantrel_testIn_DcFeed_Test;\r\n"
           "extern vantrelRingingTest Vantrel_testIn_Ringing_Test;\r\n"
           "extern vantrelBatteryTest Vantrel_testIn_Battery_Test;\r\n"
           "extern vantrelAudioTest Vantrel_testIn_Audio_Test;\r\n";
}

void tstin_config::gen_c_body(std::string& text)
{
    // What the user committed, as the Test-In file holds it.
    const tstin_settings& c = saved_copy;
    // The same table entry serves as the initial status in all four tests that have a data valid
    // field; the PCM loopback test has none.
    const char* const data_invalid = table_at(tstin_results_names, 0);

    // Assigns where the later steps append, so earlier content of the string is discarded. The
    // initializers below are positional: moving a line would put its value into another field of
    // the C structure.
    text = "\r\n#include \"vantrel_tstin.h\"\r\n\r\n";

    text += "vantrelPcmLpbkTest Vantrel_testIn_PcmLpbk_Test = {\r\n";
    text += "0,\t\t/* Enable/Disable (read only) */\r\n";
    text += "0,\t\t/* LPBK state (read only) */\r\n";
    strappendf(text, "%s,   /* PCM Format */\r\n", table_at(tstin_pcm_width_names, c.pcm_fmt));
    text += "0,\t\t/* PCM MODE (read only) */\r\n";
    text += "0 \t\t/* Test Result (read only) */\r\n};\r\n\r\n";

    text += "vantrelDcFeedTest Vantrel_testIn_DcFeed_Test = {\r\n";
    text += enable_line;
    strappendf(text, "%s,              /* Data Valid Status(read only) */\r\n", data_invalid);
    strappendf(text, "%s,              /* Abort if Line-In-Use */\r\n",
               table_at(tstin_abort_liu_names, c.dcfeed_abort));
    strappendf(text, "%s,              /* LCR Check Enable/Disable */\r\n",
               table_at(tstin_lcr_check_names, c.dcfeed_lcr));
    // Prints the stored texts without recalculating, so they are as current as the last
    // calc_lcr_thresholds before the copy to saved_copy.
    strappendf(text, "%s,    /* Alt LCROFFHK for LCR Test */\r\n", c.lcroffhk_text.c_str());
    strappendf(text, "%s,    /* Alt LCRONFHK for LCR Test */\r\n", c.lcronhk_text.c_str());
    text += "0,              /* LCR State(read only) */\r\n";
    // All on-hook limits come first, then all off-hook ones. The attribute table instead keeps the
    // on-hook and off-hook limits of each quantity together, so the two orders must not be mixed
    // up.
    limit_line(text, c.vtip_on_min, c.vtip_on_max, "vtip onhook");
    limit_line(text, c.vring_on_min, c.vring_on_max, "vring onhook");
    limit_line(text, c.vloop_on_min, c.vloop_on_max, "vloop onhook");
    limit_line(text, c.vbat_on_min, c.vbat_on_max, "vbat onhook");
    limit_line(text, c.itip_on_min, c.itip_on_max, "itip onhook");
    limit_line(text, c.iring_on_min, c.iring_on_max, "iring onhook");
    limit_line(text, c.iloop_on_min, c.iloop_on_max, "iloop onhook");
    limit_line(text, c.ilong_on_min, c.ilong_on_max, "ilong onhook");
    limit_line(text, c.vtip_off_min, c.vtip_off_max, "vtip offhook");
    limit_line(text, c.vring_off_min, c.vring_off_max, "vring offhook");
    limit_line(text, c.vloop_off_min, c.vloop_off_max, "vloop offhook");
    limit_line(text, c.vbat_off_min, c.vbat_off_max, "vbat offhook");
    limit_line(text, c.itip_off_min, c.itip_off_max, "itip offhook");
    limit_line(text, c.iring_off_min, c.iring_off_max, "iring offhook");
    limit_line(text, c.iloop_off_min, c.iloop_off_max, "iloop offhook");
    limit_line(text, c.ilong_off_min, c.ilong_off_max, "ilong offhook");
    text += cumulative_end;

    text += "vantrelRingingTest Vantrel_testIn_Ringing_Test = {\r\n";
    text += enable_line;
    strappendf(text, "%s,       /* Data Valid Status(read only) */\r\n", data_invalid);
    strappendf(text, "%s,       /* Abort if Line-In-Use */\r\n",
               table_at(tstin_abort_liu_names, c.ringing_abort));
    strappendf(text, "%d,             /* Number of Samples */\r\n",
               static_cast<int>(c.ringing_sample_size));
    strappendf(text, "%d,             /* Sample Interval (ms) */\r\n",
               static_cast<int>(c.ringing_sample_interval));
    strappendf(text, "%s,      /* RTP Check Enable/Disable */\r\n",
               table_at(tstin_rtp_check_names, c.ringing_rtp));
    text += "0,              /* RTP State(read only) */\r\n";
    limit_line(text, c.ringing_vac_min, c.ringing_vac_max, "VAC");
    limit_line(text, c.ringing_vdc_min, c.ringing_vdc_max, "VDC");
    text += cumulative_end;

    text += "vantrelBatteryTest Vantrel_testIn_Battery_Test = {\r\n";
    text += enable_line;
    strappendf(text, "%s,       /* Data Valid Status(read only) */\r\n", data_invalid);
    limit_line(text, c.battery_vbat_min, c.battery_vbat_max, "VBAT");
    text += cumulative_end;

    text += "vantrelAudioTest Vantrel_testIn_Audio_Test = {\r\n";
    text += enable_line;
    strappendf(text, "%s,       /* Data Valid Status(read only) */\r\n", data_invalid);
    strappendf(text, "%s,              /* Abort if Line-In-Use */\r\n",
               table_at(tstin_abort_liu_names, c.audio_abort));
    strappendf(text, "%d,              /* 0dBm Voltage (mvpk) */\r\n",
               static_cast<int>(c.audio_zero_dbm_mvpk));
    limit_line(text, c.audio_tx_gain_min, c.audio_tx_gain_max, "TX Path Gain");
    limit_line(text, c.audio_rx_gain_min, c.audio_rx_gain_max, "RX Path Gain");
    text += cumulative_end;
}

// The hexadecimal threshold texts are not written; load_xml derives them again from the
// microampere values.
void tstin_config::save_xml(TiXmlElement* element)
{
    // The file keeps what the user committed, not an uncommitted Apply.
    for (const tstin_attribute& a : attributes)
        xml_write_integer(element, a.name, saved_copy.*a.member);
}

void tstin_config::load_xml(TiXmlElement* element)
{
    // Set before the loop because every read below is handed this flag, and nothing later sets it
    // back to 1.
    valid = 1;
    const tstin_settings defaults;
    for (const tstin_attribute& a : attributes) {
        // Checked at full width before it is narrowed to 32 bits.
        const long long low = a.is_option ? 0 : INT32_MIN;
        // An option may only be 0 or 1, as it indexes a two-name table when the C text is printed.
        // Other values may use the whole 32-bit range.
        const long long high = a.is_option ? 1 : INT32_MAX;
        working_copy.*a.member = xml_read_field<int32_t>(element, a.name, low, high, defaults.*a.member, valid);
    }
    // A threshold can pass the 32-bit check above and still not fit once scaled: 3600000 uA gives
    // about 2147971360 steps, above the limit of 2147483647. It then falls back to its default and
    // the load counts as invalid.
    if (!calc_lcr_thresholds())
        valid = 0;
    // Copied last, and also after an invalid load, so the committed settings include the
    // substituted defaults and the fresh threshold texts.
    saved_copy = working_copy;
}
