// The project file's frame, version rule, defaults and faults, with small
// stand-in presets so that each case shows one rule of the frame.
#include "fake_presets.h"
#include "project_test_util.h"
#include "settings_fixture.h"

#include "model/project_xml.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {

// Returns the whole text of a file in the project folder of the test data, so a test can feed it
// to the text loader or compare a save with it character by character.
std::string data_file(const std::string& name) { return read_text(std::string(TEST_DATA_DIR) + "/project/" + name); }

// Target of a load: a device's tree with the given categories and fakes.
fake_project target_with(device_type device, std::initializer_list<const char*> categories,
                         bool with_vdaa_general = false)
{
    fake_project project(device, with_vdaa_general);
    // The call is made for its side effect: naming a category is enough to create it, with no
    // presets. The order of the names is kept, and the round trip test relies on it when it picks
    // a loaded category by index.
    for (const char* name : categories)
        project.category(name);
    return project;
}

// The pointer leads into the result, so the result must outlive it. Null means that no category of
// that name was in the target; a category the target has but the file lacks still gets an entry,
// with no presets.
const loaded_category* find_loaded(const project_load_result& result, const std::string& name)
{
    for (const loaded_category& category : result.categories)
        if (category.name == name)
            return &category;
    return nullptr;
}

// The cast is unchecked. It holds because the loads in these tests build their presets with
// make_fake, or with a wrapper around it; with another factory this would read a wrong type.
long long value_of(const loaded_preset& preset)
{
    return static_cast<fake_preset&>(*preset.objects.config).value;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class project_xml_test : public device_settings_test {};

} // namespace

// Ringing and Vdaa_Country have a default preset and DC_Feed has none, so the compared file covers
// categories with and without a default. The comparison is of the full text, so order, indentation
// and line ends count too.
TEST_F(project_xml_test, saves_the_frame_sections_and_defaults_in_order)
{
    fake_project project(1, true);
    project.add("Ringing", "R1", 5);
    project.add("Ringing", "R2", 6, true);
    project.add("DC_Feed", "D1", 9);
    project.add_vdaa("Vdaa_Country", "C1", 4, true);
    // A voice-DAA object in a line-interface category (and the reverse) is
    // not written.
    project.add_vdaa("DC_Feed", "STRAY", 1);

    std::string text;
    ASSERT_TRUE(project_to_text(project.description, text, nullptr));
    EXPECT_EQ(text, data_file("frame_lv6451x.xml"));
}

// Ties document_text to the bytes that TinyXML's own SaveFile puts on disk. Other tests use
// document_text as their yardstick, so it has to agree with the real writer.
TEST_F(project_xml_test, the_text_is_what_the_document_writer_prints)
{
    fake_project project(2);
    project.add("Tone", "T", 3, true);
    TiXmlDocument doc;
    ASSERT_TRUE(build_project_document(project.description, doc, nullptr));
    const std::string path = work_path("printed.xml");
    ASSERT_TRUE(doc.SaveFile(path.c_str()));
    EXPECT_EQ(document_text(doc), read_text(path));
}

namespace {

// Presets that write what only a document holds: a name twice (TinyXML keeps
// the first place and the last value), or an element of their own.
class repeating_preset : public fake_preset {
public:
    // Starts with value 3, and save_xml then writes value again as 4. The second write replaces
    // the first in place, so the element reads value="4" extra="1", not extra before value.
    repeating_preset() : fake_preset("Tone", 3) {}
    void save_xml(TiXmlElement* element, const std::string& name) override
    {
        fake_preset::save_xml(element, name);
        xml_write_integer(element, "extra", 1);
        xml_write_integer(element, "value", 4);
    }
};

class nesting_preset : public fake_preset {
public:
    nesting_preset() : fake_preset("Tone", 5) {}
    void save_xml(TiXmlElement* element, const std::string& name) override
    {
        fake_preset::save_xml(element, name);
        auto* child = new TiXmlElement("inner");
        xml_write_integer(child, "depth", 3);
        // LinkEndChild hands the child over to the element, which deletes it with the rest of the
        // tree. Deleting it here as well would free it twice.
        element->LinkEndChild(child);
    }
};

} // namespace

