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
