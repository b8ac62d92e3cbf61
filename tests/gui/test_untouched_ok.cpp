// Opening an editor and pressing OK changes nothing the window did not show
// changed. For every editor: a preset loaded from a project file with values
// that the window's entries cannot show exactly (more decimals than "%.3f",
// more than a float holds, a fraction in a whole-number spin, beyond a spin
// control's range or beyond the spin control a window had), opened, OK,
// saved: the file is byte for byte the one saved before. A value shown at an
// end of its control's range is named in the status line at opening.
#include "gui_support.h"

#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "widgets/tree_config_decorator.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <wx/weakref.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sets attributes of one element of a saved file: the first element of the
// section `section` (a general section), or its element `element`.
bool patch_file(const std::string& path, const std::string& section, const std::string& element,
                const std::vector<std::pair<const char*, const char*>>& attributes)
{
    TiXmlDocument doc;
    if (!doc.LoadFile(path.c_str()))
        return false;
    TiXmlElement* root = doc.RootElement();
    TiXmlElement* found = root ? root->FirstChildElement(section.c_str()) : nullptr;
    if (found)
        found = element.empty() ? found->FirstChildElement() : found->FirstChildElement(element.c_str());
    if (!found)
        return false;
    for (const auto& a : attributes)
        found->SetAttribute(a.first, a.second);
    return doc.SaveFile(path.c_str());
}

// How the editor of a case is opened.
enum class opener {
    tree_item,    // activating the preset's item (or a general item)
    names_menu,   // Utilities, generic preset names
    testin_menu,  // Utilities, Test-In configuration (its own file)
};

struct untouched_case {
    const char* what;
    int device;
    opener open;
    const char* section; // file section; the tree's top item for tree_item
    const char* preset;  // "" for a general item
    std::vector<std::pair<const char*, const char*>> attributes;
    // What the status line says at opening about a value shown otherwise.
    const char* opening_notice = nullptr;
};

const std::vector<untouched_case>& cases()
{
    // Values within every limit, so no calculation has reason to change them.
    static const std::vector<untouched_case> all = {
        {"Lv643x general", 0, opener::tree_item, "VANTREL_GENERAL_PARAMETERS", "",
         {{"vbatr_requested", "100.0004"}, {"vbath_requested", "50.00049"}, {"part_num", "1"}}},
        {"Lv6451x general", 1, opener::tree_item, "VANTREL_GENERAL_PARAMETERS", "",
         {{"vbatr_requested", "120.0004"}, {"vbath_requested", "48.00049"}, {"pwr_thresh", "1234.5678"},
          {"thermal_tau", "1500.0004"}}},
        {"Lv6462x general", 2, opener::tree_item, "VANTREL_GENERAL_PARAMETERS", "",
         {{"vbatr_requested", "120.0004"}, {"vbath_requested", "48.00049"}, {"pwr_thresh", "1234.5678"},
          {"thermal_tau", "1500.0004"}}},
        {"voice-DAA general", 1, opener::tree_item, "VDAA_GENERAL_PARAMETERS", "", {}},
        {"generic names", 1, opener::names_menu, "VANTREL_GENERAL_PARAMETERS", "", {}},
        {"Test-In", 1, opener::testin_menu, "", "",
         // shown "123456.789" and "16777216.000": a float holds neither
         {{"dcfeed_vtip_on_min", "123456787"}, {"audio_zero_dBm_mvpk", "16777217"}}},
        {"DC feed Lv643x", 0, opener::tree_item, "DC_Feed", "DEFAULT_DCFEED",
         {{"v_rfeed", "43.00012345"}, {"vcm_oh", "27.0004"}, {"i_ilim", "20.0004"}}},
        {"DC feed Lv6462x", 2, opener::tree_item, "DC_Feed", "DEFAULT_DCFEED",
         {{"v_rfeed", "43.00012345"}, {"vov_gnd", "6.5"}, {"lcrmask", "150.0004"}}},
        {"ringing Lv643x", 0, opener::tree_item, "Ringing", "DEFAULT_RINGING",
         {{"amp", "45.0004"}, {"r_ring", "100.5"}, {"r_wire", "0.0436"}}},
        {"ringing Lv6451x", 1, opener::tree_item, "Ringing", "DEFAULT_RINGING",
         {{"freq", "20.0004"}, {"r_prot", "30.25"}, {"r_cpe_max", "600.5"}}},
        {"ringing Lv6462x", 2, opener::tree_item, "Ringing", "DEFAULT_RINGING",
         {{"l_loop", "500.4"}, {"time_on", "2.0004"}, {"r_wire", "0.04361"}}},
        {"impedance", 1, opener::tree_item, "Impedance", "DEFAULT_IMPEDANCE",
         {{"txgain_db", "35"}, {"rxgain_db", "-125"}}},
        {"FSK", 1, opener::tree_item, "FSK", "DEFAULT_FSK",
         {{"amp", "0.22044"}, {"mark_freq", "1200.0004"}, {"space_freq", "2200.0004"}}},
        {"tone", 2, opener::tree_item, "Tone", "DEFAULT_TONE", {{"amp_1", "-12.5"}, {"freq_1", "350.5"}}},
        {"PCM", 0, opener::tree_item, "PCM", "DEFAULT_PCM", {{"format", "1"}}},
        {"pulse metering", 1, opener::tree_item, "Pulse_Metering", "DEFAULT_PULSE_METERING",
         {{"amp", "0.75"}, {"active_time", "1234"}}},
        {"voice-DAA country", 1, opener::tree_item, "Vdaa_Country", "DEFAULT_VDAA_COUNTRY", {}},
        {"voice-DAA audio gain", 1, opener::tree_item, "Vdaa_Audio_Gain", "DEFAULT_VDAA_AUDIO_GAIN", {}},
        {"voice-DAA ring validation", 1, opener::tree_item, "Vdaa_Ring_Validation", "DEFAULT_VDAA_RINGVAL",
         {{"fMin", "17"}, {"tOn", "1234"}}},
        {"voice-DAA PCM", 1, opener::tree_item, "Vdaa_PCM", "DEFAULT_VDAA_PCM", {}},
        {"voice-DAA hybrid", 1, opener::tree_item, "Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID", {{"r1_line", "123"}}},
        // Beyond the spin controls these windows had; their entries show them.
        {"ringing CPE below its old spin", 1, opener::tree_item, "Ringing", "DEFAULT_RINGING",
         {{"r_cpe_max", "100"}}},
        {"tone time beyond its old spin", 2, opener::tree_item, "Tone", "DEFAULT_TONE", {{"ti_2", "8100"}}},
        {"pulse time beyond its old spin", 1, opener::tree_item, "Pulse_Metering", "DEFAULT_PULSE_METERING",
         {{"active_time", "5000"}}},
        {"hybrid capacitor above 5000 nF", 1, opener::tree_item, "Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID",
         {{"c_line", "8000"}}},
    };
    return all;
}

