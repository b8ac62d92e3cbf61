// DC feed presets. Expected words and texts come from the independent
// computation in tests/data/ref/dcfeed_ref.py.
#include "model/dcfeed.h"
#include "ref_text.h"
#include "settings_fixture.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <tinyxml.h>

namespace {

using dcfeed_test = device_settings_test;

// Joins the two generated texts with one CRLF, the layout the reference files hold. The body ends
// with its closing brace and no line end. gen_c_body also recalculates the preset, so the tests
// read feed.valid only after this call.
std::string decl_and_body(secondgen_dcfeed& feed)
{
    std::string decl, body;
    feed.gen_decl(decl);
    feed.gen_c_body(body);
    return decl + "\r\n" + body;
}

// Drops the RAM words and returns just the result code. The calculation also updates valid, the
// two minimums, unfit_word and unfit_setting in the feed, so callers check those fields after this
// call.
int code_of(secondgen_dcfeed& feed)
{
    dcfeed_ram_values r;
    return feed.calc_ram_values(r);
}

TEST_F(dcfeed_test, defaults_give_the_reference_text_of_each_device)
{
    struct {
        device_type device;
        const char* file;
    } cases[] = {{0, "dcfeed_lv6430.txt"}, {1, "dcfeed_lv6451x.txt"}, {2, "dcfeed_lv6462x.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Has to come before the feed is built, since the constructor takes its minimums from the
        // current device.
        use_device(c.device);
        std::string expected = read_ref(c.file);
        // Stops the test at an empty reference, so that a reference that could not be read is
        // reported as such and not as a difference in the generated text.
        ASSERT_FALSE(expected.empty());
        if (c.device == 0) {
            lv6430_dcfeed feed;
            EXPECT_EQ(feed.device_index, 0);
            EXPECT_EQ(decl_and_body(feed), expected);
            EXPECT_EQ(feed.valid, 1);
        } else {
            secondgen_dcfeed feed;
            EXPECT_EQ(decl_and_body(feed), expected);
            EXPECT_EQ(feed.valid, 1);
        }
    }
}

TEST_F(dcfeed_test, lv6430_preset_is_device_0_whatever_the_current_device)
{
    // Device 2 is chosen because its vov_bat minimum, 4.99, differs from the 3.99 of device 1. The
    // preset's own vov_bat of 4.0 lies below it, and nothing is calculated here, so valid is not
    // checked.
    use_device(2);
    lv6430_dcfeed feed;
    EXPECT_EQ(feed.device_index, 0);
    // The minimums stay those the base took for the current device.
    EXPECT_DOUBLE_EQ(feed.min_vov_bat, 4.99);
    EXPECT_EQ(feed.vov_bat, 4.0);
    EXPECT_EQ(feed.lcrmask, 80.0);
    // Starts non-empty to show that the call replaces the string and does not append to it or
    // leave it alone.
    std::string script = "x";
    feed.gen_script_text(script);
    EXPECT_EQ(script, "");
}

TEST_F(dcfeed_test, words_of_the_defaults)
{
    secondgen_dcfeed feed;
    dcfeed_ram_values r;
    EXPECT_EQ(feed.calc_ram_values(r), dcfeed_ok);
    EXPECT_EQ(static_cast<uint32_t>(r.SLOPE_VLIM), 0x1C8A024Cu); // negative, sign-extended
    EXPECT_EQ(static_cast<uint32_t>(r.SLOPE_DELTA1), 0x1D5B21A9u);
    EXPECT_EQ(r.V_VLIM, 0x05A38633);
    EXPECT_EQ(r.CONST_RFEED, 0x00B4F3C3);
    EXPECT_EQ(r.I_VLIM, 0x002D8D96); // from v_vlim and kdc, not from i_vlim
    // The delay words count steps of 1.25, shifted left by 13 bits. The default lcrmask of 150
    // gives 150 / 1.25 = 120 steps, hence the 120 << 13 expected for LCRMASK.
    EXPECT_EQ(r.LCRDBI, 4 << 13);
    EXPECT_EQ(r.LCRMASK, 120 << 13);
    // The scale is 2^30 / 1000 per volt with the fraction dropped: 5 V gives 5368709.12, stored as
    // 5368709 = 0x0051EB85. VOV_GND uses the same scale, and 4 V gives 4294967 = 0x00418937.
    EXPECT_EQ(r.VOV_BAT, 0x0051EB85);
    EXPECT_EQ(r.VOV_GND, 0x00418937);
    EXPECT_EQ(r.LONGLOTH, 0x003FBAE2);
}

// One input set and the code it must give. v_vlim, i_vlim and kdc have no column and stay at their
// defaults. Numbers in the case names refer to the rules: 1 is the current sum, 2 and 3 the rfeed
// and ilim slopes, 4 and 5 the first and second slope difference, 6 and 7 the two overhead
// voltages. The order of precedence is not the numeric one, since 4 wins over 1.
struct rule_case {
    const char* what;
    device_type device;
    int32_t rail_type;
    double vov_bat, vov_gnd, v_rfeed, v_ilim, i_rfeed, i_ilim;
    int code;
};

// Defaults of secondgen_dcfeed: vov_bat 5, vov_gnd 4, v_vlim 48, v_rfeed 43,
// v_ilim 34, i_rfeed 15, i_ilim 20, kdc 4903.
const rule_case rule_cases[] = {
    {"defaults on device 0", 0, 0, 5, 4, 43, 34, 15, 20, dcfeed_ok},
    {"defaults on device 2", 2, 0, 5, 4, 43, 34, 15, 20, dcfeed_ok},
    {"vov_bat at its minimum", 1, 0, 3.99, 4, 43, 34, 15, 20, dcfeed_ok},
    {"vov_bat 0.01 below", 1, 0, 3.98, 4, 43, 34, 15, 20, dcfeed_vov_bat_low},
    {"vov_bat and vov_gnd low", 1, 0, 3.98, 3.98, 43, 34, 15, 20, dcfeed_vov_gnd_low},
    {"device 2 minimum 4.99", 2, 0, 4.98, 4, 43, 34, 15, 20, dcfeed_vov_bat_low},
    {"device 2 rail 5.99 passes", 2, 1, 5.99, 4, 43, 34, 15, 20, dcfeed_ok},
    {"device 2 rail 5.98 fails", 2, 1, 5.98, 4, 43, 34, 15, 20, dcfeed_vov_bat_low},
    {"device 0 rail any vov_bat", 0, 1, 0, 4, 43, 34, 15, 20, dcfeed_ok},
    {"device 1 rail any vov_bat", 1, 2, 0, 4, 43, 34, 15, 20, dcfeed_ok},
    // Rule 1 holds at exactly 55; the current limit is beyond the window's 50.
    {"current sum exactly 55", 1, 0, 5, 4, 43, 0, 15, 55, dcfeed_input_outside},
    {"current sum above 55", 1, 0, 5, 4, 43, 0, 15, 55.001, dcfeed_current_too_high},
    // slope -5 V / 31.25 mA = -160 ohm exactly; 31.3 mA gives -159.74
    {"rfeed slope 160 passes", 1, 0, 5, 4, 43, 34, 31.25, 40, dcfeed_ok},
    {"rfeed slope 159.7 fails", 1, 0, 5, 4, 43, 34, 31.3, 40, dcfeed_rfeed_slope_low},
    // slope -5 V / 31.25 mA above i_rfeed 15
    {"ilim slope 160 passes", 1, 0, 5, 4, 43, 38, 15, 46.25, dcfeed_ok},
    {"ilim slope 159.7 fails", 1, 0, 5, 4, 43, 38, 15, 46.3, dcfeed_ilim_slope_low},
    {"first slope difference", 1, 0, 5, 4, 43, 38, 15, 29, dcfeed_delta1_high},
    {"second slope difference", 1, 0, 5, 4, 43, 34, 1, 20, dcfeed_delta2_high},
    {"4 wins over 1, 6 and 7", 1, 0, 0, 0, 43, 43 - 35.0 / 3, 15, 50, dcfeed_delta1_high},
    {"5 wins over 6 and 7", 1, 0, 0, 0, 43, 34, 1, 20, dcfeed_delta2_high},
    {"1 wins over 2, 6 and 7", 1, 0, 0, 0, 47, 34, 15, 60, dcfeed_current_too_high},
    {"2 wins over 6 and 7", 1, 0, 0, 0, 43, 34, 31.3, 40, dcfeed_rfeed_slope_low},
    {"3 wins over 6 and 7", 1, 0, 0, 0, 43, 38, 15, 46.3, dcfeed_ilim_slope_low},
    // Zero divisors break the rule they feed, never pass as valid.
    {"v_rfeed equal to v_vlim", 1, 0, 5, 4, 48, 34, 15, 20, dcfeed_rfeed_slope_low},
    {"v_ilim equal to v_rfeed", 1, 0, 5, 4, 43, 43, 15, 20, dcfeed_ilim_slope_low},
    {"i_ilim equal to i_rfeed", 1, 0, 5, 4, 43, 34, 15, 15, dcfeed_ilim_slope_low},
    {"i_rfeed 0", 1, 0, 5, 4, 43, 34, 0, 20, dcfeed_delta2_high},
    {"G1 equal to G2", 1, 0, 5, 4, 43, 38, 15, 30, dcfeed_delta1_high},
};

// Builds a fresh feed for each row, so no value or result carries over from the row before. When
// several rules are broken only one code comes back, and these rows fix which one.
TEST_F(dcfeed_test, each_rule_and_which_broken_rule_is_named)
{
    for (const rule_case& c : rule_cases) {
        SCOPED_TRACE(c.what);
        use_device(c.device);
        device_general_settings.rail_type = c.rail_type;
        secondgen_dcfeed feed;
        feed.vov_bat = c.vov_bat;
        feed.vov_gnd = c.vov_gnd;
        feed.v_rfeed = c.v_rfeed;
        feed.v_ilim = c.v_ilim;
        feed.i_rfeed = c.i_rfeed;
        feed.i_ilim = c.i_ilim;
        EXPECT_EQ(code_of(feed), c.code);
        // valid must agree with the returned code: 1 for dcfeed_ok and 0 for every other code in
        // the table.
        EXPECT_EQ(feed.valid, c.code == dcfeed_ok ? 1 : 0);
    }
}

// One input just outside the range the window offers, the others at the
// defaults (device 1, rail type 0); codes from tests/data/ref/dcfeed_codes.py.
TEST_F(dcfeed_test, an_input_outside_its_range_makes_the_preset_invalid_unless_a_rule_is_named)
{
    using f = secondgen_dcfeed;
    // Each row changes one field through a member pointer. A broken rule is named in preference to
    // dcfeed_input_outside: vov_gnd at -1 is outside its range too, yet reports
    // dcfeed_vov_gnd_low.
    const struct {
        double secondgen_dcfeed::*field;
        double value;
        int code;
    } cases[] = {
        {&f::i_ilim, -5, dcfeed_input_outside},      {&f::i_ilim, 51, dcfeed_current_too_high},
        {&f::i_vlim, 14.9, dcfeed_input_outside},    {&f::i_vlim, -1, dcfeed_input_outside},
        {&f::v_vlim, 69.1, dcfeed_delta1_high},      {&f::v_rfeed, 69.1, dcfeed_input_outside},
        {&f::v_ilim, -1, dcfeed_input_outside},      {&f::i_rfeed, 51, dcfeed_rfeed_slope_low},
        {&f::vov_bat, 101, dcfeed_input_outside},    {&f::vov_gnd, -1, dcfeed_vov_gnd_low},
        {&f::vcm_oh, 101, dcfeed_input_outside},     {&f::lcronhk, 451, dcfeed_input_outside},
        {&f::lcrdbi, 8001, dcfeed_input_outside},    {&f::longloth, -1, dcfeed_input_outside},
        {&f::lcrmask_linecap, 8001, dcfeed_input_outside},
    };
    // An i_ilim of 51 already breaks the current rule here, because the default v_ilim of 34 adds
    // to the sum. In the rule table v_ilim is 0, so i_ilim alone may reach 55 before that rule
    // breaks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        use_device(1);
        secondgen_dcfeed feed;
        feed.*c.field = c.value;
        EXPECT_EQ(code_of(feed), c.code);
        EXPECT_EQ(feed.valid, 0);
    }
    // Every range holds the defaults, and each bound itself is inside.
    use_device(1);
    // Ties the range table to the constructor: a default moved outside its range, or a range
    // narrowed past a default, would make an untouched preset invalid.
    for (const dcfeed_input_range& range : dcfeed_input_ranges) {
        secondgen_dcfeed feed;
        EXPECT_GE(feed.*range.setting, range.min);
        EXPECT_LE(feed.*range.setting, range.max);
    }
    // Sets two inputs to their upper bounds together. The comparison has to be inclusive: 8000 and
    // 13.9 pass, while 8001 and 14.9 fail in the table above.
    secondgen_dcfeed at_bound;
    at_bound.lcrdbi = 8000;
    at_bound.i_vlim = 13.9;
    EXPECT_EQ(code_of(at_bound), dcfeed_ok);
}

TEST_F(dcfeed_test, minimums_follow_device_and_rail_type_of_the_last_calculation)
{
    use_device(2);
    secondgen_dcfeed feed;
    EXPECT_DOUBLE_EQ(feed.min_vov_bat, 4.99);
    device_general_settings.rail_type = 3;
    // The new rail type reaches the feed through this calculation. The default vov_bat of 5 now
    // lies below 5.99, so the code is not dcfeed_ok; it is ignored because the minimums are
    // updated even when the preset fails.
    code_of(feed);
    EXPECT_DOUBLE_EQ(feed.min_vov_bat, 5.99);
    EXPECT_DOUBLE_EQ(feed.min_vov_gnd, 3.99);
}

TEST_F(dcfeed_test, unknown_device_index_gets_the_strictest_minimums)
{
    // One index below the known devices 0 to 2, one just past them and one far beyond. None of
    // them may be used to look up a device's own minimums or names.
    for (device_type device : {-1, 3, 1000000}) {
        SCOPED_TRACE(device);
        use_device(device);
        secondgen_dcfeed feed;
        EXPECT_DOUBLE_EQ(feed.min_vov_bat, 4.99);
        EXPECT_DOUBLE_EQ(feed.min_vov_gnd, 3.99);
        device_general_settings.rail_type = 1;
        // 5.5 lies between the two minimums: it would pass the 4.99 taken at construction and
        // fails only against the 5.99 that applies once the rail type is 1.
        feed.vov_bat = 5.5;
        EXPECT_EQ(code_of(feed), dcfeed_vov_bat_low);
        EXPECT_DOUBLE_EQ(feed.min_vov_bat, 5.99);
        std::string decl;
        feed.gen_decl(decl);
        // The declaration still comes out, with placeholder names for the type and the array, so
        // an unknown device does not leave the text empty.
        EXPECT_EQ(decl, "Unknown_DCfeed_Cfg Unknown_DCfeed_Presets[] = ");
    }
}

// The re-check of the Lv6462x general parameters raises only a VOV_GND below
// the device minimum (3.99 V for every device); the user's higher value stays.
TEST_F(dcfeed_test, vov_gnd_is_raised_only_below_the_device_minimum)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // device is passed to the call as an argument, so these cases do not depend on the current
    // device. after is the expected vov_gnd whether or not it was raised.
    struct raise_case {
        device_type device;
        double set;
        bool raised;
        double after;
        const char* note; // of a raise
    };
    const raise_case cases[] = {
        {2, 2.0, true, 3.99, "DC_Feed LONG_LOOP: VOV_GND raised from 2.0 to 3.99 V, the device minimum"},
        {2, 3.989, true, 3.99, "DC_Feed LONG_LOOP: VOV_GND raised from 3.989 to 3.99 V, the device minimum"},
        {2, nan, true, 3.99, "DC_Feed LONG_LOOP: VOV_GND raised from nan to 3.99 V, the device minimum"},
        {2, 3.99, false, 3.99, ""},
        {2, 6.5, false, 6.5, ""},
        {0, 2.5, true, 3.99, "DC_Feed LONG_LOOP: VOV_GND raised from 2.5 to 3.99 V, the device minimum"},
        {7, 4.0, false, 4.0, ""}, // unknown device: the strictest minimum, 3.99
    };
    for (const raise_case& c : cases) {
        SCOPED_TRACE(c.set);
        secondgen_dcfeed feed;
        feed.vov_gnd = c.set;
        // A marker that none of the cases uses as an input. The call writes the old vov_gnd here
        // only when it raises the value, so the marker must survive when raised is false.
        double from = -1.0;
        // NaN compares false with everything, so a plain "less than the minimum" test would leave
        // it in place. The NaN row requires it to be replaced by 3.99 like any value that is too
        // low.
        EXPECT_EQ(feed.raise_vov_gnd_to_minimum(c.device, from), c.raised);
        EXPECT_EQ(feed.vov_gnd, c.after);
        if (c.raised)
            EXPECT_EQ(secondgen_dcfeed::vov_gnd_raised_note("LONG_LOOP", from, feed.vov_gnd), c.note);
        else
            EXPECT_EQ(from, -1.0);
    }
}

