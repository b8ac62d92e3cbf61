// The start of a run: product selector, title, status line, log, menus,
// layout and the end of a run.
#include "gui_support.h"

#include "app/app_clock.h"
#include "app/chip_select_dialog.h"
#include "app/config_tool_tree.h"
#include "app/my_app.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/stockitem.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Indexed by the device number, 0 to 2. These are the names the title and status line show; for
// device 0 the selector list reads Lv6430/1 instead.
const char* const device_name_of[] = {"Lv643x", "Lv6451x", "Lv6462x"};

// Pins the application clock for one scope, so log lines carry a known time: hour 9, minute 8,
// second 7 come out as 09:08:07. It has to be constructed before start(), which already writes log
// lines.
class fixed_clock {
public:
    fixed_clock() { set_app_clock([] { return wxDateTime(2, wxDateTime::Jan, 2026, 9, 8, 7); }); }
    // Runs on an early return from a failed ASSERT too, so the pinned time does not reach the next
    // test.
    ~fixed_clock() { set_app_clock({}); }
};

// The parameter is the device number; it is passed to start() and also indexes device_name_of.
class frame_start : public frame_test_base, public ::testing::TestWithParam<int> {};

TEST_P(frame_start, title_status_and_first_log_lines)
{
    fixed_clock clock;
    const int device = GetParam();
    // Runs are counted as a difference, so selector runs of earlier tests in the same process do
    // not matter.
    const int runs = answerer().selector_runs;
    start(device);
    EXPECT_EQ(answerer().selector_runs, runs + 1);
    const std::string name = device_name_of[device];
    EXPECT_EQ(frame->GetDevice(), device);
    EXPECT_EQ(current_device, device);
    EXPECT_EQ(frame->GetTitle().utf8_string(), " Vantrel API Configuration Tool:   " + name);
    ASSERT_TRUE(frame->GetStatusBar());
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 2);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0).utf8_string(), " Device Selected: " + name);
    // The whole log is compared, so one extra line at the start of a run fails here. A line is the
    // time, a colon, two spaces and the message; the messages with three spaces after the colon
    // begin with a space of their own.
    EXPECT_EQ(frame->GetLog()->GetValue().utf8_string(),
              "09:08:07:   Device Selected: " + name + "\r\n"
              "09:08:07:  **************************************\r\n"
              "09:08:07:   ALWAYS EDIT GENERAL PARAMETERS FIRST \r\n"
              "09:08:07:  **************************************\r\n");
    EXPECT_EQ(frame->GetPosition(), wxPoint(50, 50));
    EXPECT_EQ(frame->GetSize(), wxSize(450, 600));
    EXPECT_FALSE(frame->HasFlag(wxCLOSE_BOX));
    EXPECT_TRUE(frame->IsShown());
}

// One menu line reduced to what the tests compare. A separator has id 0 and a submenu has id -1,
// so neither depends on an id the toolkit picks.
struct menu_entry {
    int id;
    std::string label; // empty: a separator
    bool operator==(const menu_entry& other) const { return id == other.id && label == other.label; }
};

// Lets GoogleTest print readable entries when two lists differ, such as 6021 "&Save Config (xml)".
// It must stay in the namespace of menu_entry to be found.
std::ostream& operator<<(std::ostream& out, const menu_entry& entry)
{
    return out << entry.id << " \"" << entry.label << "\"";
}

// Lists one level of a menu in display order. A submenu gives a single entry and is not entered;
// its own lines need another call with its wxMenu.
std::vector<menu_entry> entries_of(wxMenu* menu)
{
    std::vector<menu_entry> entries;
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator())
            entries.push_back({0, ""});
        else
            entries.push_back({item->IsSubMenu() ? -1 : item->GetId(), item->GetItemLabel().utf8_string()});
    }
    return entries;
}

