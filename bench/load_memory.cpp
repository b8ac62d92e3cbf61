// Peak memory of a project load, for files of the worst shapes within the
// loader's limits and for the largest projects the tool saves. Each file is
// written to a temporary folder and loaded by a fresh run of this program,
// whose peak resident size (getrusage) is reported beside the file's size,
// so that nothing of the making of the file counts.
//
// Not a test: run it by hand in a Release build (about 1 GB of memory and
// 700 MB of disk, a few minutes):
//   build/load_memory                 every shape, one line each
//   build/load_memory --load FILE     one load, as each line is measured
//   build/load_memory --write N FILE  writes the file of line N (from 1),
//                                     e.g. to load it in the tool itself
#include "model/preset_factory.h"
#include "model/project_xml.h"
#include "model/gen_preset_names.h"
#include "model/vdaa_general.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr device_type device = 1;

// The declaration, the root and the general section: a project the loader
// takes, three attributes and five nodes of it.
const std::string head = "<?xml version=\"1.0\" ?>\n"
                         "<PROJECT Generator=\"Vantrel_API_Config_Tool\" ToolVersion=\"3.0.0\" XML_VERSION=\"7\">\n"
                         "<VANTREL_GENERAL_PARAMETERS><Lv6451x/></VANTREL_GENERAL_PARAMETERS>\n";
constexpr std::size_t head_nodes = 5, head_attributes = 3;

std::string attribute_name(std::size_t i) { return "a" + std::to_string(i); }

// Elements of `per_element` attributes whose values are `value_length`
// characters long, in `section`, as many as the attribute, node and size
// limits let in.
std::string attribute_file(const std::string& section, std::size_t per_element, std::size_t value_length)
{
    const std::string value(value_length, '7');
    std::string element = "<E";
    for (std::size_t i = 0; i < per_element; ++i)
        element += " " + attribute_name(i) + "=\"" + value + "\"";
    element += "/>\n";
    const std::string tail = "</" + section + ">\n</PROJECT>\n";
    std::string text = head + "<" + section + ">\n";
    std::size_t attributes = head_attributes, nodes = head_nodes + 1;
    while (attributes + per_element <= most_attributes_in_file && nodes + 1 <= most_nodes &&
           text.size() + element.size() + tail.size() <= largest_file_bytes) {
        text += element;
        attributes += per_element;
        ++nodes;
    }
    return text + tail;
}

// Copies of `node` (a comment, a text and a comment: `count` nodes)
// filling the file up to the limits.
std::string node_file(const std::string& node, std::size_t count)
{
    const std::string tail = "</X>\n</PROJECT>\n";
    std::string text = head + "<X>";
    for (std::size_t nodes = head_nodes + 1;
         nodes + count <= most_nodes && text.size() + node.size() + tail.size() <= largest_file_bytes; nodes += count)
        text += node;
    return text + tail;
}

// Presets of `category` without any attribute (every value is taken from
// the preset's defaults and noted), named with `name_length` characters.
std::string empty_preset_file(const std::string& category, std::size_t name_length)
{
    const std::string tail = "</" + category + ">\n</PROJECT>\n";
    std::string text = head + "<" + category + ">\n";
    for (std::size_t nodes = head_nodes + 1; nodes + 1 <= most_nodes; ++nodes) {
        std::string name = "P" + std::to_string(nodes);
        name += std::string(name_length - std::min(name_length, name.size()), 'n');
        if (text.size() + name.size() + 4 + tail.size() > largest_file_bytes)
            break;
        text += "<" + name + "/>\n";
    }
    return text + tail;
}

// The attribute names a preset of `category` saves.
std::vector<std::string> preset_attributes(const std::string& category)
{
    current_device = device;
    const preset_objects objects = create_preset_object(device, category);
    TiXmlElement element("P");
    if (objects.config)
        objects.config->save_xml(&element, "unknown");
    else if (objects.vdaa)
        objects.vdaa->save_xml(&element);
    std::vector<std::string> names;
    for (const TiXmlAttribute* a = element.FirstAttribute(); a; a = a->Next())
        names.push_back(a->Name());
    return names;
}

// Presets of `category` with every attribute they save, each given a value
// of `value_length` letters, which the load replaces and notes; named with
// `name_length` characters.
std::string replaced_values_file(const std::string& category, std::size_t name_length, std::size_t value_length)
{
    const std::vector<std::string> names = preset_attributes(category);
    std::string attributes;
    for (const std::string& name : names)
        attributes += " " + name + "=\"" + std::string(value_length, 'x') + "\"";
    const std::string tail = "</" + category + ">\n</PROJECT>\n";
    std::string text = head + "<" + category + ">\n";
    std::size_t all = head_attributes;
    for (std::size_t nodes = head_nodes + 1; nodes + 1 <= most_nodes && all + names.size() <= most_attributes_in_file;
         ++nodes, all += names.size()) {
        std::string name = "P" + std::to_string(nodes);
        name += std::string(name_length - std::min(name_length, name.size()), 'n');
        if (text.size() + name.size() + attributes.size() + 4 + tail.size() > largest_file_bytes)
            break;
        text += "<" + name + attributes + "/>\n";
    }
    return text + tail;
}

