/*
 * Builds the C source and header texts of a device project and of the test-in limits in memory,
 * and checks preset names against what those texts declare. Categories and presets pass in order
 * through generate_device_source, which writes arrays to the source and enumerations and default
 * macros to the header. The names the files themselves define are learnt by running the same
 * generators on sample projects and tokenising the result, so a change of output format also has
 * to suit names_defined_in. That run happens once, on first use, and borrows the process-wide
 * device and general settings, which it puts back.
 */
#include "model/source_gen.h"

#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"

#include "model/gen_preset_names.h"
#include "model/preset_factory.h"
#include "model/tstin_config.h"
#include "model/vdaa_general.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

constexpr const char tool_title[] = "Vantrel API Configuration Tool";

// A line of a generated file; `text` may itself hold CR LF sequences.
void add_line(std::string& file, const std::string& text)
{
    file += text;
    // A text that already ends in CR LF gets a blank line after it; the callers use this to set
    // guards and closing braces apart. An empty text gives a bare blank line.
    file += "\r\n";
}

// Takes its text by value, so the caller's string keeps its case.
std::string upper(std::string text)
{
    to_upper_ascii(text);
    return text;
}

std::string device_banner(device_type device, const banner_time& time)
{
    return std::string("/*\r\n** ") + banner_notice + "\r\n** " + iso_date(time) + " " + iso_time(time) +
           "\r\n**\r\n** " + table_at(device_names, device) + " " + tool_title + " Version " +
           project_tool_version + "\r\n*/\r\n\r\n";
}

// No device is named here, since the limits are not tied to one; two blanks stand before the title
// in its place.
std::string testin_banner(const banner_time& time)
{
    return std::string("/*\r\n** ") + banner_notice + "\r\n** " + iso_date(time) + " " + iso_time(time) +
           "\r\n**\r\n** " + " " + tool_title + " Version " + project_tool_version +
           "\r\n**\r\n** Test-In Configuration Utility" + "\r\n*/\r\n\r\n";
}

// Index just past the last '/', or 0 without one: "out/a.h" gives 4. For a path ending in '/' it
// equals the length, which substr and find still accept.
std::size_t file_name_start(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// The source and header texts a block of presets goes into.
struct block_target {
    // Both point into the generated_source being filled and own nothing, so a target must not
    // outlive it.
    std::string* source;
    std::string* header;
};

} // namespace

std::string iso_date(const banner_time& time) { return strfmt("%04d-%02d-%02d", time.year, time.month, time.day); }

// Zero-padded to two digits: hour 9, minute 5, second 0 gives 09:05:00.
std::string iso_time(const banner_time& time)
{
    return strfmt("%02d:%02d:%02d", time.hour, time.minute, time.second);
}

const char* default_header_name(device_type device)
{
    // Indexed by the device value, so the order must follow the device numbering.
    // read_generated_file_names walks the same values 0 to 2.
    static const char* const names[] = {"lv6430_constants.h", "lv6451x_constants.h", "lv6462x_constants.h"};
    return table_at(names, device);
}

std::string source_path_for(const std::string& header_path)
{
    // The search starts at the file name, so a directory such as "inc.h/" is left alone:
    // "inc.h/a.h" becomes "inc.h/a.c". Everything from the first ".h" of the file name on is
    // replaced; a name without one just gets ".c" added.
    const std::size_t start = file_name_start(header_path);
    const std::size_t dot_h = header_path.find(".h", start);
    if (dot_h == std::string::npos)
        return header_path + ".c";
    return header_path.substr(0, dot_h) + ".c";
}

// Turns the file name into a valid macro name: "out/my-limits.h" loses its directory and ".h",
// gains "_h", has '-' replaced and ends as MY_LIMITS_H.
std::string testin_guard_name(const std::string& header_path)
{
    std::string name = header_path.substr(file_name_start(header_path));
    const std::size_t dot_h = name.find(".h");
    if (dot_h != std::string::npos)
        name.erase(dot_h);
    name += "_h";
    // Works byte by byte on ASCII ranges, so a multi-byte character becomes several underscores.
    for (char& c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_')
            c = '_';
    }
    // A C name cannot start with a digit: "2nd.h" becomes _2ND_H. The suffix added above means the
    // name is not empty here, so reading its first character is valid.
    if (name[0] >= '0' && name[0] <= '9')
        name.insert(0, "_");
    return upper(name);
}

