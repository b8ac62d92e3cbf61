// The register display, the bounded number entry of the editors and the
// numbers of their notices.
#include "gui_support.h"

#include "widgets/entry_notice.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"
#include "widgets/value_list_combo.h"

#include <gtest/gtest.h>

#include <cmath>

#include <wx/frame.h>

namespace {

// A typed value is named as typed; a calculated one with six digits.
TEST(entry_notice_number, names_a_typed_value_whole_and_cuts_a_calculated_one)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {9000, "9000"},       {0.0436, "0.0436"},       {99999999, "99999999"},  {2200.0004, "2200.0004"},
        {-125, "-125"},       {1e300, "1e+300"},        {1.0 / 3.0, "0.333333"}, {1.4142135623730951, "1.41421"},
        {1e9 + 0.5, "1e+09"}, {123456789, "123456789"}, {1000000, "1e+06"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entry_notice::number(c.value), c.text) << c.text;
}

class widget_test : public ::testing::Test {
protected:
    void SetUp() override { host = new wxFrame(nullptr, wxID_ANY, "widgets"); }
    void TearDown() override
    {
        host->Destroy();
        run_idle();
    }
    wxFrame* host = nullptr;
};

TEST_F(widget_test, hex_num_shows_register_values)
{
    wxHexNum hex(host, wxID_ANY, "start", wxPoint(10, 10), wxSize(300, 40));
    EXPECT_EQ(hex.GetValue(), "start");
    EXPECT_EQ(hex.GetName(), "text");
    const struct {
        double value;
        const char* shown;
    } cases[] = {{255.9, "0xFF"}, {0, "0x0"}, {-1, "0xFFFFFFFF"}, {-255.9, "0xFFFFFF01"},
                 {4294967295.0, "0xFFFFFFFF"}, {1e20, "0x0"}, {std::nan(""), "0x0"}};
    for (const auto& c : cases) {
        hex.SetHexValue(c.value);
        EXPECT_EQ(hex.GetValue(), c.shown) << c.value;
    }
    hex.SetDecValue(-42);
    EXPECT_EQ(hex.GetValue(), "-42");
    EXPECT_EQ(hex.GetHexValue(), 0.0);
}

TEST_F(widget_test, check_range_replaces_entries_outside_the_bounds)
{
    wxNumBounded entry(host, wxID_ANY, "", 0, 10);
    const struct {
        const char* typed;
        bool in_range;
        const char* shown;
    } cases[] = {{"12", false, "10.000"}, {"-1", false, "0.000"}, {"5", true, "5"},    {"10", true, "10"},
                 {"abc", false, "0.000"}, {"5abc", false, "0.000"}, {"", false, "0.000"}, {"1e999", false, "0.000"},
                 {"2.5", true, "2.5"}};
    for (const auto& c : cases) {
        entry.SetValue(c.typed);
        EXPECT_EQ(entry.CheckRange(), c.in_range) << c.typed;
        EXPECT_EQ(entry.GetValue(), c.shown) << c.typed;
    }
}

TEST_F(widget_test, bounded_entry_reads_and_shows_numbers)
{
    wxNumBounded entry(host, wxID_ANY, "3.25 volts");
    EXPECT_EQ(entry.GetName(), "text");
    EXPECT_DOUBLE_EQ(entry.GetDoubleValue(), 3.25);
    EXPECT_EQ(entry.GetLongValue(), 3);
    entry.SetValue("volts");
    EXPECT_EQ(entry.GetDoubleValue(), 0.0);
    EXPECT_EQ(entry.GetLongValue(), 0);
    entry.SetValue("99999999999");
    EXPECT_EQ(entry.GetLongValue(), INT32_MAX);

    const struct {
        double value;
        const char* shown;
    } shown[] = {{123456789, "123456792.000"}, {0.1, "0.100"}, {-2.5, "-2.500"}};
    for (const auto& c : shown) {
        entry.SetDoubleValue(c.value);
        EXPECT_EQ(entry.GetValue(), c.shown) << c.value;
    }
}

