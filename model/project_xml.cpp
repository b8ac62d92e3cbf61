#include "model/project_xml.h"

#include "model/file_util.h"
#include "model/gen_preset_names.h"
#include "model/load_context.h"
#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vdaa_general.h"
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

// A text's lines as an editor counts them: LF ends a line, and so does a
// lone CR in a file without any LF (CR LF is one end). A file's text is
// read with every CR made LF, as TinyXML's own file reader does, so a CR
// that ends no line by this count (the first of CR CR LF, the second of LF
// CR, a stray one) becomes an LF that is noted here.
struct text_lines {
    const std::string& text;
    const std::vector<std::size_t>& stray_returns; // offsets of such LFs, rising

    // The 1-based line of `text` at `at`.
    std::size_t line_at(std::size_t at) const
    {
        const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(at, text.size()));
        const auto newlines = static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
        const auto strays = static_cast<std::size_t>(
            std::lower_bound(stray_returns.begin(), stray_returns.end(), at) - stray_returns.begin());
        return 1 + newlines - strays;
    }

    // The line of a row of TinyXML's count (which counts every LF).
    std::size_t line_of_row(int row) const
    {
        std::size_t at = 0;
        for (int r = 1; r < row && at < text.size(); ++r)
            at = std::min(text.find('\n', at), text.size()) + 1;
        return line_at(at);
    }
};

const std::vector<std::size_t> no_stray_returns;

std::string size_problem(std::size_t bytes)
{
    return "The file is larger than " + std::to_string(largest_file_bytes >> 20) + " MB (" + std::to_string(bytes) +
           " bytes); no file of this tool is so large.";
}

// Why `text` is refused before it is parsed ("" when it is not), in time
// linear in its length: TinyXML would take hours over an element with
// hundreds of thousands of attributes, overflow the stack on a file nested
// a hundred thousand levels deep and take gigabytes for a file of millions
// of small nodes or attributes. The scan reads the text by TinyXML's own
// rules, so no disguise (a declaration, a processing instruction or an
// entity that TinyXML ends elsewhere than an XML reader would) hides a node
// from it.
std::string shape_problem(const std::string& text, const std::vector<std::size_t>& stray_returns = no_stray_returns)
{
    const text_lines lines{text, stray_returns};
    if (text.size() > largest_file_bytes)
        return size_problem(text.size());
    xml_shape_limits limits;
    limits.attributes = most_attributes_per_element;
    limits.all_attributes = most_attributes_in_file;
    limits.name_length = longest_element_name;
    limits.nodes = most_nodes;
    limits.depth = static_cast<std::size_t>(deepest_nesting);
    const xml_shape shape = measure_xml_shape(text, limits);
    auto at_line = [&] { return "Line " + std::to_string(lines.line_at(shape.breach_at)) + ": "; };
    switch (shape.breach) {
    case xml_shape_breach::none:
        break;
    case xml_shape_breach::attributes:
        return at_line() + "an element has more than " + std::to_string(most_attributes_per_element) +
               " attributes; no file of this tool has so many.";
    case xml_shape_breach::all_attributes:
        return at_line() + "the file holds more than " + std::to_string(most_attributes_in_file) +
               " attributes; no file of this tool has so many.";
    case xml_shape_breach::name_length:
        return at_line() + "an element name is longer than " + std::to_string(longest_element_name) +
               " characters; no file of this tool has such a name.";
    case xml_shape_breach::nodes:
        return at_line() + "the file holds more than " + std::to_string(most_nodes) +
               " elements, texts, comments and other nodes; no file of this tool has so many.";
    case xml_shape_breach::depth:
        return at_line() + "elements are nested deeper than " + std::to_string(deepest_nesting) +
               " levels; no file of this tool nests them so deep.";
    }
    return std::string();
}

// The length of the UTF-8 character at `p` (at most `left` bytes): well
// formed and shortest, no surrogate, none beyond U+10FFFF; 0 when it is none.
std::size_t utf8_character(const unsigned char* p, std::size_t left)
{
    const unsigned char lead = *p;
    if (lead < 0x80)
        return 1;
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
        return 0;
    }
    if (extra >= left)
        return 0;
    unsigned long code = lead & (0x3Fu >> extra);
    for (std::size_t i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return extra + 1;
}

