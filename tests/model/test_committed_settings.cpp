// The project file holds the settings the user committed, as asked for: a
// change the user applied but did not commit (or then cancelled) never
// reaches it, and a limit a load applies lives in the working copy and the
// published settings, with a note for the log.
#include "settings_fixture.h"
#include "xml_element_util.h"

#include "model/gen_preset_names.h"
#include "model/impedance.h"
#include "model/load_context.h"
#include "model/lv643x_config.h"
#include "model/lv6451x_config.h"
#include "model/lv6462x_config.h"
#include "model/pcm.h"
#include "model/pulse_metering.h"
#include "model/tone.h"
#include "model/tstin_config.h"
#include "model/vdaa_pcm.h"
#include "model/vdaa_ring_validation.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using committed_test = device_settings_test;

template <typename Object>
std::string saved_text(Object& object)
{
    TiXmlElement element("preset");
    if constexpr (std::is_base_of_v<vantrel_config, Object>)
        object.save_xml(&element, "untitled");
    else
        object.save_xml(&element);
    return attribute_list(element);
}

// One class with a working and a saved copy: `edit` changes a saved setting
// in the working copy only, as an Apply does.
struct copy_case {
    const char* what;
    device_type device;
    std::function<std::vector<std::string>()> run; // {before, after the edit, after committing it}
};

template <typename Object, typename Edit>
copy_case make_case(const char* what, device_type device, std::function<Object*()> make, Edit edit)
{
    return {what, device, [make, edit] {
                std::unique_ptr<Object> object(make());
                std::vector<std::string> texts{saved_text(*object)};
                edit(object->working_copy);
                texts.push_back(saved_text(*object));
                object->saved_copy = object->working_copy;
                texts.push_back(saved_text(*object));
                return texts;
            }};
}

TEST_F(committed_test, an_uncommitted_change_never_reaches_the_file)
{
    const copy_case cases[] = {
        make_case<lv6430_config>("Lv643x general", 0, [] { return new lv6430_config(0); },
                                 [](lv6430_settings& w) { w.vbatr_requested = 100.5; }),
        make_case<lv6451x_config>("Lv6451x general", 1, [] { return new lv6451x_config(1); },
                                  [](lv6451x_settings& w) { w.common.vbatr_requested = 100.5; w.gate_drive = 1; }),
        make_case<lv6462x_config>("Lv6462x general", 2, [] { return new lv6462x_config(2); },
                                  [](lv6462x_settings& w) { w.common.irq1 = 0x81; w.pulsedial_enabled = 0; }),
        make_case<vantrel_tone_config>("tone", 1, [] { return new vantrel_tone_config; },
                                       [](tone_settings& w) { w.amp_1 = -12.5; }),
        make_case<vantrel_pcm_config>("PCM", 1, [] { return new vantrel_pcm_config; },
                                      [](pcm_settings& w) { w.format = 1; }),
        make_case<vantrel_pulse_config>("pulse metering", 1, [] { return new vantrel_pulse_config; },
                                        [](pulse_settings& w) { w.active_time = 120; }),
        make_case<lv6451x_coeff>("impedance", 1, [] { return new lv6451x_coeff; },
                                 [](coef_block& w) { w.txgain_db = 35; }),
        make_case<tstin_config>("Test-In", 1, [] { return new tstin_config; },
                                [](tstin_settings& w) { w.lcronhk = -1000; }),
        make_case<vdaa_pcm_config>("voice-DAA PCM", 1, [] { return new vdaa_pcm_config; },
                                   [](vdaa_pcm_settings& w) { w.pcmf = 1; }),
        make_case<vdaa_ringval_config>("ring validation", 1, [] { return new vdaa_ringval_config; },
                                       [](vdaa_ring_validation_settings& w) { w.fMin = 20; }),
        make_case<gen_preset_config>("generic names", 1, [] { return new gen_preset_config; },
                                     [](gen_preset_settings& w) { w.enable_preset_enum = 1; }),
    };
    for (const copy_case& c : cases) {
        SCOPED_TRACE(c.what);
        use_device(c.device);
        const std::vector<std::string> texts = c.run();
        EXPECT_EQ(texts[1], texts[0]);
        EXPECT_NE(texts[2], texts[0]); // the edit is a saved setting
    }
}

