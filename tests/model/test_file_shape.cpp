// Project and Test-In files of shapes no file of the tool has: refused with
// a reason before they are parsed, while files up to each limit and large
// files of a fair shape load. The files are generated here.
#include "project_test_util.h"
#include "settings_fixture.h"

#include "fuzz/xml_shape_check.h"
#include "model/gen_preset_names.h"
#include "model/preset_factory.h"
#include "model/project_xml.h"
#include "model/tstin_config.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string head = "<?xml version=\"1.0\" ?>\n"
                         "<PROJECT Generator=\"Vantrel_API_Config_Tool\" ToolVersion=\"3.0.0\" XML_VERSION=\"7\">"
                         "<VANTREL_GENERAL_PARAMETERS><Lv6451x/></VANTREL_GENERAL_PARAMETERS>\n";

// Distinct attribute names a0, a1, ...
std::string attributes(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += " a" + std::to_string(i) + "=\"1\"";
    return text;
}

std::string nested(int levels)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "<n>";
    for (int i = 0; i < levels; ++i)
        text += "</n>";
    return text;
}

// `body` on line 3 of a project, in its Ringing section; the file holds
// general parameters and Test-In limits too.
std::string project_with(const std::string& body)
{
    return head + "<Ringing>" + body + "</Ringing>\n<Test_In><L/></Test_In>\n</PROJECT>\n";
}

std::string empty_elements(std::size_t count)
{
    std::string text;
    text.reserve(count * 4);
    for (std::size_t i = 0; i < count; ++i)
        text += "<R/>";
    return text;
}

class file_shape_test : public device_settings_test {
protected:
    void SetUp() override
    {
        device_settings_test::SetUp();
        target.device = 1;
        target.general_config = general.get();
        target.preset_names = names.get();
        target.categories.push_back({"Ringing", {}});
    }

    // Loads `text` as a project and as Test-In limits; a refusal must name
    // `reason` and change nothing.
    void expect(const std::string& text, bool loads, const std::string& reason)
    {
        names->saved_copy.preset_names = {"KEPT"};
        limits->working_copy.ringing_sample_size = 77;
        project_load_result result = load_project_text(text, target, factory_for(1));
        std::string testin_error;
        const testin_load_status testin = load_testin_text(text, *limits, &testin_error);
        if (loads) {
            EXPECT_EQ(result.status, project_load_status::loaded) << result.reason;
            EXPECT_EQ(testin, testin_load_status::loaded) << testin_error;
            // The file was read: the refusals below are of files that
            // would change these.
            EXPECT_TRUE(names->saved_copy.preset_names.empty());
            EXPECT_NE(limits->working_copy.ringing_sample_size, 77);
            return;
        }
        EXPECT_EQ(result.status, project_load_status::unreadable);
        EXPECT_NE(result.reason.find(reason), std::string::npos) << result.reason;
        EXPECT_EQ(testin, testin_load_status::unreadable);
        EXPECT_EQ(testin_error, result.reason);
        EXPECT_EQ(names->saved_copy.preset_names, std::vector<std::string>{"KEPT"});
        EXPECT_EQ(limits->working_copy.ringing_sample_size, 77);
    }

    std::unique_ptr<vantrel_config> general = create_general_config(1);
    std::unique_ptr<gen_preset_config> names = create_preset_names();
    std::unique_ptr<tstin_config> limits = create_testin_limits();
    project_description target;
};

// `count` nodes of text, each ended by a comment (TinyXML makes a node of
// each): for an even count text and comment in turns, else one more text.
std::string texts_and_comments(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i + 1 < count; i += 2)
        text += "t<!---->";
    return count % 2 ? text + "t" : text;
}

