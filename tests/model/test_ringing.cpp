// Ringing presets. Expected words and texts come from the independent
// computation in tests/data/ref/ringing_ref.py.
#include "model/ringing.h"
#include "ref_text.h"
#include "settings_fixture.h"
#include "xml_element_util.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <tinyxml.h>

namespace {

// Ringing results depend on the selected device and on the global general settings, so tests
// prepare both before they construct a preset. make picks the class that belongs to a device
// number.
class ringing_test : public device_settings_test {
protected:
    // What each device's default general parameters publish.
    void use_default_general(device_type device)
    {
        use_device(device);
        // Assigning a fresh struct clears what an earlier row or test left, such as bom_option or
        // rail_type. Tests that need other values must therefore set them after this call.
        device_general_settings = general_settings();
        device_general_settings.max_vbat = device == 0 ? 140 : device == 1 ? 136 : 138;
        device_general_settings.part_number = device == 1 ? 2 : device == 2 ? 1 : 0;
    }

    // Any number other than 0 or 1 gives an lv6462x_ring.
    static std::unique_ptr<vantrel_ring> make(device_type device)
    {
        if (device == 0)
            return std::make_unique<lv6430_ring>();
        if (device == 1)
            return std::make_unique<lv6451x_ring>();
        return std::make_unique<lv6462x_ring>();
    }
};

TEST_F(ringing_test, defaults_give_the_reference_text_of_each_device)
{
    // The device number is the index into this list, so the file order must stay 0, 1, 2.
    const char* files[] = {"ringing_lv6430.txt", "ringing_lv6451x.txt", "ringing_lv6462x.txt"};
    for (device_type device : {0, 1, 2}) {
        SCOPED_TRACE(files[device]);
        use_default_general(device);
        auto ring = make(device);
        std::string expected = read_ref(files[device]);
        // An empty reference ends the test here, before any text is compared with it.
        ASSERT_FALSE(expected.empty());
        std::string decl, body;
        ring->gen_decl(decl);
        ring->gen_c_body(body);
        // The reference holds declaration and body as one text, joined by a single CRLF that
        // neither generator writes.
        EXPECT_EQ(decl + "\r\n" + body, expected);
        EXPECT_EQ(ring->valid, 1);
        EXPECT_EQ(ring->warn_count, 0);
    }
}

TEST_F(ringing_test, constructors_by_device)
{
    // The battery maximum is set before construction because the constructors copy it into
    // vbatr_max; 123 cannot be mistaken for one of the device values.
    device_general_settings.max_vbat = 123;
    lv6430_ring r0;
    lv6451x_ring r1;
    lv6462x_ring r2;
    EXPECT_EQ(r0.ring_type, 0);
    EXPECT_EQ(r1.ring_type, 2);
    EXPECT_EQ(r2.ring_type, 2);
    EXPECT_EQ(r0.vbatr_max, 123.0);
    EXPECT_EQ(r2.vbatr_max, 123.0);
    // Results have their values before any calculation.
    EXPECT_EQ(r1.warn_count, 0);
    EXPECT_EQ(r1.rtacth, 0.049);
    EXPECT_EQ(r1.rtdcth, 0.45);
    EXPECT_EQ(r1.v_need, 100.0);
    EXPECT_EQ(r1.vbatr_expect, 74.0);
    EXPECT_EQ(r1.vcm_ring, 36.0);
    // A peak of 0.0 shows that construction only assigns starting values, unlike
    // vantrel_pulse_config, whose constructor leaves calculated words.
    EXPECT_EQ(r1.v_pk, 0.0);
    EXPECT_EQ(r1.ac_trip_ok, 0);
    EXPECT_EQ(r1.min_rng_v, 0.0);
}

// With 45 V and no offset only the AC method is usable. The unused DC threshold gets the word
// 0x0FFFFFFF, while RINGPHAS is 0 because the waveform is a sine.
TEST_F(ringing_test, default_lv6430_uses_ac_ring_trip)
{
    use_default_general(0);
    lv6430_ring ring;
    ring_regs r;
    EXPECT_TRUE(ring.calc_ring_values(r));
    EXPECT_EQ(ring.ac_trip_ok, 1);
    EXPECT_EQ(ring.dc_trip_ok, 0);
    EXPECT_EQ(ring.dc_chk4, 0); // offset not above 5 V
    EXPECT_EQ(r.RTDCTH, 0x0FFFFFFF);
    // 800 / 20 Hz gives 40 steps of 8192, which is 0x50000.
    EXPECT_EQ(r.RTPER, 0x50000);
    EXPECT_EQ(r.RINGPHAS, 0);
    EXPECT_EQ(r.RTACTH, 0x0068E2E1);
}

// Inputs, expected warning bits, and both thresholds, first as currents and then as register
// words.
struct trip_case {
    const char* what;
    double amp, offset;
    int32_t max_vbat;
    int32_t warn;
    double rtacth, rtdcth;
    int32_t RTACTH, RTDCTH;
};

TEST_F(ringing_test, ring_trip_method_and_warnings)
{
    // A method that is not used has the threshold 0.45 and the word 0x0FFFFFFF. If both methods
    // work, DC wins and AC is the one switched off. An offset of 10 V gives about 10.9 mA; with 20
    // V the result is held at 20 mA. The warnings are separate bits, so the last row expects both
    // at once.
    const trip_case cases[] = {
        {"AC only", 45, 0, 140, 0, 0.057921655362179386, 0.45, 0x0068E2E1, 0x0FFFFFFF},
        {"both: DC preferred, 20 mA cap", 45, 20, 140, 0, 0.45, 0.02, 0x0FFFFFFF, 0x0038E38E},
        {"both: DC below 20 mA", 45, 10, 140, 0, 0.45, 0.010926577042399173, 0x0FFFFFFF, 0x001F147D},
        {"no method", 80, 0, 140, ring_warn_no_trip, 0.45, 0.45, 0x0FFFFFFF, 0x0FFFFFFF},
        {"battery short", 45, 0, 60, ring_warn_battery, 0.057921655362179386, 0.45, 0x0068E2E1,
         0x0FFFFFFF},
        {"both warnings", 80, 0, 60, ring_warn_no_trip | ring_warn_battery, 0.45, 0.45, 0x0FFFFFFF,
         0x0FFFFFFF},
    };
    for (const trip_case& c : cases) {
        SCOPED_TRACE(c.what);
        use_default_general(0);
        // The row's battery replaces the device default before the constructor reads it.
        device_general_settings.max_vbat = c.max_vbat;
        lv6430_ring ring;
        ring.amp = c.amp;
        ring.offset = c.offset;
        ring_regs r;
        // A warning alone makes the calculation return false and clears valid, although the
        // registers are still filled.
        EXPECT_EQ(ring.calc_ring_values(r), c.warn == 0);
        EXPECT_EQ(ring.valid, c.warn == 0 ? 1 : 0);
        EXPECT_EQ(ring.warn_count, c.warn);
        EXPECT_DOUBLE_EQ(ring.rtacth, c.rtacth);
        EXPECT_DOUBLE_EQ(ring.rtdcth, c.rtdcth);
        EXPECT_EQ(r.RTACTH, c.RTACTH);
        EXPECT_EQ(r.RTDCTH, c.RTDCTH);
    }
}

// If the ringing needs more than the battery maximum, the calculation goes on with the maximum and
// reports the battery warning.
TEST_F(ringing_test, short_battery_uses_the_maximum)
{
    use_default_general(0);
    device_general_settings.max_vbat = 60;
    lv6430_ring ring;
    ring_regs r;
    EXPECT_FALSE(ring.calc_ring_values(r));
    EXPECT_EQ(ring.vbatr_max, 60.0);
    EXPECT_EQ(ring.vbatr_expect, 60.0);
    EXPECT_EQ(r.VBATR_EXPECT, 0x03D70A20);
    // For 60 V the common-mode word is exactly half of the VBATR_EXPECT word above.
    EXPECT_EQ(r.VCM_RING, 0x01EB8510);

    // Unbalanced ringing doubles the peak it needs.
    device_general_settings.max_vbat = 140;
    lv6430_ring unbalanced;
    unbalanced.ring_type = 1;
    EXPECT_FALSE(unbalanced.calc_ring_values(r));
    EXPECT_EQ(unbalanced.warn_count, ring_warn_battery);
    // This is the word for 140 V, so the doubled demand is again cut to the maximum: it is 140 /
    // 60 times the word checked for the short battery.
    EXPECT_EQ(r.VBATR_EXPECT, 0x08F5C24A);
    EXPECT_EQ(r.RINGOF, 0x06DBBFF1); // from the peak, not the offset
    EXPECT_EQ(r.RINGCON, 0x60);
}

// One class serves all rows, so the limit follows the device and not the type of the object. On
// device 1 a bom_option of 1 or 2 lowers it; on device 2 only 2 does, and a rail_type of 1 or 2
// takes precedence with 0.06. The unknown device 3 gets 0.09.
TEST_F(ringing_test, current_limit_by_device_and_general_settings)
{
    struct {
        device_type device;
        int32_t bom, rail;
        double limit;
    } cases[] = {
        {0, 1, 1, 0.09}, {1, 0, 0, 0.09}, {1, 1, 0, 0.07}, {1, 2, 0, 0.07}, {2, 0, 0, 0.09},
        {2, 2, 0, 0.07}, {2, 1, 0, 0.09}, {2, 0, 1, 0.06}, {2, 2, 2, 0.06}, {2, 2, 3, 0.07},
        {3, 1, 1, 0.09},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << " " << c.bom << " " << c.rail);
        use_device(c.device);
        device_general_settings.bom_option = c.bom;
        device_general_settings.rail_type = c.rail;
        lv6462x_ring ring;
        EXPECT_EQ(ring.ring_current_limit(), c.limit);
        ring_regs r;
        ring.calc_ring_values(r);
        // The calculation must store the same limit that the query returns.
        EXPECT_EQ(ring.iring_lim, c.limit);
    }
}

