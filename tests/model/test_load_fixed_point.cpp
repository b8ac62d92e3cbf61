// A load is a fixed point: whatever a file holds, the first load replaces
// what it cannot take, and from then on saving and loading change nothing,
// neither the file nor the generated C. The C generated from a project in
// memory is the C generated from the file its save writes.
#include "project_test_util.h"
#include "settings_fixture.h"

#include "model/gen_preset_names.h"
#include "model/preset_factory.h"
#include "model/project_xml.h"
#include "model/source_gen.h"
#include "model/vantrel_tables.h"
#include "model/vdaa_general.h"

#include "model/num_util.h"
#include "model/xml_attr.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

banner_time fixed_time()
{
    banner_time time;
    time.year = 2024;
    time.month = 3;
    time.day = 7;
    return time;
}

device_type start_device(device_type device)
{
    current_device = device;
    device_general_settings = general_settings();
    return device;
}

// A new project of a device, the device and the process-wide settings set to
// it first.
struct empty_project : new_project {
    explicit empty_project(device_type device) : new_project(start_device(device)) {}
};

std::string all_c(const generated_source& c) { return c.header + c.source + c.vdaa_header + c.vdaa_source; }

// "" for equal texts, else the first line where they part.
std::string first_difference(const std::string& a, const std::string& b)
{
    if (a == b)
        return std::string();
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const std::size_t start = a.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    auto line_of = [from](const std::string& text) {
        const std::size_t end = text.find('\n', from);
        return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    };
    return "line " + std::to_string(std::count(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(from), '\n') + 1) +
           ":\n  " + line_of(a) + "\n  " + line_of(b);
}

// Settings no project publishes: a generation that read them instead of its
// own project's would show it.
general_settings stale_settings()
{
    general_settings stale;
    stale.bom_option = 1;
    stale.hvic_option = 1;
    stale.part_number = 3;
    stale.max_vbat = 61;
    stale.rail_type = 2;
    return stale;
}

// A project's save, then its C (generated over stale device settings), then
// its save once more: generating changes nothing a save writes. False when
// it cannot be saved (a name no element can carry).
bool save_and_generate(const project_description& project, std::string& saved, std::string& c)
{
    if (!project_to_text(project, saved, nullptr))
        return false;
    device_general_settings = stale_settings();
    c = all_c(generate_device_source(project, fixed_time()));
    std::string saved_after;
    EXPECT_TRUE(project_to_text(project, saved_after, nullptr));
    EXPECT_EQ(first_difference(saved, saved_after), "") << "generating changed the project";
    return true;
}

// One load of `text` (or of the file at `path` when text is empty) into a new
// project: its saved text and its C.
struct one_load {
    empty_project project;
    project_load_result result;
    std::string saved;
    std::string c;
    bool usable = false;

    one_load(device_type device, const std::string& path, const std::string& text, const std::string& folder)
        : project(device)
    {
        result = text.empty() ? load_project_file(path, project.description, factory_for(device))
                              : load_project_text(text, project.description, factory_for(device), folder);
        if (result.status != project_load_status::loaded)
            return;
        usable = save_and_generate(describe_loaded(project.description, result), saved, c);
    }
};


std::vector<std::string> files_in(const std::filesystem::path& folder, const std::string& extension)
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

class load_fixed_point_test : public device_settings_test {};

} // namespace

// Every project fixture, every fuzz regression input and every fuzz corpus
// input, as a project of each device: load, save (A), generate (C1); load A,
// save (B), generate (C2). A and B are the same text, C1 and C2 the same C,
// and the second load replaces nothing.
TEST_F(load_fixed_point_test, a_loaded_file_saved_and_loaded_again_is_the_same_file_and_c)
{
    const std::filesystem::path data(TEST_DATA_DIR);
    std::vector<std::string> inputs;
    for (const std::string& folder : {std::string("project"), std::string("fuzz"), std::string("golden")})
        for (const std::string& file : files_in(data / folder, ".xml"))
            inputs.push_back(file);
    for (const std::string& file : files_in(data / ".." / ".." / "fuzz" / "corpus" / "fuzz_project_xml", ""))
        inputs.push_back(file);
    ASSERT_GT(inputs.size(), 10u);

    int loaded_somewhere = 0;
    for (const std::string& path : inputs) {
        const std::string folder = std::filesystem::absolute(path).parent_path().string();
        for (device_type device = 0; device < 3; ++device) {
            SCOPED_TRACE(path + ", device " + std::to_string(device));
            one_load first(device, path, "", folder);
            if (!first.usable)
                continue;
            ++loaded_somewhere;
            one_load second(device, path, first.saved, folder);
            ASSERT_TRUE(second.usable);
            EXPECT_EQ(first_difference(first.saved, second.saved), "");
            EXPECT_EQ(first_difference(first.c, second.c), "");
            EXPECT_FALSE(second.result.values_replaced);
        }
    }
    EXPECT_GT(loaded_somewhere, 10);
}

