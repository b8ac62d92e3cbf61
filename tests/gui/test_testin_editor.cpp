// The Test-In limits window: opening from its command, the shown defaults,
// the stored form of entries, out-of-range entries, Apply/OK/Cancel and the
// copies they change, and that no tree item is coloured.
#include "gui_support.h"

#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "editors/testin/tstin_cfg_ui_ctrl.h"
#include "model/tstin_config.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <string>
#include <vector>

// Reaches the window's controls.
struct tstin_editor_probe {
    using iface = vantrel_tstin_cfgUI_iface;
    // Rows of the DC feed table: VTIP .. ILONG; columns: on-hook min, max, off-hook min, max.
    static wxNumBounded* dcfeed(iface* w, int row, int column) { return w->dcfeed_limits.field[row][column]; }
    // Row 0 reaches the ringing_vac settings and row 1 the ringing_vdc settings. Column 0 is the
    // minimum and column 1 the maximum, as in the battery and audio tables.
    static wxNumBounded* ringing(iface* w, int row, int column) { return w->ringing_limits.field[row][column]; }
    // The battery table has a single row, so a column is enough to pick its minimum (0) or maximum
    // (1).
    static wxNumBounded* battery(iface* w, int column) { return w->battery_limits.field[0][column]; }
    // Row 0 is the TX path gain and row 1 the RX gain.
    static wxNumBounded* audio(iface* w, int row, int column) { return w->audio_limits.field[row][column]; }
    static wxNumBounded* lcroffhk(iface* w) { return w->lcroffhk_field; }
    static wxNumBounded* lcronhk(iface* w) { return w->lcronhk_field; }
    static wxNumBounded* sample_size(iface* w) { return w->sample_size_field; }
    static wxNumBounded* sample_interval(iface* w) { return w->sample_interval_field; }
    static wxNumBounded* zero_dbm(iface* w) { return w->zero_dbm_field; }
    static wxComboBox* pcm_size(iface* w) { return w->pcm_size_list; }
    // The group picks DC feed (0), ringing (1) or audio (2). It indexes the array directly, so it
    // must stay within 0 to 2.
    static wxComboBox* abort_list(iface* w, int group)
    {
        wxComboBox* lists[3] = {w->dcfeed_abort_list, w->ringing_abort_list, w->audio_abort_list};
        return lists[group];
    }
    static wxCheckBox* lcr(iface* w) { return w->lcr_box; }
    static wxCheckBox* rtp(iface* w) { return w->rtp_box; }
};
using probe = tstin_editor_probe;

namespace {


// Each test calls start() before open() or limits(), as both work on the frame and tree of the
// started device. Values are checked at three levels: the text in a field, the working_copy of the
// window's own configuration, and the two copies in the tree's limits. Apply takes entries from
// the first level to the second; an OK that is accepted takes them on to the third.
class testin_editor_test : public frame_test_base, public testing::Test {
protected:
    // The windows are closed before the check, so that whatever closing them sets off is covered
    // by it too.
    void TearDown() override
    {
        close_windows<vantrel_tstin_cfgUI_ctrl>();
        EXPECT_TRUE(answerer().unexpected.empty());
    }

    // Sends the menu command and returns the last window in the list, or null when none is open,
    // which is the expected result for device 0. With a window already open, the caller relies on
    // the new one being last.
    vantrel_tstin_cfgUI_ctrl* open()
    {
        send_command(frame, ID_TEST_IN_CONFIGURATION);
        auto windows = open_windows<vantrel_tstin_cfgUI_ctrl>();
        return windows.empty() ? nullptr : windows.back();
    }

    // This is a reference into the tree's own object, not a copy, so each call sees what an OK has
    // committed, and a test can write to it to stand for a loaded file.
    tstin_config& limits() { return *tree->testin_limits(); }
};

} // namespace

