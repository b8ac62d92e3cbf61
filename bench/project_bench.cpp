// Cost of the project file and the generated C at the model level, beside
// TinyXML's own parse and print of the same document, for projects of 100,
// 1,000 and 10,000 presets of the Lv6451x device (real preset classes).
// Not a test: run it by hand in a Release build.
//
// The second argument picks the mix: 1 spreads the presets over every
// category; 0 leaves out the voice-DAA hybrid presets, whose loading
// recomputes their echo coefficients.
//
// Last, the load of 50 MB files of the worst shapes a loader can meet, each
// refused or loaded, beside TinyXML's parse of the same bytes.
#include "model/gen_preset_names.h"
#include "model/preset_factory.h"
#include "model/project_xml.h"
#include "model/source_gen.h"
#include "model/vdaa_general.h"
#include "model/vdaa_hybrid.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr device_type bench_device = 1;

// A project of `count` presets spread over the device's categories.
struct bench_project : new_project {
    std::vector<preset_objects> objects;

    bench_project(std::size_t count, bool with_hybrid) : new_project(bench_device)
    {
        current_device = bench_device;
        std::vector<std::string> categories;
        for (const default_tree_row& row : default_tree_rows(bench_device)) {
            if (!row.is_general() && (with_hybrid || std::string(row.name) != "Vdaa_Hybrid"))
                categories.push_back(row.name);
        }
        objects.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& category = categories[i % categories.size()];
            objects.push_back(create_preset_object(bench_device, category));
            for (project_category& c : description.categories)
                if (c.name == category)
                    c.presets.push_back({"PRESET_" + std::to_string(i), i < categories.size(),
                                         objects.back().config.get(), objects.back().vdaa.get()});
        }
    }

    std::string text() const
    {
        std::string saved;
        project_to_text(description, saved, nullptr);
        return saved;
    }
};

void set_counters(benchmark::State& state)
{
    state.SetComplexityN(state.range(0));
    state.counters["presets"] = static_cast<double>(state.range(0));
    state.counters["hybrid"] = static_cast<double>(state.range(1));
}

void project_save(benchmark::State& state)
{
    bench_project project(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        std::string text;
        project_to_text(project.description, text, nullptr);
        benchmark::DoNotOptimize(text.data());
    }
    set_counters(state);
}