namespace {

// Random inputs of every attribute an object writes, around its defaults:
// the default, small integers, multiples of the default, and now and then a
// value no field takes (negative, huge, not a number). Flags are "y" or
// "n" or another text; texts (file and preset names) keep their defaults.
class random_inputs {
public:
    explicit random_inputs(unsigned seed) : state_(seed) {}

    void fill(TiXmlElement& element)
    {
        for (TiXmlAttribute* a = element.FirstAttribute(); a; a = a->Next()) {
            const std::string text = a->ValueStr();
            if (text == "y" || text == "n") {
                const char* flags[] = {"y", "n", "y", "n", "1"};
                a->SetValue(flags[below(5)]);
                continue;
            }
            std::size_t used = 0;
            const double value = parse_real(text.c_str(), &used);
            if (used == 0 || used != text.size())
                continue;
            switch (below(8)) {
            case 0:
                break; // the default
            case 1:
            case 2:
                a->SetValue(std::to_string(static_cast<long>(below(12)) - 1));
                break;
            case 3:
            case 4:
            case 5:
                a->SetValue(real_to_text(value * (0.5 + 0.125 * below(9)) + 0.01 * below(3)));
                break;
            case 6:
                a->SetValue(real_to_text(value * (1.0 + 0.001 * below(100))));
                break;
            default: {
                const char* odd[] = {"-3", "1e300", "nan", "70000", "0.5", "4294967296"};
                a->SetValue(odd[below(6)]);
            }
            }
        }
    }

private:
    unsigned below(unsigned n)
    {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>((state_ >> 33) % n);
    }
    uint64_t state_;
};

// A project in memory of `device` with two presets of every category, each
// object (general ones included) holding random inputs.
struct random_project : empty_project {
    std::vector<preset_objects> objects;

    random_project(device_type device, random_inputs& random) : empty_project(device)
    {
        TiXmlElement general_element("G");
        general->save_xml(&general_element, "unknown");
        names->save_xml(&general_element, "untitled");
        random.fill(general_element);
        general->load_xml(&general_element, project_xml_version);
        names->load_xml(&general_element, project_xml_version);
        if (vdaa_general) {
            TiXmlElement element("V");
            vdaa_general->save_xml(&element);
            random.fill(element);
            vdaa_general->load_xml(&element);
        }
        objects.reserve(64);
        for (project_category& category : description.categories) {
            for (int i = 0; i < 2; ++i) {
                preset_objects made = create_preset_object(device, category.name);
                if (made.empty())
                    break;
                TiXmlElement element("P");
                if (made.config)
                    made.config->save_xml(&element, "unknown");
                else
                    made.vdaa->save_xml(&element);
                random.fill(element);
                if (made.config)
                    made.config->load_xml(&element, project_xml_version);
                else
                    made.vdaa->load_xml(&element);
                objects.push_back(std::move(made));
                category.presets.push_back({category.name + "_" + std::to_string(i), i == 1,
                                            objects.back().config.get(), objects.back().vdaa.get()});
            }
        }
    }
};

} // namespace

// The C generated from a project in memory is the C generated from the file
// its save writes, whatever the inputs, and generating changes no input:
// random projects of every device (a fixed seed), each generated over
// device settings that another project left behind.
TEST_F(load_fixed_point_test, the_c_of_a_project_is_the_c_of_the_file_its_save_writes)
{
    random_inputs random(20240307u);
    for (int round = 0; round < 150; ++round) {
        for (device_type device = 0; device < 3; ++device) {
            SCOPED_TRACE("round " + std::to_string(round) + ", device " + std::to_string(device));
            random_project project(device, random);
            std::string saved, c;
            ASSERT_TRUE(save_and_generate(project.description, saved, c));

            one_load loaded(device, "", saved, "");
            ASSERT_TRUE(loaded.usable);
            EXPECT_EQ(first_difference(c, loaded.c), "");
            EXPECT_EQ(first_difference(saved, loaded.saved), "");
            EXPECT_FALSE(loaded.result.values_replaced);
        }
    }
}

namespace {

// A preset element as a new object of `category` saves it, with some
// attributes given other texts.
std::string preset_element(device_type device, const std::string& category, const std::string& name,
                           const std::vector<std::pair<const char*, const char*>>& changed)
{
    current_device = device;
    preset_objects made = create_preset_object(device, category);
    TiXmlElement element(name);
    if (made.config)
        made.config->save_xml(&element, "unknown");
    else
        made.vdaa->save_xml(&element);
    for (const auto& [attribute, text] : changed)
        element.SetAttribute(attribute, text);
    TiXmlPrinter printer;
    element.Accept(&printer);
    return printer.Str();
}

std::string project_text(const std::vector<std::pair<std::string, std::string>>& sections)
{
    std::string text = "<?xml version=\"1.0\" ?>\n<PROJECT Generator=\"Vantrel_API_Config_Tool\" "
                       "ToolVersion=\"3.0.0\" XML_VERSION=\"7\">\n";
    for (const auto& [section, elements] : sections)
        text += "<" + section + ">\n" + elements + "</" + section + ">\n";
    return text + "</PROJECT>\n";
}

} // namespace