// The offset of the first byte in [begin, end) of `text` that starts no
// UTF-8 character, or npos.
std::size_t first_not_utf8_byte(const char* text, std::size_t begin, std::size_t end)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t i = begin; i < end;) {
        const std::size_t length = utf8_character(bytes + i, end - i);
        if (length == 0)
            return i;
        i += length;
    }
    return std::string::npos;
}

bool is_utf8(const char* text) { return first_not_utf8_byte(text, 0, std::strlen(text)) == std::string::npos; }

// The first element (by its name or an attribute) or text of `doc` that is
// not UTF-8, or null, and its number among all the document's nodes in the
// text's order (from 1). A file read in another encoding (declared, or by a
// declaration TinyXML does not recognise) or a character reference such as
// "&#xE9;" in it can give bytes that are no UTF-8; the windows show such
// text as nothing and a save, always UTF-8, would write a file that cannot
// be read back. Comments, declarations and unknown nodes are not kept by a
// load, so they are not asked.
const TiXmlNode* first_not_utf8(const TiXmlDocument& doc, std::size_t& number)
{
    number = 0;
    const TiXmlNode* node = doc.FirstChild();
    while (node) {
        ++number;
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

// Why the node `number` of `text` is not UTF-8, with the line of its first
// byte that is not (TinyXML's own line count goes astray after such bytes);
// without a line when its bytes are UTF-8 and a character reference made the
// odd one.
std::string not_utf8_problem(const text_lines& lines, std::size_t number)
{
    const std::string& text = lines.text;
    const std::string problem = "the file holds text that is not UTF-8; this tool reads and writes UTF-8 only.";
    xml_shape_limits up_to_it;
    up_to_it.nodes = number - 1;
    const xml_shape shape = measure_xml_shape(text, up_to_it);
    const std::size_t odd = shape.breach == xml_shape_breach::nodes
                                ? first_not_utf8_byte(text.c_str(), shape.breach_at, shape.breach_end)
                                : std::string::npos;
    if (odd == std::string::npos)
        return "The file holds text that is not UTF-8 (a character reference in it stands for such a byte); this "
               "tool reads and writes UTF-8 only.";
    return "Line " + std::to_string(lines.line_at(odd)) + ": " + problem;
}

// TinyXML steps over a multi-byte character by the length its first byte
// announces, so a text that ends inside one is read past its end. The text
// ends at its first NUL, as for TinyXML's own file reader, and NULs after
// it stop such a step inside the buffer. A text of a shape no file of this
// tool has is refused before TinyXML sees it. On failure `reason` (when
// given) says why, as a sentence for the user.
bool parse_document(TiXmlDocument& doc, std::string text, std::string* reason,
                    const std::vector<std::size_t>& stray_returns = no_stray_returns)
{
    if (text.size() > largest_file_bytes)
        return refuse(reason, size_problem(text.size()));
    text.resize(std::min(text.size(), text.find('\0')));
    const text_lines lines{text, stray_returns};
    const std::string problem = shape_problem(text, stray_returns);
    if (!problem.empty())
        return refuse(reason, problem);
    const std::size_t size = text.size();
    text.append(8, '\0');
    doc.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (!doc.Error()) {
        std::size_t number = 0;
        if (first_not_utf8(doc, number)) {
            text.resize(size);
            return refuse(reason, not_utf8_problem(lines, number));
        }
        return true;
    }
    if (doc.ErrorId() == TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY)
        return refuse(reason, "The file holds no XML element.");
    // TinyXML gives no place when the text ran out first.
    if (doc.ErrorRow() > 0) {
        text.resize(size);
        return refuse(reason, strfmt("The file stopped parsing at line %zu, column %d: %s",
                                     lines.line_of_row(doc.ErrorRow()), doc.ErrorCol(), doc.ErrorDesc()));
    }
    return refuse(reason, strfmt("The file stopped parsing at its end: %s", doc.ErrorDesc()));
}

// A file's text with CR LF and lone CR made LF, as TinyXML's file reader
// does; false (and why) when it cannot be read, is empty or is larger than
// any file of this tool (then it is not read).
bool read_document_file(const std::string& path, std::string& text, std::vector<std::size_t>& stray_returns,
                        std::string* reason)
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
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > largest_file_bytes)
        return refuse(reason, size_problem(static_cast<std::size_t>(size)));
    // Read straight into the text, one byte beyond the limit at most.
    text.clear();
    if (!error)
        text.reserve(static_cast<std::size_t>(size) + 1);
    char buffer[1 << 16];
    while (text.size() <= largest_file_bytes && in.read(buffer, sizeof buffer).gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return refuse(reason, "The file cannot be read.");
    if (text.size() > largest_file_bytes)
        return refuse(reason, size_problem(text.size()));
    // The line ends made LF in place.
    const bool has_line_feeds = text.find('\n') != std::string::npos;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            text[kept++] = text[i];
            continue;
        }
        const bool cr_lf = i + 1 < text.size() && text[i + 1] == '\n';
        if (has_line_feeds && !cr_lf)
            stray_returns.push_back(kept);
        text[kept++] = '\n';
        i += cr_lf;
    }
    text.resize(kept);
    return !text.empty() || refuse(reason, "The file is empty.");
}

