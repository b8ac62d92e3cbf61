// Small preset classes for testing the project file and the generated file
// frame without the real presets' calculations: each holds one number,
// stores it as one attribute and prints it as a one-line initialiser.
#pragma once

#include "model/num_util.h"
#include "model/project_xml.h"
#include "model/vantrel_config.h"
#include "model/xml_attr.h"

#include <memory>
#include <string>
#include <tinyxml.h>

// A loaded value above this is out of range: the object falls back to 0 and
// turns invalid, as the real presets do.
constexpr long long fake_limit = 100;

// The declaration text ends in "= " and the body is just the braces, so the two join into one
// statement: kind "Ring" with value 5 gives "fake_Ring Ring_Presets[] = " and "{ 5L }". The gen_
// methods assign to text, so what the caller had in it is lost.
class fake_preset : public vantrel_config {
public:
    PRESET_EDITOR_COPY(fake_preset)
    explicit fake_preset(std::string kind, long long value = 1) : kind(std::move(kind)), value(value) {}

    std::string kind;
    long long value;
    // Keeps the version passed to the last load_xml; 9999 shows that no load has run yet.
    unsigned loaded_version = 9999;

    void gen_decl(std::string& text) override { text = "fake_" + kind + " " + kind + "_Presets[] = "; }
    void gen_c_body(std::string& text) override { text = strfmt("{ %lldL }", value); }
    void gen_script_text(std::string& text) override { text.clear(); }
    void save_xml(TiXmlElement* element, const std::string&) override
    {
        xml_write_integer(element, "value", value);
    }
    void load_xml(TiXmlElement* element, unsigned xml_version) override
    {
        loaded_version = xml_version;
        // Set before the check, so an object that failed an earlier load can become valid again.
        valid = 1;
        // A missing or unparsable attribute reads as 0 and stays valid. 100 is kept, while 101
        // gives value 0 and valid 0.
        value = xml_read_integer(element, "value");
        if (value > fake_limit) {
            value = 0;
            valid = 0;
        }
    }
};

// Differs from fake_preset in what it writes: the attribute is "setting" and the body is
// hexadecimal, so 10 prints as "{ 0x0A }". Its save and load take no project name or version.
class fake_vdaa : public vdaa_config {
public:
    PRESET_EDITOR_COPY(fake_vdaa)
    explicit fake_vdaa(std::string kind, long long value = 2) : kind(std::move(kind)), value(value) { valid = 1; }

    std::string kind;
    long long value;

    void gen_decl(std::string& text) override { text = "fake_" + kind + " " + kind + "_Presets[] = "; }
    void gen_c_body(std::string& text) override { text = strfmt("{ 0x%02llX }", value); }
    void save_xml(TiXmlElement* element) override { xml_write_integer(element, "setting", value); }
    void load_xml(TiXmlElement* element) override
    {
        valid = 1;
        value = xml_read_integer(element, "setting");
        if (value > fake_limit) {
            value = 0;
            valid = 0;
        }
    }
};

// Stands for a device's general parameters.
class fake_general : public fake_preset {
public:
    PRESET_EDITOR_COPY(fake_general)
    fake_general() : fake_preset("general", 7) {}
    // A complete statement with its own variable name, so it needs no gen_decl in front: 7 gives
    // "fake_General_Cfg General = { 7L };".
    void gen_c_body(std::string& text) override { text = strfmt("fake_General_Cfg General = { %lldL };", value); }
};

class fake_vdaa_general : public fake_vdaa {
public:
    PRESET_EDITOR_COPY(fake_vdaa_general)
    fake_vdaa_general() : fake_vdaa("vdaa_general", 3) {}
    void gen_c_body(std::string& text) override { text = strfmt("fake_Vdaa_Cfg Vdaa = { %lld };", value); }
};

// Makes fake presets: voice-DAA ones for the "Vdaa_" categories.
inline preset_objects make_fake(const std::string& category)
{
    // One of the two pointers is filled and the other stays null; the category also becomes the
    // object's kind.
    preset_objects objects;
    if (is_vdaa_category(category))
        objects.vdaa = std::make_unique<fake_vdaa>(category);
    else
        objects.config = std::make_unique<fake_preset>(category);
    return objects;
}

// A project of fake objects. The description borrows them.
struct fake_project {
    // The description points at this member and the next, so a fake_project must stay where it was
    // built for as long as its description is used.
    fake_general general;
    fake_vdaa_general vdaa_general;
    std::vector<std::unique_ptr<xml_config>> objects;
    project_description description;

    explicit fake_project(device_type device, bool with_vdaa_general = false)
    {
        description.device = device;
        description.general_config = &general;
        if (with_vdaa_general)
            description.vdaa_general = &vdaa_general;
        // The general categories come first and hold no presets, because their objects hang
        // directly on the description.
        description.categories.push_back({"VANTREL_GENERAL_PARAMETERS", {}});
        if (with_vdaa_general)
            description.categories.push_back({"VDAA_GENERAL_PARAMETERS", {}});
    }

    project_category& category(const std::string& name)
    {
        // Reuses a category of the same name, so presets added under one name gather there in the
        // order they were added.
        for (project_category& c : description.categories)
            if (c.name == name)
                return c;
        description.categories.push_back({name, {}});
        return description.categories.back();
    }

    fake_preset& add(const std::string& cat, const std::string& name, long long value, bool is_default = false)
    {
        auto object = std::make_unique<fake_preset>(cat, value);
        // Taken before the move empties the pointer. The object itself stays put on the heap, so
        // the reference holds while the list grows.
        fake_preset& ref = *object;
        objects.push_back(std::move(object));
        category(cat).presets.push_back({name, is_default, &ref, nullptr});
        return ref;
    }

    fake_vdaa& add_vdaa(const std::string& cat, const std::string& name, long long value, bool is_default = false)
    {
        auto object = std::make_unique<fake_vdaa>(cat, value);
        fake_vdaa& ref = *object;
        objects.push_back(std::move(object));
        // The voice-DAA pointer goes in the last slot and the config slot is null, the reverse of
        // add().
        category(cat).presets.push_back({name, is_default, nullptr, &ref});
        return ref;
    }
};