void tinyxml_print(benchmark::State& state)
{
    bench_project project(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    TiXmlDocument doc;
    build_project_document(project.description, doc, nullptr);
    for (auto _ : state) {
        std::string text = document_text(doc);
        benchmark::DoNotOptimize(text.data());
    }
    set_counters(state);
}

// The presets' own share of a save: each writes its attributes into a fresh
// element, with no document and no printing.
void preset_attributes(benchmark::State& state)
{
    bench_project project(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        for (const project_category& category : project.description.categories)
            for (const project_preset& preset : category.presets) {
                TiXmlElement element(preset.name);
                if (preset.config)
                    preset.config->save_xml(&element, "unknown");
                else if (preset.vdaa)
                    preset.vdaa->save_xml(&element);
                benchmark::DoNotOptimize(element.FirstAttribute());
            }
    }
    set_counters(state);
}

void project_load(benchmark::State& state)
{
    bench_project project(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    const std::string text = project.text();
    const preset_maker make = factory_for(bench_device);
    for (auto _ : state) {
        project_load_result result = load_project_text(text, project.description, make);
        benchmark::DoNotOptimize(result.categories.data());
    }
    set_counters(state);
}

void tinyxml_parse(benchmark::State& state)
{
    bench_project project(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    const std::string text = project.text();
    for (auto _ : state) {
        TiXmlDocument doc;
        doc.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        benchmark::DoNotOptimize(doc.RootElement());
    }
    set_counters(state);
}

void source_generation(benchmark::State& state)
{
    bench_project project(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    const banner_time time;
    for (auto _ : state) {
        generated_source out = generate_device_source(project.description, time);
        benchmark::DoNotOptimize(out.source.data());
    }
    set_counters(state);
}

// The project of project_load with hybrids, each hybrid preset on a custom
// line of its own, so that no two of them ask the line model the same.
void project_load_distinct_hybrids(benchmark::State& state)
{
    bench_project project(static_cast<std::size_t>(state.range(0)), true);
    int k = 0;
    for (preset_objects& objects : project.objects)
        if (auto* hybrid = dynamic_cast<vdaa_hyb_config*>(objects.vdaa.get())) {
            vdaa_hybrid_settings& s = hybrid->saved_copy;
            s.custom_sel = 1;
            s.acim = static_cast<uint8_t>(k % 16);
            s.r1_line = static_cast<uint16_t>(100 + k * 37 % 9900);
            s.r2_line = static_cast<uint16_t>(k * 53 % 10001);
            s.c_line = static_cast<uint16_t>(k * 71 % 10001);
            s.length = static_cast<uint16_t>(k * 97 % 20001);
            s.gauge_sel = static_cast<uint8_t>(k % 3);
            s.units_sel = static_cast<uint8_t>(k / 3 % 2);
            ++k;
        }
    const std::string text = project.text();
    const preset_maker make = factory_for(bench_device);
    for (auto _ : state) {
        project_load_result result = load_project_text(text, project.description, make);
        if (!result.all_valid)
            state.SkipWithError("a preset loaded invalid");
        benchmark::DoNotOptimize(result.categories.data());
    }
    set_counters(state);
    state.counters["hybrids"] = k;
}

// ---- 50 MB files of the worst shapes ----------------------------------------

constexpr std::size_t large_file_bytes = 50u << 20;

enum large_shape {
    one_wide_element,    // one element with millions of attributes: refused
    widest_elements,     // elements at the attribute limit, up to the file's limit (about 14 MB): loaded
    many_empty_elements, // millions of empty elements: refused
    huge_comment,        // a saved project with a 50 MB comment: loaded
    saved_project,       // the largest project the tool saves (up to 50 MB): loaded
    many_comments,       // millions of empty comments: refused
    wide_elements,       // elements at the attribute limit, 50 MB: refused
};

// Distinct short attribute names: a, b, ..., Z, ba, bb, ...
std::string attribute_name(std::size_t i)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string name;
    do {
        name += letters[i % 52];
        i /= 52;
    } while (i);
    return name;
}

std::string large_file(int shape)
{
    const std::string head = "<?xml version=\"1.0\" ?>\n<PROJECT Generator=\"Vantrel_API_Config_Tool\" "
                             "ToolVersion=\"3.0.0\" XML_VERSION=\"7\">\n<Ringing>\n";
    const std::string tail = "</Ringing>\n</PROJECT>\n";
    std::string text = head;
    text.reserve(large_file_bytes + 4096);
    switch (shape) {
    case one_wide_element:
        text += "<R";
        for (std::size_t i = 0; text.size() < large_file_bytes; ++i)
            text += " " + attribute_name(i) + "=\"1\"";
        text += "/>\n";
        break;
    case widest_elements:
    case wide_elements:
        for (std::size_t e = 0; text.size() < large_file_bytes &&
                                (shape == wide_elements || (e + 1) * most_attributes_per_element <= most_attributes_in_file - 3);
             ++e) {
            text += "<R" + std::to_string(e);
            for (std::size_t i = 0; i < most_attributes_per_element; ++i)
                text += " " + attribute_name(i) + "=\"1\"";
            text += "/>\n";
        }
        break;
    case many_empty_elements:
        while (text.size() < large_file_bytes)
            text += "<R/>";
        break;
    case many_comments:
        while (text.size() < large_file_bytes)
            text += "<!---->";
        break;
    case huge_comment: {
        bench_project project(12, false);
        text = project.text();
        text.insert(text.find("<Ringing>") + 9, "<!--" + std::string(large_file_bytes, 'x') + "-->");
        return text;
    }
    case saved_project: {
        // Short of the element limit by the root, the sections, the general
        // elements and the defaults, which the tool would refuse to save.
        const std::size_t per_preset = bench_project(1000, false).text().size() / 1000;
        return bench_project(std::min(large_file_bytes / per_preset, most_nodes - 100), false).text();
    }
    }
    return text + tail;
}

void set_shape_counters(benchmark::State& state, const std::string& text)
{
    state.counters["shape"] = static_cast<double>(state.range(0));
    state.counters["MB"] = static_cast<double>(text.size()) / (1u << 20);
}

// Whether the loader takes a file of the shape (the rest it refuses).
bool loads(int shape) { return shape == widest_elements || shape == huge_comment || shape == saved_project; }

void large_file_load(benchmark::State& state)
{
    bench_project project(0, false);
    const int shape = static_cast<int>(state.range(0));
    const std::string text = large_file(shape);
    if (text.empty())
        state.SkipWithError("the file could not be made");
    const preset_maker make = factory_for(bench_device);
    for (auto _ : state) {
        project_load_result result = load_project_text(text, project.description, make);
        // A figure of a refusal that loaded, or the reverse, times the wrong work.
        if ((result.status == project_load_status::loaded) != loads(shape)) {
            state.SkipWithError(loads(shape) ? "the file was refused" : "the file loaded");
            break;
        }
        benchmark::DoNotOptimize(result.categories.data());
    }
    set_shape_counters(state, text);
}

// TinyXML's own parse of the same bytes. For the single wide element it
// would take hours (it looks for a duplicate before adding each attribute),
// so the bench leaves that shape out; the saved project is the plain file
// of the same size to compare with.
void large_file_tinyxml_parse(benchmark::State& state)
{
    const std::string text = large_file(static_cast<int>(state.range(0)));
    if (text.empty())
        state.SkipWithError("the file could not be made");
    for (auto _ : state) {
        TiXmlDocument doc;
        doc.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        benchmark::DoNotOptimize(doc.RootElement());
    }
    set_shape_counters(state, text);
}

#define PRESET_COUNTS                                                                           \
    ArgsProduct({{100, 1000, 10000}, {0, 1}})->Unit(benchmark::kMillisecond)

BENCHMARK(project_save)->PRESET_COUNTS;
BENCHMARK(tinyxml_print)->PRESET_COUNTS;
BENCHMARK(preset_attributes)->PRESET_COUNTS;
BENCHMARK(project_load)->PRESET_COUNTS;
BENCHMARK(tinyxml_parse)->PRESET_COUNTS;
BENCHMARK(project_load_distinct_hybrids)->ArgsProduct({{100, 1000, 10000}, {1}})->Unit(benchmark::kMillisecond);
BENCHMARK(source_generation)->PRESET_COUNTS;

BENCHMARK(large_file_load)
    ->Arg(one_wide_element)
    ->Arg(widest_elements)
    ->Arg(many_empty_elements)
    ->Arg(huge_comment)
    ->Arg(saved_project)
    ->Arg(many_comments)
    ->Arg(wide_elements)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(large_file_tinyxml_parse)
    ->Arg(widest_elements)
    ->Arg(many_empty_elements)
    ->Arg(huge_comment)
    ->Arg(saved_project)
    ->Arg(many_comments)
    ->Arg(wide_elements)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