// Stops at the first offender in category and preset order. The two outputs are left untouched
// when false is returned. Generic names need no check here, because those that are not identifiers
// are dropped before they are enumerated.
bool find_non_identifier_name(const project_description& project, std::string& category, std::string& name)
{
    for (const project_category& c : project.categories)
        for (const project_preset& preset : c.presets)
            if (!is_c_identifier(preset.name)) {
                category = c.name;
                name = preset.name;
                return true;
            }
    return false;
}

namespace {

// The generic names the header enumerates: only with the enumeration on,
// and only those it writes.
std::vector<std::string> enumerated_generic_names(const project_description& project)
{
    std::vector<std::string> names;
    // The same condition guards the enumeration in generate_device_source. The two must stay
    // alike, or the name checks would cover names the header does not hold or miss some it does.
    if (project.preset_names && project.preset_names->saved_copy.enable_preset_enum != 0)
        for (const std::string& name : project.preset_names->saved_copy.preset_names)
            if (is_c_identifier(name))
                names.push_back(name);
    return names;
}

} // namespace

std::vector<std::string> used_preset_names(const project_description& project)
{
    // Repeats are kept, so the list can hold a name more than once; find_repeated_names tells
    // where they come from.
    std::vector<std::string> names;
    for (const project_category& c : project.categories)
        for (const project_preset& preset : c.presets)
            names.push_back(preset.name);
    for (const std::string& name : enumerated_generic_names(project))
        names.push_back(name);
    return names;
}

std::vector<repeated_name> find_repeated_names(const project_description& project)
{
    // Each declaration with where it comes from, in the order the headers
    // are written.
    std::vector<std::pair<std::string, std::string>> declared;
    for (const project_category& c : project.categories)
        for (const project_preset& preset : c.presets)
            declared.emplace_back(preset.name, c.name);
    for (const std::string& name : enumerated_generic_names(project))
        declared.emplace_back(name, "generic preset names");

    // Counting comes first, so that the second pass can tell at a name's first declaration that it
    // is repeated. The result then follows the order of first declaration and not the unordered
    // order of the map.
    std::unordered_map<std::string, std::size_t> count;
    for (const auto& d : declared)
        ++count[d.first];
    std::vector<repeated_name> repeated;
    // An index is kept and not a pointer, because the vector may move its elements as it grows.
    std::unordered_map<std::string, std::size_t> entry_of; // index into `repeated`
    for (const auto& d : declared) {
        if (count[d.first] < 2)
            continue;
        auto found = entry_of.find(d.first);
        if (found == entry_of.end()) {
            entry_of.emplace(d.first, repeated.size());
            repeated.push_back({d.first, {d.second}});
            continue;
        }
        std::vector<std::string>& places = repeated[found->second].places;
        // A place is listed once however often the name occurs there. A name used twice in one
        // category and once among the generic names gives two places; one used twice in a single
        // category gives an entry with just one.
        if (std::find(places.begin(), places.end(), d.second) == places.end())
            places.push_back(d.second);
    }
    return repeated;
}

namespace {

bool is_name_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }

// The text without its /* */ comments (each left as a blank), which hold
// words of every kind.
std::string without_comments(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            // An unclosed comment swallows the rest of the text.
            if (end == std::string::npos)
                break;
            out += ' ';
            // Leaves i on the closing '/', which the loop's own step then passes.
            i = end + 1;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The C names and other tokens of a line: a name, or one character.
std::vector<std::string> tokens_of(const std::string& line)
{
    // Numbers are not kept together: "#define X 10" gives the five tokens #, define, X, 1 and 0.
    // Callers may therefore rely on the token count only for lines without numbers. Skipping '\r'
    // lets lines be split at '\n' alone.
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (is_name_start(c)) {
            std::size_t end = i;
            while (end < line.size() && is_name_char(line[end]))
                ++end;
            tokens.push_back(line.substr(i, end - i));
            i = end;
        } else {
            tokens.push_back(std::string(1, c));
            ++i;
        }
    }
    return tokens;
}

// The first character is enough, because tokens_of starts a token with a letter or underscore only
// when it takes a whole name.
bool is_name(const std::string& token) { return !token.empty() && is_name_start(token[0]); }

} // namespace