// What the quick save cannot print as the document would is saved from the
// document: the text stays what the document writer prints.
TEST_F(project_xml_test, presets_writing_more_than_attributes_are_saved_as_the_document_prints_them)
{
    // Both objects are declared outside the loop because the project's preset list holds plain
    // pointers to them; they must outlive each project that is saved.
    repeating_preset repeating;
    nesting_preset nesting;
    for (vantrel_config* odd : std::initializer_list<vantrel_config*>{&repeating, &nesting}) {
        fake_project project(1, true);
        project.add("Ringing", "R1", 5, true);
        // Pushed into the list by hand, because add takes a name and a number and has no place for
        // an object of another class. Ordinary presets stand before and after it, so the text
        // around the odd one is compared as well.
        project.category("Tone").presets.push_back({"ODD", true, odd, nullptr});
        project.add("Tone", "T2", 8);
        std::string text;
        ASSERT_TRUE(project_to_text(project.description, text, nullptr));
        TiXmlDocument doc;
        ASSERT_TRUE(build_project_document(project.description, doc, nullptr));
        EXPECT_EQ(text, document_text(doc));
        // Equal texts alone would also pass if both left the odd content out, so the expected
        // element is looked for too. The inner element is indented by 12 blanks: three levels
        // below the root at four blanks each.
        EXPECT_NE(text.find(odd == &repeating ? "<ODD value=\"4\" extra=\"1\" />"
                                              : "<ODD value=\"5\">\n            <inner depth=\"3\" />"),
                  std::string::npos);
    }
}

// Saves, loads into a fresh target and saves again. If the second text equals the first, the load
// lost no preset, order or default mark that the save can express.
TEST_F(project_xml_test, round_trip_keeps_order_defaults_values_and_version)
{
    fake_project project(1, true);
    project.add("Ringing", "R1", 5);
    project.add("Ringing", "R2", 6, true);
    project.add("Tone", "T1", 8, true);
    project.add_vdaa("Vdaa_PCM", "P1", 4);
    project.add_vdaa("Vdaa_PCM", "P2", 5, true);
    project.category("FSK"); // empty: an empty section, an empty category
    std::string saved;
    ASSERT_TRUE(project_to_text(project.description, saved, nullptr));

    fake_project target = target_with(1, {"Ringing", "Tone", "FSK", "Vdaa_PCM"}, true);
    // Set to 0 so that the 7 and 3 expected below can only come from the file, and not from the
    // values the fakes start with.
    target.general.value = 0;
    target.vdaa_general.value = 0;
    project_load_result result = load_project_text(saved, target.description, make_fake);
    ASSERT_EQ(result.status, project_load_status::loaded);
    EXPECT_EQ(result.xml_version, 7u);
    EXPECT_TRUE(result.all_valid);
    EXPECT_EQ(target.general.value, 7);
    EXPECT_EQ(target.general.loaded_version, 7u);
    EXPECT_EQ(target.vdaa_general.value, 3);
    ASSERT_EQ(result.categories.size(), 4u);
    // Index 2 is FSK, the third name given to target_with.
    EXPECT_TRUE(result.categories[2].presets.empty());

    std::string again;
    // The description is put together from the target's general objects and the loaded presets, so
    // the result must still be alive while the text is made.
    ASSERT_TRUE(project_to_text(describe_loaded(target.description, result), again, nullptr));
    EXPECT_EQ(again, saved);
}

// The generator must be one of two known names, else the version is 0. After that the tool version
// decides: below 2.0 gives 1, 2.0 up to before 2.4 gives 2, and from 2.4 on the XML_VERSION
// attribute is taken, where a missing or negative one gives 0.
TEST_F(project_xml_test, version_rule)
{
    struct row {
        const char* generator;
        const char* tool_version;
        const char* xml_version;
        unsigned expected;
    };
    // The pair 2.3.1 and 2.4.0 marks the border where XML_VERSION begins to count. 10.0.0 shows
    // that parts are compared as numbers, since as text "10" would sort before "2". In "2.5" the 5
    // has no dot after it, so it is read as 2.0 and gives 2.
    const row rows[] = {
        {"Vantrel_API_Config_Tool", "3.0.0", "7", 7},
        {"APITool", "3.0.0", "7", 7},
        {"OtherTool", "3.0.0", "7", 0},
        {nullptr, "3.0.0", "7", 0},
        {"APITool", nullptr, "7", 0},
        {"APITool", "1.9.0", "7", 1},
        {"APITool", "2.3.1", "7", 2},
        {"APITool", "2.4.0", "6", 6},
        {"APITool", "10.0.0", "7", 7},
        {"APITool", "2.4.0", nullptr, 0},
        // A part without a dot after it counts 0.
        {"APITool", "3", "7", 1},
        {"APITool", "2.5", "7", 2},
        {"APITool", "v3.0.0", "7", 1},
        {"APITool", "3.0.0", "-4", 0},
    };
    for (const row& r : rows) {
        TiXmlElement root("PROJECT");
        // A null in the table means that the attribute is absent, which is a different case from
        // an empty one, so it is set only when there is a text.
        if (r.generator)
            root.SetAttribute("Generator", r.generator);
        if (r.tool_version)
            root.SetAttribute("ToolVersion", r.tool_version);
        if (r.xml_version)
            root.SetAttribute("XML_VERSION", r.xml_version);
        // The message prints a dash for a null, because streaming a null character pointer is not
        // allowed.
        EXPECT_EQ(project_file_version(&root), r.expected)
            << (r.generator ? r.generator : "-") << " " << (r.tool_version ? r.tool_version : "-");
    }
}

