// Reals read from a project file that are not finite ("nan", "inf", "1e999")
// are out of range: the preset keeps its default, is marked invalid, and the
// next save writes the default, never "nan".
#include "model/dcfeed.h"
#include "model/preset_factory.h"
#include "model/ringing.h"
#include "settings_fixture.h"

#include <memory>
#include <string>
#include <tinyxml.h>

namespace {

using non_finite_test = device_settings_test;

constexpr unsigned current_version = 7;

// Attribute returns null for a name the element lacks, and a std::string must not be built from
// null, so a marker text stands in. Two missing attributes compare equal, so the names tried below
// must be ones that save_xml writes.
std::string attribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    return text ? text : "(missing)";
}

TEST_F(non_finite_test, general_parameters_of_every_device_take_their_default)
{
    struct device_case {
        device_type device;
        std::vector<const char*> names;
    };
    const device_case cases[] = {
        {0, {"vbatr_requested", "vbath_requested", "PowerThresh", "PowerCoeff"}},
        {1, {"vbatr_requested", "vbath_requested", "pwr_thresh", "thermal_tau"}},
        {2, {"vbatr_requested", "vbath_requested", "pwr_thresh", "thermal_tau"}},
    };
    for (const device_case& c : cases) {
        use_device(c.device);
        TiXmlElement defaults("GENERAL");
        // The saved defaults serve twice: as the element that each case spoils in one place, and
        // as the text expected after the reload.
        create_general_config(c.device)->save_xml(&defaults, "GENERAL");
        {
            // Control load: the unedited defaults must be valid, or valid == 0 further down would
            // say nothing about the bad attribute.
            std::unique_ptr<vantrel_config> plain = create_general_config(c.device);
            plain->load_xml(&defaults, current_version);
            ASSERT_EQ(plain->valid, 1) << "device " << c.device;
        }
        for (const char* name : c.names)
            for (const char* bad : {"nan", "inf", "-1e999"}) {
                SCOPED_TRACE(std::string("device ") + std::to_string(c.device) + " " + name + "=" + bad);
                // A fresh copy for each case keeps exactly one attribute bad and leaves the
                // defaults untouched for the comparison.
                TiXmlElement element = defaults;
                // "-1e999" is written as an ordinary number but lies beyond the range of a double
                // (about 1.8e308), so it overflows on reading, while "nan" and "inf" are
                // non-finite by name.
                element.SetAttribute(name, bad);
                std::unique_ptr<vantrel_config> config = create_general_config(c.device);
                config->load_xml(&element, current_version);
                EXPECT_EQ(config->valid, 0);
                // The save goes into an empty element, so the attribute compared can come from the
                // config alone and not from the text that was loaded.
                TiXmlElement again("GENERAL");
                config->save_xml(&again, "GENERAL");
                EXPECT_EQ(attribute(again, name), attribute(defaults, name));
            }
    }
}

TEST_F(non_finite_test, a_dc_feed_keeps_its_value_and_is_invalid)
{
    use_device(1);
    TiXmlElement defaults("DC_FEED");
    secondgen_dcfeed().save_xml(&defaults, "DC_FEED");
    // vcm_oh has no rule of its own; v_vlim feeds most of them.
    for (const char* name : {"vcm_oh", "v_vlim", "lcrmask"}) {
        SCOPED_TRACE(name);
        TiXmlElement element = defaults;
        element.SetAttribute(name, "nan");
        secondgen_dcfeed feed;
        feed.load_xml(&element, current_version);
        // The preset is judged invalid as a whole although a single attribute was bad; the
        // comparison below then shows what became of that value.
        EXPECT_EQ(feed.valid, 0);
        TiXmlElement again("DC_FEED");
        feed.save_xml(&again, "DC_FEED");
        EXPECT_EQ(attribute(again, name), attribute(defaults, name));
    }
}

TEST_F(non_finite_test, a_ringing_real_takes_its_default_even_when_the_load_skips_the_calculation)
{
    use_device(1);
    TiXmlElement defaults("RINGING");
    lv6451x_ring().save_xml(&defaults, "RINGING");
    // Twelve reals with two ring types and three bad texts make 72 loads, hence the trace that
    // names each combination.
    const char* names[] = {"crest_factor", "amp",    "offset",  "freq",      "r_ring", "time_on",
                           "time_off",     "l_loop", "r_wire",  "max_ren",   "r_cpe_max", "r_prot"};
    // A refused ring type skips the calculation, whose clamps would hide the fault.
    for (const char* ring_type : {"2", "7"})
        for (const char* name : names)
            for (const char* bad : {"nan", "inf", "-1e999"}) {
                SCOPED_TRACE(std::string("ring_type ") + ring_type + " " + name + "=" + bad);
                TiXmlElement element = defaults;
                element.SetAttribute("ring_type", ring_type);
                // The ring type and the bad real are set together, so the real has to be refused
                // on reading, without help from a later step.
                element.SetAttribute(name, bad);
                lv6451x_ring ring;
                ring.load_xml(&element, current_version);
                EXPECT_EQ(ring.valid, 0);
                TiXmlElement again("RINGING");
                ring.save_xml(&again, "RINGING");
                EXPECT_EQ(attribute(again, name), attribute(defaults, name));
            }
}

} // namespace
