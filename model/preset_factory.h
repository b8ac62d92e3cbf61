// Which preset objects a project of each device has: the categories of the
// default tree with their default presets, the object made for a preset of a
// category, and the device-wide objects the tree owns. The preset tree and the
// project loader both create objects through here, so a loaded project gets
// exactly the classes a new one does.
#pragma once

#include "model/vantrel_config.h"

#include <memory>
#include <string>
#include <vector>

class gen_preset_config;
class vdaa_gen_config;
class tstin_config;

// The object of one preset item; at most one of the two is set.
struct preset_objects {
    std::unique_ptr<vantrel_config> config;
    std::unique_ptr<vdaa_config> vdaa;

    bool empty() const { return !config && !vdaa; }
};

// The preset object of `category` for `device`, with its default settings.
// Preset constructors read `current_device`, which the caller has set to
// `device`. An unknown category, or one the device does not have, gives
// nothing.
preset_objects create_preset_object(device_type device, const std::string& category);

// One top-level item of a new project's tree.
struct default_tree_row {
    const char* name;           // label of the top-level item
    const char* default_preset; // its one preset; nullptr for a general item
    bool is_general() const { return default_preset == nullptr; }
};

// The top-level items of `device`'s new tree, in tree order.
std::vector<default_tree_row> default_tree_rows(device_type device);

// Labels of the general-parameters items.
inline constexpr const char general_item_name[] = "VANTREL_GENERAL_PARAMETERS";
inline constexpr const char vdaa_general_item_name[] = "VDAA_GENERAL_PARAMETERS";

// The device-wide objects of a project. Each returns nothing for a device that
// has no such object.
std::unique_ptr<vantrel_config> create_general_config(device_type device); // devices 0 to 2
std::unique_ptr<vdaa_gen_config> create_vdaa_general(device_type device);  // device 1
std::unique_ptr<gen_preset_config> create_preset_names();
std::unique_ptr<tstin_config> create_testin_limits();