// The file is of the oldest layout. Its version must reach both the general object and the
// presets, as each of them reads its own element and may have to read it differently by version.
TEST_F(project_xml_test, version_1_reads_general_from_general_section_and_accepts_lv6430)
{
    fake_project target = target_with(0, {"Ringing"});
    project_load_result result = load_project_text(data_file("version1_lv6430.xml"), target.description, make_fake);
    ASSERT_EQ(result.status, project_load_status::loaded);
    EXPECT_EQ(result.xml_version, 1u);
    EXPECT_EQ(target.general.value, 11);
    EXPECT_EQ(target.general.loaded_version, 1u);
    const loaded_category* ringing = find_loaded(result, "Ringing");
    // Stops the test when the category or its preset is absent, because the lines below index the
    // list without a further check.
    ASSERT_TRUE(ringing && ringing->presets.size() == 1);
    EXPECT_EQ(ringing->presets[0].name, "OLD_RING");
    EXPECT_EQ(value_of(ringing->presets[0]), 12);
    EXPECT_EQ(static_cast<fake_preset&>(*ringing->presets[0].objects.config).loaded_version, 1u);
    EXPECT_TRUE(result.all_valid);
}

TEST_F(project_xml_test, version_2_reads_the_new_general_section)
{
    fake_project target = target_with(0, {"DC_Feed"});
    project_load_result result = load_project_text(data_file("version2_lv643x.xml"), target.description, make_fake);
    ASSERT_EQ(result.status, project_load_status::loaded);
    EXPECT_EQ(result.xml_version, 2u);
    EXPECT_EQ(target.general.value, 21);
    // The pointer is used without a null check because DC_Feed is among the target's categories,
    // and those get an entry in the result.
    ASSERT_EQ(find_loaded(result, "DC_Feed")->presets.size(), 1u);
    EXPECT_EQ(value_of(find_loaded(result, "DC_Feed")->presets[0]), 22);
}

// Neither a foreign file nor a broken one may touch what the user has.
TEST_F(project_xml_test, other_device_or_unparsable_file_changes_nothing)
{
    struct row {
        const char* file;
        project_load_status expected;
    };
    const row rows[] = {{"other_device.xml", project_load_status::device_mismatch},
                        {"unparsable.xml", project_load_status::unreadable},
                        {"no_such_file.xml", project_load_status::unreadable}};
    for (const row& r : rows) {
        fake_project target = target_with(1, {"Ringing"}, true);
        // Values that differ from the fakes' starting ones, so that both an overwrite from the
        // file and a reset to defaults would show.
        target.general.value = 42;
        target.vdaa_general.value = 43;
        int made = 0;
        // Counts the presets the loader asks for. A count of 0 shows that the file is refused
        // before the first preset object is made, not made and thrown away afterwards.
        auto counting = [&made](const std::string& category) {
            ++made;
            return make_fake(category);
        };
        project_load_result result = load_project_file(std::string(TEST_DATA_DIR) + "/project/" + r.file,
                                                       target.description, counting);
        EXPECT_EQ(result.status, r.expected) << r.file;
        EXPECT_EQ(made, 0) << r.file;
        EXPECT_TRUE(result.categories.empty()) << r.file;
        EXPECT_EQ(target.general.value, 42) << r.file;
        // 9999 is what the fake holds as long as no load has reached it, so this also catches a
        // load that happens to leave the value at 42.
        EXPECT_EQ(target.general.loaded_version, 9999u) << r.file;
        EXPECT_EQ(target.vdaa_general.value, 43) << r.file;
    }
}

