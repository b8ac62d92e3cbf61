// The file and generation commands of the main frame, driven through their
// menu ids with every dialog answered by a hook.
#include "gui_support.h"

#include "app/app_clock.h"
#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "model/gen_preset_names.h"
#include "model/impedance.h"
#include "model/tstin_config.h"
#include "tests/model/cwdb_fixture.h"
#include "widgets/slow_work_progress.h"

#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Binary mode puts the bytes on disk exactly as given, which matters where a test compares whole
// files. The stream is a temporary, so it is flushed and closed at the end of the statement,
// before a command reads the file. A file already there is replaced.
void write_text(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string listing(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        names.push_back(fs::relative(entry.path(), dir).string());
    // Directory iteration has no defined order, so the names are sorted to make the text
    // comparable with a literal.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
        text += name + "\n";
    return text;
}

// Labels of every item with its preset's default flag and colour, so that a
// changed tree shows in one comparison.
std::string tree_state(ConfigToolTree* tree)
{
    std::string state;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId top = tree->GetFirstChild(tree->GetRootItem(), cookie); top.IsOk();
         top = tree->GetNextChild(tree->GetRootItem(), cookie)) {
        state += tree->GetItemText(top).utf8_string() + (tree->GetItemTextColour(top) == *wxRED ? " red" : "") + ":";
        // The inner walk needs a cookie of its own, because GetNextChild goes on from what the
        // cookie holds. Sharing the outer one would lose the place among the top items.
        wxTreeItemIdValue inner;
        for (wxTreeItemId item = tree->GetFirstChild(top, inner); item.IsOk(); item = tree->GetNextChild(top, inner)) {
            ConfigToolItemData* data = tree->GetConfigData(item);
            // With R2 as the default preset, a line reads like "Ringing: DEFAULT_RINGING R2*". Red
            // is marked for sections and for presets, and both marks contain the text "red", which
            // several tests search for. The preset names of those tests must therefore not contain
            // it.
            state += " " + tree->GetItemText(item).utf8_string() + (data && data->IsDefault() ? "*" : "") +
                     (tree->IsBold(item) ? "(bold)" : "") + (tree->GetItemTextColour(item) == *wxRED ? "(red)" : "");
        }
        state += "\n";
    }
    return state;
}

// The tests share one pattern: start a device, queue the answers in dialogs.paths, clear the log,
// send a menu command, then compare the log, the recorded dialogs, the tree and the files. The
// answers and the recorded messages belong to the fixture object, so a test that sends several
// commands resets them itself between steps.
class project_commands : public frame_test_base, public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed clock makes times part of the exact comparisons. Log lines begin with
        // "09:05:00:", and generated files and their log entry carry "2024-03-07 09:05:00".
        set_app_clock([] { return wxDateTime(7, wxDateTime::Mar, 2024, 9, 5, 0); });
        // The folder is named after the running test, so tests do not see each other's files. It
        // is emptied before the test and not after it: leftovers of an earlier run would upset
        // listing() and the file counts, while the output of the last run stays to be looked at.
        dir = (fs::path(TEST_WORK_DIR) / "project_commands" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name())
                  .string();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Takes the fixed clock away again, so that the time set for this test does not reach tests
    // outside this fixture.
    void TearDown() override { set_app_clock({}); }

    std::string path(const std::string& name) const { return (fs::path(dir) / name).string(); }
    // The log is compared as UTF-8 bytes, line ends included. That is why expected texts spell out
    // "\r\n" or "\n" exactly as each command writes them.
    std::string log() const { return frame->GetLog()->GetValue().utf8_string(); }
    void clear_log() { frame->GetLog()->Clear(); }
    bool log_has(const std::string& text) const { return log().find(text) != std::string::npos; }

    void select(const wxTreeItemId& item) { tree->SelectItem(item); }

    std::string dir;
    // Questions are answered No unless a test says otherwise.
    file_dialog_answerer dialogs{wxID_NO};
};

} // namespace

TEST_F(project_commands, save_and_load_bring_back_the_tree)
{
    start(1);
    // A second ringing preset, the default.
    ConfigToolItemData* added = frame->AddPreset("R2", top_item(tree, "Ringing"), true);
    // A preset is usable here only if both the item data and its configuration object exist. The
    // assertion ends the test before anything is saved from a half-made preset.
    ASSERT_TRUE(added && added->GetConfig());
    // Taken after R2 was added, so the later comparison also covers the default mark moving with
    // the file.
    const std::string saved_state = tree_state(tree);

    // The file dialogs take these answers in order, one for each dialog shown.
    dialogs.paths = {path("api_config.xml")};
    clear_log();
    send_command(frame, ID_SAVE_CONFIG);
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    EXPECT_EQ(dialogs.file_dialogs[0].message, "Choose output file");
    EXPECT_EQ(dialogs.file_dialogs[0].default_file, "api_config.xml");
    EXPECT_EQ(dialogs.file_dialogs[0].wildcard, "*.xml");
    EXPECT_TRUE(dialogs.file_dialogs[0].style & wxFD_SAVE);
    EXPECT_TRUE(dialogs.file_dialogs[0].style & wxFD_OVERWRITE_PROMPT);
    // Comparing the whole log, and not searching it, also shows that no further line was written.
    // The path belongs to the first entry and so has no time of its own.
    EXPECT_EQ(log(), "09:05:00:  Saving XML File ... \r\n     " + path("api_config.xml") + "\r\n"
                     "09:05:00:  Done.  XML File Save Successful\r\n");
    // The default preset is recorded as an attribute of its section's element, not on the preset.
    // Without it a load could bring R2 back but not its default mark.
    EXPECT_NE(read_text(path("api_config.xml")).find("<Ringing default=\"R2\" />"), std::string::npos);
    // XMLLINT is a string literal joined to the command at compile time. The quotes keep paths
    // with spaces in one piece for the shell, and the result is 0 only if the program ran and
    // accepted the file as well-formed.
    EXPECT_EQ(std::system(("'" XMLLINT "' --noout '" + path("api_config.xml") + "'").c_str()), 0);

    // Change the tree, then load the file over it.
    frame->AddPreset("NEW_CONFIG", top_item(tree, "Tone"), false);
    // One preset was added and one is removed, so the load has to do both: drop what the file
    // lacks and bring back what it has.
    tree->DeletePreset(preset_item("DC_Feed", "DEFAULT_DCFEED"));
    // Without this check the comparison after the load would also hold if neither the edits nor
    // the load had done anything.
    ASSERT_NE(tree_state(tree), saved_state);
    dialogs.paths = {path("api_config.xml")};
    clear_log();
    send_command(frame, ID_LOAD_CONFIG);
    EXPECT_EQ(dialogs.file_dialogs.back().message, "Choose input file");
    EXPECT_TRUE(dialogs.file_dialogs.back().style & wxFD_FILE_MUST_EXIST);
    EXPECT_EQ(tree_state(tree), saved_state);
    EXPECT_EQ(log(), "09:05:00:  Loading XML File ... \r\n     " + path("api_config.xml") + "\r\n"
                     "09:05:00:  Done.  XML File Load Successful\r\n");
    // A clean load ends in the log alone, with no box and no question about the tree it replaces.
    EXPECT_TRUE(dialogs.messages.empty());
    // Every loaded preset has its object.
    ConfigToolItemData* r2 = tree->GetConfigData(preset_item("Ringing", "R2"));
    // tree_state() sees labels, marks and colours only. A preset whose item came back without its
    // object would pass that comparison, so the objects are looked at here.
    ASSERT_TRUE(r2);
    EXPECT_TRUE(r2->GetConfig());
    ConfigToolItemData* hybrid =
        tree->GetConfigData(preset_item("Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID"));
    ASSERT_TRUE(hybrid);
    // Voice-DAA presets hold their object behind GetVdaa(), the others used in these tests behind
    // GetConfig().
    EXPECT_TRUE(hybrid->GetVdaa());
}