// The type word is 0 only for bom_option 1 on devices 1 and 2; device 0 keeps 0x200000 even with
// that option.
TEST_F(ringing_test, converter_ringing_type_by_device_and_bom)
{
    struct {
        device_type device;
        int32_t bom;
        int32_t rngtype;
    } cases[] = {{0, 1, 0x200000}, {1, 1, 0}, {1, 0, 0x200000}, {2, 1, 0}, {2, 2, 0x200000}};
    for (const auto& c : cases) {
        use_default_general(c.device);
        // The option has to be set after use_default_general, which resets the whole struct.
        device_general_settings.bom_option = c.bom;
        lv6451x_ring ring;
        ring_regs r;
        ring.calc_ring_values(r);
        EXPECT_EQ(r.DCDC_RNGTYPE, c.rngtype) << c.device << " " << c.bom;
    }
}

// Ring type 2 gives different control words on the two devices: 0x80 with USERSTAT 0 on device 2,
// 0x40 with USERSTAT 1 on device 1.
TEST_F(ringing_test, lpr_ringing_control)
{
    use_default_general(2);
    lv6462x_ring on_2;
    ring_regs r;
    on_2.calc_ring_values(r);
    EXPECT_EQ(r.RINGCON, 0x80);
    EXPECT_EQ(r.USERSTAT, 0);

    use_default_general(1);
    lv6451x_ring on_1;
    on_1.calc_ring_values(r);
    EXPECT_EQ(r.RINGCON, 0x40);
    EXPECT_EQ(r.USERSTAT, 1);

    // Leaving type 2 must bring USERSTAT back to 0. The same register struct is passed again, so a
    // word that was not rewritten would still read 1.
    on_1.ring_type = 0;
    on_1.ta_en = true;
    on_1.ti_en = true;
    on_1.cadstate = 1;
    on_1.ring_waveshape = 1;
    on_1.calc_ring_values(r);
    // The options add their bits to 0x40, which gives 0x5B; 0x40 stays set with ring type 0 too.
    EXPECT_EQ(r.RINGCON, 0x40 | 0x10 | 0x08 | 0x02 | 0x01);
    EXPECT_EQ(r.USERSTAT, 0);
}

