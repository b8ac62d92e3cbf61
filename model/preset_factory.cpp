#include "model/preset_factory.h"

// The preset classes land one header at a time; until a header exists its
// classes create nothing.
#if __has_include("model/dcfeed.h")
#include "model/dcfeed.h"
#define WITH_DCFEED(x) x
#else
#define WITH_DCFEED(x) nullptr
#endif
#if __has_include("model/fsk.h")
#include "model/fsk.h"
#define WITH_FSK(x) x
#else
#define WITH_FSK(x) nullptr
#endif
#if __has_include("model/gen_preset_names.h")
#include "model/gen_preset_names.h"
#define WITH_GEN_PRESET_NAMES(x) x
#else
#define WITH_GEN_PRESET_NAMES(x) nullptr
#endif
#if __has_include("model/impedance.h")
#include "model/impedance.h"
#define WITH_IMPEDANCE(x) x
#else
#define WITH_IMPEDANCE(x) nullptr
#endif
#if __has_include("model/lv643x_config.h")
#include "model/lv643x_config.h"
#define WITH_LV643X_CONFIG(x) x
#else
#define WITH_LV643X_CONFIG(x) nullptr
#endif
#if __has_include("model/lv6451x_config.h")
#include "model/lv6451x_config.h"
#define WITH_LV6451X_CONFIG(x) x
#else
#define WITH_LV6451X_CONFIG(x) nullptr
#endif
#if __has_include("model/lv6462x_config.h")
#include "model/lv6462x_config.h"
#define WITH_LV6462X_CONFIG(x) x
#else
#define WITH_LV6462X_CONFIG(x) nullptr
#endif
#if __has_include("model/pcm.h")
#include "model/pcm.h"
#define WITH_PCM(x) x
#else
#define WITH_PCM(x) nullptr
#endif
#if __has_include("model/pulse_metering.h")
#include "model/pulse_metering.h"
#define WITH_PULSE_METERING(x) x
#else
#define WITH_PULSE_METERING(x) nullptr
#endif
#if __has_include("model/ringing.h")
#include "model/ringing.h"
#define WITH_RINGING(x) x
#else
#define WITH_RINGING(x) nullptr
#endif
#if __has_include("model/tone.h")
#include "model/tone.h"
#define WITH_TONE(x) x
#else
#define WITH_TONE(x) nullptr
#endif
#if __has_include("model/tstin_config.h")
#include "model/tstin_config.h"
#define WITH_TSTIN_CONFIG(x) x
#else
#define WITH_TSTIN_CONFIG(x) nullptr
#endif
#if __has_include("model/vdaa_audio_gain.h")
#include "model/vdaa_audio_gain.h"
#define WITH_VDAA_AUDIO_GAIN(x) x
#else
#define WITH_VDAA_AUDIO_GAIN(x) nullptr
#endif
#if __has_include("model/vdaa_country.h")
#include "model/vdaa_country.h"
#define WITH_VDAA_COUNTRY(x) x
#else
#define WITH_VDAA_COUNTRY(x) nullptr
#endif
#if __has_include("model/vdaa_general.h")
#include "model/vdaa_general.h"
#define WITH_VDAA_GENERAL(x) x
#else
#define WITH_VDAA_GENERAL(x) nullptr
#endif
#if __has_include("model/vdaa_hybrid.h")
#include "model/vdaa_hybrid.h"
#define WITH_VDAA_HYBRID(x) x
#else
#define WITH_VDAA_HYBRID(x) nullptr
#endif
#if __has_include("model/vdaa_pcm.h")
#include "model/vdaa_pcm.h"
#define WITH_VDAA_PCM(x) x
#else
#define WITH_VDAA_PCM(x) nullptr
#endif
#if __has_include("model/vdaa_ring_validation.h")
#include "model/vdaa_ring_validation.h"
#define WITH_VDAA_RING_VALIDATION(x) x
#else
#define WITH_VDAA_RING_VALIDATION(x) nullptr
#endif