// What a load replaces it replaces once and names in the log, with what the
// file said: a flag other than 0 and 1 read as 1, a flag neither "y" nor
// "n", a value out of range, a missing value that is not read as 0; a value
// an object tells in its own words is told once. A value a calculation only
// uses otherwise (the crest factor of a sine) is kept and not told.
TEST_F(load_fixed_point_test, a_load_names_every_value_it_replaces_with_what_the_file_said)
{
    const std::string text = project_text({
        {"Ringing", preset_element(1, "Ringing", "METRES", {{"loop_units", "7"}, {"ta_en", "Y"}}) +
                        preset_element(1, "Ringing", "SINE", {{"crest_factor", "1.496"}}) +
                        "<BARE ring_type=\"2\" />\n"},
        {"Impedance", preset_element(1, "Impedance", "LOUD", {{"txgain_db", "100"}})},
        {"Vdaa_Ring_Validation", preset_element(1, "Vdaa_Ring_Validation", "LOW", {{"fMin", "12"}})},
    });
    empty_project project(1);
    const project_load_result result = load_project_text(text, project.description, factory_for(1));
    ASSERT_EQ(result.status, project_load_status::loaded);
    EXPECT_TRUE(result.values_replaced);
    // One line a preset, naming each value.
    const std::vector<std::string> expected = {
        "Ringing METRES: ta_en \"Y\" replaced by n; loop_units \"7\" replaced by 1",
        "Ringing BARE: crest_factor missing, 1.2 used; amp missing, 30 used; freq missing, 14 used; "
        "r_ring missing, 100 used; time_on missing, 0.1 used; time_off missing, 0.1 used; max_ren missing, 5 "
        "used; r_cpe_max missing, 10 used",
        "Impedance LOUD: Desired TX Path Gain 100 tenths of a dB is outside -30 to 6 dB: set to 0 dB",
        "Vdaa_Ring_Validation LOW: fMin \"12\" replaced by 13",
    };
    EXPECT_EQ(result.notes, expected);

    // The file the load saves holds the replacements and loads without a word.
    const project_description loaded = describe_loaded(project.description, result);
    std::string saved, c;
    ASSERT_TRUE(save_and_generate(loaded, saved, c));
    EXPECT_NE(saved.find("crest_factor=\"1.496\""), std::string::npos);
    one_load again(1, "", saved, "");
    ASSERT_TRUE(again.usable);
    EXPECT_FALSE(again.result.values_replaced);
    EXPECT_TRUE(again.result.notes.empty());
    EXPECT_EQ(first_difference(saved, again.saved), "");
    EXPECT_EQ(first_difference(c, again.c), "");
}

// A general setting that the calculation uses otherwise than the file asks
// is named in the log at every load, with what the project keeps; the file
// keeps what it asked, so a save and a second load say the same.
TEST_F(load_fixed_point_test, a_load_names_the_general_settings_its_calculation_uses_otherwise)
{
    struct general_case {
        device_type device;
        std::vector<std::pair<const char*, const char*>> changed;
        std::vector<std::string> notes;
    };
    const general_case cases[] = {
        {0,
         {{"hvicOpt", "1"}, {"PowerThresh", "99999999"}},
         {"General parameters: PowerThresh 99999999: the calculation uses 2100; the project keeps 99999999"}},
        {1,
         {{"part_num", "2"}, {"daaEnabled", "1"}},
         {"General parameters: daaEnabled 1: the calculation uses 0; the project keeps 1"}},
    };
    for (const general_case& c : cases) {
        SCOPED_TRACE(c.device);
        empty_project source(c.device);
        TiXmlElement general(device_names[c.device]);
        source.general->save_xml(&general, "unknown");
        source.names->save_xml(&general, "untitled");
        for (const auto& [attribute, text] : c.changed)
            general.SetAttribute(attribute, text);
        TiXmlPrinter printer;
        general.Accept(&printer);
        const std::string text = project_text({{"VANTREL_GENERAL_PARAMETERS", printer.Str()}});
        for (int round = 0; round < 2; ++round) {
            empty_project project(c.device);
            const project_load_result result = load_project_text(text, project.description, factory_for(c.device));
            ASSERT_EQ(result.status, project_load_status::loaded);
            EXPECT_EQ(result.notes, c.notes);
            EXPECT_FALSE(result.values_replaced);
        }
        one_load first(c.device, "", text, "");
        one_load second(c.device, "", first.saved, "");
        EXPECT_EQ(second.result.notes, c.notes);
        EXPECT_EQ(first_difference(first.saved, second.saved), "");
    }
}