std::string repeated(const std::string& node, std::size_t count)
{
    std::string text;
    text.reserve(node.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += node;
    return text;
}

// Elements of 128 attributes but the last, `count` attributes in all.
std::string elements_with_attributes(std::size_t count)
{
    const std::string full = "<R" + attributes(most_attributes_per_element) + "/>";
    return repeated(full, count / most_attributes_per_element) + "<R" +
           attributes(count % most_attributes_per_element) + "/>";
}

// Each limit: a file at it loads, one step beyond it is refused with the
// line and the reason. Every kind of node TinyXML builds counts.
TEST_F(file_shape_test, a_file_at_each_limit_loads_and_one_beyond_is_refused)
{
    const std::string name_at_limit(longest_element_name, 'N');
    // Besides the body: the declaration, the root, three sections, the
    // general element and the limits.
    const std::size_t nodes_at_limit = most_nodes - 7;
    // Besides the body: the root's three.
    const std::size_t attributes_at_limit = most_attributes_in_file - 3;
    // The node beyond is the last: the limits' element, on line 4.
    const std::string too_many_nodes =
        "Line 4: the file holds more than 100000 elements, texts, comments and other nodes; no file of this tool "
        "has so many.";
    struct limit {
        const char* what;
        std::string at, beyond;
        std::string reason;
    };
    const limit limits_of_a_file[] = {
        {"attributes", "<R" + attributes(most_attributes_per_element) + "/>",
         "<R" + attributes(most_attributes_per_element + 1) + "/>",
         "Line 3: an element has more than 128 attributes; no file of this tool has so many."},
        {"name", "<" + name_at_limit + "/>", "<" + name_at_limit + "N/>",
         "Line 3: an element name is longer than 256 characters"},
        {"elements", empty_elements(nodes_at_limit), empty_elements(nodes_at_limit + 1), too_many_nodes},
        {"comments", repeated("<!---->", nodes_at_limit), repeated("<!---->", nodes_at_limit + 1), too_many_nodes},
        {"declarations", repeated("<?xml?>", nodes_at_limit), repeated("<?xml?>", nodes_at_limit + 1),
         too_many_nodes},
        {"processing instructions", repeated("<?p?>", nodes_at_limit), repeated("<?p?>", nodes_at_limit + 1),
         too_many_nodes},
        {"unknown markup", repeated("<!X>", nodes_at_limit), repeated("<!X>", nodes_at_limit + 1), too_many_nodes},
        {"CDATA", repeated("<![CDATA[c]]>", nodes_at_limit), repeated("<![CDATA[c]]>", nodes_at_limit + 1),
         too_many_nodes},
        {"texts broken by comments", texts_and_comments(nodes_at_limit), texts_and_comments(nodes_at_limit + 1),
         too_many_nodes},
        // White space between nodes and text that stands for nothing but
        // white space are no nodes.
        {"white space", repeated("<!----> \t\v&#32;&#x0A;&", nodes_at_limit),
         repeated("<!----> \t\v&#32;&#x0A;&", nodes_at_limit) + "&#33;", too_many_nodes},
        {"attributes in all", elements_with_attributes(attributes_at_limit),
         elements_with_attributes(attributes_at_limit + 1),
         "Line 3: the file holds more than 2000000 attributes; no file of this tool has so many."},
        // Two levels above the body.
        {"nesting", nested(deepest_nesting - 2), nested(deepest_nesting - 1),
         "Line 3: elements are nested deeper than 256 levels"},
    };
    for (const limit& l : limits_of_a_file) {
        SCOPED_TRACE(l.what);
        EXPECT_TRUE(shape_scan_agrees(project_with(l.at)));
        expect(project_with(l.at), true, "");
        expect(project_with(l.beyond), false, l.reason);
    }
}

// A file of the largest size loads; one a byte larger is refused, and from
// a file it is refused before it is read.
TEST_F(file_shape_test, a_file_of_the_largest_size_loads_and_a_byte_more_is_refused)
{
    std::string at = project_with("");
    at.insert(at.size() - std::string("</PROJECT>\n").size(), largest_file_bytes - at.size(), ' ');
    ASSERT_EQ(at.size(), largest_file_bytes);
    const std::string beyond = " " + at;
    const std::string reason = "The file is larger than 64 MB (67108865 bytes); no file of this tool is so large.";
    expect(at, true, "");
    expect(beyond, false, reason);

    const std::string path = work_path("largest.xml");
    ASSERT_TRUE(write_text(path, at));
    EXPECT_EQ(load_project_file(path, target, factory_for(1)).status, project_load_status::loaded);
    ASSERT_TRUE(write_text(path, beyond));
    const project_load_result result = load_project_file(path, target, factory_for(1));
    EXPECT_EQ(result.status, project_load_status::unreadable);
    EXPECT_EQ(result.reason, reason);
    std::string testin_reason;
    EXPECT_EQ(load_testin_file(path, *limits, &testin_reason), testin_load_status::unreadable);
    EXPECT_EQ(testin_reason, reason);
    std::remove(path.c_str());
}

// A byte that is not UTF-8 in a text or an attribute is reported at the
// line it is on (not where its text starts), whatever the line ends; one
// that a character reference stands for has no line of its own. Each row's
// byte is on the line it names, by construction.
TEST_F(file_shape_test, a_byte_that_is_not_utf8_is_reported_at_its_line)
{
    const std::string project =
        "<PROJECT Generator=\"Vantrel_API_Config_Tool\" ToolVersion=\"3.0.0\" XML_VERSION=\"7\">";
    const std::string utf8 = "<?xml version=\"1.0\" ?>";
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>";
    struct row {
        const char* what;
        std::string declaration;
        std::vector<std::string> middle; // lines 4 to 15
        std::string line16;
        const char* line_end;
        std::string reason;
    };
    const std::string at_16 = "Line 16: the file holds text that is not UTF-8; this tool reads and writes UTF-8 only.";
    const std::vector<std::string> plain(12, "<R/>");
    // Markup after which TinyXML counts lines wrong.
    const std::vector<std::string> tricky = {"<E", "a='1'/><T>word</T><!X y><E a=\"x", "y\"/><T>&#10;</T>",
                                             "<![CDATA[x", "y]]><?pi x?><T>two", "lines</T>", "<R/>", "<R/>",
                                             "<R/>", "<R/>", "<R/>", "<T>\xC3\xA9</T>"};
    std::vector<std::string> comment = plain;
    comment[6] = "<!-- \xFF -->";
    std::vector<std::string> text_from_14 = plain;
    text_from_14[10] = "<T>one";
    text_from_14[11] = "two";
    const row rows[] = {
        {"a text", utf8, plain, "<T>bad\xFF</T>", "\n", at_16},
        {"a text after markup TinyXML miscounts", utf8, tricky, "<T>bad\xFF</T>", "\n", at_16},
        {"the third line of a text", utf8, text_from_14, "thr\xFF" "e</T>", "\n", at_16},
        {"an attribute on the second line of its element", utf8, plain, "a=\"1\" b=\"\xFF\"/>", "\n", at_16},
        {"a file declared ISO-8859-1", latin1, plain, "<T>caf\xE9</T>", "\n", at_16},
        {"CR LF line ends", utf8, tricky, "<T>bad\xFF</T>", "\r\n", at_16},
        {"CR line ends", utf8, tricky, "<T>bad\xFF</T>", "\r", at_16},
        // As editors count them, not as XML does (two line ends each).
        {"CR CR LF line ends", utf8, tricky, "<T>bad\xFF</T>", "\r\r\n", at_16},
        {"LF CR line ends", utf8, tricky, "<T>bad\xFF</T>", "\n\r", at_16},
        {"after such a byte in a comment", utf8, comment, "<T>bad\xFF</T>", "\n", at_16},
        {"a character reference", latin1, plain, "<T>caf&#xE9;</T>", "\n",
         "The file holds text that is not UTF-8 (a character reference in it stands for such a byte); this tool "
         "reads and writes UTF-8 only."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<std::string> lines = {r.declaration, project, "<Ringing>"};
        lines.insert(lines.end(), r.middle.begin(), r.middle.end());
        if (std::string(r.what).find("attribute") != std::string::npos)
            lines.back() = "<A";
        lines.push_back(r.line16);
        lines.push_back("</Ringing>");
        lines.push_back("</PROJECT>");
        ASSERT_EQ(lines.size(), 18u);
        std::string text;
        for (const std::string& line : lines)
            text += line + r.line_end;
        const std::string path = work_path("not_utf8.xml");
        ASSERT_TRUE(write_text(path, text));
        const project_load_result result = load_project_file(path, target, factory_for(1));
        EXPECT_EQ(result.status, project_load_status::unreadable);
        EXPECT_EQ(result.reason, r.reason);
        // A file that stops parsing there is told at the same line.
        std::string broken = text;
        broken.replace(broken.find(r.line16), r.line16.size(), "<T></X>");
        ASSERT_TRUE(write_text(path, broken));
        const std::string stopped = load_project_file(path, target, factory_for(1)).reason;
        EXPECT_EQ(stopped.rfind("The file stopped parsing at line 16,", 0), 0u) << stopped;
        std::remove(path.c_str());
    }
}

// A folder would read as an empty file and a pipe would keep the load
// waiting for a writer: neither is opened, and the reason says what it is.
TEST_F(file_shape_test, a_folder_or_a_pipe_is_refused_and_not_read)
{
    const std::filesystem::path dir = fresh_dir("folder_or_pipe");
    std::filesystem::create_directories(dir / "folder.xml");
    ASSERT_EQ(::mkfifo((dir / "pipe.xml").c_str(), 0600), 0);
    struct row {
        const char* name;
        const char* reason;
    };
    const row rows[] = {
        {"folder.xml", "The path names a folder, not a file."},
        {"pipe.xml", "The file is no plain file (a pipe or a device, say), so it is not read."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        names->saved_copy.preset_names = {"KEPT"};
        limits->working_copy.ringing_sample_size = 77;
        const std::string path = (dir / r.name).string();
        const project_load_result result = load_project_file(path, target, factory_for(1));
        EXPECT_EQ(result.status, project_load_status::unreadable);
        EXPECT_EQ(result.reason, r.reason);
        std::string testin_error;
        EXPECT_EQ(load_testin_file(path, *limits, &testin_error), testin_load_status::unreadable);
        EXPECT_EQ(testin_error, r.reason);
        EXPECT_EQ(names->saved_copy.preset_names, std::vector<std::string>{"KEPT"});
        EXPECT_EQ(limits->working_copy.ringing_sample_size, 77);
    }
}

// An attribute named in a quoted value, a comment or CDATA is no attribute,
// and an unquoted value counts as one.
TEST_F(file_shape_test, only_attributes_in_start_tags_count)
{
    std::string crowded;
    for (std::size_t i = 0; i < 2 * most_attributes_per_element; ++i)
        crowded += "x=";
    const std::string fair = "<R" + attributes(most_attributes_per_element - 1) + " note=\"" + crowded +
                             "\"/><!-- <R " + crowded + "/> --><![CDATA[ <R " + crowded + "/> ]]>";
    expect(project_with(fair), true, "");
    expect(project_with("<R" + attributes(most_attributes_per_element) + " b=1/>"), false, "128 attributes");
}

// Markup that TinyXML ends elsewhere than an XML reader would cannot hide
// an element from the count: in each file TinyXML itself reads the 300
// attributes, and the file is refused.
TEST_F(file_shape_test, an_element_behind_markup_tinyxml_ends_early_is_counted)
{
    const std::string wide = "<R" + attributes(300) + "/>";
    const struct {
        const char* what;
        std::string text;
    } disguises[] = {
        // TinyXML ends a declaration and a processing instruction at ">".
        {"declaration", "<?xml version=\"1.0\">" + wide + "?>"},
        {"processing instruction", "<?pi >" + wide + "?>"},
        // "<" before anything but a name: to the first ">", quotes or not.
        {"unknown markup", "<Ringing><1 q=\">" + wide + "\"</Ringing>"},
        {"vertical tab", "<R\vq=\" \"" + attributes(300) + "/>"},
        // An entity runs to the next ";" once the digits before it reach
        // back to an "x"; a UTF-8 first byte takes the bytes it announces.
        {"entity", "<R q=\"&#x\" x41;\"" + attributes(300) + "/>"},
        {"UTF-8 first byte", "<?xml version=\"1.0\" ?><R q=\"\xE0\"_\"" + attributes(300) + "/>"},
        {"UTF-8 byte in text", "<?xml version=\"1.0\" ?><Ringing>\xE0<S q='</Ringing>" + wide},
    };
    for (const auto& d : disguises) {
        SCOPED_TRACE(d.what);
        EXPECT_GE(shape_of_tinyxml_parse(d.text).shape.most_attributes, 300u);
        expect(d.text, false, "more than 128 attributes");
    }
}

// Large generated files: each is refused with its reason or loads whole.
// No time is measured; before the limits the first ran for hours.
TEST_F(file_shape_test, large_generated_files)
{
    expect(project_with("<R" + attributes(300000) + "/>"), false, "more than 128 attributes");
    expect(project_with("<" + std::string(10u << 20, 'N') + "/>"), false, "longer than 256 characters");
    expect(project_with(empty_elements(12u << 20)), false, "more than 100000 elements");

    // 300,000 attributes over elements within the limit load.
    std::string spread;
    for (int i = 0; i < 2500; ++i)
        spread += "<R" + std::to_string(i) + attributes(120) + "/>";
    project_load_result result = load_project_text(project_with(spread), target, factory_for(1));
    ASSERT_EQ(result.status, project_load_status::loaded);
    ASSERT_EQ(result.categories.size(), 1u);
    EXPECT_EQ(result.categories[0].presets.size(), 2500u);
    EXPECT_EQ(result.categories[0].presets.back().name, "R2499");
}

// A 50 MB comment in a saved project is stepped over: the project loads as
// it was saved.
TEST_F(file_shape_test, a_project_with_a_50_mb_comment_loads)
{
    std::unique_ptr<vantrel_config> ring = create_preset_object(1, "Ringing").config;
    project_description saved = target;
    saved.categories[0].presets.push_back({"RING_ONE", true, ring.get(), nullptr});
    std::string text;
    ASSERT_TRUE(project_to_text(saved, text, nullptr));
    const std::size_t section = text.find("<Ringing>");
    ASSERT_NE(section, std::string::npos);
    text.insert(section + 9, "<!--" + std::string(50u << 20, '<') + "-->");
    const std::string path = work_path("comment_50mb.xml");
    ASSERT_TRUE(write_text(path, text));
    project_load_result result = load_project_file(path, target, factory_for(1));
    std::remove(path.c_str());
    ASSERT_EQ(result.status, project_load_status::loaded) << result.reason;
    ASSERT_EQ(result.categories.size(), 1u);
    ASSERT_EQ(result.categories[0].presets.size(), 1u);
    EXPECT_EQ(result.categories[0].presets[0].name, "RING_ONE");
    EXPECT_TRUE(result.categories[0].presets[0].is_default);
    EXPECT_TRUE(result.categories[0].presets[0].valid);
}

// The tool never writes a name its loader refuses.
TEST_F(file_shape_test, a_preset_name_longer_than_the_limit_is_not_saved)
{
    std::unique_ptr<vantrel_config> ring = create_preset_object(1, "Ringing").config;
    project_description saved = target;
    saved.categories[0].presets.push_back({std::string(longest_element_name, 'L'), false, ring.get(), nullptr});
    std::string text, error;
    ASSERT_TRUE(project_to_text(saved, text, &error)) << error;
    EXPECT_EQ(load_project_text(text, target, factory_for(1)).status, project_load_status::loaded);

    saved.categories[0].presets[0].name += "L";
    EXPECT_FALSE(project_to_text(saved, text, &error));
    EXPECT_NE(error.find("A preset name in Ringing is longer than 256 characters (\"LLLL"), std::string::npos)
        << error;
}

// Nor does it write more elements than it loads: one object can stand for
// every preset here.
TEST_F(file_shape_test, a_project_too_large_to_load_again_is_not_saved)
{
    std::unique_ptr<vantrel_config> ring = create_preset_object(1, "Ringing").config;
    project_description saved = target;
    // The declaration, the root, the fifteen sections and the general
    // element.
    const std::size_t fitting = most_nodes - 18;
    for (std::size_t i = 0; i < fitting; ++i)
        saved.categories[0].presets.push_back({"R" + std::to_string(i), false, ring.get(), nullptr});
    std::string text, error;
    ASSERT_TRUE(project_to_text(saved, text, &error)) << error;
    EXPECT_EQ(load_project_text(text, target, factory_for(1)).status, project_load_status::loaded);

    saved.categories[0].presets.push_back({"ONE_MORE", false, ring.get(), nullptr});
    EXPECT_FALSE(project_to_text(saved, text, &error));
    EXPECT_NE(error.find("The project could not be loaded again (Line "), std::string::npos) << error;
    EXPECT_NE(error.find("more than 100000 elements"), std::string::npos) << error;
}

} // namespace