// At the default 20 Hz a trapezoid uses the crest factor entered and gets a phase word, which is 0
// for a sine.
TEST_F(ringing_test, trapezoid_words)
{
    use_default_general(0);
    lv6430_ring ring;
    ring.ring_waveshape = 1;
    ring.crest_factor = 1.4;
    ring_regs r;
    EXPECT_TRUE(ring.calc_ring_values(r));
    EXPECT_EQ(ring.crest_factor, 1.4);
    EXPECT_EQ(r.RINGAMP, 0x06CA5DB9);
    EXPECT_EQ(r.RINGFR, 0x000BD49E);
    EXPECT_EQ(r.RINGPHAS, 0x00C80000); // 2^15 * 400
    EXPECT_EQ(r.RTACTH, 0x00A2F950);
}

// Each pair of rows straddles a limit. 800 / 32.05 is 24.96, cut to 24 steps, or 24 * 8192 =
// 0x30000. At 32.06 the dividend becomes 1600, and 49.9 is cut to 49 steps, or 0x62000. The
// minimum ringing voltage changes exactly at 40.0.
TEST_F(ringing_test, frequency_thresholds)
{
    struct {
        double freq;
        int32_t rtper, min_rng, rtacdb;
    } cases[] = {
        {32.05, 0x30000, 0x01893740, 0xA000}, // 800 / f: 24 steps
        {32.06, 0x62000, 0x01893740, 0x4000}, // 1600 / f: 49 steps
        {39.99, 0x50000, 0x01893740, 0x6000}, // below 40: 24 V
        {40.0, 0x50000, 0x0494C180, 0x6000},  // peak plus offset
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freq);
        use_default_general(0);
        lv6430_ring ring;
        ring.freq = c.freq;
        ring_regs r;
        EXPECT_TRUE(ring.calc_ring_values(r));
        EXPECT_EQ(r.RTPER, c.rtper);
        EXPECT_EQ(r.MIN_RNG, c.min_rng);
        EXPECT_EQ(r.RTACDB, c.rtacdb);
        // Both debounce words are the same, whichever trip method is in use.
        EXPECT_EQ(r.RTDCDB, c.rtacdb);
    }
}