// Recognises declarations by the shape of a single line, not by parsing C. An enumerator line such
// as "NAME," matches no shape, so the preset enumerations add nothing. A name can be returned
// several times, as a type is for each object declared with it.
std::vector<generated_file_name> names_defined_in(const std::string& text, const std::string& file)
{
    std::vector<generated_file_name> names;
    using kind = generated_file_name::kind_type;
    auto add = [&](const std::string& name, kind k) {
        // Indexed by the kind, so the order must match the enumerators of kind_type. The file name
        // has to stay at the end of the phrase, since read_generated_file_names cuts it off by
        // length.
        static const char* const what[] = {"the include guard of ", "a macro of ", "a type name in ", "a name of "};
        names.push_back({k, name, what[k] + file});
    };
    const std::string code = without_comments(text);
    std::size_t start = 0;
    while (start < code.size()) {
        std::size_t end = code.find('\n', start);
        // Takes in a last line without a line break; start then moves past the end and the loop
        // stops.
        if (end == std::string::npos)
            end = code.size();
        const std::vector<std::string> t = tokens_of(code.substr(start, end - start));
        start = end + 1;
        if (t.size() >= 3 && t[0] == "#" && is_name(t[2])) {
            // A guard's #define comes back as a macro of the same name. Its #ifndef is met first,
            // and read_generated_file_names keeps the first kind it sees, so the name stays a
            // guard there.
            if (t[1] == "ifndef" && t.size() == 3)
                add(t[2], generated_file_name::guard);
            else if (t[1] == "define" || t[1] == "ifdef" || t[1] == "ifndef")
                add(t[2], generated_file_name::macro);
            continue;
        }
        // extern T N;
        if (t.size() == 4 && t[0] == "extern" && is_name(t[1]) && is_name(t[2]) && t[3] == ";") {
            add(t[1], generated_file_name::type);
            add(t[2], generated_file_name::object);
            continue;
        }
        // T N = ... or T N[] = ...
        if (t.size() >= 3 && is_name(t[0]) && is_name(t[1])) {
            // For "T N[] = {" the tokens are T, N, [, ], = and {, so next moves from 2 to 4 and
            // finds the "=". Without brackets it stays at 2. An assignment such as "x = 3" fails
            // earlier, its second token being no name.
            std::size_t next = 2;
            if (next + 1 < t.size() && t[next] == "[" && t[next + 1] == "]")
                next += 2;
            if (next < t.size() && t[next] == "=") {
                add(t[0], generated_file_name::type);
                add(t[1], generated_file_name::object);
            }
        }
    }
    return names;
}

namespace {

// Keeps a process-wide setting as it was while the generator runs on a
// project of its own.
template <typename T>
class kept_value {
public:
    explicit kept_value(T& value) : value_(value), saved_(value) {}
    // Runs on an exception as well. Copying is disabled because a copy would write the saved value
    // back a second time, at its own end. The setting is held by reference and must outlive this
    // object.
    ~kept_value() { value_ = saved_; }
    kept_value(const kept_value&) = delete;
    kept_value& operator=(const kept_value&) = delete;

private:
    T& value_;
    T saved_;
};

std::vector<generated_file_name> read_generated_file_names()
{
    // Declared before everything else here, so the settings are restored last, after the objects
    // made below are gone.
    const kept_value<device_type> device_kept(current_device);
    const kept_value<general_settings> settings_kept(device_general_settings);
    // Each name once, with what it is first and every file it is that in.
    struct found_name {
        generated_file_name::kind_type kind;
        std::string name;
        std::string what; // without the files
        std::vector<std::string> files;
    };
    std::vector<found_name> found;
    auto take = [&](const std::string& text, const std::string& file) {
        for (const generated_file_name& n : names_defined_in(text, file)) {
            auto known = std::find_if(found.begin(), found.end(), [&](const found_name& f) { return f.name == n.name; });
            // The first kind found for a name wins, and a later find of another kind is ignored.
            // With the same kind, a new file is added to the list once.
            if (known == found.end())
                found.push_back({n.kind, n.name, n.what.substr(0, n.what.size() - file.size()), {file}});
            else if (known->kind == n.kind &&
                     std::find(known->files.begin(), known->files.end(), file) == known->files.end())
                known->files.push_back(file);
        }
    };
    for (device_type device = 0; device < 3; ++device) {
        current_device = device;
        // The project below holds plain pointers, while these locals and the objects vector own
        // what they point to. They must live until generate_device_source has returned.
        std::unique_ptr<vantrel_config> general = create_general_config(device);
        std::unique_ptr<vdaa_gen_config> vdaa_general = create_vdaa_general(device);
        std::vector<preset_objects> objects;
        project_description project;
        project.device = device;
        project.general_config = general.get();
        project.vdaa_general = vdaa_general.get();
        // One default preset in every category: each array and each
        // default's macro is written.
        for (const default_tree_row& row : default_tree_rows(device)) {
            project_category category{row.name, {}};
            preset_objects made = create_preset_object(device, row.name);
            if (!made.empty()) {
                // The move comes before the pointers are taken, as made is empty afterwards.
                // Growth of the vector moves the owners but not the objects they own, so pointers
                // from earlier rows stay good.
                objects.push_back(std::move(made));
                category.presets.push_back(
                    {row.default_preset, true, objects.back().config.get(), objects.back().vdaa.get()});
            }
            project.categories.push_back(std::move(category));
        }
        // The default time is enough, because the banner is a comment and is stripped before names
        // are looked for.
        const generated_source out = generate_device_source(project, banner_time());
        const std::string header = default_header_name(device);
        take(out.header, header);
        take(out.source, source_path_for(header));
        if (out.has_vdaa) {
            take(out.vdaa_header, vdaa_header_name);
            take(out.vdaa_source, source_path_for(vdaa_header_name));
        }
    }
    std::unique_ptr<tstin_config> limits = create_testin_limits();
    const generated_testin testin = generate_testin_source(*limits, testin_header_name, banner_time());
    take(testin.header, testin_header_name);
    take(testin.source, source_path_for(testin_header_name));
    std::vector<generated_file_name> names;
    for (const found_name& f : found) {
        // The presets' own names are no names of the files.
        bool preset_name = false;
        // The presets of all three devices are compared, whichever device's files the name came
        // from. The null test has to come first, since a string cannot be compared with a null
        // pointer.
        for (device_type device = 0; device < 3; ++device)
            for (const default_tree_row& row : default_tree_rows(device))
                preset_name = preset_name || (row.default_preset && f.name == row.default_preset);
        if (preset_name)
            continue;
        std::string files;
        // Joins the files as a phrase: one gives "a", two "a and b", three "a, b and c".
        for (std::size_t i = 0; i < f.files.size(); ++i)
            files += (i == 0 ? "" : i + 1 == f.files.size() ? " and " : ", ") + f.files[i];
        names.push_back({f.kind, f.name, f.what + files});
    }
    return names;
}

} // namespace

