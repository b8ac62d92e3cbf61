/*
 * Maps a device number and a category name to newly made model objects, and lists the top-level
 * items of a new project's tree. Two constant tables drive this: category_rows holds a maker
 * function per device, and tree_rows holds a device mask per item. The tables are separate, so a
 * category added to one must be added to the other by hand. Device 3 has tree rows but no makers
 * here, so callers must be ready for an empty result. Ownership of each object passes to the
 * caller.
 */
#include "model/preset_factory.h"

#include "model/dcfeed.h"
#include "model/fsk.h"
#include "model/gen_preset_names.h"
#include "model/impedance.h"
#include "model/lv643x_config.h"
#include "model/lv6451x_config.h"
#include "model/lv6462x_config.h"
#include "model/pcm.h"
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

namespace {

using make_config = std::unique_ptr<vantrel_config> (*)();
using make_vdaa = std::unique_ptr<vdaa_config> (*)();

// Each instantiation is a plain function with the same signature, which lets the table hold makers
// of different classes. T needs a default constructor and must derive from vantrel_config.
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

// Device 3 has no column, so the bound check in create_preset_object must use this constant and
// not the wider limit of default_tree_rows.
constexpr int device_columns = 3; // Lv643x, Lv6451x, Lv6462x

// One category's makers, indexed by device number. A category fills either config or vdaa; the
// other array is left as {}, which makes its pointers null.
struct category_row {
    const char* category;
    make_config config[device_columns]; // by device; nullptr: none
    make_vdaa vdaa[device_columns];
};

// The names must match those in tree_rows exactly, since the lookup compares whole strings and
// case counts. Pulse_Metering has a maker for device 0 although the new tree of that device does
// not list it.
const category_row category_rows[] = {
    {"Ringing", {config_of<lv6430_ring>, config_of<lv6451x_ring>, config_of<lv6462x_ring>}, {}},
    {"Pulse_Metering",
     {config_of<vantrel_pulse>, config_of<vantrel_pulse_config>, config_of<vantrel_pulse_config>},
     {}},
    {"Impedance", {config_of<lv6430_coeff>, config_of<lv6451x_coeff>, config_of<lv6462x_coeff>}, {}},
    {"DC_Feed",
     {config_of<lv6430_dcfeed>, config_of<secondgen_dcfeed>, config_of<secondgen_dcfeed>},
     {}},
    {"PCM",
     {config_of<vantrel_pcm_config>, config_of<vantrel_pcm_config>, config_of<vantrel_pcm_config>},
     {}},
    {"Tone",
     {config_of<vantrel_tone_config>, config_of<vantrel_tone_config>, config_of<vantrel_tone_config>},
     {}},
    {"FSK",
     {config_of<vantrel_fsk_config>, config_of<vantrel_fsk_config>, config_of<vantrel_fsk_config>},
     {}},
    {"Vdaa_Country", {}, {nullptr, vdaa_of<vdaa_country_config>, nullptr}},
    {"Vdaa_Audio_Gain", {}, {nullptr, vdaa_of<vdaa_audio_gain_config>, nullptr}},
    {"Vdaa_Ring_Validation", {}, {nullptr, vdaa_of<vdaa_ringval_config>, nullptr}},
    {"Vdaa_PCM", {}, {nullptr, vdaa_of<vdaa_pcm_config>, nullptr}},
    {"Vdaa_Hybrid", {}, {nullptr, vdaa_of<vdaa_hyb_config>, nullptr}},
};

// Which devices have a top-level item: bit n for device n.
constexpr unsigned all_devices = 0xF;
// Bits 1 and 3, so the mask is 2 + 8 = 0xA.
constexpr unsigned lv6451x_and_lv2200 = (1u << 1) | (1u << 3);
constexpr unsigned lv6451x_and_lv6462x = (1u << 1) | (1u << 2);

struct tree_row {
    default_tree_row row;
    unsigned devices;
};

// Rows are copied out in this order, so it is the order of the tree. A null second name marks a
// general item, which is_general tests.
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
    // Keeps the index inside the maker arrays below; device 3 leaves here with an empty result.
    if (device < 0 || device >= device_columns)
        return objects;
    for (const category_row& row : category_rows) {
        if (category != row.category)
            continue;
        // A null maker in both arrays means the device lacks this category, and the result stays
        // empty, just as for an unknown name.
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
    // Limits the shift below to 0 to 3, the bits the masks use; a negative shift count would be
    // undefined.
    if (device < 0 || device > 3)
        return rows;
    // Device 2 tests bit 4: the mask 0x6 of Pulse_Metering has it, the mask 0xA of the VDAA items
    // does not.
    for (const tree_row& row : tree_rows)
        if (row.devices & (1u << device))
            rows.push_back(row.row);
    return rows;
}

std::unique_ptr<vantrel_config> create_general_config(device_type device)
{
    // Each class also receives the device number it was chosen by. Device 3 falls to the default
    // and gets a null pointer.
    switch (device) {
    case 0:
        return std::make_unique<lv6430_config>(device);
    case 1:
        return std::make_unique<lv6451x_config>(device);
    case 2:
        return std::make_unique<lv6462x_config>(device);
    default:
        return nullptr;
    }
}

std::unique_ptr<vdaa_gen_config> create_vdaa_general(device_type device)
{
    // Device 3 gets null here too, even though its tree lists the VDAA general item.
    if (device != 1)
        return nullptr;
    return std::make_unique<vdaa_gen_config>();
}

std::unique_ptr<gen_preset_config> create_preset_names() { return std::make_unique<gen_preset_config>(); }

std::unique_ptr<tstin_config> create_testin_limits() { return std::make_unique<tstin_config>(); }
