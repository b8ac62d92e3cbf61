// The project's list of generic preset names, which the source generator can
// write as one extra enumeration.
#pragma once

#include "model/vantrel_config.h"

#include <string>
#include <vector>

// Letters, digits and "_", not starting with a digit, not empty, and no C
// keyword.
bool is_c_identifier(const std::string& name);
// An ASCII letter or digit, or "_": what a C name is made of.
inline bool is_c_name_char(char32_t ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
}
bool is_c_keyword(const std::string& name);

// Preset names become enumerators of one header, so a project uses each
// name once, and none that the generated files define themselves. Why
// `name` cannot be a preset's new name while the project's other presets
// (and the generic names the header enumerates) use `used`: the real reason
// (a C keyword, the naming rule, a name already used, a name of the
// generated files), or "" when it can.
std::string preset_name_refusal(const std::string& name, const std::vector<std::string>& used);

// The first of `base`, `base_2`, `base_3`, ... that `used` does not hold.
std::string unused_preset_name(const std::string& base, const std::vector<std::string>& used);

struct gen_preset_settings {
    std::vector<std::string> preset_names; // empty entries are unused rows
    int enable_preset_enum = 0;
};

class gen_preset_config : public vantrel_config {
public:
    PRESET_EDITOR_COPY(gen_preset_config)

    // Rows of the generic preset name editor.
    static constexpr int max_names = 32;

    gen_preset_config();

    gen_preset_settings working_copy;
    gen_preset_settings saved_copy;

    void gen_decl(std::string& text) override;        // text unchanged
    // The enumeration of the saved names. Empty entries and names that are
    // not C identifiers are left out; with no name left the text is empty.
    void gen_c_body(std::string& text) override;
    void gen_script_text(std::string& text) override; // text unchanged
    bool check_strings(const std::string& first, const std::string& second) override; // false
    void save_xml(TiXmlElement* element, const std::string& name) override;
    // Files older than version 2 carry no names. At most max_names are read;
    // more, an enable flag outside 0..31 or a name that is not a C identifier
    // clears `valid` (the name is dropped, its row kept empty).
    void load_xml(TiXmlElement* element, unsigned xml_version) override;
    void gen_header_defs(std::string& text) override; // text unchanged
};
