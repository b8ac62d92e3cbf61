#include "model/project_xml.h"

#include "model/file_util.h"
#include "model/gen_preset_names.h"
#include "model/load_context.h"
#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"
#include "model/xml_shape.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tinyxml.h>

namespace {

// The folder that holds `path`, absolute, so that it does not depend on the
// working folder later; "" when there is none to name.
std::string project_folder_of(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? std::string() : absolute.parent_path().string();
}

constexpr const char old_general_section[] = "GENERAL";
constexpr const char defaults_section[] = "DEFAULTS";
constexpr const char testin_section[] = "Test_In";
constexpr const char testin_element[] = "VANTREL_TEST_IN_CONFIG";

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

bool is_general_item(const std::string& name)
{
    return name == general_item_name || name == vdaa_general_item_name || name == old_general_section;
}

// The declaration and the PROJECT root with its version attributes.
TiXmlElement* start_document(TiXmlDocument& doc)
{
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    auto* root = new TiXmlElement("PROJECT");
    root->SetAttribute("Generator", project_generator);
    root->SetAttribute("ToolVersion", project_tool_version);
    root->SetAttribute("XML_VERSION", project_xml_version);
    doc.LinkEndChild(root);
    return root;
}

// Sets `reason` when the caller wants it; always false, for `return`.
bool refuse(std::string* reason, const std::string& text)
{
    if (reason)
        *reason = text;
    return false;
}

// An element name from a file as a message shows it: a hostile file's names
// can be very long.
std::string shown_name(const char* name)
{
    constexpr std::size_t longest = 40;
    const std::string text = name ? name : "";
    return text.size() <= longest ? text : text.substr(0, longest) + "...";
}

// First element of a section: a comment or text before it does not hide it.
TiXmlElement* first_in_section(TiXmlElement* root, const char* section)
{
    TiXmlElement* holder = root ? root->FirstChildElement(section) : nullptr;
    return holder ? holder->FirstChildElement() : nullptr;
}

// Leading decimal digits of `text`; none gives 0. Saturates instead of
// overflowing on absurdly long numbers.
long leading_number(const std::string& text)
{
    long value = 0;
    for (char c : text) {
        if (!is_ascii_digit(c))
            break;
        if (value < 100000000)
            value = value * 10 + (c - '0');
    }
    return value;
}

// 1-based line of `text` at `at`.
std::size_t line_at(const std::string& text, std::size_t at)
{
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Why `text` is refused before it is parsed ("" when it is not), in time
// linear in its length: TinyXML would take hours over an element with
// hundreds of thousands of attributes and overflow the stack on a file
// nested a hundred thousand levels deep. The scan reads the text by
// TinyXML's own rules, so no disguise (a declaration, a processing
// instruction or an entity that TinyXML ends elsewhere than an XML reader
// would) hides an element from it.
std::string shape_problem(const std::string& text)
{
    xml_shape_limits limits;
    limits.attributes = most_attributes_per_element;
    limits.name_length = longest_element_name;
    limits.elements = most_elements;
    limits.depth = static_cast<std::size_t>(deepest_nesting);
    const xml_shape shape = measure_xml_shape(text, limits);
    auto at_line = [&] { return "Line " + std::to_string(line_at(text, shape.breach_at)) + ": "; };
    switch (shape.breach) {
    case xml_shape_breach::none:
        break;
    case xml_shape_breach::attributes:
        return at_line() + "an element has more than " + std::to_string(most_attributes_per_element) +
               " attributes; no file of this tool has so many.";
    case xml_shape_breach::name_length:
        return at_line() + "an element name is longer than " + std::to_string(longest_element_name) +
               " characters; no file of this tool has such a name.";
    case xml_shape_breach::elements:
        return at_line() + "the file holds more than " + std::to_string(most_elements) +
               " elements; no file of this tool has so many.";
    case xml_shape_breach::depth:
        return at_line() + "elements are nested deeper than " + std::to_string(deepest_nesting) +
               " levels; no file of this tool nests them so deep.";
    }
    return std::string();
}

// True when `text` is UTF-8: every character well formed and shortest,
// no surrogate, none beyond U+10FFFF.
bool is_utf8(const char* text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        std::size_t extra = 0;
        unsigned long least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            least = 0x10000;
        } else {
            return false;
        }
        unsigned long code = lead & (0x3Fu >> extra);
        for (std::size_t i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) // the text's end stops here too
                return false;
            code = (code << 6) | (p[i] & 0x3Fu);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

// The first element (by its name or an attribute) or text of `doc` that is
// not UTF-8, or null. A file read in another encoding (declared, or by a
// declaration TinyXML does not recognise) or a character reference such as
// "&#xE9;" in it can give bytes that are no UTF-8; the windows show such
// text as nothing and a save, always UTF-8, would write a file that cannot
// be read back. Comments, declarations and unknown nodes are not kept by a
// load, so they are not asked.
const TiXmlNode* first_not_utf8(const TiXmlDocument& doc)
{
    const TiXmlNode* node = doc.FirstChild();
    while (node) {
        if (const TiXmlElement* element = node->ToElement()) {
            if (!is_utf8(element->Value()))
                return element;
            for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
                 attribute = attribute->Next())
                if (!is_utf8(attribute->Name()) || !is_utf8(attribute->Value()))
                    return element;
        } else if (node->ToText() && !is_utf8(node->Value())) {
            return node;
        }
        if (node->ToElement() && node->FirstChild()) {
            node = node->FirstChild();
            continue;
        }
        while (node != &doc && !node->NextSibling())
            node = node->Parent();
        node = node == &doc ? nullptr : node->NextSibling();
    }
    return nullptr;
}

// TinyXML steps over a multi-byte character by the length its first byte
// announces, so a text that ends inside one is read past its end. The text
// ends at its first NUL, as for TinyXML's own file reader, and NULs after
// it stop such a step inside the buffer. A text of a shape no file of this
// tool has is refused before TinyXML sees it. On failure `reason` (when
// given) says why, as a sentence for the user.
bool parse_document(TiXmlDocument& doc, const std::string& text, std::string* reason)
{
    std::string bounded = text.substr(0, text.find('\0'));
    const std::string problem = shape_problem(bounded);
    if (!problem.empty())
        return refuse(reason, problem);
    bounded.append(8, '\0');
    doc.Parse(bounded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (!doc.Error()) {
        if (const TiXmlNode* odd = first_not_utf8(doc))
            return refuse(reason, strfmt("Line %d: the file holds text that is not UTF-8; this tool reads and "
                                         "writes UTF-8 only.",
                                         odd->Row()));
        return true;
    }
    if (doc.ErrorId() == TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY)
        return refuse(reason, "The file holds no XML element.");
    // TinyXML gives no place when the text ran out first.
    if (doc.ErrorRow() > 0)
        return refuse(reason, strfmt("The file stopped parsing at line %d, column %d: %s", doc.ErrorRow(),
                                     doc.ErrorCol(), doc.ErrorDesc()));
    return refuse(reason, strfmt("The file stopped parsing at its end: %s", doc.ErrorDesc()));
}

// A file's text with CR LF and lone CR made LF, as TinyXML's file reader
// does; false (and why) when it cannot be read or is empty.
bool read_document_file(const std::string& path, std::string& text, std::string* reason)
{
    // A folder would read as an empty file, and a pipe or a device would
    // keep the window waiting or never end.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status))
        return refuse(reason, "The path names a folder, not a file.");
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return refuse(reason, "The file is no plain file (a pipe or a device, say), so it is not read.");
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return refuse(reason, errno != 0 ? strfmt("The file cannot be opened: %s.", std::strerror(errno))
                                         : std::string("The file cannot be opened."));
    std::ostringstream raw;
    raw << in.rdbuf();
    if (in.bad())
        return refuse(reason, "The file cannot be read.");
    const std::string bytes = raw.str();
    text.clear();
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') {
            text += bytes[i];
            continue;
        }
        text += '\n';
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
    }
    return !text.empty() || refuse(reason, "The file is empty.");
}