// An input out of range is moved to the nearer bound and makes the result invalid, while the
// bounds themselves are accepted. NaN goes to the default: it compares false with both bounds, so
// comparing alone would let it through.
TEST_F(ringing_test, clamp_inputs_bounds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        const char* what;
        // A pointer to member lets one loop set and read back a different field in each row, which
        // works because all of these fields are double.
        double vantrel_ring::*field;
        double value;
        double after;
        bool kept_valid;
    } cases[] = {
        {"crest 1.2 accepted", &vantrel_ring::crest_factor, 1.2, 1.2, true},
        {"crest 1.5 accepted", &vantrel_ring::crest_factor, 1.5, 1.5, true},
        {"crest 1.19 raised", &vantrel_ring::crest_factor, 1.19, 1.2, false},
        {"amp 81 lowered", &vantrel_ring::amp, 81, 80, false},
        {"freq 13 raised", &vantrel_ring::freq, 13, 14, false},
        {"freq NaN to default", &vantrel_ring::freq, nan, 20, false},
        {"r_ring 99 raised", &vantrel_ring::r_ring, 99, 100, false},
        {"l_loop above 18000 ft", &vantrel_ring::l_loop, 18001, 18000, false},
        {"r_wire above 0.12 ohm/ft", &vantrel_ring::r_wire, 0.13, 0.12, false},
        {"time_on 8 accepted", &vantrel_ring::time_on, 8, 8, true},
        {"time_on 9 lowered", &vantrel_ring::time_on, 9, 8, false},
        // The off time shares the 16-bit cadence count: 10 s must not wrap.
        {"time_off 8 accepted", &vantrel_ring::time_off, 8, 8, true},
        {"time_off 10 lowered", &vantrel_ring::time_off, 10, 8, false},
        {"time_off 0 raised", &vantrel_ring::time_off, 0, 0.1, false},
        // The ringer count divides the load on every calculation.
        {"max_ren 0 raised", &vantrel_ring::max_ren, 0, 1, false},
        {"max_ren 6 lowered", &vantrel_ring::max_ren, 6, 5, false},
        {"max_ren NaN to default", &vantrel_ring::max_ren, nan, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        use_default_general(0);
        lv6430_ring ring;
        ring.ring_waveshape = 1; // keep the crest factor entered
        ring.*c.field = c.value;
        ring_regs r;
        bool result = ring.calc_ring_values(r);
        EXPECT_EQ(ring.*c.field, c.after);
        EXPECT_EQ(result, c.kept_valid);
        EXPECT_EQ(ring.valid, c.kept_valid ? 1 : 0);
        EXPECT_TRUE(std::isfinite(ring.z_ren));
    }
}