// A refused file says why: where TinyXML stopped, or what it is instead.
TEST_F(project_xml_test, a_refused_file_gives_the_reason)
{
    struct row {
        const char* name;
        std::string text;
        project_load_status status;
        const char* reason;
    };
    // 300 opening tags pass the limit of 256 levels. None is closed, so the text is also cut
    // short; the expected reason shows that the depth is reported first. TinyXML parses nested
    // elements by recursion, so unlimited depth would use up the stack.
    std::string deep;
    for (int i = 0; i < 300; ++i)
        deep += "<a>";
    const row rows[] = {
        {"wrong end tag", "<PROJECT>\n  <Ringing></Tone>\n</PROJECT>", project_load_status::unreadable,
         "The file stopped parsing at line 2, column 12: Error reading end tag."},
        {"cut short", "<PROJECT>\n<Ringing>", project_load_status::unreadable,
         "The file stopped parsing at its end: Error reading Element value."},
        {"only blanks", "  \n ", project_load_status::unreadable, "The file holds no XML element."},
        {"only a declaration", "<?xml version=\"1.0\" ?>", project_load_status::unreadable,
         "The file holds no XML element."},
        {"a web page", "<html><body><p>hello</p></body></html>", project_load_status::not_a_project,
         "The file is no project of this tool: its root element <html> holds none of the project's sections."},
        {"a Test-In file", "<PROJECT><Test_In><VANTREL_TEST_IN_CONFIG/></Test_In></PROJECT>",
         project_load_status::not_a_project,
         "The file is no project of this tool: its root element <PROJECT> holds none of the project's sections."},
        {"another device", data_file("other_device.xml"), project_load_status::device_mismatch,
         "The file was made for the Lv6462x device."},
        {"too deep", deep, project_load_status::unreadable,
         "Line 1: elements are nested deeper than 256 levels; no file of this tool nests them so deep."},
    };
    for (const row& r : rows) {
        // A new target for each row, so that one refused text cannot affect what the next row
        // finds.
        fake_project target = target_with(1, {"Ringing"}, true);
        target.general.value = 42;
        const project_load_result result = load_project_text(r.text, target.description, make_fake);
        EXPECT_EQ(result.status, r.status) << r.name;
        EXPECT_EQ(result.reason, r.reason) << r.name;
        EXPECT_EQ(target.general.value, 42) << r.name;
        EXPECT_TRUE(result.categories.empty()) << r.name;
    }
    // This target has only Ringing, yet the text with nothing but a Tone section loads at the end.
    // Whether a file is a project depends on the sections the tool knows, not on the categories of
    // the target.
    fake_project target = target_with(1, {"Ringing"});
    const project_load_result missing =
        load_project_file(std::string(TEST_DATA_DIR) + "/project/no_such_file.xml", target.description, make_fake);
    EXPECT_EQ(missing.reason, "The file cannot be opened: No such file or directory.");
    // A project of this tool with only some of its sections is read.
    EXPECT_EQ(load_project_text("<PROJECT><Tone/></PROJECT>", target.description, make_fake).status,
              project_load_status::loaded);
}

// Three rules in one file: comments between elements do not stop the reading, a repeated preset
// name is kept as a preset of its own, and a bad value spoils only its own category and the
// overall flag.
TEST_F(project_xml_test, comments_hide_nothing_and_first_default_entry_counts)
{
    fake_project target = target_with(1, {"Ringing", "Tone", "DC_Feed"});
    project_load_result result = load_project_text(data_file("commented.xml"), target.description, make_fake);
    ASSERT_EQ(result.status, project_load_status::loaded);
    EXPECT_EQ(target.general.value, 8);

    const loaded_category* ringing = find_loaded(result, "Ringing");
    ASSERT_TRUE(ringing);
    // Both presets named R_B are kept; they are not merged, so the list has three entries.
    ASSERT_EQ(ringing->presets.size(), 3u);
    EXPECT_EQ(ringing->presets[0].name, "R_A");
    EXPECT_FALSE(ringing->presets[0].is_default);
    // Both presets named R_B follow the first DEFAULTS entry.
    EXPECT_TRUE(ringing->presets[1].is_default);
    EXPECT_TRUE(ringing->presets[2].is_default);
    EXPECT_EQ(value_of(ringing->presets[2]), 3);
    EXPECT_TRUE(ringing->all_valid);

    // Out of range: default value, invalid, the category and load marked.
    const loaded_category* tone = find_loaded(result, "Tone");
    ASSERT_TRUE(tone && tone->presets.size() == 2);
    // The preset with the bad value stays in the list, so its name and place are not lost. It is
    // marked invalid and holds 0 instead of the value from the file, while the next preset is read
    // as usual.
    EXPECT_FALSE(tone->presets[0].valid);
    EXPECT_EQ(value_of(tone->presets[0]), 0);
    EXPECT_TRUE(tone->presets[1].valid);
    EXPECT_FALSE(tone->all_valid);
    EXPECT_FALSE(result.all_valid);

    // A category the file lacks stays empty; the unknown section is ignored.
    EXPECT_TRUE(find_loaded(result, "DC_Feed")->presets.empty());
    // One entry for each of the three names given to target_with; the unknown section adds none.
    EXPECT_EQ(result.categories.size(), 3u);
}

