#include "model/preset_output.h"

#include "model/vantrel_config.h"

#include <tinyxml.h>

namespace {

// A general-parameters object publishes its settings when it calculates.
class general_settings_kept {
public:
    general_settings_kept() : kept_(device_general_settings) {}
    ~general_settings_kept() { device_general_settings = kept_; }
    general_settings_kept(const general_settings_kept&) = delete;
    general_settings_kept& operator=(const general_settings_kept&) = delete;

private:
    general_settings kept_;
};

std::string element_text(const TiXmlElement& element)
{
    TiXmlPrinter printer;
    element.Accept(&printer);
    return printer.Str();
}

// Some texts are left as they were by objects that have none: each starts
// empty.
template <class Object, class Text>
void append(Object& object, Text text_of, std::string& out)
{
    std::string text;
    (object.*text_of)(text);
    out += text;
    out += '\n';
}

template <class Object>
void append_c_texts(Object& object, std::string& out)
{
    append(object, &Object::gen_decl, out);
    append(object, &Object::gen_c_body, out);
}

} // namespace

std::string preset_output(xml_config& object)
{
    const general_settings_kept kept;
    TiXmlElement element("preset");
    std::string out;
    if (auto* preset = dynamic_cast<vantrel_config*>(&object)) {
        preset->save_xml(&element, "preset");
        out = element_text(element);
        append_c_texts(*preset, out);
        append(*preset, &vantrel_config::gen_header_defs, out);
        append(*preset, &vantrel_config::gen_script_text, out);
    } else if (auto* vdaa = dynamic_cast<vdaa_config*>(&object)) {
        vdaa->save_xml(&element);
        out = element_text(element);
        append_c_texts(*vdaa, out);
    } else if (auto* limits = dynamic_cast<tstin_config_base*>(&object)) {
        limits->save_xml(&element);
        out = element_text(element);
        append_c_texts(*limits, out);
    }
    // Validity reaches no file, but the tree's colour and Generate's
    // question about invalid presets.
    out += object.valid_flag() == 1 ? "valid\n" : "invalid\n";
    return out;
}