// Each device's general parameters asking 140 V of ringing battery on a
// part and converter that allow 110 V: the calculations and the published
// maximum use 110 V, the project keeps 140 V, nothing turns invalid, and
// the load says what it lowered.
TEST_F(committed_test, a_load_keeps_the_request_and_says_what_it_lowered)
{
    struct device_case {
        device_type device;
        std::function<vantrel_config*()> make;
        std::function<double(vantrel_config&, bool saved)> vbatr;
    };
    const device_case cases[] = {
        {0, [] { return new lv6430_config(0); }, // HVIC LV6470: 110 V
         [](vantrel_config& c, bool saved) {
             auto& g = static_cast<lv6430_config&>(c);
             return (saved ? g.saved_copy : g.working_copy).vbatr_requested;
         }},
        {1, [] { // part LV64511 with the flyback converter: 110 V
             auto* g = new lv6451x_config(1);
             g->saved_copy.common.part_num = 0;
             return g;
         },
         [](vantrel_config& c, bool saved) {
             auto& g = static_cast<lv6451x_config&>(c);
             return (saved ? g.saved_copy : g.working_copy).common.vbatr_requested;
         }},
        {2, [] { // part LV64620 with the flyback converter: 110 V
             auto* g = new lv6462x_config(2);
             g->saved_copy.common.part_num = 0;
             return g;
         },
         [](vantrel_config& c, bool saved) {
             auto& g = static_cast<lv6462x_config&>(c);
             return (saved ? g.saved_copy : g.working_copy).common.vbatr_requested;
         }},
    };
    for (const device_case& c : cases) {
        SCOPED_TRACE(c.device);
        use_device(c.device);
        std::unique_ptr<vantrel_config> source(c.make());
        TiXmlElement file("GENERAL");
        source->save_xml(&file, "unknown");
        file.SetAttribute("vbatr_requested", "140");
        const std::string asked = attribute_list(file);

        std::vector<std::string> notes;
        std::unique_ptr<vantrel_config> loaded(c.make());
        {
            load_scope scope(notes, "");
            scope.set_subject("General parameters");
            loaded->load_xml(&file, 7);
        }
        EXPECT_EQ(loaded->valid, 1);
        EXPECT_EQ(c.vbatr(*loaded, false), 110.0);
        EXPECT_EQ(c.vbatr(*loaded, true), 140.0);
        EXPECT_EQ(device_general_settings.max_vbat, 110);
        TiXmlElement again("GENERAL");
        loaded->save_xml(&again, "unknown");
        EXPECT_EQ(attribute_list(again), asked);
        EXPECT_EQ(notes, std::vector<std::string>{"General parameters: MAX VBAT DURING RINGING 140 V lowered to "
                                                  "110 V, the most that the part and converter allow; the "
                                                  "project keeps 140 V"});
    }
}

TEST_F(committed_test, a_request_within_the_limit_leaves_no_note)
{
    use_device(1);
    lv6451x_config source(1);
    TiXmlElement file("GENERAL");
    source.save_xml(&file, "unknown");
    std::vector<std::string> notes;
    lv6451x_config loaded(1);
    {
        load_scope scope(notes, "");
        loaded.load_xml(&file, 7);
    }
    EXPECT_TRUE(notes.empty());
}

// What a general-parameters object shows after loading `file`: its flags and
// limit, what it publishes, what it saves and the C text of its working copy.
template <typename Config>
std::string state_after_load(Config& config, TiXmlElement& file, unsigned xml_version)
{
    device_general_settings = general_settings();
    config.load_xml(&file, xml_version);
    const general_settings& p = device_general_settings;
    std::string state = "valid=" + std::to_string(config.valid) + " max=" + std::to_string(config.max_vbatr) +
                        " clamped=" + std::to_string(config.vbatr_clamped) + " published=" +
                        std::to_string(p.bom_option) + "," + std::to_string(p.hvic_option) + "," +
                        std::to_string(p.part_number) + "," + std::to_string(p.max_vbat) + "," +
                        std::to_string(p.rail_type) + "\n";
    TiXmlElement saved("GENERAL");
    config.save_xml(&saved, "unknown");
    state += attribute_list(saved) + "\n";
    config.gen_c_body(state);
    return state;
}

// A load remembers nothing of what the object held before: an object that
// was edited, committed and calculated shows after a load what a new
// object's load of the same file shows. The files are of version 1, so that
// most settings keep their defaults, and one is invalid (so it is not
// calculated) on each device.
template <typename Config>
void expect_load_forgets(device_type device, const std::function<void(Config&)>& edit)
{
    SCOPED_TRACE(device);
    current_device = device;
    const std::vector<std::vector<std::pair<const char*, const char*>>> files = {
        {{"vbatr_requested", "100"}, {"vbath_requested", "50"}, {"irq1", "5"}, {"gpioCfg1", "32"}},
        {{"vbatr_requested", "100"}, {"vbath_requested", "50"}, {"dcdcBomOpt", "9"}},
    };
    for (const auto& attributes : files) {
        TiXmlElement file("GENERAL");
        for (const auto& a : attributes)
            file.SetAttribute(a.first, a.second);
        Config fresh(device);
        const std::string expected = state_after_load(fresh, file, 1);

        Config used(device);
        edit(used);
        used.saved_copy = used.working_copy;
        used.calc_params();
        used.vbatr_clamped = 1;
        EXPECT_EQ(state_after_load(used, file, 1), expected);
    }
}

TEST_F(committed_test, a_load_starts_from_the_defaults_whatever_came_before)
{
    expect_load_forgets<lv6430_config>(0, [](lv6430_config& g) {
        lv6430_settings& w = g.working_copy;
        w.hvicOpt = 1;
        w.part_num = 1;
        w.PowerThresh = 1000.0;
        w.PowerCoeff = 100.0;
        w.lowPowerEnable = 1;
        w.coarse_sensor_ckbx = 1;
    });
    expect_load_forgets<lv6451x_config>(1, [](lv6451x_config& g) {
        lv6451x_settings& w = g.working_copy;
        w.common.part_num = 0;
        w.common.pwr_thresh = 1000.0;
        w.common.low_power_ckbx = 0;
        w.daaEnabled = 1;
        w.zcal_en_opt = 0;
        w.eng_override = 1;
        w.i_oithresh = 5;
        w.gate_drive = 1;
    });
    expect_load_forgets<lv6462x_config>(2, [](lv6462x_config& g) {
        lv6462x_settings& w = g.working_copy;
        w.common.part_num = 0;
        w.common.batt_type = 2;
        w.common.thermal_tau = 100.0;
        w.common.ac_sense_opt = 1;
        w.pulsedial_enabled = 0;
    });
}

} // namespace