class untouched_ok : public frame_test_base, public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override
    {
        dir = (fs::path(TEST_WORK_DIR) / "untouched_ok" / std::to_string(GetParam())).string();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    std::string path(const std::string& name) const { return (fs::path(dir) / name).string(); }

    // Saves the project (or the Test-In limits) to `name` and returns the text.
    std::string save(const std::string& name, bool testin)
    {
        dialogs.paths = {path(name)};
        send_command(frame, testin ? ID_SAVE_TEST_IN : ID_SAVE_CONFIG);
        return read_text(path(name));
    }

    void load(const std::string& name, bool testin)
    {
        dialogs.paths = {path(name)};
        send_command(frame, testin ? ID_LOAD_TEST_IN : ID_LOAD_CONFIG);
    }

    std::string dir;
    file_dialog_answerer dialogs{wxID_YES};
};

TEST_P(untouched_ok, the_file_is_the_same_after_open_and_ok)
{
    const untouched_case& c = cases().at(GetParam());
    SCOPED_TRACE(c.what);
    start(c.device);
    const bool testin = c.open == opener::testin_menu;
    save("file.xml", testin);
    const std::string section = testin ? "Test_In" : c.section;
    ASSERT_TRUE(patch_file(path("file.xml"), section, c.preset, c.attributes));
    load("file.xml", testin);
    const std::string before = save("before.xml", testin);

    std::set<wxWindow*> open_before;
    for (TreeConfigDecorator* w : open_windows<TreeConfigDecorator>())
        open_before.insert(w);
    switch (c.open) {
    case opener::tree_item:
        activate(*c.preset ? preset_item(c.section, c.preset) : top_item(tree, c.section));
        break;
    case opener::names_menu: send_command(frame, ID_GENERIC_PRESET_NAMES); break;
    case opener::testin_menu: send_command(frame, ID_TEST_IN_CONFIGURATION); break;
    }
    TreeConfigDecorator* editor = nullptr;
    for (TreeConfigDecorator* w : open_windows<TreeConfigDecorator>())
        if (!open_before.count(w))
            editor = w;
    ASSERT_NE(editor, nullptr);
    if (c.opening_notice) {
        EXPECT_NE(status(editor).find(c.opening_notice), std::string::npos) << status(editor);
    }
    const wxWeakRef<wxWindow> window = editor;
    click(editor, wxID_OK);
    run_idle();
    // Nothing was replaced, so nothing holds the window open.
    EXPECT_FALSE(window);

    const std::string after = save("after.xml", testin);
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, before);
    // The file's values survived the first load and save too.
    for (const auto& a : c.attributes)
        EXPECT_NE(before.find(std::string(a.first) + "=\"" + a.second + "\""), std::string::npos) << a.first;
}

INSTANTIATE_TEST_SUITE_P(every_editor, untouched_ok, ::testing::Range<std::size_t>(0, cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string name = cases().at(info.param).what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