// The status still says loaded, because the file was read and its presets are usable. The missing
// general settings show in general_missing and all_valid, so a caller has to look beyond the
// status.
TEST_F(project_xml_test, empty_general_section_keeps_general_settings_and_fails_the_load)
{
    fake_project target = target_with(1, {"Ringing"});
    target.general.value = 42;
    project_load_result result = load_project_text(data_file("no_general.xml"), target.description, make_fake);
    ASSERT_EQ(result.status, project_load_status::loaded);
    EXPECT_TRUE(result.general_missing);
    EXPECT_FALSE(result.all_valid);
    EXPECT_EQ(target.general.value, 42);
    EXPECT_EQ(target.general.loaded_version, 9999u);
    EXPECT_EQ(find_loaded(result, "Ringing")->presets.size(), 1u);
}

// The element name belongs to another device, but the values are taken over. The mismatch is a
// notice of its own and leaves all_valid true, unlike a value out of range.
TEST_F(project_xml_test, voice_daa_element_of_another_device_is_reported_and_read)
{
    fake_project target = target_with(1, {}, true);
    project_load_result result = load_project_text(data_file("vdaa_other_device.xml"), target.description, make_fake);
    ASSERT_EQ(result.status, project_load_status::loaded);
    EXPECT_TRUE(result.vdaa_device_mismatch);
    EXPECT_EQ(target.vdaa_general.value, 9);
    EXPECT_TRUE(result.all_valid);
}

// The value 500 is out of range for both fakes, whose attributes have different names. Both faults
// sit in one file, so the test also shows that the first one does not keep the second object from
// being read and flagged.
TEST_F(project_xml_test, invalid_general_objects_fail_the_load)
{
    fake_project target = target_with(1, {}, true);
    const std::string text = "<PROJECT Generator=\"APITool\" ToolVersion=\"3.0.0\" XML_VERSION=\"7\">"
                             "<VANTREL_GENERAL_PARAMETERS><Lv6451x value=\"500\"/></VANTREL_GENERAL_PARAMETERS>"
                             "<VDAA_GENERAL_PARAMETERS><Lv6451x setting=\"500\"/></VDAA_GENERAL_PARAMETERS>"
                             "</PROJECT>";
    project_load_result result = load_project_text(text, target.description, make_fake);
    ASSERT_EQ(result.status, project_load_status::loaded);
    EXPECT_TRUE(result.general_invalid);
    EXPECT_TRUE(result.vdaa_general_invalid);
    EXPECT_FALSE(result.all_valid);
}

// The four names fail for being empty, for starting with a digit, for a blank and for a markup
// character. Preset names become element names, so writing one of these would give a file that
// cannot be parsed again.
TEST_F(project_xml_test, names_that_cannot_be_elements_refuse_the_save_and_write_nothing)
{
    for (const char* name : {"", "1ST_RING", "RING ONE", "a<b"}) {
        fake_project project(1);
        project.add("Ringing", "GOOD", 1);
        // The bad name comes after a good one, so a save that wrote as it went would already have
        // put something on disk when it met the fault.
        project.add("Ringing", name, 2);
        const std::string path = work_path("refused.xml");
        // Removes a file left by an earlier run, which would make the check below fail for the
        // wrong reason. The result is ignored, since normally there is nothing to remove.
        std::remove(path.c_str());
        std::string error;
        EXPECT_FALSE(save_project(project.description, path, &error)) << name;
        // The message must quote the name. For the empty name this looks for two quotation marks
        // side by side.
        EXPECT_NE(error.find(std::string("\"") + name + "\""), std::string::npos) << error;
        EXPECT_FALSE(file_exists(path)) << name;
    }
    // The permitted side of the rule: an underscore may come first, and digits, hyphens and dots
    // may follow the first character.
    EXPECT_TRUE(is_element_name("_r2"));
    EXPECT_TRUE(is_element_name("R-2.b"));
}