// A refused file says why in the log and in its box, and leaves every item
// and object where it was.
TEST_F(project_commands, a_refused_file_says_why_and_leaves_the_tree_alone)
{
    start(1);
    // One refused file with all that the user gets to see of it. The log and the box give the same
    // reason in different layouts, so each has its own expected text.
    struct refused_case {
        const char* file;
        std::string text;
        const char* log_line; // after the time
        const char* box_text;
        const char* caption;
        long icon;
    };
    const refused_case cases[] = {
        {"lv6462x.xml",
         "<?xml version=\"1.0\" ?>\n<PROJECT Generator=\"Vantrel_API_Config_Tool\" ToolVersion=\"3.0.0\" "
         "XML_VERSION=\"7\"><VANTREL_GENERAL_PARAMETERS><Lv6462x /></VANTREL_GENERAL_PARAMETERS>"
         "<Ringing><FOREIGN /></Ringing></PROJECT>\n",
         "Failed.  Chip Type Mismatch!!  The file was made for the Lv6462x device.",
         "Chip type mismatch!\n\nThe file was made for the Lv6462x device.", "Config Tool Warning", wxICON_WARNING},
        {"broken.xml", "<PROJECT>\n  <Ringing></Tone>",
         "Error Loading XML File!!  The file stopped parsing at line 2, column 12: Error reading end tag. "
         "The project was not changed.",
         "Error Loading XML File!!\n\nThe file stopped parsing at line 2, column 12: Error reading end tag. "
         "The project was not changed.",
         "Project Not Loaded", wxICON_ERROR},
        {"limits.xml", "<PROJECT><Test_In><VANTREL_TEST_IN_CONFIG /></Test_In></PROJECT>",
         "Error Loading XML File!!  The file is no project of this tool: its root element <PROJECT> holds none of "
         "the project's sections. The project was not changed.",
         "Error Loading XML File!!\n\nThe file is no project of this tool: its root element <PROJECT> holds none "
         "of the project's sections. The project was not changed.",
         "Project Not Loaded", wxICON_ERROR},
    };
    const std::string before = tree_state(tree);
    ConfigToolItemData* ringing = tree->GetConfigData(preset_item("Ringing", "DEFAULT_RINGING"));
    // The address is kept to tell an untouched object from one that was rebuilt with equal values,
    // a difference that tree_state() cannot show.
    const vantrel_config* ringing_object = ringing->GetConfig();
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.file);
        write_text(path(c.file), c.text);
        dialogs.paths = {path(c.file)};
        dialogs.messages.clear();
        clear_log();
        send_command(frame, ID_LOAD_CONFIG);
        // The searched text starts with the time and ends with the line end, so it has to be a
        // complete log line and not a part of a longer one.
        EXPECT_TRUE(log_has("09:05:00:  " + std::string(c.log_line) + "\r\n")) << log();
        EXPECT_FALSE(log_has("Done."));
        // An assertion, because the next lines index into the list, and an empty one would make
        // that undefined.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, c.box_text);
        EXPECT_EQ(dialogs.messages[0].caption, c.caption);
        // The style also carries button flags; the mask leaves the icon alone to compare.
        EXPECT_EQ(dialogs.messages[0].style & wxICON_MASK, c.icon);
        EXPECT_EQ(tree_state(tree), before);
        EXPECT_EQ(tree->GetConfigData(preset_item("Ringing", "DEFAULT_RINGING"))->GetConfig(), ringing_object);
    }
}