bool load_document_file(TiXmlDocument& doc, const std::string& path, std::string* reason)
{
    std::string text;
    return read_document_file(path, text, reason) && parse_document(doc, text, reason);
}

// True when the root holds at least one section a project file of this tool
// (of any version) has: a document without any is some other file.
bool has_project_section(const TiXmlElement* root)
{
    if (root->FirstChildElement(old_general_section))
        return true;
    for (const char* section : project_sections)
        if (root->FirstChildElement(section))
            return true;
    return false;
}

// Two attribute texts that say the same: the same text, or the same finite
// number ("48" and "48.0").
bool same_attribute_value(const char* a, const char* b)
{
    if (std::strcmp(a, b) == 0)
        return true;
    std::size_t used_a = 0, used_b = 0;
    const double x = parse_real(a, &used_a);
    const double y = parse_real(b, &used_b);
    return used_a > 0 && a[used_a] == '\0' && used_b > 0 && b[used_b] == '\0' && std::isfinite(x) && x == y;
}

// True when the object, written back as `write` does, holds another value
// than `element` gave it for one of the attributes both have: it replaced
// what the file said. An object that is invalid by its rules alone writes
// back what it read. Attributes only one side has are left out (older files
// lack some).
bool replaced_file_values(const TiXmlElement* element, const std::function<void(TiXmlElement*)>& write)
{
    TiXmlElement back(element->Value());
    write(&back);
    for (const TiXmlAttribute* attribute = back.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const char* in_file = element->Attribute(attribute->Name());
        if (in_file && !same_attribute_value(in_file, attribute->Value()))
            return true;
    }
    return false;
}

} // namespace

