// Bases of every preset object, and the process-wide settings they share.
#pragma once

#include <cstdint>
#include <memory>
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

// Every object the project holds: presets, general parameters, the generic
// names and the Test-In limits.
//
// An editor window works on a copy of its object (editor_copy): Apply and
// OK's calculation change the copy, OK's commit takes it back whole
// (commit_copy), and Cancel or the close box drop it. So the object the tree
// holds is always what the user committed, and Save and Generate write that.
class xml_config {
public:
    virtual ~xml_config() = default;

    // A copy of this object, of its own class, for an editor to work on.
    virtual std::unique_ptr<xml_config> editor_copy() const = 0;
    // Takes every setting of `copy`, which editor_copy() of an object of
    // this class made.
    virtual void commit_copy(const xml_config& copy) = 0;
    // 1 when the object's settings passed their checks.
    virtual uint8_t valid_flag() const = 0;
};

// editor_copy and commit_copy of a class `cls` whose copy is member-wise.
// Each class that is made (not only its bases) declares them, so that a copy
// is never a slice of a base class.
#define PRESET_EDITOR_COPY(cls)                                                         \
    std::unique_ptr<xml_config> editor_copy() const override                            \
    {                                                                                   \
        return std::make_unique<cls>(*this);                                            \
    }                                                                                   \
    void commit_copy(const xml_config& copy) override { *this = dynamic_cast<const cls&>(copy); }

// Base of every line-interface preset and of the general parameters.
class vantrel_config : public xml_config {
public:
    vantrel_config();

    uint8_t valid;
    device_type device_index;

    uint8_t valid_flag() const override { return valid; }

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

    uint8_t valid_flag() const override { return valid; }

    virtual void gen_decl(std::string& text) = 0;
    virtual void gen_c_body(std::string& text) = 0;
    virtual void save_xml(TiXmlElement* element) = 0;
    virtual void load_xml(TiXmlElement* element) = 0;
};

// Base of the Test-In limits.
class tstin_config_base : public xml_config {
public:
    uint8_t valid = 0;

    uint8_t valid_flag() const override { return valid; }

    virtual void gen_decl(std::string& text) = 0;
    virtual void gen_c_body(std::string& text) = 0;
    virtual void save_xml(TiXmlElement* element) = 0;
    virtual void load_xml(TiXmlElement* element) = 0;
};

// Shared implementations that several preset classes plug in.
inline void empty_text(std::string& text) { text.clear(); }