// The end of a load names what is wrong: red items only when some are red,
// default values only when some value of the file was replaced.
TEST_F(project_commands, a_load_names_only_the_problems_it_had)
{
    start(1);
    // Every case uses this same head, with the generator and versions of a regular project, so the
    // outcome depends on the body alone.
    const std::string head = "<?xml version=\"1.0\" ?>\n<PROJECT Generator=\"Vantrel_API_Config_Tool\" "
                             "ToolVersion=\"3.0.0\" XML_VERSION=\"7\">";
    // Boxes are written as "caption: text", which lets one vector comparison check their number,
    // order and wording. something_red is separate, since a load can fail with no item turning
    // red.
    struct outcome_case {
        const char* name;
        std::string body;
        std::vector<std::string> log_lines; // after the path line
        std::vector<std::string> boxes;     // caption: text
        bool something_red;
    };
    // The first case succeeds and still shows a box, as the settings in use did not come from the
    // file. In the second, "2BAD" starts with a digit and is cleared while "GOOD" raises no line.
    // The third and fourth lack general parameters too, but there the error box is the only one
    // and the missing section is told in the log alone.
    const outcome_case cases[] = {
        {"no general parameters", "<VANTREL_GENERAL_PARAMETERS/><PCM><P1/></PCM>",
         {"No general parameters in the file: the general settings were kept", "Done.  XML File Load Successful"},
         {"No General Parameters in the File: No general parameters in the file: the general settings were kept."},
         false},
        {"generic names that are no C names",
         "<VANTREL_GENERAL_PARAMETERS><Lv6451x num_presets=\"2\" enable_preset_enum=\"1\" gen_preset_0=\"GOOD\" "
         "gen_preset_1=\"2BAD\"/></VANTREL_GENERAL_PARAMETERS><PCM><P1/></PCM>",
         {"General parameters: gen_preset_1 \"2BAD\" cleared",
          "Done.  XML File Load Failed - generic preset names that are no C names were cleared"},
         {"ERROR: One or more XML settings are invalid - some settings now have default values"},
         false},
        {"a preset out of range", "<VANTREL_GENERAL_PARAMETERS/><PCM><P1 format=\"99\"/></PCM>",
         {"PCM P1: format \"99\" replaced by 0", "No general parameters in the file: the general settings were kept",
          "Done.  XML File Load Failed - check settings in red"},
         {"ERROR: One or more XML settings are invalid - some settings now have default values"},
         true},
        // Red by the feed rules, with the value as the file gives it.
        {"a preset invalid as saved", "<VANTREL_GENERAL_PARAMETERS/><DC_Feed><D1 v_vlim=\"-20\"/></DC_Feed>",
         {"No general parameters in the file: the general settings were kept",
          "Done.  XML File Load Failed - check settings in red"},
         {"ERROR: One or more XML settings are invalid - check settings in red"},
         true},
    };
    for (const outcome_case& c : cases) {
        SCOPED_TRACE(c.name);
        write_text(path("project.xml"), head + c.body + "</PROJECT>\n");
        dialogs.paths = {path("project.xml")};
        dialogs.messages.clear();
        clear_log();
        send_command(frame, ID_LOAD_CONFIG);
        // The expected log is built whole, so a line too many, such as a warning that belongs to
        // another case, fails as well as a missing one.
        std::string expected = "09:05:00:  Loading XML File ... \r\n     " + path("project.xml") + "\r\n";
        for (const std::string& line : c.log_lines)
            expected += "09:05:00:  " + line + "\r\n";
        EXPECT_EQ(log(), expected);
        std::vector<std::string> boxes;
        for (const shown_message& m : dialogs.messages)
            boxes.push_back(m.caption + ": " + m.text);
        EXPECT_EQ(boxes, c.boxes);
        // Both marks of tree_state() match here, so a red section counts as well as a red preset.
        // The state is printed on failure because the comparison itself shows only true or false.
        EXPECT_EQ(tree_state(tree).find("red") != std::string::npos, c.something_red) << tree_state(tree);
    }
}

// Every file dialog of the frame starts in the folder of the file chosen last.
TEST_F(project_commands, file_dialogs_start_in_the_folder_used_last)
{
    start(2);
    // Both folders have to exist before the saves, which write their files into them.
    fs::create_directories(path("first"));
    fs::create_directories(path("second"));
    dialogs.paths = {path("first/api_config.xml")};
    send_command(frame, ID_SAVE_CONFIG);
    dialogs.paths = {path("second/limits.xml")};
    send_command(frame, ID_SAVE_TEST_IN);
    dialogs.paths = {""}; // cancelled: the folder stays
    send_command(frame, ID_LOAD_CONFIG);
    dialogs.paths = {""};
    send_command(frame, ID_GENERATE_TEST_IN_SOURCE);
    // Four different commands, four dialogs. The save into first moves the folder for the second
    // dialog, the limits save into second moves it for the third, and the cancelled load leaves
    // it, so the fourth starts in second again. Project and Test-In commands thus share one
    // remembered folder.
    std::vector<std::string> folders;
    for (const file_dialog_seen& seen : dialogs.file_dialogs)
        folders.push_back(seen.directory);
    // The first starts in the user's home folder.
    EXPECT_EQ(folders, (std::vector<std::string>{wxGetHomeDir().utf8_string(), path("first"), path("second"),
                                                 path("second")}));
}

// A file of a shape no file of the tool has (here an element with 300,000
// attributes, which TinyXML would take hours over) is refused at once, with
// the reason in the log and the box; tree and limits stay as they were.
TEST_F(project_commands, a_file_of_a_shape_the_tool_never_writes_is_refused_with_its_reason)
{
    start(1);
    std::string crowded = "<?xml version=\"1.0\" ?>\n<PROJECT>\n<Ringing><R";
    for (int i = 0; i < 300000; ++i)
        crowded += " a" + std::to_string(i) + "=\"1\"";
    crowded += "/></Ringing><Test_In><L ringing_sample_size=\"5\"/></Test_In></PROJECT>\n";
    write_text(path("crowded.xml"), crowded);
    const std::string reason = "Line 3: an element has more than 128 attributes; no file of this tool has so many.";
    const std::string before = tree_state(tree);
    tstin_config* limits = tree->testin_limits();
    // A value different from the file's 5. Finding 77 afterwards proves that the limits in use
    // were not touched.
    limits->working_copy.ringing_sample_size = 77;

    // Both loaders get the same file and must give the same reason. They differ in the sentence on
    // what was kept and in the caption.
    const std::tuple<int, std::string, std::string> commands[] = {
        {ID_LOAD_CONFIG, "The project was not changed.", "Project Not Loaded"},
        {ID_LOAD_TEST_IN, "The Test-In limits were kept.", "Test-In Limits Not Loaded"}};
    for (const auto& [command, kept, title] : commands) {
        SCOPED_TRACE(command);
        dialogs.paths = {path("crowded.xml")};
        dialogs.messages.clear();
        clear_log();
        send_command(frame, command);
        EXPECT_TRUE(log_has("Error Loading XML File!!  " + reason + " " + kept + "\r\n")) << log();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, "Error Loading XML File!!\n\n" + reason + " " + kept);
        EXPECT_EQ(dialogs.messages[0].caption, title);
        // Tree and limits are both checked after either command, so a project load may not change
        // the limits, nor a limits load the tree.
        EXPECT_EQ(tree_state(tree), before);
        EXPECT_EQ(limits->working_copy.ringing_sample_size, 77);
    }
}

