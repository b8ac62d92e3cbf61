// Bases of every preset object, and the process-wide settings they share.
#pragma once

#include <cstdint>
#include <string>

class TiXmlElement;

// Device family index: 0 Lv643x, 1 Lv6451x, 2 Lv6462x, 3 Lv2200.
typedef int32_t device_type;

// The device chosen at start-up; every preset constructor copies it.
extern device_type current_device;

// Set at start-up: the working directory, and the start folder of the
// coefficient database dialogs (the coefficient wizard replaces the latter).
extern std::string start_directory;
extern std::string coef_db_directory;

// Device-wide values derived from the general parameters. Each
// general-parameters object publishes them when it is constructed, loaded or
// recalculated; the DC feed and ringing calculations read them.
struct general_settings {
    int32_t bom_option = 0;
    int32_t hvic_option = 0;
    int32_t part_number = 0;
    int32_t max_vbat = 0; // whole volts
    int32_t rail_type = 0;
};

extern general_settings device_general_settings;

class xml_config {
public:
    virtual ~xml_config() = default;
};

// Base of every line-interface preset and of the general parameters.
class vantrel_config : public xml_config {
public:
    vantrel_config();

    uint8_t valid;
    device_type device_index;

    // "Lv6430", "Lv6451x", "Lv6462x" by device index, else "Unknown": the
    // prefix of the C names that the device's presets generate.
    static const char* device_name(device_type index);
    const char* device_name() const { return device_name(device_index); }
    // The declaration that opens a category's preset array:
    // "<device>_<kind>_Cfg <device>_<kind>_Presets[] =".
    std::string presets_decl(const char* kind) const;

    virtual void gen_decl(std::string& text) = 0;
    virtual void gen_c_body(std::string& text) = 0;
    virtual void gen_script_text(std::string& text) = 0;
    // True when either string is empty.
    virtual bool check_strings(const std::string& first, const std::string& second);
    // `name` is passed by the project writer and read by no preset.
    virtual void save_xml(TiXmlElement* element, const std::string& name) = 0;
    virtual void load_xml(TiXmlElement* element, unsigned xml_version) = 0;
    virtual void gen_header_defs(std::string& text);
};

// Base of the voice-DAA presets; each concrete class sets `valid` to 1.
class vdaa_config : public xml_config {
public:
    uint8_t valid = 0;

    virtual void gen_decl(std::string& text) = 0;
    virtual void gen_c_body(std::string& text) = 0;
    virtual void save_xml(TiXmlElement* element) = 0;
    virtual void load_xml(TiXmlElement* element) = 0;
};

// Base of the Test-In limits.
class tstin_config_base : public xml_config {
public:
    uint8_t valid = 0;

    virtual void gen_decl(std::string& text) = 0;
    virtual void gen_c_body(std::string& text) = 0;
    virtual void save_xml(TiXmlElement* element) = 0;
    virtual void load_xml(TiXmlElement* element) = 0;
};

// Shared implementations that several preset classes plug in.
inline void empty_text(std::string& text) { text.clear(); }