// What the tool itself saves: `count` presets of `categories` in turn.
std::string saved_project(std::size_t count, const std::vector<std::string>& categories, std::size_t name_length)
{
    current_device = device;
    new_project project(device);
    project_description& description = project.description;
    std::vector<preset_objects> objects;
    objects.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& category = categories[i % categories.size()];
        objects.push_back(create_preset_object(device, category));
        std::string name = "PRESET_" + std::to_string(i) + "_";
        name += std::string(name_length - std::min(name_length, name.size()), 'n');
        for (project_category& c : description.categories)
            if (c.name == category)
                c.presets.push_back({name, c.presets.empty(), objects.back().config.get(), objects.back().vdaa.get()});
    }
    std::string text, error;
    if (!project_to_text(description, text, &error))
        std::fprintf(stderr, "the project was not saved: %s\n", error.c_str());
    return text;
}

std::vector<std::string> preset_categories()
{
    std::vector<std::string> categories;
    for (const default_tree_row& row : default_tree_rows(device))
        if (!row.is_general())
            categories.push_back(row.name);
    return categories;
}

// One load in this process: "<status> <peak KiB> <notes>".
int load(const char* path)
{
    current_device = device;
    new_project target(device);
    const project_load_result result = load_project_file(path, target.description, factory_for(device));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s %ld %zu %s\n", result.status == project_load_status::loaded ? "loaded" : "refused",
                usage.ru_maxrss, result.notes.size(), result.reason.c_str());
    return 0;
}

struct shape {
    const char* name;
    std::function<std::string()> make;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--load") == 0)
        return load(argv[2]);

    const std::vector<std::string> all = preset_categories();
    const shape shapes[] = {
        {"nothing but the general section", [] { return head + "</PROJECT>\n"; }},
        // TinyXML's document: about 130 bytes an attribute, and a value of
        // more than 15 characters takes a block of its own.
        {"128 attributes an element, 1-character values", [] { return attribute_file("X", 128, 1); }},
        {"128 attributes an element, 15-character values", [] { return attribute_file("X", 128, 15); }},
        {"128 attributes an element, 24-character values", [] { return attribute_file("X", 128, 24); }},
        {"128 attributes an element, 26-character values", [] { return attribute_file("X", 128, 26); }},
        {"128 attributes an element, 40-character values", [] { return attribute_file("X", 128, 40); }},
        {"20 attributes an element, 24-character values", [] { return attribute_file("X", 20, 24); }},
        {"comments of 640 characters", [] { return node_file("<!--" + std::string(633, 'c') + "-->", 1); }},
        {"texts of 1280 characters broken by comments",
         [] { return node_file(std::string(1273, 't') + "<!---->", 2); }},
        // A preset object each, and a note for the log of each value the
        // load takes from elsewhere than the file, which names the preset.
        {"empty DC feed presets, short names", [] { return empty_preset_file("DC_Feed", 6); }},
        {"empty ringing presets, short names", [] { return empty_preset_file("Ringing", 6); }},
        {"empty ringing presets, 256-character names", [] { return empty_preset_file("Ringing", 256); }},
        {"ringing presets, every value replaced, short names, 1-letter values",
         [] { return replaced_values_file("Ringing", 6, 1); }},
        {"ringing presets, every value replaced, 256-character names, 41-letter values",
         [] { return replaced_values_file("Ringing", 256, 41); }},
        {"tone presets, every value replaced, 256-character names, 1-letter values",
         [] { return replaced_values_file("Tone", 256, 1); }},
        {"DC feed presets, every value replaced, short names, 1-letter values",
         [] { return replaced_values_file("DC_Feed", 6, 1); }},
        {"DC feed presets, every value replaced, 256-character names, 1-letter values",
         [] { return replaced_values_file("DC_Feed", 256, 1); }},
        {"DC feed presets, every value replaced, 256-character names, 9-letter values",
         [] { return replaced_values_file("DC_Feed", 256, 9); }},
        {"saved: 99,900 DC feed presets", [] { return saved_project(99900, {"DC_Feed"}, 0); }},
        {"saved: 99,900 DC feed presets, 63-character names", [] { return saved_project(99900, {"DC_Feed"}, 63); }},
        {"saved: 99,900 presets of every category", [&all] { return saved_project(99900, all, 0); }},
    };
    if (argc == 4 && std::strcmp(argv[1], "--write") == 0) {
        const std::size_t line = std::strtoul(argv[2], nullptr, 10);
        if (line < 1 || line > std::size(shapes))
            return 1;
        std::ofstream(argv[3], std::ios::binary) << shapes[line - 1].make();
        return 0;
    }

    char folder[] = "/tmp/vantrel-load-memory-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    std::printf("%-78s %8s %8s %8s %7s %s\n", "shape", "file MB", "result", "peak MB", "x file", "notes");
    for (const shape& s : shapes) {
        const std::string path = std::string(folder) + "/shape.xml";
        {
            const std::string text = s.make();
            std::ofstream(path, std::ios::binary) << text;
        }
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        const double megabytes = static_cast<double>(in.tellg()) / (1 << 20);
        const std::string command = "'" + std::string(argv[0]) + "' --load '" + path + "'";
        FILE* run = popen(command.c_str(), "r");
        char status[32] = "";
        long peak_kib = 0;
        std::size_t notes = 0;
        if (!run || std::fscanf(run, "%31s %ld %zu", status, &peak_kib, &notes) != 3)
            std::snprintf(status, sizeof status, "failed");
        if (run)
            pclose(run);
        const double peak = static_cast<double>(peak_kib) / 1024;
        const std::string times = megabytes >= 0.1 ? std::to_string(static_cast<int>(peak / megabytes + 0.5)) : "-";
        std::printf("%-78s %8.1f %8s %8.0f %7s %zu\n", s.name, megabytes, status, peak, times.c_str(), notes);
        std::fflush(stdout);
        std::remove(path.c_str());
    }
    rmdir(folder);
    return 0;
}