const std::vector<generated_file_name>& generated_file_names()
{
    // Built on the first call and kept for the life of the program, so references and pointers
    // into it stay valid. The generators must not call this function, directly or through the name
    // checks: entering the initialisation again while it runs is undefined.
    static const std::vector<generated_file_name> names = read_generated_file_names();
    return names;
}

// Exact, case-sensitive match; null when no generated file defines the name. The pointer goes into
// the kept list and must not be freed.
const generated_file_name* find_generated_file_name(const std::string& name)
{
    for (const generated_file_name& n : generated_file_names())
        if (n.name == name)
            return &n;
    return nullptr;
}

std::vector<generated_name_use> find_generated_file_name_uses(const project_description& project)
{
    // Holds an entry for each use, so a clashing name that occurs twice is reported twice. Names
    // are held against the files of all three devices and the test-in files, not just those of the
    // project's own device.
    std::vector<generated_name_use> uses;
    for (const project_category& c : project.categories)
        for (const project_preset& preset : c.presets)
            if (const generated_file_name* n = find_generated_file_name(preset.name))
                uses.push_back({c.name, preset.name, n->what});
    for (const std::string& name : enumerated_generic_names(project))
        if (const generated_file_name* n = find_generated_file_name(name))
            uses.push_back({"generic preset names", name, n->what});
    return uses;
}

bool all_presets_valid(const project_description& project)
{
    for (const project_category& category : project.categories) {
        // The category decides which of the two objects counts. A preset without that object
        // passes, in line with generate_device_source, which writes no array element for it.
        const bool vdaa_category = is_vdaa_category(category.name);
        for (const project_preset& preset : category.presets) {
            if (vdaa_category && preset.vdaa && !preset.vdaa->valid)
                return false;
            if (!vdaa_category && preset.config && !preset.config->valid)
                return false;
        }
    }
    return true;
}