TEST_F(project_commands, invalid_preset_turns_red_and_the_load_is_reported_failed)
{
    start(1);
    // A PCM preset whose format is far outside its table.
    write_text(path("bad.xml"),
               "<?xml version=\"1.0\" ?>\n<PROJECT Generator=\"Vantrel_API_Config_Tool\" ToolVersion=\"3.0.0\" "
               "XML_VERSION=\"7\"><VANTREL_GENERAL_PARAMETERS><!-- none --></VANTREL_GENERAL_PARAMETERS>"
               "<PCM><GOOD_PCM/><BAD_PCM format=\"99\"/></PCM></PROJECT>\n");
    dialogs.paths = {path("bad.xml")};
    clear_log();
    send_command(frame, ID_LOAD_CONFIG);
    const wxTreeItemId pcm = top_item(tree, "PCM");
    // The preset with the bad value is kept, in the order of the file, and is only coloured.
    // Dropping it would lose the user's other settings of that preset.
    EXPECT_EQ(child_labels(tree, pcm), (std::vector<std::string> {"GOOD_PCM", "BAD_PCM"}));
    EXPECT_EQ(tree->GetItemTextColour(child_named(tree, pcm, "BAD_PCM")), *wxRED);
    // The section is opened by the load, so that the red preset is in view and not hidden under a
    // closed item.
    EXPECT_TRUE(tree->IsExpanded(pcm));
    // The file has no Ringing section, and the presets from the start are gone. A load replaces
    // the whole project; it does not merge into it.
    EXPECT_TRUE(child_labels(tree, top_item(tree, "Ringing")).empty());
    EXPECT_TRUE(log_has("No general parameters in the file: the general settings were kept\r\n"));
    EXPECT_TRUE(log_has("Done.  XML File Load Failed - check settings in red\r\n"));
    // back() on an empty list is undefined, so the test ends here if no box was shown.
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text,
              "One or more XML settings are invalid - some settings now have default values");
    EXPECT_EQ(dialogs.messages.back().caption, "ERROR");
    EXPECT_TRUE(dialogs.messages.back().style & wxICON_ERROR);
}

// The folder exists but takes no new file (the process file system).
TEST_F(project_commands, unwritable_folder_is_reported_and_nothing_is_written)
{
    start(0);
    dialogs.paths = {"/proc/api_config.xml"};
    clear_log();
    send_command(frame, ID_SAVE_CONFIG);
    EXPECT_TRUE(log_has("Failed.  File not written: ")) << log();
    EXPECT_FALSE(log_has("Save Successful"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("/proc/api_config.xml"), std::string::npos);
    EXPECT_EQ(dialogs.messages[0].caption, "File Not Written");
    EXPECT_TRUE(dialogs.messages[0].style & wxICON_WARNING);

    // The second half repeats this with generated source. The user picks the header, but the
    // message has to name the .c file made from that choice, the one that could not be written.
    dialogs.paths = {"/proc/lv6430_constants.h"};
    dialogs.messages.clear();
    clear_log();
    send_command(frame, ID_GENERATE_SOURCE);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("/proc/lv6430_constants.c"), std::string::npos);
    EXPECT_TRUE(log_has("Failed.  File not written: ")) << log();
    EXPECT_FALSE(fs::exists("/proc/lv6430_constants.c"));
}