TEST_F(dcfeed_test, non_finite_inputs_never_pass_and_give_checked_words)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // code and unfit_word are independent: a broken rule decides the code, while unfit_word still
    // names the first word that failed to convert. With vov_bat NaN the code is dcfeed_vov_bat_low
    // and the word is VOV_BAT.
    struct {
        const char* what;
        double secondgen_dcfeed::*field;
        double value;
        int code;
        const char* unfit_word; // the first word without a 32-bit value
        bool unfit_from_field;  // that word is made from the field alone
    } cases[] = {
        {"kdc 0", &secondgen_dcfeed::kdc, 0.0, dcfeed_delta1_high, "SLOPE_VLIM", false},
        {"v_vlim NaN", &secondgen_dcfeed::v_vlim, nan, dcfeed_delta1_high, "SLOPE_VLIM", false},
        {"i_ilim infinite", &secondgen_dcfeed::i_ilim, inf, dcfeed_current_too_high, "SLOPE_RFEED", false},
        {"vov_bat NaN", &secondgen_dcfeed::vov_bat, nan, dcfeed_vov_bat_low, "VOV_BAT", true},
        {"vov_bat infinite", &secondgen_dcfeed::vov_bat, inf, dcfeed_vov_bat_low, "VOV_BAT", true},
        {"vov_gnd NaN", &secondgen_dcfeed::vov_gnd, nan, dcfeed_vov_gnd_low, "VOV_GND", true},
        // Settings without a rule of their own still cannot pass with a word
        // that does not exist.
        {"vcm_oh NaN", &secondgen_dcfeed::vcm_oh, nan, dcfeed_word_range, "VCM_OH", true},
        {"lcronhk huge", &secondgen_dcfeed::lcronhk, 1e12, dcfeed_word_range, "LCRONHK", true},
        {"lcrmask too long for the word", &secondgen_dcfeed::lcrmask, 1e6, dcfeed_word_range, "LCRMASK", true},
        {"lcrdbi -inf", &secondgen_dcfeed::lcrdbi, -inf, dcfeed_word_range, "LCRDBI", true},
    };
    // A word that does not fit ranks below the rules but above the input ranges: lcronhk at 1e12
    // is far outside its range, yet gives dcfeed_word_range. For lcrmask at 1e6, 800000 steps
    // times 8192 is about 6.55e9, beyond the 2147483647 of a signed 32-bit word.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        secondgen_dcfeed feed;
        feed.*c.field = c.value;
        EXPECT_EQ(code_of(feed), c.code);
        EXPECT_EQ(feed.valid, 0);
        EXPECT_STREQ(feed.unfit_word, c.unfit_word);
        // Null when the word is made from several settings, because then no single field can be
        // blamed for it.
        EXPECT_EQ(feed.unfit_setting, c.unfit_from_field ? c.field : nullptr);
        std::string body;
        feed.gen_c_body(body); // must not stop, whatever the value
        // Checked again because gen_c_body runs the calculation itself and could have changed the
        // flag.
        EXPECT_EQ(feed.valid, 0);
    }
}

