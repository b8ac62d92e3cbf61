/*
 * Checks which objects the preset factory makes for each category and device, and which rows the
 * default tree of a device has. A created preset_objects holds either a config or a vdaa object,
 * or is empty when the device lacks the category or the request is unknown. The expected classes
 * stand in one table indexed by device number and are compared with the exact run-time type. Tests
 * that inspect a created object first make its device current, so that the argument and the
 * current device agree.
 */
#include "model/dcfeed.h"
#include "model/fsk.h"
#include "model/gen_preset_names.h"
#include "model/impedance.h"
#include "model/lv643x_config.h"
#include "model/lv6451x_config.h"
#include "model/lv6462x_config.h"
#include "model/pcm.h"
#include "model/preset_factory.h"
#include "model/pulse_metering.h"
#include "model/ringing.h"
#include "model/tone.h"
#include "model/tstin_config.h"
#include "model/vdaa_audio_gain.h"
#include "model/vdaa_country.h"
#include "model/vdaa_general.h"
#include "model/vdaa_hybrid.h"
#include "model/vdaa_pcm.h"
#include "model/vdaa_ring_validation.h"
#include "settings_fixture.h"

#include <typeindex>
#include <typeinfo>

namespace {

using factory_test = device_settings_test;

// The class made for each category, by device 0, 1, 2; void: nothing.
struct category_case {
    const char* category;
    std::type_index classes[3];
    // Tells which of the two pointers in preset_objects must be set; the other must be null.
    bool vdaa;
};

// No object has type void, so this value cannot match a real class. It must stay above
// category_cases: both are initialized at run time in the order of their definitions, and the
// table copies it.
const std::type_index none = typeid(void);

// std::type_index has no default constructor, so a row has to name three entries, with none for a
// device that lacks the category.
const category_case category_cases[] = {
    {"Ringing", {typeid(lv6430_ring), typeid(lv6451x_ring), typeid(lv6462x_ring)}, false},
    {"Pulse_Metering", {typeid(vantrel_pulse), typeid(vantrel_pulse_config), typeid(vantrel_pulse_config)}, false},
    {"Impedance", {typeid(lv6430_coeff), typeid(lv6451x_coeff), typeid(lv6462x_coeff)}, false},
    {"DC_Feed", {typeid(lv6430_dcfeed), typeid(secondgen_dcfeed), typeid(secondgen_dcfeed)}, false},
    {"PCM", {typeid(vantrel_pcm_config), typeid(vantrel_pcm_config), typeid(vantrel_pcm_config)}, false},
    {"Tone", {typeid(vantrel_tone_config), typeid(vantrel_tone_config), typeid(vantrel_tone_config)}, false},
    {"FSK", {typeid(vantrel_fsk_config), typeid(vantrel_fsk_config), typeid(vantrel_fsk_config)}, false},
    {"Vdaa_Country", {none, typeid(vdaa_country_config), none}, true},
    {"Vdaa_Audio_Gain", {none, typeid(vdaa_audio_gain_config), none}, true},
    {"Vdaa_Ring_Validation", {none, typeid(vdaa_ringval_config), none}, true},
    {"Vdaa_PCM", {none, typeid(vdaa_pcm_config), none}, true},
    {"Vdaa_Hybrid", {none, typeid(vdaa_hyb_config), none}, true},
};

TEST_F(factory_test, every_category_gets_its_class_for_each_device)
{
    for (const category_case& c : category_cases) {
        for (device_type device = 0; device < 3; ++device) {
            SCOPED_TRACE(std::string(c.category) + " device " + std::to_string(device));
            use_device(device);
            preset_objects objects = create_preset_object(device, c.category);
            const std::type_index expected = c.classes[device];
            // An expected gap is checked as well: the result must be empty, and the loop goes on
            // before anything is dereferenced.
            if (expected == none) {
                EXPECT_TRUE(objects.empty());
                continue;
            }
            ASSERT_FALSE(objects.empty());
            if (c.vdaa) {
                ASSERT_TRUE(objects.vdaa && !objects.config);
                // typeid of the dereferenced pointer gives the dynamic type, so a base class or a
                // further derived class would fail here, where a dynamic_cast would accept the
                // latter.
                EXPECT_EQ(std::type_index(typeid(*objects.vdaa)), expected);
                // A new object has to be valid before any load or edit.
                EXPECT_EQ(objects.vdaa->valid, 1);
            } else {
                ASSERT_TRUE(objects.config && !objects.vdaa);
                EXPECT_EQ(std::type_index(typeid(*objects.config)), expected);
                EXPECT_EQ(objects.config->valid, 1);
            }
        }
    }
}

// Category names are case sensitive, so "ringing" gives nothing. The two general sections are
// refused here although they are rows of the tree; they have creators of their own. The devices -1
// and 3 lie just outside the range 0 to 2.
TEST_F(factory_test, unknown_categories_and_devices_create_nothing)
{
    const struct {
        device_type device;
        const char* category;
    } cases[] = {{1, "ringing"}, {1, ""}, {1, "VANTREL_GENERAL_PARAMETERS"}, {1, "VDAA_GENERAL_PARAMETERS"},
                 {3, "Ringing"}, {3, "Vdaa_Country"}, {-1, "Tone"}, {4, "PCM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_TRUE(create_preset_object(c.device, c.category).empty());
    }
}

TEST_F(factory_test, object_takes_the_current_device)
{
    use_device(2);
    preset_objects objects = create_preset_object(2, "Tone");
    ASSERT_TRUE(objects.config);
    EXPECT_EQ(objects.config->device_index, 2);
}

// Turns each row into one text, such as "Ringing/DEFAULT_RINGING", so that whole trees compare in
// one step and a failure prints them. A general row has a null default preset, shown as "-", since
// a null must not be appended to a string.
std::vector<std::string> tree_text(device_type device)
{
    std::vector<std::string> text;
    for (const default_tree_row& row : default_tree_rows(device))
        text.push_back(std::string(row.name) + "/" + (row.default_preset ? row.default_preset : "-"));
    return text;
}

// Vectors compare by position, so the order of the rows is checked along with their content.
// Device 0 has no Pulse_Metering row although the factory makes a class for it there, so the tree
// cannot be derived from the class table above.
TEST_F(factory_test, default_tree_of_each_device)
{
    const std::vector<std::string> lv643x = {
        "VANTREL_GENERAL_PARAMETERS/-", "Ringing/DEFAULT_RINGING", "DC_Feed/DEFAULT_DCFEED",
        "Impedance/DEFAULT_IMPEDANCE",  "FSK/DEFAULT_FSK",         "Tone/DEFAULT_TONE",
        "PCM/DEFAULT_PCM"};
    const std::vector<std::string> lv6451x = {
        "VANTREL_GENERAL_PARAMETERS/-",
        "VDAA_GENERAL_PARAMETERS/-",
        "Ringing/DEFAULT_RINGING",
        "DC_Feed/DEFAULT_DCFEED",
        "Impedance/DEFAULT_IMPEDANCE",
        "FSK/DEFAULT_FSK",
        "Pulse_Metering/DEFAULT_PULSE_METERING",
        "Tone/DEFAULT_TONE",
        "PCM/DEFAULT_PCM",
        "Vdaa_Country/DEFAULT_VDAA_COUNTRY",
        "Vdaa_Audio_Gain/DEFAULT_VDAA_AUDIO_GAIN",
        "Vdaa_Ring_Validation/DEFAULT_VDAA_RINGVAL",
        "Vdaa_PCM/DEFAULT_VDAA_PCM",
        "Vdaa_Hybrid/DEFAULT_VDAA_HYBRID"};
    const std::vector<std::string> lv6462x = {
        "VANTREL_GENERAL_PARAMETERS/-", "Ringing/DEFAULT_RINGING", "DC_Feed/DEFAULT_DCFEED",
        "Impedance/DEFAULT_IMPEDANCE",  "FSK/DEFAULT_FSK",         "Pulse_Metering/DEFAULT_PULSE_METERING",
        "Tone/DEFAULT_TONE",            "PCM/DEFAULT_PCM"};
    EXPECT_EQ(tree_text(0), lv643x);
    EXPECT_EQ(tree_text(1), lv6451x);
    EXPECT_EQ(tree_text(2), lv6462x);
    // An unknown device gives an empty tree, not the tree of some other device.
    EXPECT_TRUE(tree_text(4).empty());
    EXPECT_TRUE(tree_text(-1).empty());
}

TEST_F(factory_test, device_wide_objects)
{
    const std::type_index general[] = {typeid(lv6430_config), typeid(lv6451x_config), typeid(lv6462x_config)};
    for (device_type device = 0; device < 3; ++device) {
        SCOPED_TRACE(device);
        use_device(device);
        auto config = create_general_config(device);
        ASSERT_TRUE(config);
        EXPECT_EQ(std::type_index(typeid(*config)), general[device]);
        EXPECT_EQ(config->device_index, device);
        // Both sides are booleans: the voice-DAA general object must exist for device 1 and be
        // null for 0 and 2.
        EXPECT_EQ(create_vdaa_general(device) != nullptr, device == 1);
    }
    EXPECT_FALSE(create_general_config(3));
    EXPECT_FALSE(create_vdaa_general(3));
    // These two creators take no device, so they are checked once, outside the loop.
    EXPECT_TRUE(create_preset_names());
    EXPECT_TRUE(create_testin_limits());
}

} // namespace