TEST_P(frame_start, menus_with_their_labels_and_ids)
{
    const int device = GetParam();
    start(device);
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Edit");
    EXPECT_EQ(bar->GetMenuLabel(2), "&Utilities");

    // The order counts as well as the content. Labels are compared raw, with the & of the mnemonic
    // and the accelerator after the tab.
    const std::vector<menu_entry> file = {{6021, "&Save Config (xml)"}, {6022, "&Load Config (xml)"},
                                          {6017, "&Generate Source Code"}, {5014, "&About..."},
                                          {0, ""},                       {5006, "E&xit\tAlt-X"}};
    const std::vector<menu_entry> edit = {{6037, "&Insert New Preset"}, {6026, "&Delete Preset"},
                                          {6024, "&Rename Preset"}, {6023, "&Edit Preset"}};
    // Not const, because the second entry depends on the device: device 0 has no Test-In submenu,
    // devices 1 and 2 have it at position 1.
    std::vector<menu_entry> utilities = {{6046, "&Create Generic Preset Names"}};
    if (device != 0)
        utilities.push_back({-1, "&Test-In"});
    EXPECT_EQ(entries_of(bar->GetMenu(0)), file);
    EXPECT_EQ(entries_of(bar->GetMenu(1)), edit);
    EXPECT_EQ(entries_of(bar->GetMenu(2)), utilities);
    if (device != 0) {
        wxMenu* test_in = bar->GetMenu(2)->FindItemByPosition(1)->GetSubMenu();
        ASSERT_TRUE(test_in);
        const std::vector<menu_entry> expected = {{6047, "&Test-In Configuration"},
                                                  {6048, "&Generate Test-In Source Code"},
                                                  {6049, "&Save Test-In Config (xml)"},
                                                  {6050, "&Load Test-In Config (xml)"}};
        EXPECT_EQ(entries_of(test_in), expected);
    }
    // The toolkit gives its stock items (About, Exit) their own help texts.
    for (wxMenu* menu : {bar->GetMenu(0), bar->GetMenu(1), bar->GetMenu(2)})
        for (wxMenuItem* item : menu->GetMenuItems()) {
            if (!wxIsStockID(item->GetId())) {
                EXPECT_TRUE(item->GetHelp().empty()) << item->GetId();
            }
        }
}

// Each value must be a valid index into device_name_of, so a further device needs a name there as
// well.
INSTANTIATE_TEST_SUITE_P(devices, frame_start, ::testing::Values(0, 1, 2));

// ---- the product selector ------------------------------------------------------

TEST(product_selector, offers_three_devices_with_the_first_selected)
{
    // The dialog is built but not shown modally, so its controls can be read without anything
    // having to answer it.
    chipSelectDialog selector(nullptr);
    EXPECT_EQ(selector.GetTitle(), "Product Selector");
    EXPECT_FALSE(selector.HasFlag(wxCLOSE_BOX));
    // Looked up by window name. The cast gives null when the window is missing or of another type,
    // and the ASSERT stops before it is used.
    auto* label = dynamic_cast<wxStaticText*>(selector.FindWindow("staticText"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetLabel(), "Select Device:");
    wxChoice* choice = selector.GetChoice();
    ASSERT_EQ(choice->GetCount(), 3u);
    EXPECT_EQ(choice->GetString(0), "Lv6430/1");
    EXPECT_EQ(choice->GetString(1), "Lv6451x");
    EXPECT_EQ(choice->GetString(2), "Lv6462x");
    EXPECT_EQ(choice->GetSelection(), 0);
    ASSERT_TRUE(selector.FindWindow("button"));
    EXPECT_EQ(selector.FindWindow("button")->GetLabel(), "OK");
    // The choice is never drawn smaller than the toolkit needs.
    EXPECT_GE(choice->GetSize().GetHeight(), choice->GetBestSize().GetHeight());
}

TEST(product_selector, window_manager_close_gives_the_current_entry)
{
    chipSelectDialog selector(nullptr);
    selector.GetChoice()->SetSelection(2);
    // The event goes straight to the handler and is processed before ProcessEvent returns, so the
    // result can be read on the next line.
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, selector.GetId());
    close.SetEventObject(&selector);
    selector.GetEventHandler()->ProcessEvent(close);
    EXPECT_EQ(selector.GetReturnCode(), 2);
    EXPECT_EQ(selector.GetDevice(), 2);
}