TEST_F(dcfeed_test, failed_conversions_give_word_zero)
{
    secondgen_dcfeed feed;
    feed.v_rfeed = feed.v_vlim; // G1 infinite
    feed.lcrmask = std::numeric_limits<double>::quiet_NaN();
    dcfeed_ram_values r;
    // Non-zero starting values show that the calculation writes the zero itself and does not just
    // skip a word it cannot convert.
    r.SLOPE_VLIM = 123;
    r.LCRMASK = 123;
    // The NaN in lcrmask would give dcfeed_word_range by itself; the broken slope rule takes
    // precedence.
    EXPECT_EQ(feed.calc_ram_values(r), dcfeed_rfeed_slope_low);
    EXPECT_EQ(r.SLOPE_VLIM, 0);
    EXPECT_EQ(r.LCRMASK, 0);
    EXPECT_EQ(r.V_VLIM, 0x05A38633); // the others are still computed
}

TEST_F(dcfeed_test, save_writes_the_attributes_in_order)
{
    secondgen_dcfeed feed;
    feed.i_vlim = 2.5;
    feed.v_rfeed = 43.25;
    TiXmlElement e("DEFAULT_DCFEED");
    feed.save_xml(&e, "untitled");
    const char* names[] = {"v_vlim",  "v_rfeed",  "v_ilim",   "i_rfeed",        "i_ilim",
                           "vov_bat", "vov_gnd",  "vcm_oh",   "lcronhk",        "lcroffhk",
                           "lcrdbi",  "longhith", "longloth", "longdbi",        "lcrmask",
                           "lcrmask_polrev", "lcrmask_state", "lcrmask_linecap", "i_vlim"};
    // TinyXML keeps attributes in the order they were added, so walking the list checks the order
    // of writing as well as the names.
    const TiXmlAttribute* a = e.FirstAttribute();
    for (const char* name : names) {
        // Must be an ASSERT: with an attribute missing, the next line would call Name() on a null
        // pointer.
        ASSERT_NE(a, nullptr);
        EXPECT_STREQ(a->Name(), name);
        a = a->Next();
    }
    // The list has to end here, so an attribute added to save_xml without being added to names
    // fails the test.
    EXPECT_EQ(a, nullptr);
    EXPECT_STREQ(e.Attribute("v_rfeed"), "43.25");
    EXPECT_STREQ(e.Attribute("i_vlim"), "2.5");
    EXPECT_STREQ(e.Attribute("lcrmask"), "150");
}

