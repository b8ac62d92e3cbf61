// Inputs the fuzz targets found, each the smallest file that showed the
// fault, kept under tests/data/fuzz.
#include "project_test_util.h"
#include "settings_fixture.h"

#include "fuzz/c_text_check.h"
#include "model/gen_preset_names.h"
#include "model/impedance.h"
#include "model/preset_factory.h"
#include "model/project_xml.h"
#include "model/source_gen.h"
#include "model/tstin_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

std::string fuzz_fixture(const std::string& name) { return std::string(TEST_DATA_DIR) + "/fuzz/" + name; }

class fuzz_regression_test : public device_settings_test {};

// The text of these files (UTF-8, by their declaration) ends inside a
// multi-byte character: 0xEB announces three bytes. After the NUL that ends
// the text come the bytes
// that would close the document. A reader that steps over the end reads
// them and loads the file; one that stays inside the text refuses it.
TEST_F(fuzz_regression_test, a_project_ending_inside_a_character_is_refused)
{
    const std::string path = fuzz_fixture("project_ends_in_character.xml");
    const std::string bytes = read_text(path);
    ASSERT_NE(bytes.find('\0'), std::string::npos);
    for (device_type device = 0; device < 3; ++device) {
        use_device(device);
        std::unique_ptr<vantrel_config> general = create_general_config(device);
        std::unique_ptr<gen_preset_config> names = create_preset_names();
        names->saved_copy.preset_names = {"KEPT"};
        project_description target;
        target.device = device;
        target.general_config = general.get();
        target.preset_names = names.get();
        target.categories.push_back({"Ringing", {}});
        EXPECT_EQ(load_project_file(path, target, factory_for(device)).status, project_load_status::unreadable);
        EXPECT_EQ(load_project_text(bytes, target, factory_for(device)).status, project_load_status::unreadable);
        // The same text without the bytes after its end.
        EXPECT_EQ(load_project_text(bytes.substr(0, bytes.find('\0')), target, factory_for(device)).status,
                  project_load_status::unreadable);
        EXPECT_EQ(names->saved_copy.preset_names, std::vector<std::string>{"KEPT"});
    }
}

// Text that is no UTF-8: a byte 0xF2 in an impedance file name, read as a
// single byte because the declaration is not one TinyXML knows, and
// "&#xE9;" in a file declared ISO-8859-1, which TinyXML makes the single
// byte 0xE9. A save writes UTF-8, so either project saved would not load
// again; both are refused at once, and a reference in a UTF-8 file loads.
TEST_F(fuzz_regression_test, text_that_is_no_utf8_is_refused)
{
    for (const char* fixture : {"impedance_file_not_utf8.xml", "impedance_file_latin1_reference.xml"}) {
        for (device_type device = 0; device < 3; ++device) {
            SCOPED_TRACE(std::string(fixture) + ", device " + std::to_string(device));
            use_device(device);
            std::unique_ptr<gen_preset_config> names = create_preset_names();
            names->saved_copy.preset_names = {"KEPT"};
            project_description target;
            target.device = device;
            target.preset_names = names.get();
            target.categories.push_back({"Impedance", {}});
            const project_load_result result = load_project_file(fuzz_fixture(fixture), target, factory_for(device));
            EXPECT_EQ(result.status, project_load_status::unreadable);
            EXPECT_NE(result.reason.find("not UTF-8"), std::string::npos) << result.reason;
            EXPECT_EQ(names->saved_copy.preset_names, std::vector<std::string>{"KEPT"});
        }
    }
    use_device(1);
    project_description target;
    target.device = 1;
    target.categories.push_back({"Impedance", {}});
    const project_load_result utf8 = load_project_text(
        "<?xml version=\"1.0\" ?>\n<PROJECT><Impedance><ZERO file=\"caf&#xE9;.txt\" is_db=\"n\" /></Impedance></PROJECT>",
        target, factory_for(1));
    ASSERT_EQ(utf8.status, project_load_status::loaded);
    ASSERT_EQ(utf8.categories.at(0).presets.size(), 1u);
    EXPECT_EQ(dynamic_cast<vantrel_coeff&>(*utf8.categories[0].presets[0].objects.config).file, "caf\xC3\xA9.txt");
    std::unique_ptr<tstin_config> limits = create_testin_limits();
    EXPECT_EQ(load_testin_text("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<PROJECT><Test_In>"
                               "<VANTREL_TEST_IN_CONFIG x=\"&#xE9;\"/></Test_In></PROJECT>",
                               *limits),
              testin_load_status::unreadable);
}