TEST_F(testin_editor_test, the_command_opens_a_window_on_the_tree_limits_for_devices_1_and_2_only)
{
    for (int device : {0, 1, 2}) {
        SCOPED_TRACE(device);
        start(device);
        vantrel_tstin_cfgUI_ctrl* window = open();
        if (device == 0) {
            EXPECT_EQ(window, nullptr);
        } else {
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->GetEditedObject(), tree->testin_limits());
            // The window must work on an object of its own. If it edited the tree's limits
            // directly, Apply would change them at once and Cancel could not leave them as they
            // were.
            EXPECT_NE(window->GetConfig(), tree->testin_limits());
            EXPECT_EQ(window->GetParent(), frame);
            EXPECT_EQ(window->GetTitle(), "Vantrel Test-In Configuration");
            EXPECT_TRUE(window->IsShown());
            EXPECT_TRUE(window->HasFlag(wxCLOSE_BOX));
            EXPECT_EQ(status(window), "Inputs Valid");
            EXPECT_EQ(window->GetStatusBar()->GetName(), "status_line");
            // A second choice of the command opens a further window.
            open();
            EXPECT_EQ(open_windows<vantrel_tstin_cfgUI_ctrl>().size(), 2u);
        }
        // The windows go before their parent frame, and both before the next pass of the loop
        // starts another device.
        for (wxWindow* w : open_windows<vantrel_tstin_cfgUI_ctrl>())
            w->Destroy();
        frame->Destroy();
        // Destroy() on a top-level window puts off the deletion until idle time. The pointer is
        // cleared first, since run_idle() may leave it pointing to a deleted frame.
        frame = nullptr;
        run_idle();
    }
}