TEST_F(dcfeed_test, round_trip_reproduces_attributes_and_text)
{
    for (device_type device : {0, 1, 2}) {
        SCOPED_TRACE(device);
        use_device(device);
        lv6430_dcfeed lv;
        secondgen_dcfeed sg;
        // The cast gives both branches the same type, so the reference binds to the existing
        // object. Without it the branches have different class types and the result could be a
        // sliced temporary copy.
        secondgen_dcfeed& original = device == 0 ? static_cast<secondgen_dcfeed&>(lv) : sg;
        original.v_rfeed = 42.125;
        // 0.1 has no exact binary form, so this also checks that the written number survives being
        // read and written again.
        original.i_vlim = 0.1;
        original.lcrmask_state = 187.5;
        TiXmlElement first("P");
        original.save_xml(&first, "untitled");

        // The copies start from the defaults, so the three values changed above can only arrive
        // through load_xml.
        lv6430_dcfeed lv2;
        secondgen_dcfeed sg2;
        secondgen_dcfeed& copy = device == 0 ? static_cast<secondgen_dcfeed&>(lv2) : sg2;
        // Any version from 2 up reads i_vlim; with version 1 the 0.1 set above would be lost and
        // the texts would differ.
        copy.load_xml(&first, 7);
        EXPECT_EQ(copy.valid, 1);
        TiXmlElement second("P");
        copy.save_xml(&second, "untitled");
        TiXmlPrinter p1, p2;
        first.Accept(&p1);
        second.Accept(&p2);
        // Comparing the printed elements covers names, order and number format at once.
        EXPECT_EQ(std::string(p1.CStr()), std::string(p2.CStr()));
        std::string t1, t2;
        original.gen_c_body(t1);
        copy.gen_c_body(t2);
        EXPECT_EQ(t1, t2);
    }
}