TEST_F(project_xml_test, save_writes_the_file_and_an_unwritable_folder_leaves_it_alone)
{
    fake_project project(0);
    project.add("PCM", "P1", 3);
    const std::string path = work_path("saved.xml");
    std::string error;
    ASSERT_TRUE(save_project(project.description, path, &error)) << error;
    std::string expected;
    // The file must hold the same text as project_to_text gives, so the two ways of saving cannot
    // drift apart.
    ASSERT_TRUE(project_to_text(project.description, expected, nullptr));
    EXPECT_EQ(read_text(path), expected);

    // The folder is not created by the save; the call fails, and the message has to contain the
    // path so that the user can see which place was refused.
    const std::string missing = work_path("no_such_folder/saved.xml");
    EXPECT_FALSE(save_project(project.description, missing, &error));
    EXPECT_NE(error.find("no_such_folder"), std::string::npos);
}

// The Test-In file shares the frame of the project file but holds one element in one section.
// Saving writes a fixed element name, while loading takes the first element in Test_In whatever it
// is called.
TEST_F(project_xml_test, testin_file_frame_and_faults)
{
    struct fake_limits : tstin_config_base {
        PRESET_EDITOR_COPY(fake_limits)
        long long low = 1000;
        fake_limits() { valid = 1; }
        void gen_decl(std::string& text) override { text = "decl"; }
        void gen_c_body(std::string& text) override { text = "body"; }
        // Gets no name, unlike the presets' save_xml: the caller has already named the element,
        // and only attributes are added here.
        void save_xml(TiXmlElement* element) override { xml_write_integer(element, "low", low); }
        void load_xml(TiXmlElement* element) override { low = xml_read_integer(element, "low"); }
    };
    fake_limits limits;
    std::string text;
    ASSERT_TRUE(testin_to_text(limits, text));
    EXPECT_EQ(text, "<?xml version=\"1.0\" ?>\n"
                    "<PROJECT Generator=\"Vantrel_API_Config_Tool\" ToolVersion=\"3.0.0\" XML_VERSION=\"7\">\n"
                    "    <Test_In>\n"
                    "        <VANTREL_TEST_IN_CONFIG low=\"1000\" />\n"
                    "    </Test_In>\n"
                    "</PROJECT>\n");

    fake_limits other;
    // Different from the 1000 that was saved, so the check after the load cannot pass by the
    // default value.
    other.low = 5;
    EXPECT_EQ(load_testin_text(text, other), testin_load_status::loaded);
    EXPECT_EQ(other.low, 1000);

    // Another root, another generator and another element name load alike;
    // a comment before the element hides nothing.
    EXPECT_EQ(load_testin_text("<LIMITS Generator=\"x\"><Test_In><!-- c --><ANY low=\"7\"/></Test_In></LIMITS>", other),
              testin_load_status::loaded);
    EXPECT_EQ(other.low, 7);

    std::string reason;
    EXPECT_EQ(load_testin_text("<PROJECT><Test_In/></PROJECT>", other, &reason), testin_load_status::no_limits);
    EXPECT_EQ(reason, "The file holds no Test-In limits (no element in a Test_In section).");
    // The closing tag starts in column 10, after the nine characters of <Test_In>. A text that
    // does not parse is unreadable, while one that parses but has no limits element is no_limits.
    EXPECT_EQ(load_testin_text("<PROJECT>\n<Test_In></TestIn>", other, &reason), testin_load_status::unreadable);
    EXPECT_EQ(reason, "The file stopped parsing at line 2, column 10: Error reading end tag.");
    // A proper project file gets the same answer as an empty Test_In section; there is no separate
    // status for it. The reason argument may be left out.
    EXPECT_EQ(load_testin_text("<PROJECT><Ringing/></PROJECT>", other), testin_load_status::no_limits);
    EXPECT_EQ(load_testin_text("<PROJECT><Test_In>", other), testin_load_status::unreadable);
    EXPECT_EQ(load_testin_text("", other), testin_load_status::unreadable);
    // Still the 7 of the last good load: none of the five refused texts above has changed the
    // object.
    EXPECT_EQ(other.low, 7);
}