TEST_F(fuzz_regression_test, test_in_limits_ending_inside_a_character_are_refused)
{
    const std::string path = fuzz_fixture("testin_ends_in_character.xml");
    std::unique_ptr<tstin_config> limits = create_testin_limits();
    EXPECT_EQ(load_testin_file(path, *limits), testin_load_status::unreadable);
    EXPECT_EQ(load_testin_text(read_text(path), *limits), testin_load_status::unreadable);
    EXPECT_EQ(limits->working_copy.pcm_fmt, 0);
}

// A project may name any path as an impedance preset's script. One that
// never ends (a device, a pipe) used to be read until memory ran out.
TEST_F(fuzz_regression_test, a_script_path_that_is_no_regular_file_is_refused)
{
    use_device(1);
    project_description target;
    target.device = 1;
    target.categories.push_back({"Impedance", {}});
    project_load_result result =
        load_project_file(fuzz_fixture("impedance_script_dev_zero.xml"), target, factory_for(1));
    ASSERT_EQ(result.status, project_load_status::loaded);
    ASSERT_EQ(result.categories.size(), 1u);
    ASSERT_EQ(result.categories[0].presets.size(), 1u);
    EXPECT_FALSE(result.categories[0].presets[0].valid);
    EXPECT_FALSE(result.all_valid);

    coef_block block;
    block.TXACGAIN = 7;
    const coef_block before = block;
    EXPECT_FALSE(vantrel_coeff::load_coef_script(block, "/dev/zero"));
    EXPECT_FALSE(vantrel_coeff::load_coef_script(block, TEST_DATA_DIR));
    const std::string pipe = work_path("script_pipe");
    std::remove(pipe.c_str());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(vantrel_coeff::load_coef_script(block, pipe));
    std::remove(pipe.c_str());
    EXPECT_EQ(block, before);
}

TEST_F(fuzz_regression_test, a_script_larger_than_the_limit_is_refused_and_one_at_it_is_read)
{
    const std::string line = "RAM 544 = 1234\n";
    const std::string path = work_path("long_script.txt");
    std::string text;
    while (text.size() + line.size() <= vantrel_coeff::max_script_bytes)
        text += line;
    text.append(vantrel_coeff::max_script_bytes - text.size(), '\n');
    ASSERT_TRUE(write_text(path, text));
    coef_block block;
    EXPECT_TRUE(vantrel_coeff::load_coef_script(block, path));
    EXPECT_EQ(block.TXACGAIN, 0x1234u);
    ASSERT_TRUE(write_text(path, text + "\n"));
    coef_block other;
    EXPECT_FALSE(vantrel_coeff::load_coef_script(other, path));
    EXPECT_EQ(other.TXACGAIN, 0u);
}

// A hostile file nested a hundred thousand levels deep would overflow the
// stack in the recursive parser; it is refused as unreadable. Nesting far
// deeper than any saved file, with comments, quoted ">" and self-closing
// elements among it, still reads.
TEST_F(fuzz_regression_test, elements_nested_too_deep_are_refused_before_parsing)
{
    auto nested = [](int levels, const std::string& inner) {
        std::string text = "<?xml version=\"1.0\" ?>\n<!-- <a><a><a> -->\n<PROJECT>";
        for (int i = 0; i < levels; ++i)
            text += "<a note=\"x>y\"><b/>";
        text += inner;
        for (int i = 0; i < levels; ++i)
            text += "</a>";
        return text + "</PROJECT>\n";
    };
    const std::string deep = nested(100000, "");
    const std::string fair = nested(200, "<![CDATA[<a><a>]]>");
    for (device_type device = 0; device < 3; ++device) {
        use_device(device);
        std::unique_ptr<vantrel_config> general = create_general_config(device);
        project_description target;
        target.device = device;
        target.general_config = general.get();
        EXPECT_EQ(load_project_text(deep, target, factory_for(device)).status, project_load_status::unreadable);
        EXPECT_NE(load_project_text(fair, target, factory_for(device)).status, project_load_status::unreadable);
    }
    std::unique_ptr<tstin_config> limits = create_testin_limits();
    EXPECT_EQ(load_testin_text(deep, *limits), testin_load_status::unreadable);
    EXPECT_NE(load_testin_text(fair, *limits), testin_load_status::unreadable);
}