TEST_F(dcfeed_test, version_1_file_keeps_i_vlim)
{
    TiXmlElement e("P");
    secondgen_dcfeed source;
    source.i_vlim = 3.0;
    source.save_xml(&e, "untitled");
    secondgen_dcfeed old_file;
    old_file.i_vlim = 1.5;
    // The element does contain i_vlim = 3, so it is the version number and not a missing attribute
    // that keeps the 1.5 set before loading.
    old_file.load_xml(&e, 1);
    EXPECT_EQ(old_file.i_vlim, 1.5);
    secondgen_dcfeed new_file;
    new_file.load_xml(&e, 2);
    EXPECT_EQ(new_file.i_vlim, 3.0);
}

TEST_F(dcfeed_test, load_checks_the_values_read)
{
    // On device 2 the vov_bat minimum is 4.99, which makes the 4.5 below too low; device 1 with
    // its 3.99 would accept it.
    use_device(2);
    secondgen_dcfeed feed;
    TiXmlElement e("P");
    feed.save_xml(&e, "untitled");
    // Overwrites the saved value in place, leaving the other attributes at valid defaults, so this
    // one alone makes the preset invalid.
    e.SetAttribute("vov_bat", "4.5");
    secondgen_dcfeed low;
    low.load_xml(&e, 7);
    EXPECT_EQ(low.valid, 0);
    EXPECT_DOUBLE_EQ(low.min_vov_bat, 4.99);

    e.SetAttribute("vov_bat", "nan");
    secondgen_dcfeed not_a_number;
    not_a_number.load_xml(&e, 7);
    EXPECT_EQ(not_a_number.valid, 0);

    // Missing attributes read 0: no curve at all.
    TiXmlElement empty("P");
    secondgen_dcfeed blank;
    blank.load_xml(&empty, 7);
    // With v_vlim and v_rfeed both 0 the slope between them has a zero divisor, which counts as a
    // broken rule.
    EXPECT_EQ(blank.valid, 0);
    EXPECT_EQ(blank.v_vlim, 0.0);
}

