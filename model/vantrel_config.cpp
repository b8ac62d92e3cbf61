#include "model/vantrel_config.h"

device_type current_device = 0;
std::string start_directory;
std::string coef_db_directory;
general_settings device_general_settings;

vantrel_config::vantrel_config() : valid(1), device_index(current_device) {}

bool vantrel_config::check_strings(const std::string& first, const std::string& second)
{
    return first.empty() || second.empty();
}

void vantrel_config::gen_header_defs(std::string&) {}

const char* vantrel_config::device_name(device_type index)
{
    switch (index) {
    case 0: return "Lv6430";
    case 1: return "Lv6451x";
    case 2: return "Lv6462x";
    default: return "Unknown";
    }
}

std::string vantrel_config::presets_decl(const char* kind) const
{
    const std::string name = device_name();
    return name + "_" + kind + "_Cfg " + name + "_" + kind + "_Presets[] =";
}