bool is_vdaa_category(const std::string& name) { return name.find("Vdaa_") != std::string::npos; }

bool is_element_name(const std::string& name)
{
    if (name.empty() || !(is_ascii_letter(name[0]) || name[0] == '_'))
        return false;
    for (char c : name)
        if (!(is_ascii_letter(c) || is_ascii_digit(c) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

// ---- Saving ----------------------------------------------------------------

namespace {

// The device's element name, or "" with `error` set when the project cannot
// be stored.
std::string storable_device_name(const project_description& project, std::string* error)
{
    const std::string device_name = table_at(device_names, project.device);
    if (device_name.empty()) {
        if (error)
            *error = "Unknown device";
        return device_name;
    }
    for (const project_category& category : project.categories)
        for (const project_preset& preset : category.presets) {
            // The loader refuses such a name, so it is never written.
            if (preset.name.size() > longest_element_name) {
                if (error)
                    *error = "A preset name in " + category.name + " is longer than " +
                             std::to_string(longest_element_name) + " characters (\"" + preset.name.substr(0, 32) +
                             "...\"); shorten it and save again.";
                return std::string();
            }
            if (!is_element_name(preset.name)) {
                if (error)
                    *error = "The preset name \"" + preset.name + "\" in " + category.name +
                             " cannot be stored; rename it (letters, digits and \"_\", not starting "
                             "with a digit) and save again.";
                return std::string();
            }
        }
    return device_name;
}

// One element of a section of the project file.
struct section_entry {
    enum kind_type { general, vdaa_general, line_preset, vdaa_preset, default_entry } kind;
    const project_preset* preset = nullptr;
    const std::string* category = nullptr; // of a default entry
};

constexpr std::size_t section_count = table_count(project_sections);
using section_entries = std::array<std::vector<section_entry>, section_count>;

// The elements of each section, in the file's order. The document and the
// printed text are both made from this, so they hold the same elements.
section_entries arrange_sections(const project_description& project)
{
    section_entries sections;
    auto section_named = [&](const std::string& name) -> std::vector<section_entry>* {
        for (std::size_t i = 0; i < section_count; ++i)
            if (name == project_sections[i])
                return &sections[i];
        return nullptr;
    };
    // The generic preset names share the element of the general parameters.
    section_named(general_item_name)->push_back({section_entry::general});
    if (project.vdaa_general)
        section_named(vdaa_general_item_name)->push_back({section_entry::vdaa_general});
    std::vector<section_entry>* defaults = section_named(defaults_section);
    for (const project_category& category : project.categories) {
        std::vector<section_entry>* section = section_named(category.name);
        const bool vdaa_category = is_vdaa_category(category.name);
        for (const project_preset& preset : category.presets) {
            const bool line_preset = preset.config && !vdaa_category;
            const bool vdaa_preset = !line_preset && preset.vdaa && vdaa_category;
            // A category without a section of its own has nowhere to go.
            if ((!line_preset && !vdaa_preset) || !section)
                continue;
            section->push_back({line_preset ? section_entry::line_preset : section_entry::vdaa_preset, &preset});
            if (preset.is_default)
                defaults->push_back({section_entry::default_entry, &preset, &category.name});
        }
    }
    return sections;
}

const std::string& entry_name(const section_entry& entry, const std::string& device_name)
{
    switch (entry.kind) {
    case section_entry::line_preset:
    case section_entry::vdaa_preset:
        return entry.preset->name;
    case section_entry::default_entry:
        return *entry.category;
    default:
        return device_name;
    }
}

void write_entry(const project_description& project, const section_entry& entry, TiXmlElement* element)
{
    switch (entry.kind) {
    case section_entry::general:
        if (project.general_config)
            project.general_config->save_xml(element, "unknown");
        if (project.preset_names)
            project.preset_names->save_xml(element, "untitled");
        break;
    case section_entry::vdaa_general:
        project.vdaa_general->save_xml(element);
        break;
    case section_entry::line_preset:
        entry.preset->config->save_xml(element, "unknown");
        break;
    case section_entry::vdaa_preset:
        entry.preset->vdaa->save_xml(element);
        break;
    case section_entry::default_entry:
        xml_write_text(element, "default", entry.preset->name);
        break;
    }
}

// A childless element at depth 2 as TinyXML's printer prints it, its
// attributes written straight into the text. False when the stream could
// not print them as TinyXML would.
bool print_leaf(std::string& text, const project_description& project, const section_entry& entry,
                const std::string& name)
{
    TiXmlElement element(name);
    text += "        <";
    text += name;
    bool faithful = false;
    {
        xml_attribute_stream stream(&element, text);
        write_entry(project, entry, &element);
        faithful = stream.faithful();
    }
    text += " />\n";
    return faithful && !element.FirstAttribute() && element.NoChildren();
}

// The text of build_project_document's document as document_text prints
// it, made without building the document. False when a preset wrote what
// only the document can show (a name twice, or anything but attributes of
// its own element).
bool print_project(const project_description& project, const std::string& device_name, std::string& text)
{
    const section_entries sections = arrange_sections(project);
    text.clear();
    text += "<?xml version=\"1.0\" ?>\n<PROJECT Generator=\"";
    text += project_generator;
    text += "\" ToolVersion=\"";
    text += project_tool_version;
    text += "\" XML_VERSION=\"" + std::to_string(project_xml_version) + "\">\n";
    for (std::size_t i = 0; i < section_count; ++i) {
        text += "    <";
        text += project_sections[i];
        if (sections[i].empty()) {
            text += " />\n";
            continue;
        }
        text += ">\n";
        for (const section_entry& entry : sections[i])
            if (!print_leaf(text, project, entry, entry_name(entry, device_name)))
                return false;
        text += "    </";
        text += project_sections[i];
        text += ">\n";
    }
    text += "</PROJECT>\n";
    return true;
}

} // namespace

bool build_project_document(const project_description& project, TiXmlDocument& doc, std::string* error)
{
    const std::string device_name = storable_device_name(project, error);
    if (device_name.empty())
        return false;

    doc.Clear();
    TiXmlElement* root = start_document(doc);
    const section_entries sections = arrange_sections(project);
    for (std::size_t i = 0; i < section_count; ++i) {
        auto* section = static_cast<TiXmlElement*>(root->LinkEndChild(new TiXmlElement(project_sections[i])));
        for (const section_entry& entry : sections[i]) {
            auto* element = new TiXmlElement(entry_name(entry, device_name));
            write_entry(project, entry, element);
            section->LinkEndChild(element);
        }
    }
    return true;
}

std::string document_text(const TiXmlDocument& doc)
{
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return printer.Str();
}

bool project_to_text(const project_description& project, std::string& text, std::string* error)
{
    const std::string device_name = storable_device_name(project, error);
    if (device_name.empty())
        return false;
    // Building the document only to print it costs as much as the printing,
    // so the text is made directly; the document stays the reference.
    if (!print_project(project, device_name, text)) {
        TiXmlDocument doc;
        if (!build_project_document(project, doc, error))
            return false;
        text = document_text(doc);
    }
    // The tool never writes a file its loader would refuse (in practice: a
    // project of nearly 100,000 presets).
    const std::string problem = shape_problem(text);
    if (!problem.empty()) {
        if (error)
            *error = "The project could not be loaded again (" + problem + "); remove presets and save again.";
        text.clear();
        return false;
    }
    return true;
}

bool save_project(const project_description& project, const std::string& path, std::string* error)
{
    std::string text;
    return project_to_text(project, text, error) && write_file_whole(path, text, error);
}

// ---- Loading ---------------------------------------------------------------

preset_maker factory_for(device_type device)
{
    return [device](const std::string& category) { return create_preset_object(device, category); };
}

unsigned project_file_version(const TiXmlElement* root)
{
    const char* generator = root ? root->Attribute("Generator") : nullptr;
    const char* tool_version = root ? root->Attribute("ToolVersion") : nullptr;
    if (!generator || !tool_version)
        return 0;
    if (std::strcmp(generator, project_generator) != 0 && std::strcmp(generator, "APITool") != 0)
        return 0;

    // A part counts only when a dot follows it: "3" has no major number and
    // "2.5" no minor one.
    const std::string version(tool_version);
    long major = 0, minor = 0;
    const std::size_t first_dot = version.find('.');
    if (first_dot != std::string::npos) {
        major = leading_number(version.substr(0, first_dot));
        const std::size_t second_dot = version.find('.', first_dot + 1);
        if (second_dot != std::string::npos)
            minor = leading_number(version.substr(first_dot + 1, second_dot - first_dot - 1));
    }
    if (major < 2)
        return 1;
    if (major == 2 && minor < 4)
        return 2;
    if (!root->Attribute("XML_VERSION"))
        return 0;
    long long value = xml_read_integer(root, "XML_VERSION");
    return value >= 0 && value <= INT_MAX ? static_cast<unsigned>(value) : 0;
}

project_load_result load_project_document(TiXmlDocument& doc, project_description& target,
                                          const preset_maker& make, const std::string& project_folder,
                                          const load_progress& progress)
{
    project_load_result result;
    TiXmlElement* root = doc.RootElement();
    if (!root) {
        result.reason = "The file holds no XML element.";
        return result;
    }
    if (!has_project_section(root)) {
        result.status = project_load_status::not_a_project;
        result.reason = std::string("The file is no project of this tool: its root element <") + shown_name(root->Value()) +
                        "> holds none of the project's sections.";
        return result;
    }
    result.xml_version = project_file_version(root);
    const bool old_layout = result.xml_version <= 1;
    const std::string device_name = table_at(device_names, target.device);

    // Check the whole file before anything is read into the caller's objects.
    TiXmlElement* general = first_in_section(root, old_layout ? old_general_section : general_item_name);
    if (general) {
        const std::string name = general->Value();
        const bool lv6430_alias = old_layout && target.device == 0 && name == "Lv6430";
        if (device_name.empty() || (name != device_name && !lv6430_alias)) {
            result.status = project_load_status::device_mismatch;
            result.reason = "The file was made for the " + shown_name(name.c_str()) + " device.";
            return result;
        }
    }
    TiXmlElement* vdaa_general = target.vdaa_general ? first_in_section(root, vdaa_general_item_name) : nullptr;
    if (vdaa_general && device_name != vdaa_general->Value())
        result.vdaa_device_mismatch = true;

    result.status = project_load_status::loaded;
    result.all_valid = true;
    load_scope scope(result.notes, project_folder, progress);
    // An invalid object read from `element`: did it replace a value of the
    // file? Files of older versions are converted as they are read, so their
    // objects are taken to have replaced some.
    auto note_invalid = [&](const TiXmlElement* element, const std::function<void(TiXmlElement*)>& write_back) {
        if (result.xml_version != project_xml_version || replaced_file_values(element, write_back))
            result.values_replaced = true;
    };
    if (general) {
        scope.set_subject("General parameters");
        if (target.general_config)
            target.general_config->load_xml(general, result.xml_version);
        if (target.preset_names)
            target.preset_names->load_xml(general, result.xml_version);
        if (target.preset_names && !target.preset_names->valid)
            result.preset_names_invalid = result.values_replaced = true;
        if (target.general_config && !target.general_config->valid) {
            result.all_valid = false;
            vantrel_config* object = target.general_config;
            note_invalid(general, [object](TiXmlElement* back) { object->save_xml(back, "unknown"); });
        }
    } else {
        result.general_missing = true;
        result.all_valid = false;
    }
    if (vdaa_general) {
        scope.set_subject("Voice-DAA general settings");
        vdaa_config* object = target.vdaa_general;
        object->load_xml(vdaa_general);
        if (!object->valid)
            note_invalid(vdaa_general, [object](TiXmlElement* back) { object->save_xml(back); });
    }

    TiXmlElement* defaults = root->FirstChildElement(defaults_section);
    for (const project_category& category : target.categories) {
        if (is_general_item(category.name))
            continue;
        loaded_category loaded;
        loaded.name = category.name;
        const bool vdaa_category = is_vdaa_category(category.name);
        // Only the first DEFAULTS entry of a category counts.
        TiXmlElement* default_entry = defaults ? defaults->FirstChildElement(category.name) : nullptr;
        const char* default_name = default_entry ? default_entry->Attribute("default") : nullptr;
        for (TiXmlElement* element = first_in_section(root, category.name.c_str()); element;
             element = element->NextSiblingElement()) {
            loaded_preset preset;
            preset.name = element->Value();
            preset.is_default = default_name && preset.name == default_name;
            preset.objects = make(category.name);
            scope.set_subject(category.name + " " + preset.name);
            load_progress_tick();
            if (vdaa_category && preset.objects.vdaa) {
                vdaa_config* object = preset.objects.vdaa.get();
                object->load_xml(element);
                preset.valid = object->valid != 0;
                if (!preset.valid)
                    note_invalid(element, [object](TiXmlElement* back) { object->save_xml(back); });
            } else if (!vdaa_category && preset.objects.config) {
                vantrel_config* object = preset.objects.config.get();
                object->load_xml(element, result.xml_version);
                preset.valid = object->valid != 0;
                if (!preset.valid)
                    note_invalid(element, [object](TiXmlElement* back) { object->save_xml(back, "unknown"); });
            }
            if (!preset.valid)
                loaded.all_valid = result.all_valid = false;
            loaded.presets.push_back(std::move(preset));
        }
        result.categories.push_back(std::move(loaded));
    }

    // The general objects are judged as they stand, read now or not.
    result.general_invalid = target.general_config && !target.general_config->valid;
    result.vdaa_general_invalid = target.vdaa_general && !target.vdaa_general->valid;
    if (result.general_invalid || result.vdaa_general_invalid || result.preset_names_invalid)
        result.all_valid = false;
    return result;
}

project_load_result load_project_text(const std::string& text, project_description& target,
                                      const preset_maker& make, const std::string& project_folder,
                                      const load_progress& progress)
{
    TiXmlDocument doc;
    project_load_result refused;
    if (!parse_document(doc, text, &refused.reason))
        return refused;
    return load_project_document(doc, target, make, project_folder, progress);
}

project_load_result load_project_file(const std::string& path, project_description& target,
                                      const preset_maker& make, const load_progress& progress)
{
    TiXmlDocument doc;
    project_load_result refused;
    if (!load_document_file(doc, path, &refused.reason))
        return refused;
    if (progress)
        progress();
    return load_project_document(doc, target, make, project_folder_of(path), progress);
}

project_description describe_loaded(const project_description& general, const project_load_result& loaded)
{
    project_description project;
    project.device = general.device;
    project.general_config = general.general_config;
    project.preset_names = general.preset_names;
    project.vdaa_general = general.vdaa_general;
    for (const loaded_category& category : loaded.categories) {
        project_category described;
        described.name = category.name;
        for (const loaded_preset& preset : category.presets)
            described.presets.push_back(
                {preset.name, preset.is_default, preset.objects.config.get(), preset.objects.vdaa.get()});
        project.categories.push_back(std::move(described));
    }
    return project;
}

// ---- Test-In files ---------------------------------------------------------

bool testin_to_text(tstin_config_base& limits, std::string& text)
{
    TiXmlDocument doc;
    TiXmlElement* root = start_document(doc);
    auto* section = static_cast<TiXmlElement*>(root->LinkEndChild(new TiXmlElement(testin_section)));
    auto* element = new TiXmlElement(testin_element);
    limits.save_xml(element);
    section->LinkEndChild(element);
    text = document_text(doc);
    return true;
}

bool save_testin(tstin_config_base& limits, const std::string& path, std::string* error)
{
    std::string text;
    return testin_to_text(limits, text) && write_file_whole(path, text, error);
}

testin_load_status load_testin_document(TiXmlDocument& doc, tstin_config_base& limits, std::string* reason)
{
    TiXmlElement* root = doc.RootElement();
    if (!root) {
        refuse(reason, "The file holds no XML element.");
        return testin_load_status::unreadable;
    }
    // Whatever the element is called, its attributes are the limits.
    TiXmlElement* element = first_in_section(root, testin_section);
    if (!element) {
        refuse(reason, std::string("The file holds no Test-In limits (no element in a ") + testin_section +
                           " section).");
        return testin_load_status::no_limits;
    }
    limits.load_xml(element);
    return testin_load_status::loaded;
}

testin_load_status load_testin_text(const std::string& text, tstin_config_base& limits, std::string* reason)
{
    TiXmlDocument doc;
    if (!parse_document(doc, text, reason))
        return testin_load_status::unreadable;
    return load_testin_document(doc, limits, reason);
}

testin_load_status load_testin_file(const std::string& path, tstin_config_base& limits, std::string* reason)
{
    TiXmlDocument doc;
    if (!load_document_file(doc, path, reason))
        return testin_load_status::unreadable;
    return load_testin_document(doc, limits, reason);
}