TEST(product_selector, every_button_command_gives_the_current_entry)
{
    // Escape reaches the dialog as the cancel command.
    for (int id : {wxID_ANY, wxID_CANCEL, wxID_OK}) {
        // A new dialog for each id, so a return code left by the previous round cannot pass the
        // check.
        chipSelectDialog selector(nullptr);
        // Entry 1 differs from the initial selection 0 and from the button ids, so neither a
        // default nor the id itself can pass for the chosen entry.
        selector.GetChoice()->SetSelection(1);
        wxCommandEvent click(wxEVT_BUTTON, id);
        selector.GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(selector.GetReturnCode(), 1) << id;
    }
}

// The entry chosen in the selector, which is also the device expected afterwards, and the way the
// selector is left.
struct answer_case {
    int device;
    selector_answer answer;
};

class selector_answers : public frame_test_base, public ::testing::TestWithParam<answer_case> {};

TEST_P(selector_answers, frame_takes_a_device_it_has)
{
    const answer_case c = GetParam();
    start(c.device, c.answer);
    EXPECT_EQ(frame->GetDevice(), c.device);
    // The frame, the global and the tree each report the device; the three have to agree.
    EXPECT_EQ(current_device, c.device);
    EXPECT_EQ(tree->GetDevice(), c.device);
    EXPECT_EQ(frame->GetTitle().utf8_string(),
              std::string(" Vantrel API Configuration Tool:   ") + device_name_of[c.device]);
}

INSTANTIATE_TEST_SUITE_P(ways_out, selector_answers,
                         ::testing::Values(answer_case{2, selector_answer::window_close},
                                           answer_case{1, selector_answer::window_close},
                                           answer_case{2, selector_answer::cancel_code},
                                           answer_case{1, selector_answer::cancel_code},
                                           answer_case{0, selector_answer::cancel_code},
                                           answer_case{2, selector_answer::ok_button}));

// ---- application start -----------------------------------------------------------

TEST(application_start, remembers_the_working_directory_and_shows_the_frame)
{
    // The answer is set by hand because this test calls OnInit itself instead of start(); it must
    // be in place before that call.
    answerer().device = 1;
    answerer().answer = selector_answer::ok_button;
    // Emptied first, so the comparisons below show that OnInit filled both.
    start_directory.clear();
    coef_db_directory.clear();
    auto* app = dynamic_cast<MyApp*>(wxTheApp);
    ASSERT_TRUE(app);
    EXPECT_TRUE(app->show_images);
    // The qualified name switches off virtual dispatch: MyApp's own OnInit runs even if the
    // running application object is of a derived class that overrides it.
    ASSERT_TRUE(app->MyApp::OnInit());
    auto* frame = dynamic_cast<vantrel_api_tool_frame*>(app->GetTopWindow());
    ASSERT_TRUE(frame);
    EXPECT_EQ(start_directory, wxGetCwd().utf8_string());
    EXPECT_EQ(coef_db_directory, start_directory);
    EXPECT_EQ(frame->GetTitle(), " Vantrel API Configuration Tool:   Lv6451x");
    EXPECT_TRUE(frame->IsShown());
    // The application must not keep pointing at a frame about to go. Destroy only schedules the
    // deletion of a top-level window; run_idle lets it happen.
    app->SetTopWindow(nullptr);
    frame->Destroy();
    run_idle();
    // SetActiveTarget returns the previous target and leaves its ownership to the caller, hence
    // the delete. The new target belongs to wxLog.
    delete wxLog::SetActiveTarget(new wxLogStderr);
}

// ---- log, layout, about, exit ------------------------------------------------------

class frame_commands : public frame_test_base, public ::testing::Test {};