// A preset whose C text is the given numbers, for the judgement below.
class numbers_preset : public vantrel_config {
public:
    PRESET_EDITOR_COPY(numbers_preset)
    explicit numbers_preset(std::string numbers) : numbers_(std::move(numbers)) { valid = 1; }
    void gen_decl(std::string& text) override { text = "const int numbers[][2] = "; }
    void gen_c_body(std::string& text) override { text = "    { " + numbers_ + " }"; }
    void gen_script_text(std::string& text) override { text.clear(); }
    void save_xml(TiXmlElement*, const std::string&) override {}
    void load_xml(TiXmlElement*, unsigned) override {}

private:
    std::string numbers_;
};

// An FSK preset named "X-inf", or "X" + "é" (UTF-8) + "inf", from a project
// file: the name stands in the C text as an enumerator and a define, and the
// fuzz check took its "inf" for a non-finite number. The check judges the
// numbers, on the text generated with neutral names.
TEST_F(fuzz_regression_test, a_preset_name_holding_inf_is_no_non_finite_number)
{
    const std::pair<const char*, const char*> fixtures[] = {
        {"fsk_name_x_hyphen_inf.xml", "X-inf"},
        {"fsk_name_x_e_acute_inf.xml", "X\xC3\xA9inf"},
    };
    for (const auto& [fixture, name] : fixtures) {
        for (device_type device = 0; device < 3; ++device) {
            SCOPED_TRACE(std::string(fixture) + ", device " + std::to_string(device));
            use_device(device);
            project_description target;
            target.device = device;
            target.categories.push_back({"FSK", {}});
            const project_load_result loaded = load_project_file(fuzz_fixture(fixture), target, factory_for(device));
            ASSERT_EQ(loaded.status, project_load_status::loaded);
            ASSERT_EQ(loaded.categories.size(), 1u);
            ASSERT_EQ(loaded.categories[0].presets.size(), 1u);
            EXPECT_EQ(loaded.categories[0].presets[0].name, name);
            const project_description described = describe_loaded(target, loaded);
            std::string category, refused;
            EXPECT_TRUE(find_non_identifier_name(described, category, refused)); // Generate refuses it

            const generated_source out = generate_device_source(described, banner_time());
            EXPECT_NE(out.header.find(std::string("\t") + name + "\r\n"), std::string::npos);
            EXPECT_FALSE(c_text_is_finite(out.header)); // the word "inf" is there
            EXPECT_TRUE(device_source_is_finite(described, banner_time()));
        }
    }
}

// Neutral names take out the names, not the numbers: a non-finite number
// beside a preset and a generic preset name that are themselves marks
// ("inf", "NaN", both C identifiers that Generate takes) is still found.
TEST_F(fuzz_regression_test, neutral_names_keep_every_number)
{
    EXPECT_TRUE(c_text_is_finite("{ 1.5, 0x10 } /* inf */ info nano X_inf"));
    for (const char* marked : {"inf", "-inf", "nan", "-nan", "INF", "NaN", "Infinity", "1, inf"})
        EXPECT_FALSE(c_text_is_finite(std::string("{ ") + marked + " }")) << marked;

    numbers_preset finite("1.5, 2");
    numbers_preset infinite("1.5, inf");
    numbers_preset not_a_number("-nan, 2");
    gen_preset_config generic;
    generic.saved_copy.preset_names = {"NaN", "", "inf"};
    generic.saved_copy.enable_preset_enum = 1;
    project_description project;
    project.device = 0;
    project.preset_names = &generic;
    project.categories.push_back({"FSK", {{"inf", true, &finite, nullptr}}});
    ASSERT_TRUE(is_c_identifier("inf") && is_c_identifier("NaN"));

    EXPECT_FALSE(c_text_is_finite(generate_device_source(project, banner_time()).header));
    EXPECT_TRUE(device_source_is_finite(project, banner_time()));
    project.categories[0].presets[0].config = &infinite;
    EXPECT_FALSE(device_source_is_finite(project, banner_time()));
    project.categories[0].presets[0].config = &not_a_number;
    EXPECT_FALSE(device_source_is_finite(project, banner_time()));
    // The generic names are the project's own again afterwards.
    EXPECT_EQ(generic.saved_copy.preset_names, (std::vector<std::string>{"NaN", "", "inf"}));
}

} // namespace