// A read-only project is not overwritten, even by root; a link is saved
// through and stays a link.
TEST_F(project_commands, a_read_only_file_is_refused_and_a_link_is_saved_through)
{
    start(1);
    write_text(path("kept.xml"), "old");
    // Root may open a file for writing whatever its mode says. The refusal therefore has to come
    // from looking at the permission bits, as a failed open would not happen under root.
    fs::permissions(path("kept.xml"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    dialogs.paths = {path("kept.xml")};
    clear_log();
    send_command(frame, ID_SAVE_CONFIG);
    EXPECT_TRUE(log_has("Failed.  File not written: " + path("kept.xml") + " is read-only\r\n")) << log();
    EXPECT_FALSE(log_has("Save Successful"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "File not written: " + path("kept.xml") + " is read-only");
    EXPECT_EQ(dialogs.messages[0].caption, "File Not Written");
    // The old text is still there, so the refusal came before the file was opened for writing or
    // replaced.
    EXPECT_EQ(read_text(path("kept.xml")), "old");

    fs::create_directories(path("real"));
    write_text(path("real/api_config.xml"), "old");
    // A relative link target is resolved from the folder of the link, not from the working folder,
    // so this one points to real/api_config.xml below dir.
    fs::create_symlink("real/api_config.xml", path("link.xml"));
    dialogs.paths = {path("link.xml")};
    dialogs.messages.clear();
    clear_log();
    send_command(frame, ID_SAVE_CONFIG);
    EXPECT_TRUE(log_has("Done.  XML File Save Successful")) << log();
    // Moving a finished file over the link's own path would turn the link into a plain file and
    // leave "old" in the target. This check and the next rule out both halves of that.
    EXPECT_TRUE(fs::is_symlink(path("link.xml")));
    EXPECT_NE(read_text(path("real/api_config.xml")).find("<PROJECT"), std::string::npos);
    // No temporary beside the link or its file.
    auto count = [](const std::string& folder) {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    };
    // The count is not recursive: kept.xml, link.xml and the folder real make three. In real there
    // is api_config.xml alone.
    EXPECT_EQ(count(dir), 3);
    EXPECT_EQ(count(path("real")), 1);
}

TEST_F(project_commands, generation_writes_beside_the_chosen_header_even_in_a_dotted_folder)
{
    start(1);
    // The folder's name has a dot of its own. Deriving the .c name by cutting at the first dot of
    // the path would give out.c beside the folder; only the extension of the last part may change,
    // so out.hw/a.h leads to out.hw/a.c.
    fs::create_directories(path("out.hw"));
    // This device generates two pairs of files, so two dialogs follow each other: first the header
    // of the device, then the voice-DAA header.
    dialogs.paths = {path("out.hw/a.h"), path("out.hw/v.h")};
    clear_log();
    send_command(frame, ID_GENERATE_SOURCE);
    ASSERT_EQ(dialogs.file_dialogs.size(), 2u);
    EXPECT_EQ(dialogs.file_dialogs[0].message, "Choose Vantrel output file location");
    EXPECT_EQ(dialogs.file_dialogs[0].default_file, "lv6451x_constants.h");
    EXPECT_EQ(dialogs.file_dialogs[0].wildcard, "*.h");
    EXPECT_EQ(dialogs.file_dialogs[1].message, "Choose VDAA output file location");
    EXPECT_EQ(dialogs.file_dialogs[1].default_file, "vdaa_constants.h");
    EXPECT_EQ(listing(dir), "out.hw\nout.hw/a.c\nout.hw/a.h\nout.hw/v.c\nout.hw/v.h\n");
    // The entry of a generation has the full date and plain "\n" line ends, unlike the other log
    // lines with their short time and "\r\n".
    EXPECT_EQ(log(), "2024-03-07 09:05:00:: Generating output files -> \n\n    " + path("out.hw/a.c") + "\n    " +
                         path("out.hw/a.h") + "\n    " + path("out.hw/v.c") + "\n    " + path("out.hw/v.h") + "\n\n");
    const std::string header = read_text(path("out.hw/a.h"));
    // rfind with position 0 can match only at the start, so this asks whether the header begins
    // with the banner.
    EXPECT_EQ(header.rfind("/*\r\n** This file was generated", 0), 0u);
    EXPECT_NE(header.find("** 2024-03-07 09:05:00\r\n"), std::string::npos);
    // The guard follows the device and not the file name: the user chose a.h, and the guard still
    // is LV6451X_CONSTANTS_H. The voice-DAA header has its own in the same way.
    EXPECT_NE(header.find("#ifndef LV6451X_CONSTANTS_H\r\n"), std::string::npos);
    EXPECT_NE(read_text(path("out.hw/v.h")).find("#ifndef VDAA_CONSTANTS_H\r\n"), std::string::npos);
    EXPECT_NE(read_text(path("out.hw/v.c")).find("Vdaa_General_Configuration"), std::string::npos);
}

// A generation waits while another one writes into its folder (another
// window, a script) and shows the progress dialog meanwhile; one that need
// not wait shows nothing.
TEST_F(project_commands, a_generation_waiting_for_its_folder_shows_a_progress_dialog)
{
    start(0);
    // a_moment is shared by the whole program, so its value is kept here and put back at the end.
    // At zero, any wait at all is long enough to bring up the dialog, and the test need not depend
    // on the usual delay.
    const std::chrono::milliseconds moment = slow_work_progress::a_moment;
    slow_work_progress::a_moment = std::chrono::milliseconds(0);
    for (bool other_writer : {false, true}) {
        SCOPED_TRACE(other_writer);
        // Removes what the round before generated, so that the listing at the end shows files
        // written in this round. In the first round there is nothing to remove, which is no error.
        fs::remove(path("a.c"));
        fs::remove(path("a.h"));
        // Another writer of the folder's set holds its lock for a while.
        const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(folder, 0);
        if (other_writer) {
            // A flock lock belongs to the open file description, not to the process. A second open
            // of the folder in this same process therefore has to wait, just as another program
            // would.
            ASSERT_EQ(::flock(folder, LOCK_EX), 0);
        }
        // Closing the only descriptor of that open releases the lock, so after half a second the
        // waiting generation can go on. The thread is needed because this one is busy inside
        // send_command() meanwhile. In the round without a lock it just closes the folder.
        std::thread ends([folder] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            ::close(folder);
        });
        progress_dialogs_seen seen;
        dialogs.paths = {path("a.h")};
        clear_log();
        send_command(frame, ID_GENERATE_SOURCE);
        // The thread must be joined before its object goes out of scope, as destroying a joinable
        // std::thread ends the program.
        ends.join();
        // wxWidgets deletes closed top-level windows in idle time, so idle work is run before
        // looking for a progress dialog left behind.
        run_idle();
        EXPECT_EQ(seen.messages,
                  other_writer ? std::vector<std::string>{"Writing Files: Waiting for another save or generation into "
                                                          "the same folder ..."}
                               : std::vector<std::string>{});
        EXPECT_TRUE(open_windows<wxGenericProgressDialog>(closed_windows::pending_delete).empty());
        EXPECT_TRUE(dialogs.messages.empty());
        // Exactly the two generated files: the wait leaves neither a lock file nor a temporary in
        // the folder.
        EXPECT_EQ(listing(dir), "a.c\na.h\n");
    }
    slow_work_progress::a_moment = moment;
}

TEST_F(project_commands, ending_early_writes_nothing)
{
    start(1);
    // Cancelled at the voice-DAA file dialog.
    dialogs.paths = {path("a.h"), ""};
    // The first header was already chosen when the second dialog is cancelled, yet nothing is
    // written. All names have to be known before the first file is made.
    send_command(frame, ID_GENERATE_SOURCE);
    EXPECT_EQ(dialogs.file_dialogs.size(), 2u);
    EXPECT_EQ(listing(dir), "");

    // An invalid preset, and "No" to the question.
    ConfigToolItemData* ringing = tree->GetConfigData(preset_item("Ringing", "DEFAULT_RINGING"));
    // The flag is cleared directly on the object, which stands in for any reason a preset may be
    // invalid.
    ringing->GetConfig()->valid = 0;
    dialogs.file_dialogs.clear();
    dialogs.paths = {path("a.h"), path("v.h")};
    dialogs.question_answer = wxID_NO;
    send_command(frame, ID_GENERATE_SOURCE);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "One or more XML settings may be invalid\nDo you wish to continue?");
    EXPECT_EQ(dialogs.messages[0].caption, "Confirm");
    EXPECT_TRUE(dialogs.messages[0].style & wxICON_QUESTION);
    // The question comes before the file dialogs, so the user does not choose names for a
    // generation that is then given up.
    EXPECT_TRUE(dialogs.file_dialogs.empty());
    EXPECT_EQ(listing(dir), "");

    // "Yes" goes on.
    dialogs.question_answer = wxID_YES;
    // The two paths set for the refused run are still waiting, since no file dialog was shown to
    // take them. They answer the dialogs of this run.
    send_command(frame, ID_GENERATE_SOURCE);
    EXPECT_EQ(listing(dir), "a.c\na.h\nv.c\nv.h\n");
}

// Such a name can only come from a project file; the tree's rename refuses it.
TEST_F(project_commands, a_preset_name_that_is_no_c_name_stops_generation)
{
    start(0);
    const wxTreeItemId ringing = preset_item("Ringing", "DEFAULT_RINGING");
    // The label in the tree and the name in the item data are kept apart, so both are changed, as
    // they would agree after a load.
    tree->SetItemText(ringing, "RING-2.b");
    tree->GetConfigData(ringing)->SetName("RING-2.b");
    dialogs.paths = {path("a.h")};
    clear_log();
    send_command(frame, ID_GENERATE_SOURCE);
    // The names are checked before any file is asked for. The message then quotes the name
    // together with its section, so that the preset can be found.
    EXPECT_TRUE(dialogs.file_dialogs.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("\"RING-2.b\" in Ringing"), std::string::npos) << dialogs.messages[0].text;
    EXPECT_EQ(dialogs.messages[0].caption, "Source Code Not Generated");
    EXPECT_TRUE(log_has("Failed.  The preset name \"RING-2.b\"")) << log();
    EXPECT_EQ(listing(dir), "");
}

// A project asking more ringing battery than its part allows, with an
// impedance preset from a database that lies beside the project file, loaded
// from another working folder: the calculations use the limit and that
// database, the log says both, nothing turns red, and saved again the file is
// byte for byte the one loaded.
TEST_F(project_commands, a_load_says_what_it_lowered_and_which_database_it_read)
{
    start(2);
    // GetConfig() gives the base type. The cast yields null if the preset is of another kind, and
    // the assertion stops the test before it is used.
    auto* impedance =
        dynamic_cast<vantrel_coeff*>(tree->GetConfigData(preset_item("Impedance", "DEFAULT_IMPEDANCE"))->GetConfig());
    ASSERT_TRUE(impedance);
    impedance->is_db = true;
    // A bare name with no folder. Where it is looked for is what this test is about: beside the
    // project file, not in the working folder.
    impedance->file = "cwdb.db";
    impedance->filter = coef_filter{"600_0_0", "20", "0", "10", false};
    dialogs.paths = {path("first.xml")};
    send_command(frame, ID_SAVE_CONFIG);
    std::string text = read_text(path("first.xml"));
    const std::string default_request = "vbatr_requested=\"138\"";
    // Guards the replacement below, which would throw if the text were not found. It also pins the
    // default of 138, which the limit in the expected log matches.
    ASSERT_NE(text.find(default_request), std::string::npos);
    text.replace(text.find(default_request), default_request.size(), "vbatr_requested=\"140\"");
    write_text(path("api_config.xml"), text);
    make_sample_cwdb("cwdb.db", {}, dir);

    // The load runs from an empty folder, so a lookup of cwdb.db in the working folder would find
    // nothing. The old folder is put back right after the command, and the paths handed over must
    // be absolute to hold across the change.
    const fs::path started_in = fs::current_path();
    fs::create_directories(path("elsewhere"));
    fs::current_path(path("elsewhere"));
    dialogs.paths = {path("api_config.xml")};
    clear_log();
    send_command(frame, ID_LOAD_CONFIG);
    fs::current_path(started_in);

    EXPECT_EQ(log(), "09:05:00:  Loading XML File ... \r\n     " + path("api_config.xml") + "\r\n"
                     "09:05:00:  General parameters: MAX VBAT DURING RINGING 140 V lowered to 138 V, the most that "
                     "the part and converter allow; the project keeps 140 V\r\n"
                     "09:05:00:  Impedance DEFAULT_IMPEDANCE: coefficients read from database " + path("cwdb.db") +
                     "\r\n"
                     "09:05:00:  Done.  XML File Load Successful\r\n");
    EXPECT_EQ(tree_state(tree).find("red"), std::string::npos) << tree_state(tree);
    // The calculations work with the lowered 138, while the request of 140 stays with the project.
    // The byte comparison at the end proves the second half, as a saved 138 would differ.
    EXPECT_EQ(device_general_settings.max_vbat, 138);
    // Fetched again, because the load replaced the presets and the earlier pointer belongs to one
    // of the old ones.
    impedance =
        dynamic_cast<vantrel_coeff*>(tree->GetConfigData(preset_item("Impedance", "DEFAULT_IMPEDANCE"))->GetConfig());
    ASSERT_TRUE(impedance);
    EXPECT_EQ(impedance->working_copy.TXACEQ_C0, 35391260u); // the Lv6462x record of the sample database

    dialogs.paths = {path("again.xml")};
    send_command(frame, ID_SAVE_CONFIG);
    // The first file came from this program and only the requested voltage was edited, so any
    // difference would be something that the load changed and the save wrote out.
    EXPECT_EQ(read_text(path("again.xml")), text);
}

// A load that outlasts a moment, here a project whose database presets make
// it read the database, shows the progress dialog until it ends; a quicker
// one shows none.
TEST_F(project_commands, a_long_load_shows_a_progress_dialog)
{
    start(1);
    auto* impedance =
        dynamic_cast<vantrel_coeff*>(tree->GetConfigData(preset_item("Impedance", "DEFAULT_IMPEDANCE"))->GetConfig());
    ASSERT_TRUE(impedance);
    impedance->is_db = true;
    impedance->file = "cwdb.db";
    impedance->filter = coef_filter{"600_0_0", "20", "0", "10", false};
    // The database lies beside the project to be saved, so that each of the loads below finds it
    // under its bare name.
    make_sample_cwdb("cwdb.db", {}, dir);
    dialogs.paths = {path("with_db.xml")};
    send_command(frame, ID_SAVE_CONFIG);
    const std::chrono::milliseconds moment = slow_work_progress::a_moment;
    // With 0 ms the dialog is due as soon as the load asks for it. With 3,600,000 ms, an hour, no
    // load here lasts long enough. The same file thus gives both outcomes without depending on the
    // speed of the machine.
    for (std::chrono::milliseconds wait : {std::chrono::milliseconds(0), std::chrono::milliseconds(3600000)}) {
        SCOPED_TRACE(wait.count());
        slow_work_progress::a_moment = wait;
        progress_dialogs_seen seen;
        dialogs.paths = {path("with_db.xml")};
        send_command(frame, ID_LOAD_CONFIG);
        run_idle();
        // The count in the vector matters too: one dialog for the whole load, not one for each
        // preset or each read of the database.
        EXPECT_EQ(seen.messages, wait.count() == 0 ? std::vector<std::string>{"Loading XML File: Loading the project ..."}
                                                   : std::vector<std::string>{});
        EXPECT_TRUE(open_windows<wxGenericProgressDialog>(closed_windows::pending_delete).empty());
        EXPECT_EQ(tree_state(tree).find("red"), std::string::npos);
    }
    // Puts the shared delay back for the tests that run after this one in the same program.
    slow_work_progress::a_moment = moment;
}

// A load whose database another program holds locked waits with the
// progress dialog up; here the other program lets go once the dialog shows,
// and the preset takes the database's coefficients.
TEST_F(project_commands, a_load_waiting_for_a_locked_database_shows_the_progress_dialog)
{
    start(1);
    auto* impedance =
        dynamic_cast<vantrel_coeff*>(tree->GetConfigData(preset_item("Impedance", "DEFAULT_IMPEDANCE"))->GetConfig());
    ASSERT_TRUE(impedance);
    impedance->is_db = true;
    impedance->file = "cwdb.db";
    impedance->filter = coef_filter{"600_0_0", "20", "0", "10", false};
    // The full path is kept for the lock below, which has to be on the very file that the load
    // will read.
    const std::string db = make_sample_cwdb("cwdb.db", {}, dir);
    dialogs.paths = {path("with_db.xml")};
    send_command(frame, ID_SAVE_CONFIG);
    // Taken after the save, so that the load is the command that meets the lock. The lock ends
    // only when a progress dialog appears, so the load gets the database only by way of showing
    // one.
    lock_until_progress lock(db);
    dialogs.paths = {path("with_db.xml")};
    send_command(frame, ID_LOAD_CONFIG);
    run_idle();
    EXPECT_EQ(lock.messages, std::vector<std::string>{"Loading XML File: Loading the project ..."});
    // The lock is gone after the load. With it still held, an uncoloured tree would say nothing
    // about the wait.
    EXPECT_FALSE(lock.held());
    EXPECT_TRUE(open_windows<wxGenericProgressDialog>(closed_windows::pending_delete).empty());
    EXPECT_EQ(tree_state(tree).find("red"), std::string::npos);
}

// Two presets of one name, in one category or in two, would declare one
// enumerator twice: generation stops before any dialog and names them all.
// Such names can only come from a project file, which still loads.
TEST_F(project_commands, repeated_preset_names_stop_generation)
{
    // R2 repeats across two sections and V2 within one, which are the two ways a name can clash.
    // The message lists both sections for R2, but Vdaa_PCM just once for V2.
    start(1);
    frame->AddPreset("R2", top_item(tree, "Ringing"), false);
    frame->AddPreset("R2", top_item(tree, "Tone"), false);
    frame->AddPreset("V2", top_item(tree, "Vdaa_PCM"), false);
    frame->AddPreset("V2", top_item(tree, "Vdaa_PCM"), false);
    dialogs.paths = {path("a.h"), path("vdaa.h")};
    clear_log();
    send_command(frame, ID_GENERATE_SOURCE);
    EXPECT_TRUE(dialogs.file_dialogs.empty());
    const std::string text = "These names are given more than once: \"R2\" (Ringing, Tone); \"V2\" (Vdaa_PCM). "
                             "Each becomes an enumerator of one header; give each preset its own name and generate "
                             "again.";
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, text);
    EXPECT_EQ(dialogs.messages[0].caption, "Source Code Not Generated");
    EXPECT_EQ(log(), "09:05:00:  Failed.  " + text + "\r\n");
    EXPECT_EQ(listing(dir), "");

    // Saved and loaded again, the repeated names come back as they were.
    dialogs.paths = {path("api_config.xml")};
    send_command(frame, ID_SAVE_CONFIG);
    // Taken after the save and before the load, with the repeated names in place, so that the
    // comparison covers their number and order.
    const std::string before = tree_state(tree);
    dialogs.paths = {path("api_config.xml")};
    dialogs.messages.clear();
    send_command(frame, ID_LOAD_CONFIG);
    EXPECT_EQ(tree_state(tree), before);
    // A repeated name is an obstacle to generation only; the load gives no warning for it.
    EXPECT_TRUE(dialogs.messages.empty());
}