namespace {

using make_config = std::unique_ptr<vantrel_config> (*)();
using make_vdaa = std::unique_ptr<vdaa_config> (*)();

template <class T>
std::unique_ptr<vantrel_config> config_of()
{
    return std::make_unique<T>();
}

template <class T>
std::unique_ptr<vdaa_config> vdaa_of()
{
    return std::make_unique<T>();
}

constexpr int device_columns = 3; // Lv643x, Lv6451x, Lv6462x

struct category_row {
    const char* category;
    make_config config[device_columns]; // by device; nullptr: none
    make_vdaa vdaa[device_columns];
};

const category_row category_rows[] = {
    {"Ringing", {WITH_RINGING(config_of<lv6430_ring>), WITH_RINGING(config_of<lv6451x_ring>), WITH_RINGING(config_of<lv6462x_ring>)}, {}},
    {"Pulse_Metering",
     {WITH_PULSE_METERING(config_of<vantrel_pulse>), WITH_PULSE_METERING(config_of<vantrel_pulse_config>), WITH_PULSE_METERING(config_of<vantrel_pulse_config>)},
     {}},
    {"Impedance", {WITH_IMPEDANCE(config_of<lv6430_coeff>), WITH_IMPEDANCE(config_of<lv6451x_coeff>), WITH_IMPEDANCE(config_of<lv6462x_coeff>)}, {}},
    {"DC_Feed",
     {WITH_DCFEED(config_of<lv6430_dcfeed>), WITH_DCFEED(config_of<secondgen_dcfeed>), WITH_DCFEED(config_of<secondgen_dcfeed>)},
     {}},
    {"PCM",
     {WITH_PCM(config_of<vantrel_pcm_config>), WITH_PCM(config_of<vantrel_pcm_config>), WITH_PCM(config_of<vantrel_pcm_config>)},
     {}},
    {"Tone",
     {WITH_TONE(config_of<vantrel_tone_config>), WITH_TONE(config_of<vantrel_tone_config>), WITH_TONE(config_of<vantrel_tone_config>)},
     {}},
    {"FSK",
     {WITH_FSK(config_of<vantrel_fsk_config>), WITH_FSK(config_of<vantrel_fsk_config>), WITH_FSK(config_of<vantrel_fsk_config>)},
     {}},
    {"Vdaa_Country", {}, {nullptr, WITH_VDAA_COUNTRY(vdaa_of<vdaa_country_config>), nullptr}},
    {"Vdaa_Audio_Gain", {}, {nullptr, WITH_VDAA_AUDIO_GAIN(vdaa_of<vdaa_audio_gain_config>), nullptr}},
    {"Vdaa_Ring_Validation", {}, {nullptr, WITH_VDAA_RING_VALIDATION(vdaa_of<vdaa_ringval_config>), nullptr}},
    {"Vdaa_PCM", {}, {nullptr, WITH_VDAA_PCM(vdaa_of<vdaa_pcm_config>), nullptr}},
    {"Vdaa_Hybrid", {}, {nullptr, WITH_VDAA_HYBRID(vdaa_of<vdaa_hyb_config>), nullptr}},
};

// Which devices have a top-level item: bit n for device n.
constexpr unsigned all_devices = 0xF;
constexpr unsigned lv6451x_and_lv2200 = (1u << 1) | (1u << 3);
constexpr unsigned lv6451x_and_lv6462x = (1u << 1) | (1u << 2);

struct tree_row {
    default_tree_row row;
    unsigned devices;
};

const tree_row tree_rows[] = {
    {{general_item_name, nullptr}, all_devices},
    {{vdaa_general_item_name, nullptr}, lv6451x_and_lv2200},
    {{"Ringing", "DEFAULT_RINGING"}, all_devices},
    {{"DC_Feed", "DEFAULT_DCFEED"}, all_devices},
    {{"Impedance", "DEFAULT_IMPEDANCE"}, all_devices},
    {{"FSK", "DEFAULT_FSK"}, all_devices},
    {{"Pulse_Metering", "DEFAULT_PULSE_METERING"}, lv6451x_and_lv6462x},
    {{"Tone", "DEFAULT_TONE"}, all_devices},
    {{"PCM", "DEFAULT_PCM"}, all_devices},
    {{"Vdaa_Country", "DEFAULT_VDAA_COUNTRY"}, lv6451x_and_lv2200},
    {{"Vdaa_Audio_Gain", "DEFAULT_VDAA_AUDIO_GAIN"}, lv6451x_and_lv2200},
    {{"Vdaa_Ring_Validation", "DEFAULT_VDAA_RINGVAL"}, lv6451x_and_lv2200},
    {{"Vdaa_PCM", "DEFAULT_VDAA_PCM"}, lv6451x_and_lv2200},
    {{"Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID"}, lv6451x_and_lv2200},
};

} // namespace

preset_objects create_preset_object(device_type device, const std::string& category)
{
    preset_objects objects;
    if (device < 0 || device >= device_columns)
        return objects;
    for (const category_row& row : category_rows) {
        if (category != row.category)
            continue;
        if (row.config[device])
            objects.config = row.config[device]();
        else if (row.vdaa[device])
            objects.vdaa = row.vdaa[device]();
        break;
    }
    return objects;
}

std::vector<default_tree_row> default_tree_rows(device_type device)
{
    std::vector<default_tree_row> rows;
    if (device < 0 || device > 3)
        return rows;
    for (const tree_row& row : tree_rows)
        if (row.devices & (1u << device))
            rows.push_back(row.row);
    return rows;
}

std::unique_ptr<vantrel_config> create_general_config(device_type device)
{
    switch (device) {
#if __has_include("model/lv643x_config.h")
    case 0:
        return std::make_unique<lv6430_config>(device);
#endif
#if __has_include("model/lv6451x_config.h")
    case 1:
        return std::make_unique<lv6451x_config>(device);
#endif
#if __has_include("model/lv6462x_config.h")
    case 2:
        return std::make_unique<lv6462x_config>(device);
#endif
    default:
        return nullptr;
    }
}

#if __has_include("model/vdaa_general.h")
std::unique_ptr<vdaa_gen_config> create_vdaa_general(device_type device)
{
    if (device != 1)
        return nullptr;
    return std::make_unique<vdaa_gen_config>();
}
#endif

#if __has_include("model/gen_preset_names.h")
std::unique_ptr<gen_preset_config> create_preset_names() { return std::make_unique<gen_preset_config>(); }
#endif

#if __has_include("model/tstin_config.h")
std::unique_ptr<tstin_config> create_testin_limits() { return std::make_unique<tstin_config>(); }
#endif
