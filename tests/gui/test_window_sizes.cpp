// Every window of the tool as it opens: it fits a 1366 x 768 laptop screen
// and is not smaller than its content needs (GTK clips what does not fit).
#include "gui_support.h"

#include "app/chip_select_dialog.h"
#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "app/my_app.h"
#include "editors/feed_ring/pulse_tool_ui.h"
#include "editors/general/gate_driver_dialog.h"
#include "editors/impedance/coeff_sel_wiz_ui.h"
#include "editors/impedance/zref_help_dialog.h"
#include "model/impedance.h"
#include "model/pulse_metering.h"
#include "tests/model/cwdb_fixture.h"
#include "widgets/hex_num.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/notebook.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The smallest screen the tool is used on, 1366 x 768, less what the desktop
// keeps of its height: a panel (32 px) and the window's title bar (37 px),
// which Xvfb without a window manager does not draw.
constexpr int screen_width = 1366;
// This comes to 699, so a window 700 px high fails even though it would fit the bare 768 px
// screen.
constexpr int usable_height = 768 - 32 - 37;

// One row of the table below and the parameter of one test. The name ends up in the failure trace,
// the test name and the picture's file name.
struct window_case {
    // Must stay unique after plain_name(): "DC feed" and "DC-feed" would both turn into DC_feed,
    // and gtest refuses duplicate parameter names.
    const char* name;
    // Passed to start(). The rows use 0 for Lv6430/1, 1 for Lv6451x and 2 for Lv6462x windows.
    int device;
    // Opens the window on the started frame; the new top-level window is
    // what the test looks at (nothing opens for the main window itself).
    std::function<void(frame_test_base&)> open;
};

// The case's name as a test or file name: letters and digits, "_" for others.
std::string plain_name(const char* name)
{
    std::string plain = name;
    // Edits the copy in place, so "Lv6430/1 DC feed" gives "Lv6430_1_DC_feed". The cast matters
    // because isalnum is undefined for a negative char.
    for (char& ch : plain)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return plain;
}

// A failed ASSERT returns from this helper alone, not from the test. The test then goes on and
// stops at its own "nothing opened" check, so both messages appear.
void open_preset(frame_test_base& t, const char* category, const char* name)
{
    const wxTreeItemId item = t.preset_item(category, name);
    ASSERT_TRUE(item.IsOk()) << category << " " << name;
    t.activate(item);
}

void open_top_item(frame_test_base& t, const char* label)
{
    const wxTreeItemId item = top_item(t.tree, label);
    ASSERT_TRUE(item.IsOk()) << label;
    t.activate(item);
}

// The closure keeps the two pointers, not copies of the text, so the arguments must outlive the
// table; string literals do.
std::function<void(frame_test_base&)> preset(const char* category, const char* name)
{
    return [=](frame_test_base& t) { open_preset(t, category, name); };
}

std::function<void(frame_test_base&)> command(int id)
{
    return [=](frame_test_base& t) { send_command(t.frame, id); };
}

void open_pulse_calculator(frame_test_base& t)
{
    // No command opens it: it is made as its tests make it, on an Lv6430/1
    // pulse-metering preset.
    wxTreeItemId category = t.tree->AppendTreeItem(t.tree->GetRootItem(), "Pulse_Metering", true);
    wxTreeItemId item = t.tree->AppendTreeItem(category, "METER", false);
    // Has to come before the cast below, which reads the config object back through the same tree
    // item. The cast gives null if that object is of another type.
    t.tree->CreatePresetObject(t.tree->GetConfigData(item), "Pulse_Metering");
    auto* pulse = dynamic_cast<vantrel_pulse*>(t.tree->GetConfigData(item)->GetConfig());
    ASSERT_NE(pulse, nullptr);
    (new pulseToolUI(t.tree, wxID_ANY, "DEFAULT", pulse))->Show();
}

// Null when the item has no data or its config is of another type, so the caller must check before
// using it.
vantrel_coeff* impedance_preset(frame_test_base& t)
{
    ConfigToolItemData* data = t.tree->GetConfigData(t.preset_item("Impedance", "DEFAULT_IMPEDANCE"));
    return data ? dynamic_cast<vantrel_coeff*>(data->GetConfig()) : nullptr;
}

void open_wizard(frame_test_base& t)
{
    vantrel_coeff* preset = impedance_preset(t);
    ASSERT_NE(preset, nullptr);
    // Shown modeless here: the test looks at it as it opens.
    auto* wizard = new coeffSelWizUI(t.frame, preset, wxID_ANY, "");
    // Relies on SetUp having built the sample database and pointed coef_db_directory at it before
    // the window is made.
    ASSERT_TRUE(wizard->HasDatabase());
    wizard->Show();
}

// Nothing here deletes the dialog. wxWidgets windows live on the heap, and TearDown destroys
// whatever top-level windows are left besides the frame.
void open_help(frame_test_base& t) { (new zrefHelpDialog(t.frame, wxID_ANY, ""))->Show(); }