// A preset or a generic name named after what the generated files define
// (an include guard, a macro, an array) stops generation before any dialog,
// naming each; such names can only come from a project file.
TEST_F(project_commands, names_of_the_generated_files_stop_generation)
{
    start(1);
    frame->AddPreset("LV6451X_CONSTANTS_H", top_item(tree, "Ringing"), false);
    frame->AddPreset("VDAA_CONSTANTS_H", top_item(tree, "Vdaa_PCM"), false);
    // The generic names go into the saved copy with their enumeration switched on, so the check
    // has to cover them as well as the names in the tree.
    tree->preset_names()->saved_copy.preset_names = {"INIT_API_PRESET_TONE"};
    tree->preset_names()->saved_copy.enable_preset_enum = 1;
    dialogs.paths = {path("a.h"), path("vdaa.h")};
    clear_log();
    send_command(frame, ID_GENERATE_SOURCE);
    EXPECT_TRUE(dialogs.file_dialogs.empty());
    // Each name comes with where it was given and what it clashes with. Only the device lv6451x is
    // in use, yet the macro is reported for all three device headers.
    const std::string text =
        "These names are ones the generated files use themselves: \"LV6451X_CONSTANTS_H\" (Ringing), the include "
        "guard of lv6451x_constants.h; \"VDAA_CONSTANTS_H\" (Vdaa_PCM), the include guard of vdaa_constants.h; "
        "\"INIT_API_PRESET_TONE\" (generic preset names), a macro of lv6430_constants.h, lv6451x_constants.h and "
        "lv6462x_constants.h. As an enumerator it would break the header or the code that includes it; rename it "
        "and generate again.";
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, text);
    EXPECT_EQ(dialogs.messages[0].caption, "Source Code Not Generated");
    EXPECT_EQ(log(), "09:05:00:  Failed.  " + text + "\r\n");
    EXPECT_EQ(listing(dir), "");
}