TEST_F(dcfeed_test, c_body_refreshes_valid)
{
    secondgen_dcfeed feed;
    // Changing a field does not recalculate anything by itself; valid follows when the body is
    // generated.
    feed.vov_gnd = 1.0;
    std::string text = "old text";
    feed.gen_c_body(text);
    EXPECT_EQ(feed.valid, 0);
    // The body must begin at the first character, which shows that the old text was replaced.
    EXPECT_EQ(text.compare(0, 3, "{\r\n"), 0);
    EXPECT_EQ(text.back(), '}');
    // 1 V times 2^30 / 1000 is 1073741.824, cut to 1073741 = 0x0010624D; rounding would give
    // ...4E. The search string also fixes VOV_GND as the last entry, and shows that the word is
    // still printed for an invalid preset.
    EXPECT_NE(text.find("0x0010624DL,\t/* VOV_GND (1.000 v) */\r\n}"), std::string::npos);
}

TEST(dcfeed_base, text_and_xml_operations_are_empty)
{
    // Adds nothing to the base, so the calls below run the base's own versions: the text functions
    // empty the string they are given and save_xml adds no attribute.
    struct plain : vantrel_dcfeed {};
    plain feed;
    std::string text = "x";
    feed.gen_decl(text);
    EXPECT_EQ(text, "");
    // Filled again because gen_decl has just emptied it; otherwise the next check would pass even
    // if gen_c_body did nothing.
    text = "x";
    feed.gen_c_body(text);
    EXPECT_EQ(text, "");
    TiXmlElement e("P");
    feed.save_xml(&e, "untitled");
    EXPECT_EQ(e.FirstAttribute(), nullptr);
}

} // namespace
