#include "model/gen_preset_names.h"

#include "model/num_util.h"
#include "model/source_gen.h"
#include "model/xml_attr.h"

#include <algorithm>

namespace {

// A keyword cannot name an enumerator; the header would not compile.
const char* const c_keywords[] = {
    "auto",     "break",    "case",     "char",       "const",    "continue",  "default",
    "do",       "double",   "else",     "enum",       "extern",   "float",     "for",
    "goto",     "if",       "inline",   "int",        "long",     "register",  "restrict",
    "return",   "short",    "signed",   "sizeof",     "static",   "struct",    "switch",
    "typedef",  "union",    "unsigned", "void",       "volatile", "while",     "_Alignas",
    "_Alignof", "_Atomic",  "_Bool",    "_Complex",   "_Generic", "_Imaginary", "_Noreturn",
    "_Static_assert", "_Thread_local"};

} // namespace

bool is_c_keyword(const std::string& name)
{
    for (const char* keyword : c_keywords)
        if (name == keyword)
            return true;
    return false;
}

bool is_c_identifier(const std::string& name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    for (char ch : name)
        if (!is_c_name_char(static_cast<unsigned char>(ch)))
            return false;
    return !is_c_keyword(name);
}

namespace {

bool holds(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::string preset_name_refusal(const std::string& name, const std::vector<std::string>& used)
{
    if (is_c_keyword(name))
        return "\"" + name + "\" is a C keyword and cannot name a preset";
    if (!is_c_identifier(name))
        return "Label Must Follow C Variable Name Conventions";
    if (holds(used, name))
        return "\"" + name + "\" is already the name of a preset: each name can be used once in a project";
    if (const generated_file_name* generated = find_generated_file_name(name))
        return "\"" + name + "\" is " + generated->what +
               ": the generated files use it themselves, so it cannot name a preset";
    return std::string();
}

std::string unused_preset_name(const std::string& base, const std::vector<std::string>& used)
{
    if (!holds(used, base))
        return base;
    for (std::size_t number = 2;; ++number) {
        const std::string name = base + "_" + std::to_string(number);
        if (!holds(used, name))
            return name;
    }
}

gen_preset_config::gen_preset_config() {}

void gen_preset_config::gen_decl(std::string&) {}

void gen_preset_config::gen_c_body(std::string& text)
{
    std::vector<const std::string*> names;
    for (const std::string& name : saved_copy.preset_names)
        if (is_c_identifier(name))
            names.push_back(&name);
    text.clear();
    if (names.empty())
        return;
    text = "\r\n/** Generic Preset Enumeration */\r\nenum {\r\n";
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        text += "    " + *names[i] + ",\r\n";
    text += "    " + *names.back() + "\r\n};\r\n";
}

void gen_preset_config::gen_script_text(std::string&) {}

bool gen_preset_config::check_strings(const std::string&, const std::string&)
{
    return false;
}

void gen_preset_config::save_xml(TiXmlElement* element, const std::string&)
{
    xml_write_integer(element, "enable_preset_enum", saved_copy.enable_preset_enum);
    xml_write_integer(element, "num_presets", static_cast<long long>(saved_copy.preset_names.size()));
    for (std::size_t i = 0; i < saved_copy.preset_names.size(); ++i)
        xml_write_text(element, strfmt("gen_preset_%i", static_cast<int>(i)).c_str(),
                       saved_copy.preset_names[i]);
}

void gen_preset_config::load_xml(TiXmlElement* element, unsigned xml_version)
{
    valid = 1;
    saved_copy.preset_names.clear();
    if (xml_version < 2) {
        saved_copy.enable_preset_enum = 0;
        return;
    }
    long long count = xml_read_integer(element, "num_presets");
    const long long enable = xml_read_integer(element, "enable_preset_enum");
    if (in_range(enable, 0LL, 31LL)) {
        saved_copy.enable_preset_enum = static_cast<int>(enable);
    } else {
        saved_copy.enable_preset_enum = 0;
        valid = 0;
    }
    if (!in_range(count, 0LL, static_cast<long long>(max_names))) {
        count = count < 0 ? 0 : max_names;
        valid = 0;
    }
    for (int i = 0; i < count; ++i) {
        std::string name = xml_read_text(element, strfmt("gen_preset_%i", i).c_str());
        // A missing attribute is an empty row; anything else must be usable
        // as a C enumerator.
        if (!name.empty() && !is_c_identifier(name)) {
            name.clear();
            valid = 0;
        }
        saved_copy.preset_names.push_back(name);
    }
}

void gen_preset_config::gen_header_defs(std::string&) {}