// The count is 8000 per second, so 8 s gives 64000 and fits 16 bits. 10 s would give 80000, which
// wraps to 14464, or less than 2 s.
TEST_F(ringing_test, long_off_time_is_written_as_8_seconds)
{
    use_default_general(0);
    lv6430_ring ring;
    ring.time_off = 10.0;
    ring_regs r;
    EXPECT_FALSE(ring.calc_ring_values(r));
    EXPECT_EQ(r.RINGTILO, 0x00); // 64000 = 0xFA00
    EXPECT_EQ(r.RINGTIHI, 0xFA);
}

// A sine is calculated with the crest factor 1.414 whatever the input holds;
// the input keeps what the user set (brought into its range), and the words
// are those of 1.414.
TEST_F(ringing_test, a_sine_is_calculated_with_1_414_and_keeps_the_crest_factor_set)
{
    use_default_general(0);
    lv6430_ring reference;
    ring_regs expected;
    // The later comparisons rest on this default sine, so the test stops if it is not valid.
    ASSERT_TRUE(reference.calc_ring_values(expected));
    std::string expected_text;
    reference.gen_c_body(expected_text);
    for (const auto& [set, kept, valid] :
         {std::tuple<double, double, bool>{1.496, 1.496, true}, {1.2, 1.2, true}, {1.1, 1.2, false}}) {
        SCOPED_TRACE(set);
        lv6430_ring ring;
        ring.crest_factor = set;
        ring_regs r;
        EXPECT_EQ(ring.calc_ring_values(r), valid);
        EXPECT_EQ(ring.crest_factor, kept);
        EXPECT_EQ(ring.crest_factor_used(), 1.414);
        EXPECT_EQ(r.RINGAMP, expected.RINGAMP);
        EXPECT_EQ(r.RTACTH, expected.RTACTH);
        EXPECT_EQ(ring.v_pk, reference.v_pk);
        std::string text;
        ring.gen_c_body(text);
        // The full text must match, so the crest factor the input keeps must not be printed in
        // place of 1.414.
        EXPECT_EQ(text, expected_text);
    }
    // A file holding 1.496 with a sine loads, saves and generates 1.496 / 1.414.
    TiXmlElement stored("P");
    reference.save_xml(&stored, "untitled");
    stored.SetAttribute("crest_factor", "1.496");
    lv6430_ring loaded;
    loaded.load_xml(&stored, 7);
    EXPECT_EQ(loaded.valid, 1);
    EXPECT_EQ(loaded.crest_factor, 1.496);
    TiXmlElement saved("P");
    loaded.save_xml(&saved, "untitled");
    // The file value has to come back unchanged; saving the factor in use would turn 1.496 into
    // 1.414.
    EXPECT_STREQ(saved.Attribute("crest_factor"), "1.496");
    std::string text;
    loaded.gen_c_body(text);
    EXPECT_EQ(text, expected_text);
    // The same preset as a trapezoid uses what was kept.
    loaded.ring_waveshape = 1;
    // No calculation runs in between, so crest_factor_used must look at the current waveform.
    EXPECT_EQ(loaded.crest_factor_used(), 1.496);
}