bool load_document_file(TiXmlDocument& doc, const std::string& path, std::string* reason)
{
    std::string text;
    std::vector<std::size_t> stray_returns;
    return read_document_file(path, text, stray_returns, reason) &&
           parse_document(doc, std::move(text), reason, stray_returns);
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

// A text from a file as a note shows it: a hostile file's values can be
// very long.
std::string shown_text(const std::string& text)
{
    constexpr std::size_t longest = 40;
    return text.size() <= longest ? text : text.substr(0, longest) + "...";
}

// Writes an object back as `write` does and notes, for the user's log, each
// attribute whose value the load replaced: one the file gave that the
// object now holds otherwise ("loop_units \"7\" replaced by 1", a text
// "cleared"), and one the
// file lacks that the object holds other than as 0 ("amp missing, 30
// used"). True when there was any.
bool note_replaced_values(const TiXmlElement* element, const std::function<void(TiXmlElement*)>& write)
{
    // Nothing is stored in `back`: the check takes every attribute.
    TiXmlElement back("");
    std::vector<xml_attribute_check::difference> replaced;
    {
        xml_attribute_check check(&back, element);
        write(&back);
        replaced = check.take_differences();
    }
    for (const xml_attribute_check::difference& d : replaced) {
        if (load_noted(d.name))
            continue; // the object told it in its own words
        if (d.in_reference && d.written.empty())
            load_note(d.name + " \"" + shown_text(d.reference_text) + "\" cleared");
        else if (d.in_reference)
            load_note(d.name + " \"" + shown_text(d.reference_text) + "\" replaced by " + shown_text(d.written));
        else
            load_note(d.name + " missing, " + shown_text(d.written) + " used");
    }
    return !replaced.empty();
}

} // namespace

new_project::new_project(device_type device)
    : general(create_general_config(device)), names(create_preset_names()), vdaa_general(create_vdaa_general(device))
{
    description.device = device;
    description.general_config = general.get();
    description.preset_names = names.get();
    description.vdaa_general = vdaa_general.get();
    for (const default_tree_row& row : default_tree_rows(device))
        description.categories.push_back({row.name, {}});
}

new_project::~new_project() = default;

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
    // Every object read from `element` is written back to name what the load
    // replaced. An invalid object of a file of an older version, which is
    // converted as it is read, is taken to have replaced some value.
    auto check_object = [&](const TiXmlElement* element, bool valid,
                            const std::function<void(TiXmlElement*)>& write_back) {
        if (note_replaced_values(element, write_back) || (!valid && result.xml_version != project_xml_version))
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
        if (target.general_config && !target.general_config->valid)
            result.all_valid = false;
        // Both objects share the element.
        vantrel_config* object = target.general_config;
        gen_preset_config* names = target.preset_names;
        check_object(general, !object || object->valid, [object, names](TiXmlElement* back) {
            if (object)
                object->save_xml(back, "unknown");
            if (names)
                names->save_xml(back, "untitled");
        });
    } else {
        result.general_missing = true;
        result.all_valid = false;
    }
    if (vdaa_general) {
        scope.set_subject("Voice-DAA general settings");
        vdaa_config* object = target.vdaa_general;
        object->load_xml(vdaa_general);
        check_object(vdaa_general, object->valid != 0, [object](TiXmlElement* back) { object->save_xml(back); });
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
                check_object(element, preset.valid, [object](TiXmlElement* back) { object->save_xml(back); });
            } else if (!vdaa_category && preset.objects.config) {
                vantrel_config* object = preset.objects.config.get();
                object->load_xml(element, result.xml_version);
                preset.valid = object->valid != 0;
                check_object(element, preset.valid,
                             [object](TiXmlElement* back) { object->save_xml(back, "unknown"); });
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