// A generation lists its files indented, one a line; the log line after it
// starts at the margin with its time, whichever generation came before.
TEST_F(project_commands, the_log_line_after_a_generation_starts_at_the_margin)
{
    // Each case ends its generation differently: one pair of files, two pairs, and the Test-In
    // pair, whose log texts do not end alike. The number of answers fits the number of dialogs.
    const struct {
        int device;
        int command;
        std::vector<std::string> answers;
    } cases[] = {{0, ID_GENERATE_SOURCE, {"g0.h"}},
                 {1, ID_GENERATE_SOURCE, {"g1.h", "v1.h"}},
                 {2, ID_GENERATE_TEST_IN_SOURCE, {"t2.h"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        start(c.device);
        dialogs.paths.clear();
        for (const std::string& name : c.answers)
            dialogs.paths.push_back(path(name));
        clear_log();
        send_command(frame, c.command);
        const std::string generated = log();
        ASSERT_FALSE(generated.empty());
        // Without a line end here, the next entry would go on behind the last file name.
        EXPECT_EQ(generated.back(), '\n') << generated;
        dialogs.paths = {path("after.xml")};
        send_command(frame, ID_SAVE_CONFIG);
        // The new text must follow the old log directly, with no indent and no blank line between,
        // hence the exact joined comparison.
        EXPECT_EQ(log(), generated + "09:05:00:  Saving XML File ... \r\n     " + path("after.xml") +
                             "\r\n09:05:00:  Done.  XML File Save Successful\r\n");
        // Each round starts a frame of its own. The pointer is cleared so that nothing uses the
        // destroyed window, and the idle run lets wxWidgets delete it before the next start.
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(project_commands, testin_save_load_and_generate)
{
    start(2);
    tstin_config* limits = tree->testin_limits();
    ASSERT_TRUE(limits);
    limits->working_copy.ringing_sample_size = 77;
    limits->saved_copy = limits->working_copy; // committed, as the editor's OK does

    dialogs.paths = {path("limits.xml")};
    clear_log();
    send_command(frame, ID_SAVE_TEST_IN);
    EXPECT_EQ(dialogs.file_dialogs.back().default_file, "vantrel_tstin_config.xml");
    EXPECT_EQ(log(), "09:05:00:  Saving Config Inputs To XML File ... \r\n     " + path("limits.xml") +
                         "\r\n09:05:00:  Done.  XML File Save Successful\r\n");

    // Changed after the save, so the load has to bring 77 back from the file; an unchanged value
    // would prove nothing.
    limits->working_copy.ringing_sample_size = 5;
    dialogs.paths = {path("limits.xml")};
    clear_log();
    send_command(frame, ID_LOAD_TEST_IN);
    EXPECT_EQ(dialogs.file_dialogs.back().default_file, "vantrel_tstin_limits.xml");
    EXPECT_EQ(limits->working_copy.ringing_sample_size, 77);
    EXPECT_EQ(log(), "09:05:00:  Loading XML File ...\r\n"
                     "09:05:00:  Done.  XML File Load Successful\r\n");

    // No limits in the file: refused, and the limits are kept.
    write_text(path("empty.xml"), "<PROJECT><Test_In><!-- nothing --></Test_In></PROJECT>");
    dialogs.paths = {path("empty.xml")};
    clear_log();
    send_command(frame, ID_LOAD_TEST_IN);
    // The earlier value survives, and the message says why nothing was taken: a comment in Test_In
    // is not an element, so the section counts as empty.
    EXPECT_EQ(limits->working_copy.ringing_sample_size, 77);
    EXPECT_EQ(log(), "09:05:00:  Loading XML File ...\r\n"
                     "09:05:00:  Error Loading XML File!!  The file holds no Test-In limits (no element in a "
                     "Test_In section). The Test-In limits were kept.\r\n");
    EXPECT_EQ(dialogs.messages.back().caption, "Test-In Limits Not Loaded");
    EXPECT_EQ(dialogs.messages.back().style & wxICON_MASK, wxICON_ERROR);

    dialogs.paths = {path("my_limits.h")};
    clear_log();
    send_command(frame, ID_GENERATE_TEST_IN_SOURCE);
    EXPECT_EQ(dialogs.file_dialogs.back().message, "Choose Vantrel Test-In source code location");
    EXPECT_EQ(dialogs.file_dialogs.back().default_file, "vantrel_tstin_limits.h");
    EXPECT_EQ(log(), "2024-03-07 09:05:00:: Generating output files -> \n\n    " + path("my_limits.c") + "\n    " +
                         path("my_limits.h") + "\n");
    // Here the guard is made from the chosen file name, my_limits.h giving MY_LIMITS_H, where the
    // device headers have fixed guards.
    EXPECT_NE(read_text(path("my_limits.h")).find("#ifndef MY_LIMITS_H\r\n#define MY_LIMITS_H\r\n"), std::string::npos);
    // The 77 set at the start has come through save, load and the refused file into the generated
    // source.
    EXPECT_NE(read_text(path("my_limits.c")).find("77,"), std::string::npos);

    // Limits out of range: their defaults, and no tree item to look for.
    write_text(path("bad.xml"), "<PROJECT><Test_In><VANTREL_TEST_IN_CONFIG pcm_fmt=\"7\"/></Test_In></PROJECT>");
    dialogs.paths = {path("bad.xml")};
    clear_log();
    send_command(frame, ID_LOAD_TEST_IN);
    EXPECT_EQ(log(), "09:05:00:  Loading XML File ...\r\n"
                     "09:05:00:  Done.  XML File Load Failed - limits out of range now have their default "
                     "values\r\n");
    EXPECT_EQ(dialogs.messages.back().text,
              "One or more XML settings are invalid - some settings now have default values");

    // A minimum above its maximum loads as the file has it (every limit not
    // in the file reads 0); the log names the pair.
    write_text(path("crossed.xml"),
               "<PROJECT><Test_In><VANTREL_TEST_IN_CONFIG dcfeed_itip_off_min=\"99999000\"/></Test_In></PROJECT>");
    dialogs.paths = {path("crossed.xml")};
    dialogs.messages.clear();
    clear_log();
    send_command(frame, ID_LOAD_TEST_IN);
    // 99999000 is above the maximum, which reads 0 because the file does not give it. The load
    // still takes the value and counts as successful, with the limits marked valid; the pair is
    // only named in a line after "Done." and no box is shown.
    EXPECT_EQ(limits->saved_copy.itip_off_min, 99999000);
    EXPECT_EQ(limits->valid, 1);
    EXPECT_EQ(log(), "09:05:00:  Loading XML File ...\r\n"
                     "09:05:00:  Done.  XML File Load Successful\r\n"
                     "09:05:00:  No reading can pass: dcfeed_itip_off_min 99999000 is above dcfeed_itip_off_max 0\r\n");
    EXPECT_TRUE(dialogs.messages.empty());
}

namespace {

// A file of many presets with replaced values lists the first thousand,
// a line a preset, then says how many more there are.
TEST_F(project_commands, a_load_lists_the_first_thousand_presets_with_notes_and_counts_the_rest)
{
    start(1);
    std::string body = "<VANTREL_GENERAL_PARAMETERS/><PCM>";
    // 1003 presets, each with a value to replace. P0 to P999 fill the thousand lines, and P1000 to
    // P1002 are the 3 that the closing line counts.
    for (int i = 0; i < 1003; ++i)
        body += "<P" + std::to_string(i) + " format=\"99\"/>";
    body += "</PCM>";
    write_text(path("many.xml"), "<?xml version=\"1.0\" ?>\n<PROJECT Generator=\"Vantrel_API_Config_Tool\" "
                                 "ToolVersion=\"3.0.0\" XML_VERSION=\"7\">" +
                                     body + "</PROJECT>\n");
    clear_log();
    dialogs.paths = {path("many.xml")};
    send_command(frame, ID_LOAD_CONFIG);
    const std::string text = log();
    EXPECT_NE(text.find("PCM P999: format \"99\" replaced by 0\r\n"), std::string::npos);
    // The colon keeps the search to the note of that one preset. Together with P999 being found,
    // it places the cut exactly after the thousandth line.
    EXPECT_EQ(text.find("PCM P1000:"), std::string::npos);
    EXPECT_NE(text.find("... and 3 more presets with values the load replaced or chose, not listed here"),
              std::string::npos)
        << text.substr(text.size() > 2000 ? text.size() - 2000 : 0);
}

} // namespace