void open_gate_driver_warning(frame_test_base& t)
{
    (new GenericInfoDialog(t.frame, wxID_ANY, "Gate Drive Installation Warning"))->Show();
}

// Built during static initialisation, before there is a wxWidgets application. That is why
// preset() and command() merely return closures, and windows are made when a test calls open on
// its started frame.
const window_case window_cases[] = {
    {"main window", 1, nullptr},
    {"product selector", 1, [](frame_test_base&) { (new chipSelectDialog(nullptr))->Show(); }},
    {"Lv6430/1 general", 0, [](frame_test_base& t) { open_top_item(t, "VANTREL_GENERAL_PARAMETERS"); }},
    {"Lv6451x general", 1, [](frame_test_base& t) { open_top_item(t, "VANTREL_GENERAL_PARAMETERS"); }},
    {"Lv6462x general", 2, [](frame_test_base& t) { open_top_item(t, "VANTREL_GENERAL_PARAMETERS"); }},
    {"voice-DAA general", 1, [](frame_test_base& t) { open_top_item(t, "VDAA_GENERAL_PARAMETERS"); }},
    {"gate-driver warning", 1, open_gate_driver_warning},
    {"Lv6430/1 ringing", 0, preset("Ringing", "DEFAULT_RINGING")},
    {"Lv6451x ringing", 1, preset("Ringing", "DEFAULT_RINGING")},
    {"Lv6462x ringing", 2, preset("Ringing", "DEFAULT_RINGING")},
    {"Lv6430/1 DC feed", 0, preset("DC_Feed", "DEFAULT_DCFEED")},
    {"Lv6451x DC feed", 1, preset("DC_Feed", "DEFAULT_DCFEED")},
    {"Lv6462x DC feed", 2, preset("DC_Feed", "DEFAULT_DCFEED")},
    {"pulse-metering calculator", 0, open_pulse_calculator},
    {"Lv6430/1 impedance", 0, preset("Impedance", "DEFAULT_IMPEDANCE")},
    {"Lv6451x impedance", 1, preset("Impedance", "DEFAULT_IMPEDANCE")},
    {"Lv6462x impedance", 2, preset("Impedance", "DEFAULT_IMPEDANCE")},
    {"coefficient wizard", 1, open_wizard},
    {"impedance model help", 1, open_help},
    {"FSK", 1, preset("FSK", "DEFAULT_FSK")},
    {"PCM", 1, preset("PCM", "DEFAULT_PCM")},
    {"Lv6451x pulse metering", 1, preset("Pulse_Metering", "DEFAULT_PULSE_METERING")},
    {"Lv6462x pulse metering", 2, preset("Pulse_Metering", "DEFAULT_PULSE_METERING")},
    {"tone", 1, preset("Tone", "DEFAULT_TONE")},
    {"generic preset names", 1, command(ID_GENERIC_PRESET_NAMES)},
    {"Test-In", 2, command(ID_TEST_IN_CONFIGURATION)},
    {"voice-DAA country", 1, preset("Vdaa_Country", "DEFAULT_VDAA_COUNTRY")},
    {"voice-DAA audio gain", 1, preset("Vdaa_Audio_Gain", "DEFAULT_VDAA_AUDIO_GAIN")},
    {"voice-DAA ring detection", 1, preset("Vdaa_Ring_Validation", "DEFAULT_VDAA_RINGVAL")},
    {"voice-DAA PCM", 1, preset("Vdaa_PCM", "DEFAULT_VDAA_PCM")},
    {"voice-DAA hybrid", 1, preset("Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID")},
};

// Adds a private work folder and sample database to frame_test_base. The current directory and
// coef_db_directory are shared by the whole process, so TearDown must put both back for the tests
// that follow.
class window_sizes : public frame_test_base, public testing::TestWithParam<window_case> {
protected:
    void SetUp() override
    {
        saved_db_directory = coef_db_directory;
        saved_cwd = fs::current_path();
        const std::string work = std::string(TEST_WORK_DIR) + "/window_sizes";
        // The cases share this folder, so each one empties it first and cannot pick up a trace or
        // database from the case before.
        fs::remove_all(work);
        fs::create_directories(work);
        // The wizard writes its trace into the working folder.
        fs::current_path(work);
        coef_db_directory = work + "/db";
        // With no variants this is the plain sample, written to db/cwdb.db under the work folder;
        // the call creates the db folder itself.
        make_sample_cwdb("cwdb.db", {}, coef_db_directory);
    }
    void TearDown() override
    {
        for (wxWindow* window : open_windows<wxTopLevelWindow>(closed_windows::pending_delete))
            if (window != frame)
                window->Destroy();
        // Destroy() on a top-level window defers the deletion to idle time. Running it here lets
        // the windows go while the work folder and database setting are still in place.
        run_idle();
        fs::current_path(saved_cwd);
        coef_db_directory = saved_db_directory;
    }

    std::string saved_db_directory;
    fs::path saved_cwd;
};