// loop_units is set first and names the target unit. 500 ft becomes 152.4 m and 0.0436 ohm/ft
// becomes about 0.143 ohm/m, so the loop resistance stays 21.8 ohms. The metric bounds are not
// exact conversions: 18000 ft is 5486.4 m, but the bound is 5490.
TEST_F(ringing_test, convert_units_sets_the_bounds)
{
    lv6430_ring ring;
    ring.loop_units = 1;
    ring.convert_units();
    EXPECT_DOUBLE_EQ(ring.l_loop, 500.0 / 3.2808399);
    EXPECT_DOUBLE_EQ(ring.r_wire, 0.0436 * 3.2808399);
    EXPECT_EQ(ring.max_l_loop, 5490.0);
    EXPECT_EQ(ring.max_r_wire, 0.5);
    ring.loop_units = 0;
    ring.convert_units();
    EXPECT_DOUBLE_EQ(ring.l_loop, 500.0);
    EXPECT_DOUBLE_EQ(ring.r_wire, 0.0436);
    EXPECT_EQ(ring.max_l_loop, 18000.0);
    EXPECT_EQ(ring.max_r_wire, 0.12);
}

// Attribute order and number format are part of the expectation. cadstate is set as a number but
// written as y or n like the two flags, while ring_type and loop_units stay numeric.
TEST_F(ringing_test, save_writes_the_attributes_in_order)
{
    lv6451x_ring ring;
    ring.ta_en = true;
    ring.cadstate = 1;
    ring.r_wire = 0.05;
    TiXmlElement e("DEFAULT_RINGING");
    ring.save_xml(&e, "untitled");
    EXPECT_EQ(element_text(e),
              "<DEFAULT_RINGING ring_type=\"2\" ring_waveshape=\"0\" crest_factor=\"1.414\" "
              "amp=\"45\" offset=\"0\" freq=\"20\" r_ring=\"100\" ta_en=\"y\" ti_en=\"n\" "
              "time_on=\"2\" time_off=\"4\" cadstate=\"y\" l_loop=\"500\" r_wire=\"0.05\" "
              "max_ren=\"5\" r_cpe_max=\"600\" r_prot=\"30\" loop_units=\"0\" />\n");
}

// The values differ from the defaults, so an attribute lost on the way would show. The trapezoid
// makes the crest factor of 1.3 count in the generated words.
TEST_F(ringing_test, round_trip_of_every_class)
{
    for (device_type device : {0, 1, 2}) {
        SCOPED_TRACE(device);
        use_default_general(device);
        auto original = make(device);
        original->freq = 25.0;
        original->offset = 8.5;
        original->ti_en = true;
        original->ring_waveshape = 1;
        original->crest_factor = 1.3;
        TiXmlElement first("P");
        original->save_xml(&first, "untitled");

        auto copy = make(device);
        copy->load_xml(&first, 7);
        EXPECT_EQ(copy->valid, 1);
        TiXmlElement second("P");
        copy->save_xml(&second, "untitled");
        EXPECT_EQ(element_text(first), element_text(second));
        std::string t1, t2;
        original->gen_c_body(t1);
        copy->gen_c_body(t2);
        EXPECT_EQ(t1, t2);
    }
}

// The loop units must take effect before the loop values are bounded. Otherwise the feet bounds of
// the new object would lower 0.15 to 0.12 and mark a good preset invalid.
TEST_F(ringing_test, metric_preset_stays_valid_after_save_and_load)
{
    use_default_general(1);
    lv6451x_ring ring;
    ring.loop_units = 1;
    ring.convert_units();
    // These values are set after the conversion, so they are already metres and ohms per metre.
    ring.l_loop = 1000.0;
    ring.r_wire = 0.15; // within 0.5 ohm/m, above the 0.12 ohm/ft bound
    ring_regs r;
    ASSERT_TRUE(ring.calc_ring_values(r));
    TiXmlElement e("P");
    ring.save_xml(&e, "untitled");

    lv6451x_ring loaded; // constructed with the feet bounds
    loaded.load_xml(&e, 7);
    EXPECT_EQ(loaded.valid, 1);
    EXPECT_EQ(loaded.loop_units, 1);
    EXPECT_EQ(loaded.max_l_loop, 5490.0);
    EXPECT_EQ(loaded.max_r_wire, 0.5);
    EXPECT_EQ(loaded.r_wire, 0.15);
    EXPECT_EQ(loaded.l_loop, 1000.0);
    std::string t1, t2;
    ring.gen_c_body(t1);
    loaded.gen_c_body(t2);
    EXPECT_EQ(t1, t2);
    EXPECT_NE(t2.find("\tLoop = 1000.0 m @ 0.150 ohms/m, REN = 5, Rcpe = 600 ohms\r\n"),
              std::string::npos);
}