TEST_F(frame_commands, log_appends_at_the_end_whatever_was_clicked)
{
    fixed_clock clock;
    start(1);
    wxTextCtrl* log = frame->GetLog();
    log->SetInsertionPoint(0); // the user clicked into the first line
    frame->LogMessage("last line");
    EXPECT_TRUE(log->GetValue().EndsWith("09:08:07:  last line\r\n"));
    EXPECT_TRUE(log->GetValue().StartsWith("09:08:07:   Device Selected: Lv6451x\r\n"));
}

TEST_F(frame_commands, toolkit_log_messages_land_in_the_log)
{
    start(0);
    wxTextCtrl* log = frame->GetLog();
    log->SetInsertionPoint(0);
    wxLogMessage("routed toolkit message");
    // wxLog may hold messages back until a flush, so the log is read only after this.
    wxLog::FlushActive();
    // Trim drops the line break from the returned copy, not from the control. Only the end is
    // compared, since the clock is not pinned here.
    EXPECT_TRUE(log->GetValue().Trim().EndsWith("routed toolkit message"));
}

TEST_F(frame_commands, tree_takes_two_thirds_and_log_one_third)
{
    start(2);
    // Both shares round down, so a pixel can stay unused: 100 gives 66 and 33, 301 gives 200 and
    // 100. Height 2 fixes the order of the arithmetic: 2 * 2 / 3 is 1, while dividing first would
    // give 0.
    const struct {
        int height, tree_height, log_top, log_height;
    } cases[] = {{2, 1, 1, 0}, {100, 66, 66, 33}, {300, 200, 200, 100}, {301, 200, 200, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        wxRect tree_rect, log_rect;
        main_window_layout(wxSize(450, c.height), tree_rect, log_rect);
        EXPECT_EQ(tree_rect, wxRect(0, 0, 450, c.tree_height));
        EXPECT_EQ(log_rect, wxRect(0, c.log_top, 450, c.log_height));
        // The window itself is never made lower than its menu bar and scroll
        // bars need (GTK would warn).
        if (c.height < 300)
            continue;
        frame->SetClientSize(450, c.height);
        frame->LayoutChildren();
        // Stops here if the window did not get the requested size, because the numbers below hold
        // for that height only.
        ASSERT_EQ(frame->GetClientSize(), wxSize(450, c.height));
        EXPECT_EQ(tree->GetPosition(), wxPoint(0, 0));
        EXPECT_EQ(tree->GetSize(), wxSize(450, c.tree_height));
        EXPECT_EQ(frame->GetLog()->GetPosition(), wxPoint(0, c.log_top));
        EXPECT_EQ(frame->GetLog()->GetSize(), wxSize(450, c.log_height));
    }
}

TEST_F(frame_commands, about_box)
{
    start(1);
    send_command(frame, wxID_ABOUT);
    ASSERT_EQ(answerer().messages.size(), 1u);
    const shown_message& box = answerer().messages[0];
    EXPECT_EQ(box.caption, "About Vantrel Config Tool");
    // rfind with start position 0 can match only at the beginning, so this is a prefix test and
    // the rest of the text is left open.
    EXPECT_EQ(box.text.rfind("Vantrel API Config Tool Version 3.0.0\r\n"
                             "Released Concurrently with Vantrel API Version 7.0.0\r\n",
                             0),
              0u);
    EXPECT_TRUE(box.style & wxICON_INFORMATION);
    EXPECT_TRUE(box.style & wxOK);
}

TEST_F(frame_commands, exit_closes_the_frame)
{
    start(0);
    // The weak reference turns null when the window is destroyed, so it can be tested afterwards,
    // unlike the plain pointer.
    wxWeakRef<vantrel_api_tool_frame> alive(frame);
    send_command(frame, wxID_EXIT);
    run_idle();
    EXPECT_FALSE(alive);
    // The pointer still holds the address of the destroyed window; cleared so that nothing after
    // the test body uses it.
    frame = nullptr;
}

} // namespace