TEST_F(widget_test, integer_bounds_clamp_with_the_minimum_winning)
{
    wxNumBounded entry(host, wxID_ANY);
    entry.SetMinInt(10);
    entry.SetMaxInt(5);
    for (int value : {-100, 0, 7, 100}) {
        entry.SetIntValue(value);
        EXPECT_EQ(entry.GetValue(), "10") << value;
    }
    entry.SetMinInt(-5);
    entry.SetMaxInt(20);
    const struct {
        double value;
        const char* shown;
    } cases[] = {{25, "20.0"}, {-9, "-5.0"}, {3.14159, "3.1"}};
    for (const auto& c : cases) {
        entry.SetClampedValue(c.value, "%.1f");
        EXPECT_EQ(entry.GetValue(), c.shown) << c.value;
    }
    entry.SetIntValue(21);
    EXPECT_EQ(entry.GetValue(), "20");
}

} // namespace

namespace {

// An entry's notice names what the user typed, as typed.
TEST_F(widget_test, a_typed_entry_is_named_in_the_users_own_text)
{
    struct row {
        const char* typed; // null: the entry still shows what it was given
        double read, stored;
        const char* notice; // "" for none
    };
    const row rows[] = {
        {"99999999", 99999999, 2100, "LABEL: 99999999 is out of range, set to 2100"},
        {"  99999 ", 99999, 3000, "LABEL: 99999 is out of range, set to 3000"},
        {"abc", 0, 0, "LABEL: \"abc\" is no number, set to 0"},
        {"12abc", 12, 12, "LABEL: \"12abc\" is no number, set to 12"},
        {"", 0, 1, "LABEL: \"\" is no number, set to 1"},
        // A number beyond what a double holds is out of range, whatever
        // became of it; a text that only starts with one is no number.
        {"1e400", INFINITY, 80, "LABEL: 1e400 is out of range, set to 80"},
        {"-1e400", -INFINITY, 0, "LABEL: -1e400 is out of range, set to 0"},
        {"1e400", 5, 5, "LABEL: 1e400 is out of range, set to 5"},
        {"1e400x", INFINITY, 0, "LABEL: \"1e400x\" is no number, set to 0"},
        {"infinity", INFINITY, 0, "LABEL: \"infinity\" is no number, set to 0"},
        {"1e3", 1000, 1000, ""},
        {"2200", 2200, 2200, ""},
        {nullptr, 2200, 2200, ""},
        {nullptr, 140, 110, "LABEL: 140 is out of range, set to 110"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.typed ? r.typed : "(untouched)");
        auto* entry = new wxNumBounded(host, wxID_ANY);
        entry->SetDoubleValue(r.read);
        if (r.typed)
            entry->ChangeValue(wxString::FromUTF8(r.typed));
        entry_report report;
        const bool noted = report.compare_typed("LABEL", entry->TypedText(), r.read, r.stored);
        EXPECT_EQ(noted, *r.notice != '\0');
        EXPECT_EQ(report.joined(), r.notice);
    }
}

// An entry of whole numbers, or of tenths, names a typed number that became
// its step toward zero as between steps, and everything else as compare_typed.
TEST_F(widget_test, a_typed_number_between_steps_is_named_as_such)
{
    struct row {
        const char* typed; // null: the entry still shows what it was given
        double read, stored;
        int steps_per_unit;
        const char* notice; // "" for none
    };
    const row rows[] = {
        {"2.7", 2.7, 2, 1, "LABEL: 2.7 is no whole number, set to 2"},
        {"-2.7", -2.7, -2, 1, "LABEL: -2.7 is no whole number, set to -2"},
        {"68.5", 68.5, 68, 1, "LABEL: 68.5 is no whole number, set to 68"},
        {"12.5", 12.5, 13, 1, "LABEL: 12.5 is out of range, set to 13"},
        {"99999.5", 99999.5, 20000, 1, "LABEL: 99999.5 is out of range, set to 20000"},
        {"1.15", 1.15, 1.1, 10, "LABEL: 1.15 is finer than steps of 0.1, set to 1.1"},
        {"0.3", 0.3, 0.3, 10, ""},
        {"7.25", 7.25, 6, 10, "LABEL: 7.25 is out of range, set to 6"},
        {"2.5abc", 2.5, 2, 1, "LABEL: \"2.5abc\" is no number, set to 2"},
        {"2", 2, 2, 1, ""},
        {nullptr, 2.5, 2.5, 1, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.typed ? r.typed : "(untouched)");
        auto* entry = new wxNumBounded(host, wxID_ANY);
        entry->SetIntValue(0);
        if (r.typed)
            entry->ChangeValue(wxString::FromUTF8(r.typed));
        entry_report report;
        const bool noted =
            report.compare_typed_steps("LABEL", entry->TypedText(), r.read, r.stored, r.steps_per_unit);
        EXPECT_EQ(noted, *r.notice != '\0');
        EXPECT_EQ(report.joined(), r.notice);
    }
    EXPECT_EQ(entry_notice::typed_below_minimum("LABEL", "30", 40, 65),
              "LABEL: 30 is below the minimum of 40, set to 65");
}

// A whole-number setting names a typed fraction as such; what the user typed
// into an entry the window does not read is named with the reason.
TEST_F(widget_test, a_typed_fraction_and_an_unused_entry_are_named_as_such)
{
    struct row {
        const char* typed;
        double read, stored;
        const char* notice; // "" for none
    };
    const row rows[] = {
        {"2.5", 2.5, 2, "LABEL: 2.5 is no whole number, set to 2"},
        {"-7.9", -7.9, -7, "LABEL: -7.9 is no whole number, set to -7"},
        // A rule of the setting replaced it: the range, not the fraction.
        {"2.5", 2.5, 7, "LABEL: 2.5 is out of range, set to 7"},
        {"1e10", 1e10, 2147483647, "LABEL: 1e10 is out of range, set to 2147483647"},
        {"12.5abc", 12.5, 12, "LABEL: \"12.5abc\" is no number, set to 12"},
        {"99999999999abc", 99999999999, 2147483647, "LABEL: \"99999999999abc\" is no number, set to 2147483647"},
        {"1e400", INFINITY, 2147483647, "LABEL: 1e400 is out of range, set to 2147483647"},
        {"40", 40, 40, ""},
        {"4e1", 40, 40, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.typed);
        entry_report report;
        EXPECT_EQ(report.compare_typed_whole("LABEL", std::string(r.typed), r.read, r.stored), *r.notice != '\0');
        EXPECT_EQ(report.joined(), r.notice);
    }
    EXPECT_EQ(entry_notice::whole(-2147483648.0), "-2147483648");
    EXPECT_EQ(entry_notice::whole(1e300), "1e+300");
    EXPECT_EQ(entry_notice::typed_not_used("LABEL", "20", "while it is off"), "LABEL: 20 is not used while it is off");
    EXPECT_EQ(entry_notice::typed_not_used("LABEL", "2O", "while it is off"),
              "LABEL: \"2O\" is not used while it is off");
    EXPECT_EQ(entry_notice::typed_not_used("LABEL", "1e400", "while it is off"),
              "LABEL: 1e400 is not used while it is off");
}

// A number the setting holds with fewer decimals is named as cut, not as out
// of range; anything else as compare_typed names it.
TEST_F(widget_test, a_typed_number_cut_to_the_settings_decimals_is_named_as_cut)
{
    struct row {
        const char* typed; // null: untouched
        double read, stored;
        int decimals;
        const char* notice; // "" for none
    };
    const row rows[] = {
        {"12.5", 12.5, 12, 0, "LABEL: 12.5 is no whole number, set to 12"},
        {"-2.5", -2.5, -2, 0, "LABEL: -2.5 is no whole number, set to -2"},
        {"8.0005", 8.0005, 8, 3, "LABEL: 8.0005 has more than 3 decimals, set to 8"},
        {"-1.2345", -1.2345, -1.234, 3, "LABEL: -1.2345 has more than 3 decimals, set to -1.234"},
        {"1.001", 1.001, 1.001, 3, ""},
        {"1e3", 1000, 1000, 0, ""},
        // Cut and then held to a bound: the bound is what the user meets.
        {"9000.5", 9000.5, 8191, 0, "LABEL: 9000.5 is out of range, set to 8191"},
        {"-2.5", -2.5, 0, 0, "LABEL: -2.5 is out of range, set to 0"},
        {"12.5abc", 12.5, 12, 0, "LABEL: \"12.5abc\" is no number, set to 12"},
        {"-1e400", -INFINITY, 0, 3, "LABEL: -1e400 is out of range, set to 0"},
        {nullptr, 12, 12, 0, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.typed ? r.typed : "(untouched)");
        entry_report report;
        const std::optional<std::string> typed = r.typed ? std::optional<std::string>(r.typed) : std::nullopt;
        const bool noted = report.compare_typed_cut("LABEL", {typed, r.read}, r.stored, r.decimals);
        EXPECT_EQ(noted, *r.notice != '\0');
        EXPECT_EQ(report.joined(), r.notice);
    }
}

// The long value list: filled whole, it holds the entries in their order;
// the program's own changes send nothing, a user's pick by mouse or keys
// sends the combo box event with the entry.
TEST_F(widget_test, value_list_takes_long_lists_and_sends_only_the_users_picks)
{
    value_list_combo list(host, 7, "--- header ---");
    EXPECT_EQ(entries(&list), std::vector<std::string>{"--- header ---"});
    EXPECT_EQ(list.GetSelection(), 0);
    std::vector<wxString> values{"--- header ---"};
    for (int i = 0; i < 100000; ++i)
        values.push_back(wxString::Format("%d_0_0", i));
    std::vector<std::pair<int, std::string>> sent;
    list.Bind(wxEVT_COMBOBOX, [&sent](wxCommandEvent& e) { sent.push_back({e.GetInt(), e.GetString().utf8_string()}); });
    list.Set(values);
    ASSERT_EQ(list.GetCount(), 100001u);
    EXPECT_EQ(list.GetString(54321).utf8_string(), "54320_0_0");
    EXPECT_EQ(list.GetSelection(), wxNOT_FOUND);
    list.SetSelection(3);
    EXPECT_EQ(list.GetValue().utf8_string(), "2_0_0");
    list.SetSelection(100001); // past the end: none
    EXPECT_EQ(list.GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(sent.empty());

    list.SetSelection(0);
    for (int key : {WXK_DOWN, WXK_DOWN, WXK_UP, WXK_END, WXK_HOME, WXK_PAGEDOWN}) {
        wxKeyEvent press(wxEVT_KEY_DOWN);
        press.m_keyCode = key;
        press.SetEventObject(&list);
        list.GetEventHandler()->ProcessEvent(press);
    }
    EXPECT_EQ(sent, (std::vector<std::pair<int, std::string>>{{1, "0_0_0"},
                                                             {2, "1_0_0"},
                                                             {1, "0_0_0"},
                                                             {100000, "99999_0_0"},
                                                             {0, "--- header ---"},
                                                             {20, "19_0_0"}}));
    EXPECT_EQ(list.GetSelection(), 20);
    // Home on the first entry moves nothing and sends nothing.
    list.SetSelection(0);
    sent.clear();
    wxKeyEvent home(wxEVT_KEY_DOWN);
    home.m_keyCode = WXK_HOME;
    list.GetEventHandler()->ProcessEvent(home);
    EXPECT_TRUE(sent.empty());
}

} // namespace