// Each row copies one saved preset, changes a single attribute and loads it under a given device
// and file version.
TEST_F(ringing_test, load_version_rules_and_stored_indexes)
{
    lv6451x_ring source;
    TiXmlElement base("P");
    source.save_xml(&base, "untitled");

    struct {
        const char* what;
        device_type device;
        const char* attribute;
        const char* value;
        unsigned version;
        bool valid;
        int32_t ring_type, ring_waveshape, loop_units;
        double max_ren;
    } cases[] = {
        {"as saved", 1, "amp", "45", 7, true, 2, 0, 0, 5},
        {"LPR refused on device 0", 0, "ring_type", "2", 7, false, 0, 0, 0, 5},
        {"LPR accepted on device 2", 2, "ring_type", "2", 7, true, 2, 0, 0, 5},
        {"negative type", 1, "ring_type", "-1", 7, false, 0, 0, 0, 5},
        {"type too wide for a field", 1, "ring_type", "4294967298", 7, false, 0, 0, 0, 5},
        {"waveform 2", 1, "ring_waveshape", "2", 7, false, 2, 0, 0, 5},
        {"max_ren 0.5", 1, "max_ren", "0.5", 7, false, 2, 0, 0, 5},
        {"max_ren 6", 1, "max_ren", "6", 7, false, 2, 0, 0, 5},
        {"max_ren nan", 1, "max_ren", "nan", 7, false, 2, 0, 0, 5},
        {"max_ren 1", 1, "max_ren", "1", 7, true, 2, 0, 0, 1},
        {"version 4 ignores loop_units", 1, "loop_units", "1", 4, true, 2, 0, 0, 5},
        {"version 5 reads loop_units", 1, "loop_units", "1", 5, true, 2, 0, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        use_default_general(c.device);
        // The copy leaves base unchanged, so no row inherits the attribute of the one before.
        TiXmlElement e = base;
        e.SetAttribute(c.attribute, c.value);
        lv6451x_ring ring;
        ring.v_pk = -1.0; // shows whether the calculation ran
        ring.load_xml(&e, c.version);
        EXPECT_EQ(ring.valid, c.valid ? 1 : 0);
        EXPECT_EQ(ring.ring_type, c.ring_type);
        EXPECT_EQ(ring.ring_waveshape, c.ring_waveshape);
        EXPECT_EQ(ring.loop_units, c.loop_units);
        EXPECT_EQ(ring.max_ren, c.max_ren);
        // Every load runs the calculation, a refused one too, so that the
        // inputs are in range from the first load on.
        EXPECT_NE(ring.v_pk, -1.0);
    }
}

// The name comes from device_index, which the preset holds itself; changing that field is enough
// to change the declaration, and an unknown number gives a fixed name.
TEST_F(ringing_test, decl_names_the_preset_device)
{
    use_device(1);
    lv6451x_ring ring;
    std::string text = "old";
    ring.gen_decl(text);
    EXPECT_EQ(text, "Lv6451x_Ring_Cfg Lv6451x_Ring_Presets[] =");
    ring.device_index = 9;
    ring.gen_decl(text);
    EXPECT_EQ(text, "Unknown_Ring_Cfg Unknown_Ring_Presets[] =");
}

// One index lies above its table and one below zero, so the lookup needs a check at both ends. The
// line is still printed, with empty names.
TEST_F(ringing_test, unknown_indexes_print_no_name_past_the_tables)
{
    use_default_general(1);
    lv6451x_ring ring;
    ring.ring_type = 7;
    ring.ring_waveshape = -3;
    std::string text;
    ring.gen_c_body(text);
    EXPECT_NE(text.find("Type = , Waveform = \r\n"), std::string::npos);
}

} // namespace