std::string size_text(const wxSize& size) { return std::to_string(size.x) + " x " + std::to_string(size.y); }

std::vector<wxHexNum*> readouts_in(wxWindow* window)
{
    std::vector<wxHexNum*> found;
    for (wxWindow* child : window->GetChildren()) {
        // A dialog is also listed among its parent's children, but it is a window of its own and
        // its readouts do not belong to this one.
        if (child->IsTopLevel())
            continue;
        if (auto* readout = dynamic_cast<wxHexNum*>(child))
            found.push_back(readout);
        for (wxHexNum* inner : readouts_in(child))
            found.push_back(inner);
    }
    return found;
}

TEST_P(window_sizes, fit_the_screen_and_their_content_at_opening)
{
    const window_case& c = GetParam();
    toolkit_messages toolkit;
    start(c.device);
    // Remembers which windows already exist, so the new one can be told apart by pointer without
    // knowing its class. If several open, the last one listed is tested.
    std::set<wxWindow*> before;
    for (wxWindow* window : open_windows<wxTopLevelWindow>())
        before.insert(window);
    wxTopLevelWindow* window = frame;
    if (c.open) {
        c.open(*this);
        run_idle();
        window = nullptr;
        for (wxTopLevelWindow* w : open_windows<wxTopLevelWindow>())
            if (!before.count(w))
                window = w;
        ASSERT_NE(window, nullptr) << c.name << ": nothing opened";
    }

    // Taken before any resizing below, and used again later to restore the window for the
    // pictures.
    const wxSize size = window->GetSize();
    const wxSize best = window->GetBestSize();
    SCOPED_TRACE(std::string(c.name) + ": " + size_text(size) + ", content " + size_text(best));
    EXPECT_LE(size.x, screen_width);
    EXPECT_LE(size.y, usable_height);
    EXPECT_GE(size.x, best.x) << "narrower than its content";
    EXPECT_GE(size.y, best.y) << "lower than its content";
    // A readout that holds a word at opening has room for any word.
    for (wxHexNum* readout : readouts_in(window)) {
        const wxString shown = readout->GetValue();
        // "0x" and at least seven digits: 0x1234567 is checked, while a short value such as 0x12AB
        // is skipped because its field need not hold a full word.
        if (shown.StartsWith("0x") && shown.length() >= 2 + 7) {
            // Measured with eight D's instead of the value shown, so that narrow digits, as in
            // 0x11111111, cannot hide a field that is too small. GetSizeFromTextSize adds the
            // control's own borders to the text width.
            EXPECT_GE(readout->GetSize().x, readout->GetSizeFromTextSize(readout->GetTextExtent("0xDDDDDDDD")).x)
                << shown;
        }
    }

    // GTK says nothing when the window opens, nor when the user makes it as
    // small as it lets itself be made or as large as the screen.
    window->Show();
    // GTK does layout and drawing from its event loop, so each change of size is followed by
    // settle() before the messages are read.
    settle();
    EXPECT_EQ(toolkit.take(), std::vector<std::string>()) << "at opening";
    // A request below the minimum size is not met in full, which is why the failure text prints
    // the size actually reached.
    window->SetSize(wxSize(100, 100));
    settle();
    EXPECT_EQ(toolkit.take(), std::vector<std::string>()) << "made small: " << size_text(window->GetSize());
    // The whole screen this time, not the 699 px limit used for the opening size.
    window->SetSize(wxSize(1366, 768));
    settle();
    EXPECT_EQ(toolkit.take(), std::vector<std::string>()) << "made large";
    window->SetSize(size);
    settle();

    // Pictures are taken only when WINDOW_SHOTS names a folder; the checks above run either way.
    if (const char* folder = std::getenv("WINDOW_SHOTS")) {
        const std::string file = plain_name(c.name);
        save_shot(window, std::string(folder) + "/" + file + ".png", shot_setup::top_left_and_shown);
        // Every further page of a notebook, too.
        std::vector<wxNotebook*> notebooks;
        // A std::function, because the lambda has to call itself by name. It also looks inside
        // notebooks, so nested ones are found.
        std::function<void(wxWindow*)> find = [&](wxWindow* w) {
            if (auto* n = dynamic_cast<wxNotebook*>(w))
                notebooks.push_back(n);
            for (wxWindow* child : w->GetChildren())
                if (!child->IsTopLevel())
                    find(child);
        };
        find(window);
        for (wxNotebook* n : notebooks)
            for (size_t page = 1; page < n->GetPageCount(); ++page) {
                n->SetSelection(page);
                save_shot(window, std::string(folder) + "/" + file + "_" + std::to_string(page) + ".png");
            }
    }
}

INSTANTIATE_TEST_SUITE_P(every_window, window_sizes, testing::ValuesIn(window_cases),
                         [](const testing::TestParamInfo<window_case>& info) {
                             // gtest allows just letters, digits and underscores here, so the raw
                             // name with its spaces and slashes would be rejected.
                             return plain_name(info.param.name);
                         });

} // namespace