TEST_F(testin_editor_test, opening_shows_the_default_limits)
{
    start(1);
    vantrel_tstin_cfgUI_ctrl* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(probe::pcm_size(w)->GetValue(), "8-Bit");
    for (int group = 0; group < 3; ++group)
        EXPECT_EQ(probe::abort_list(w, group)->GetValue(), "YES");
    EXPECT_TRUE(probe::lcr(w)->GetValue());
    EXPECT_TRUE(probe::rtp(w)->GetValue());
    // Most limits are stored in thousandths and shown with three decimals, so 8000 reads "8.000".
    // The sample size and interval are plain whole numbers. The 0dBm reference is stored whole but
    // still shown with decimals: 1095 reads "1095.000".
    const struct {
        wxNumBounded* field;
        const char* shown;
    } cases[] = {
        {probe::lcroffhk(w), "8.000"},          {probe::lcronhk(w), "6.000"},
        {probe::dcfeed(w, 0, 0), "1.000"},      {probe::dcfeed(w, 0, 1), "5.000"},
        {probe::dcfeed(w, 3, 0), "43.000"},     {probe::dcfeed(w, 3, 1), "62.000"},
        {probe::dcfeed(w, 3, 2), "36.000"},     {probe::dcfeed(w, 3, 3), "60.000"},
        {probe::dcfeed(w, 5, 2), "-20.000"},    {probe::dcfeed(w, 5, 3), "-8.000"},
        {probe::sample_size(w), "90"},          {probe::sample_interval(w), "10"},
        {probe::zero_dbm(w), "1095.000"},       {probe::ringing(w, 0, 0), "45.000"},
        {probe::ringing(w, 0, 1), "68.000"},    {probe::ringing(w, 1, 0), "-2.000"},
        {probe::ringing(w, 1, 1), "2.000"},     {probe::battery(w, 0), "50.000"},
        {probe::battery(w, 1), "60.000"},       {probe::audio(w, 0, 0), "-11.000"},
        {probe::audio(w, 0, 1), "1.000"},       {probe::audio(w, 1, 0), "-11.000"},
        {probe::audio(w, 1, 1), "1.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.field), c.shown);
}

// Each entry is stored in its unit; one that is no number, or that the
// setting holds otherwise (a cut to thousandths or to a whole number, a
// bounded field's end), is named in the user's own text with what it became.
TEST_F(testin_editor_test, apply_stores_each_entry_in_its_unit_and_names_each_it_changed)
{
    start(2);
    vantrel_tstin_cfgUI_ctrl* w = open();
    ASSERT_NE(w, nullptr);
    // The table below keeps pointers into this copy, so reading them after the click gives what
    // Apply stored.
    const tstin_settings& s = w->GetConfig()->working_copy;
    // Scaling comes before the cut, and the cut goes toward zero: -1.2345 becomes -1234.5 and is
    // stored as -1234. For text that is no number, the leading part that reads as one counts:
    // "12abc" gives 12, "57,5" gives 57, and "abc" or an empty field gives 0. The two sample
    // fields go to the nearer end of their range instead.
    const struct {
        wxNumBounded* field;
        const char* entry;
        const int32_t* setting;
        int32_t stored;
        const char* shown;
        const char* notice; // "" for none
    } cases[] = {
        {probe::lcroffhk(w), "8.0005", &s.lcroffhk, 8000, "8.000",
         "Alt LCROFFHK (mA): 8.0005 has more than 3 decimals, set to 8"},
        {probe::dcfeed(w, 0, 0), "-1.2345", &s.vtip_on_min, -1234, "-1.234",
         "VTIP ON-HOOK MIN: -1.2345 has more than 3 decimals, set to -1.234"},
        {probe::dcfeed(w, 0, 1), "12abc", &s.vtip_on_max, 12000, "12.000",
         "VTIP ON-HOOK MAX: \"12abc\" is no number, set to 12"},
        {probe::dcfeed(w, 7, 3), "", &s.ilong_off_max, 0, "0.000", "ILONG OFF-HOOK MAX: \"\" is no number, set to 0"},
        {probe::dcfeed(w, 6, 2), "abc", &s.iloop_off_min, 0, "0.000",
         "ILOOP OFF-HOOK MIN: \"abc\" is no number, set to 0"},
        // 1.001 * 1000 is 1000.9999999999999 in binary; the user typed 1001 mV.
        {probe::dcfeed(w, 1, 2), "1.001", &s.vring_off_min, 1001, "1.001", ""},
        {probe::ringing(w, 1, 0), "-0.007", &s.ringing_vdc_min, -7, "-0.007", ""},
        {probe::battery(w, 1), "57,5", &s.battery_vbat_max, 57000, "57.000",
         "VBAT MAX: \"57,5\" is no number, set to 57"},
        {probe::audio(w, 1, 0), "-3.25", &s.audio_rx_gain_min, -3250, "-3.250", ""},
        {probe::zero_dbm(w), "12.5", &s.audio_zero_dbm_mvpk, 12, "12.000",
         "0dBm REF (mVpk): 12.5 is no whole number, set to 12"},
        {probe::sample_size(w), "300", &s.ringing_sample_size, 255, "255",
         "SAMPLE SIZE: 300 is out of range, set to 255"},
        {probe::sample_interval(w), "0", &s.ringing_sample_interval, 1, "1",
         "SAMPLE INTERVAL (ms): 0 is out of range, set to 1"},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        // ChangeValue() on a wx text control sends no text event, so the entries are read when
        // Apply is clicked, not while they are typed.
        c.field->ChangeValue(c.entry);
        if (*c.notice)
            expected.push_back(c.notice);
    }
    // All twelve entries go in with one Apply. Nine of them are changed and three are stored as
    // typed, so the notices need the list box and the status line gives just their count.
    click(w, wxID_APPLY);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(*c.setting, c.stored);
        EXPECT_EQ(text(c.field), c.shown);
    }
    wxTextCtrl* box = status_notices::notice_box(w);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> named;
    // The '\0' turns off wxSplit's escape character, which is a backslash by default, so lines are
    // split at newlines and nowhere else.
    for (const wxString& line : wxSplit(box->GetValue(), '\n', '\0'))
        named.push_back(line.utf8_string());
    // Both lists are sorted because the table is not in the window's order; the test checks which
    // notices appear, not their sequence.
    std::sort(named.begin(), named.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(named, expected);
    EXPECT_EQ(status(w), "Inputs Valid: " + std::to_string(expected.size()) + " notices: see NOTICES");
    // The fields now read back what the copy holds.
    click(w, wxID_APPLY);
    EXPECT_EQ(s.ringing_sample_size, 255);
    EXPECT_EQ(s.lcroffhk, 8000);
    EXPECT_EQ(status(w), "Inputs Valid");
}

TEST_F(testin_editor_test, apply_derives_the_threshold_texts_and_reads_lists_and_boxes)
{
    start(1);
    vantrel_tstin_cfgUI_ctrl* w = open();
    ASSERT_NE(w, nullptr);
    // Both thresholds move away from their defaults of 8 and 6 mA, so a text that was not derived
    // again would show.
    probe::lcroffhk(w)->ChangeValue("-1");
    probe::lcronhk(w)->ChangeValue("8");
    probe::pcm_size(w)->SetSelection(1);
    probe::abort_list(w, 1)->SetSelection(0);
    probe::lcr(w)->SetValue(false);
    click(w, wxID_APPLY);
    const tstin_settings& s = w->GetConfig()->working_copy;
    // The texts fit a scale of about 596658.7 per mA. For -1 mA that gives -596658 with the
    // fraction cut, which is 0xFFF6E54E as a 32-bit two's complement number.
    EXPECT_EQ(s.lcroffhk_text, "0xFFF6E54EL");
    // 8 mA gives 4773269, or 0x48D595. This is also the default text of the off-hook threshold, so
    // both thresholds use the same scale.
    EXPECT_EQ(s.lcronhk_text, "0x0048D595L");
    EXPECT_EQ(s.pcm_fmt, 1);
    EXPECT_EQ(s.ringing_abort, 0);
    // The DC feed abort list and the RTP box were not touched. Their settings stay at 1, which
    // shows that each control writes its own setting.
    EXPECT_EQ(s.dcfeed_abort, 1);
    EXPECT_EQ(s.dcfeed_lcr, 0);
    EXPECT_EQ(s.ringing_rtp, 1);
    // The tree's limits are as they were.
    EXPECT_EQ(limits().saved_copy.lcroffhk_text, "0x0048D595L");
    EXPECT_EQ(limits().working_copy.lcroffhk_text, "0x0048D595L");
    EXPECT_EQ(limits().working_copy.pcm_fmt, 0);
}

TEST_F(testin_editor_test, typed_word_size_text_stores_only_a_listed_entry_and_names_any_other)
{
    start(1);
    vantrel_tstin_cfgUI_ctrl* w = open();
    ASSERT_NE(w, nullptr);
    wxComboBox* list = probe::pcm_size(w);
    // The rows build on each other, so their order matters. Matching ignores case: "16-bit"
    // selects 16-Bit and stores 1, which is the value "32-Bit" then keeps. "8-BIT" stores 0, which
    // the empty text keeps.
    const struct {
        const char* typed;
        int32_t stored;
        const char* shown;
        const char* notice; // text that names no entry keeps the setting, said
    } cases[] = {{"16-bit", 1, "16-Bit", "Inputs Valid"},
                 {"32-Bit", 1, "16-Bit", "Inputs Valid: PCM WORD SIZE: \"32-Bit\" is not in the list, 16-Bit kept"},
                 {"8-BIT", 0, "8-Bit", "Inputs Valid"},
                 {"", 0, "8-Bit", "Inputs Valid: PCM WORD SIZE: \"\" is not in the list, 8-Bit kept"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        list->SetValue(c.typed);
        click(w, wxID_APPLY);
        EXPECT_EQ(w->GetConfig()->working_copy.pcm_fmt, c.stored);
        EXPECT_EQ(list->GetValue(), c.shown);
        EXPECT_EQ(status(w), c.notice);
    }
    // OK on such a text holds; the next commits the entry kept.
    list->SetValue("32-Bit");
    click(w, wxID_OK);
    // A window closed by OK is deleted at idle time, so the open windows are counted after this.
    run_idle();
    ASSERT_EQ(open_windows<vantrel_tstin_cfgUI_ctrl>().size(), 1u);
    click(w, wxID_OK);
    run_idle();
    EXPECT_TRUE(open_windows<vantrel_tstin_cfgUI_ctrl>().empty());
    EXPECT_EQ(limits().saved_copy.pcm_fmt, 0);
}

TEST_F(testin_editor_test, an_entry_no_setting_can_hold_keeps_its_value_and_says_so)
{
    start(1);
    vantrel_tstin_cfgUI_ctrl* w = open();
    ASSERT_NE(w, nullptr);
    // The window's copy is updated in place, so this reference and the pointers in the table stay
    // good through every Apply and every refused OK.
    tstin_settings& copy = w->GetConfig()->working_copy;
    // Here the setting keeps its earlier value instead of taking a cut or bounded one. 3e6 V would
    // be 3000000000 in thousandths, above the signed 32-bit maximum of 2147483647, and -1e10 is
    // below the minimum. "nan" yields no usable value, unlike "abc", which is stored as 0. 4000 mA
    // would give a threshold of about 2.39e9, too large for a signed 32-bit number.
    const struct {
        wxNumBounded* field;
        const char* entry;
        const int32_t* setting;
        int32_t kept;
        const char* shown;
        const char* message;
    } cases[] = {
        {probe::dcfeed(w, 2, 0), "3e6", &copy.vloop_on_min, 43000, "43.000",
         "VLOOP ON-HOOK MIN: 3e6 is out of range, set to 43"},
        {probe::zero_dbm(w), "-1e10", &copy.audio_zero_dbm_mvpk, 1095, "1095.000",
         "0dBm REF (mVpk): -1e10 is out of range, set to 1095"},
        {probe::audio(w, 0, 1), "nan", &copy.audio_tx_gain_max, 1000, "1.000",
         "TX PATH GAIN MAX: \"nan\" is no number, set to 1"},
        // 4000 mA fits the setting but not the RAM word of the threshold.
        {probe::lcroffhk(w), "4000", &copy.lcroffhk, 8000, "8.000",
         "Alt LCROFFHK (mA): 4000 is out of range, set to 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        c.field->ChangeValue(c.entry);
        // A good entry goes in beside the bad one, to show that one refusal does not hold back the
        // rest.
        probe::battery(w, 0)->ChangeValue("51");
        click(w, wxID_APPLY);
        EXPECT_EQ(*c.setting, c.kept);
        EXPECT_EQ(text(c.field), c.shown);
        EXPECT_EQ(status(w), "Inputs Valid: " + std::string(c.message));
        EXPECT_EQ(copy.battery_vbat_min, 51000); // the other entries are stored
        // The threshold text must stay that of 8 mA in each row, also when 4000 was typed, so that
        // text and setting never disagree.
        EXPECT_EQ(copy.lcroffhk_text, "0x0048D595L");
        // OK with such an entry neither commits nor closes.
        c.field->ChangeValue(c.entry);
        click(w, wxID_OK);
        run_idle();
        ASSERT_EQ(open_windows<vantrel_tstin_cfgUI_ctrl>().size(), 1u);
        // The tree still has 50 V although the window's copy already holds 51: a refused OK
        // commits nothing, not even the good entries.
        EXPECT_EQ(limits().saved_copy.battery_vbat_min, 50000);
        // Once the entries are good again the status says so.
        click(w, wxID_APPLY);
        EXPECT_EQ(status(w), "Inputs Valid");
    }
}

// The 0dBm reference takes any whole number a signed 32-bit setting holds,
// shown with three decimals; the field shows the longest of them whole.
TEST_F(testin_editor_test, the_reference_field_shows_every_value_it_takes_whole)
{
    start(1);
    vantrel_tstin_cfgUI_ctrl* w = open();
    ASSERT_NE(w, nullptr);
    w->Show();
    // The reference is stored without the factor of 1000, so it can use the whole 32-bit range.
    // The lowest value is written as a subtraction because 2147483648 alone does not fit in a
    // 32-bit int.
    const struct {
        const char* typed;
        int32_t stored;
        const char* shown;
    } cases[] = {{"1e9", 1000000000, "1000000000.000"},
                 {"2000000000", 2000000000, "2000000000.000"},
                 {"-2147483648", -2147483647 - 1, "-2147483648.000"}};
    wxNumBounded* field = probe::zero_dbm(w);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->ChangeValue(c.typed);
        click(w, wxID_APPLY);
        run_idle();
        EXPECT_EQ(w->GetConfig()->working_copy.audio_zero_dbm_mvpk, c.stored);
        EXPECT_EQ(text(field), c.shown);
        EXPECT_EQ(status(w), "Inputs Valid");
        // The toolkit's own measure of a field that shows the text whole.
        EXPECT_GE(field->GetSize().x, field->GetSizeFromTextSize(field->GetTextExtent(c.shown).x).x);
    }
}

TEST_F(testin_editor_test, ok_commits_as_typed_and_colours_no_tree_item)
{
    start(1);
    wxTreeItemId item = preset_item("DC_Feed", "DEFAULT_DCFEED");
    tree->SelectItem(item);
    // Blue serves as a marker: if Apply or OK coloured the selected item, the later checks would
    // find another colour.
    tree->SetItemTextColour(item, *wxBLUE);
    vantrel_tstin_cfgUI_ctrl* w = open();
    ASSERT_NE(w, nullptr);
    // The default maximum is 5, so this pair is crossed. That alone does not stop an OK; an entry
    // that had to be changed does.
    probe::dcfeed(w, 0, 0)->ChangeValue("9");    // a minimum above its maximum
    probe::sample_size(w)->ChangeValue("300"); // stored as 255
    click(w, wxID_APPLY);
    EXPECT_EQ(tree->GetItemTextColour(item), *wxBLUE);
    // OK with 300 typed again stores the field's end and says so; the next
    // OK commits it.
    probe::sample_size(w)->ChangeValue("300");
    click(w, wxID_OK);
    run_idle();
    ASSERT_EQ(open_windows<vantrel_tstin_cfgUI_ctrl>().size(), 1u);
    EXPECT_EQ(text(probe::sample_size(w)), "255");
    EXPECT_EQ(w->GetConfig()->working_copy.ringing_sample_size, 255);
    const std::string crossed = "VTIP ON-HOOK: MIN 9 is above MAX 5, no reading can pass";
    // The changed entry is named before the crossed pair. A changed entry by itself leaves the
    // line at "Inputs Valid"; the crossed pair makes it "Inputs Invalid".
    EXPECT_EQ(status(w), "Inputs Invalid: SAMPLE SIZE: 300 is out of range, set to 255; " + crossed);
    // The earlier Apply stored 9000 in the window's copy, while the tree keeps its default until
    // an OK is accepted.
    EXPECT_EQ(limits().saved_copy.vtip_on_min, 1000);
    click(w, wxID_OK);
    run_idle();
    EXPECT_TRUE(open_windows<vantrel_tstin_cfgUI_ctrl>().empty());
    EXPECT_EQ(limits().saved_copy.vtip_on_min, 9000);
    EXPECT_EQ(limits().saved_copy.vtip_on_max, 5000);
    EXPECT_EQ(limits().saved_copy.ringing_sample_size, 255);
    EXPECT_EQ(tree->GetItemTextColour(item), *wxBLUE);
    // A stored size beyond the field's end (as a Test-In file may hold)
    // opens shown at the end and said; the next Apply stores what it shows.
    limits().saved_copy.ringing_sample_size = 300;
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(probe::sample_size(w)), "255");
    // Opening clips the shown text but not the stored value, so field and copy differ until the
    // next Apply.
    EXPECT_EQ(w->GetConfig()->working_copy.ringing_sample_size, 300);
    EXPECT_EQ(status(w),
              "Inputs Invalid: SAMPLE SIZE: 300 is out of range, set to 255 at the next Apply or OK; " + crossed);
    click(w, wxID_APPLY);
    EXPECT_EQ(w->GetConfig()->working_copy.ringing_sample_size, 255);
    EXPECT_EQ(limits().saved_copy.ringing_sample_size, 300);
}

// A minimum above its maximum can never pass: the status line names the
// pair whenever the window shows it, and the limits keep what was entered.
TEST_F(testin_editor_test, a_minimum_above_its_maximum_is_named_and_kept)
{
    start(2);
    vantrel_tstin_cfgUI_ctrl* w = open();
    ASSERT_NE(w, nullptr);
    const std::string notice = "Inputs Invalid: ITIP OFF-HOOK: MIN 99999 is above MAX 20, no reading can pass";
    // 99999 fits the setting, as 99999000 thousandths, so it is stored as typed and the crossed
    // pair is the one thing to report.
    probe::dcfeed(w, 4, 2)->ChangeValue("99999"); // ITIP off-hook minimum, mA
    probe::dcfeed(w, 4, 3)->ChangeValue("20");
    click(w, wxID_APPLY);
    EXPECT_EQ(status(w), notice);
    EXPECT_EQ(w->GetConfig()->working_copy.itip_off_min, 99999000);
    EXPECT_EQ(w->GetConfig()->working_copy.itip_off_max, 20000);
    // A minimum equal to its maximum passes that one reading.
    probe::dcfeed(w, 4, 2)->ChangeValue("20");
    click(w, wxID_APPLY);
    EXPECT_EQ(status(w), "Inputs Valid");
    // OK commits the pair as entered; the next window names it at once.
    probe::dcfeed(w, 4, 2)->ChangeValue("99999");
    // This OK closes the window at the first click, because no entry was replaced; a crossed pair
    // is a notice, not a refusal.
    click(w, wxID_OK);
    run_idle();
    EXPECT_TRUE(open_windows<vantrel_tstin_cfgUI_ctrl>().empty());
    EXPECT_EQ(limits().saved_copy.itip_off_min, 99999000);
    w = open();
    ASSERT_NE(w, nullptr);
    // No button has been clicked in this window, so the pair was checked on opening.
    EXPECT_EQ(status(w), notice);
}

TEST_F(testin_editor_test, cancel_after_apply_leaves_the_limits_and_threshold_texts_as_committed)
{
    start(1);
    vantrel_tstin_cfgUI_ctrl* w = open();
    ASSERT_NE(w, nullptr);
    probe::lcronhk(w)->ChangeValue("1");
    probe::ringing(w, 0, 1)->ChangeValue("70");
    click(w, wxID_APPLY);
    // These two checks make sure Apply really changed the window's copy. Without that, finding the
    // old values after Cancel would prove nothing.
    ASSERT_EQ(w->GetConfig()->working_copy.lcronhk, 1000);
    ASSERT_NE(w->GetConfig()->working_copy.lcronhk_text, "0x0036A030L");
    EXPECT_TRUE(w->HoldsUncommittedChanges());
    EXPECT_EQ(limits().working_copy.lcronhk, 6000);
    click(w, wxID_CANCEL);
    run_idle();
    EXPECT_TRUE(open_windows<vantrel_tstin_cfgUI_ctrl>().empty());
    // Both copies are checked, as an applied value could leak into either one.
    for (const tstin_settings* s : {&limits().working_copy, &limits().saved_copy}) {
        EXPECT_EQ(s->lcronhk, 6000);
        EXPECT_EQ(s->lcronhk_text, "0x0036A030L");
        EXPECT_EQ(s->ringing_vac_max, 68000);
    }
}

TEST_F(testin_editor_test, the_close_box_after_apply_leaves_the_limits_as_committed)
{
    start(1);
    vantrel_tstin_cfgUI_ctrl* w = open();
    ASSERT_NE(w, nullptr);
    probe::battery(w, 1)->ChangeValue("61");
    click(w, wxID_APPLY);
    // Close() sends the window the same close event as the box in its title bar, so the window's
    // own handling runs, which a direct Destroy() would skip.
    w->Close();
    run_idle();
    EXPECT_TRUE(open_windows<vantrel_tstin_cfgUI_ctrl>().empty());
    EXPECT_EQ(limits().working_copy.battery_vbat_max, 60000);
    EXPECT_EQ(limits().saved_copy.battery_vbat_max, 60000);
    // A new window must show the committed 60 V, not the 61 V applied in the closed one.
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(probe::battery(w, 1)), "60.000");
}

TEST_F(testin_editor_test, with_two_windows_each_commits_its_own_copy)
{
    start(1);
    vantrel_tstin_cfgUI_ctrl* first = open();
    // The second window opens before the first commits, so both start from the same limits.
    vantrel_tstin_cfgUI_ctrl* second = open();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    probe::dcfeed(first, 4, 1)->ChangeValue("3");
    // An accepted OK closes the window, so the first pointer is not used after this.
    click(first, wxID_OK);
    EXPECT_EQ(limits().saved_copy.itip_on_max, 3000);
    probe::dcfeed(second, 4, 1)->ChangeValue("4");
    click(second, wxID_APPLY);
    EXPECT_EQ(second->GetConfig()->working_copy.itip_on_max, 4000);
    EXPECT_EQ(limits().saved_copy.itip_on_max, 3000);
    click(second, wxID_CANCEL);
    run_idle();
    EXPECT_TRUE(open_windows<vantrel_tstin_cfgUI_ctrl>().empty());
    // Cancel in the second window must leave the first window's 3 mA in place, neither storing its
    // own 4 mA nor restoring the limits it was opened with.
    EXPECT_EQ(limits().working_copy.itip_on_max, 3000);
    EXPECT_EQ(limits().saved_copy.itip_on_max, 3000);
}