generated_source generate_device_source(const project_description& project, const banner_time& time)
{
    generated_source out;
    out.has_vdaa = device_has_vdaa_files(project.device);
    const std::string banner = device_banner(project.device, time);
    add_line(out.source, banner);
    add_line(out.header, banner);
    if (out.has_vdaa) {
        add_line(out.vdaa_source, banner);
        add_line(out.vdaa_header, banner);
    }

    const std::string guard = std::string(table_at(device_names_upper, project.device)) + "_CONSTANTS_H";
    add_line(out.header, "#ifndef " + guard);
    add_line(out.header, "#define " + guard + "\r\n");
    if (out.has_vdaa) {
        add_line(out.vdaa_header, "#ifndef VDAA_CONSTANTS_H");
        add_line(out.vdaa_header, "#define VDAA_CONSTANTS_H\r\n");
    }

    std::string general_text;
    if (project.general_config)
        project.general_config->gen_c_body(general_text);
    // Written even when there is no general configuration, which then leaves a blank line.
    add_line(out.source, general_text);
    if (out.has_vdaa) {
        std::string vdaa_text;
        if (project.vdaa_general)
            project.vdaa_general->gen_c_body(vdaa_text);
        add_line(out.vdaa_source, vdaa_text);
    }

    std::string defines;
    for (const project_category& category : project.categories) {
        const bool vdaa_category = is_vdaa_category(category.name);
        // Voice-DAA presets are written only where there are voice-DAA files.
        const bool wanted = !vdaa_category || out.has_vdaa;
        const block_target target = vdaa_category ? block_target {&out.vdaa_source, &out.vdaa_header}
                                                  : block_target {&out.source, &out.header};
        // The voice-DAA files put three blanks before the last name.
        const char* last_separator = vdaa_category ? "   /* " : "    /* ";
        bool opened = false;
        const std::size_t count = category.presets.size();
        for (std::size_t i = 0; i < count; ++i) {
            const project_preset& preset = category.presets[i];
            // Placed before the skip below, so the macro is written even for a preset that gets no
            // array element. A default named MY_RING in a category Ring gives INIT_API_PRESET_RING
            // with the value MY_RING. At most one preset of a category should be the default, or
            // the macro is defined twice.
            if (preset.is_default)
                defines += "#define\tINIT_API_PRESET_" + upper(category.name) + "\t" + preset.name + "\r\n";
            const bool line_preset = !vdaa_category && preset.config;
            const bool vdaa_preset = vdaa_category && preset.vdaa;
            if (!wanted || (!line_preset && !vdaa_preset))
                continue;
            if (i == 0) {
                std::string decl;
                if (line_preset)
                    preset.config->gen_decl(decl);
                else
                    preset.vdaa->gen_decl(decl);
                add_line(*target.source, decl + "{");
                add_line(*target.header, "/** " + category.name + " Presets */");
                add_line(*target.header, "enum {");
                opened = true;
            }
            // The array element and the enumerator are added in the same pass. C numbers
            // enumerators from 0, so each one is the index of its preset in the array; a change
            // that skips or reorders one side must do the same to the other.
            std::string enumerator = "\t" + preset.name;
            std::string body;
            if (line_preset)
                preset.config->gen_c_body(body);
            else
                preset.vdaa->gen_c_body(body);
            // With presets A and B, A's element ends in a comma and its comment, while B's has
            // blanks in place of the comma. A single preset takes the second branch at once.
            if (i + 1 < count) {
                body += ",  /* " + preset.name + " */";
                enumerator += ",";
            } else {
                body += last_separator + preset.name + " */";
            }
            add_line(*target.source, body);
            add_line(*target.header, enumerator);
        }
        // A category that wrote no opening line, such as an empty one, gets no closing brace
        // either.
        if (opened) {
            add_line(*target.source, "};\r\n");
            add_line(*target.header, "};\r\n");
        }
    }
    // The defines of every category, voice-DAA ones included, go to the
    // device header.
    std::string generic_enum;
    if (project.preset_names && project.preset_names->saved_copy.enable_preset_enum != 0)
        project.preset_names->gen_c_body(generic_enum);
    add_line(out.header, generic_enum);
    add_line(out.header, defines);
    add_line(out.header, "#endif\r\n");
    if (out.has_vdaa)
        add_line(out.vdaa_header, "#endif\r\n");
    return out;
}

// Returns text and opens no file; the header path serves just to form the guard name. The limits
// object supplies the body for the source and the declarations for the header.
generated_testin generate_testin_source(tstin_config_base& limits, const std::string& header_path,
                                        const banner_time& time)
{
    generated_testin out;
    const std::string banner = testin_banner(time);
    const std::string guard = testin_guard_name(header_path);
    add_line(out.source, banner);
    add_line(out.header, banner);
    std::string body;
    limits.gen_c_body(body);
    add_line(out.source, body);
    // Three lines go in as one text, the last of them blank. names_defined_in splits at line
    // breaks, so it still sees the guard on its own line.
    add_line(out.header, "#ifndef " + guard + "\r\n#define " + guard + "\r\n\r\n");
    std::string decl;
    limits.gen_decl(decl);
    add_line(out.header, decl);
    add_line(out.header, "\r\n#endif\r\n");
    return out;
}
