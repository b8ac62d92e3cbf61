// What every editor says when it replaces or refuses a value: one table of
// cases, each an editor opened as the user opens it, a few entries changed by
// their labels, a button, and the text the user then reads (status line,
// message box or warnings). Expected texts are worked from the rules of the
// calculations, not taken from the code.
#include "gui_support.h"

#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "editors/impedance/vantrel_coeff_ui_iface.h"
#include "model/vantrel_config.h"
#include "widgets/tree_config_decorator.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace {

const std::string script_dir = std::string(TEST_DATA_DIR) + "/scripts/";

enum class shown_in {
    status_line,
    message_box, // the last message box
    warnings,    // a line of the ringing window's warnings box
};

struct notice_case {
    const char* what;
    int device;
    // Where the editor opens: a category and its default preset, "" for the
    // general parameters, "Test-In" for the menu command.
    const char* category;
    const char* preset;
    // What the user does before the button, in the window.
    std::function<void(wxWindow*, file_dialog_answerer&)> act;
    int button; // 0: none
    shown_in where;
    std::string expected;
};

// Types `value` into the entry after `label`, as the user would.
void type(wxWindow* w, const std::string& label, const char* value, int skip = 0)
{
    if (wxTextCtrl* entry = control_after<wxTextCtrl>(w, label, skip))
        entry->ChangeValue(value);
}

const std::string vbatr_notice = "VBATR will be clamped to maximum allowed value\n\n";

const notice_case cases[] = {
    // General parameters: every replaced entry, whichever list changed before.
    {"Lv6451x VBATR no number", 1, "", "",
     [](wxWindow* w, file_dialog_answerer&) {
         control_before<wxTextCtrl>(w, "MAX VBAT DURING RINGING")->ChangeValue("nan");
     },
     wxID_APPLY,
     shown_in::message_box, vbatr_notice + "MAX VBAT DURING RINGING: no number, set to 136"},
    {"Lv6430 VBATH above the HVIC's 110 V", 0, "", "",
     [](wxWindow* w, file_dialog_answerer&) { control_before<wxTextCtrl>(w, "MAX VBAT ONHOOK")->ChangeValue("150"); },
     wxID_APPLY,
     shown_in::message_box, "MAX VBAT ONHOOK: 150 is out of range, set to 110"},
    {"Lv6462x power threshold above 20000 mW", 2, "", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "POWER ALARM THRESHOLD (mw)", "30000"); }, wxID_APPLY,
     shown_in::message_box, "POWER ALARM THRESHOLD (mw): 30000 is out of range, set to 2100"},

    // Ringing: every input the calculation replaced is a warning.
    {"loop cut to 5490 m", 1, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) {
         tick(control_after<wxCheckBox>(w, "LOOP LENGTH", 1), true); // "m", after "ft"
         type(w, "LOOP LENGTH", "9000");
     },
     wxID_APPLY, shown_in::warnings, "LOOP LENGTH: 9000 is out of range, set to 5490"},
    {"frequency above 68 Hz", 2, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FREQUENCY", "70"); }, wxID_APPLY, shown_in::warnings,
     "FREQUENCY: 70 is out of range, set to 68"},
    {"crest factor of a sine wave", 1, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "CREST FACTOR", "1.3"); }, wxID_APPLY, shown_in::warnings,
     "CREST FACTOR: 1.3 replaced by 1.414 for a sine wave"},
    {"offset that is no number", 0, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "RINGING DC OFFSET", "abc"); }, wxID_APPLY,
     shown_in::status_line, "Inputs Valid: RINGING DC OFFSET: no number, set to 0"},
    {"a unit change marks the results", 0, "Ringing", "DEFAULT_RINGING",
     [](wxWindow* w, file_dialog_answerer&) { tick(control_after<wxCheckBox>(w, "LOOP LENGTH", 1), true); }, 0,
     shown_in::status_line, "Loop now in metres: results are from before the change, press Apply to recalculate"},

    // DC feed: entries outside their own bounds, no number, held to a bound.
    {"I_ILIM below 0 mA", 1, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "I_ILIM (mA)", "-5"); }, wxID_APPLY, shown_in::status_line,
     "I_ILIM (mA): -5 is out of range (0 to 50)"},
    {"V_VLIM no number", 1, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "V_VLIM (v)", "nan"); }, wxID_APPLY, shown_in::status_line,
     // V_VLIM 0 leaves the second slope difference above 2.4755.
     "V_VLIM (v): no number, set to 0; SLOPE_DELTA2 OUT OF RANGE"},
    {"LCRDBI held to 8000 ms", 2, "DC_Feed", "DEFAULT_DCFEED",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "LCRDBI (ms)", "9000"); }, wxID_APPLY, shown_in::status_line,
     "LCRDBI (ms): 9000 is out of range, set to 8000"},

    // FSK and pulse metering: an invalid preset says why.
    {"FSK space frequency of 1 Hz", 1, "FSK", "DEFAULT_FSK",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FSK SPACE FREQENCY", "1"); }, wxID_APPLY,
     shown_in::status_line,
     "Inputs Invalid: no FSK words for these frequencies, every word 0x0"},
    {"FSK amplitude above 1.5 Vrms", 0, "FSK", "DEFAULT_FSK",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "FSK AMPLITUDE", "2"); }, wxID_APPLY, shown_in::status_line,
     "Inputs Invalid: FSK AMPLITUDE: 2 is out of range, set to 1.5"},
    {"pulse amplitude above 1000 mVrms", 2, "Pulse_Metering", "DEFAULT_PULSE_METERING",
     [](wxWindow* w, file_dialog_answerer&) {
         if (auto* spin = control_after<wxSpinCtrl>(w, "METERING AMPLITUDE"))
             spin->SetValue(2000);
     },
     wxID_APPLY, shown_in::status_line, "Inputs Invalid: METERING AMPLITUDE: 2000 is out of range, set to 1000"},

    // Test-In and country: the field is named.
    {"Test-In limit no setting can hold", 1, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) { type(w, "VBAT", "3e6"); }, wxID_APPLY, shown_in::status_line,
     "VBAT ON-HOOK MIN: out of range, previous value kept"},
    {"Test-In battery maximum no number", 2, "Test-In", "",
     [](wxWindow* w, file_dialog_answerer&) {
         type(w, "BATTERY", "nan", 1); // the battery table's VBAT MAX
     },
     wxID_APPLY, shown_in::status_line, "VBAT MAX: no number, previous value kept"},
    {"country setting typed", 1, "Vdaa_Country", "DEFAULT_VDAA_COUNTRY",
     [](wxWindow* w, file_dialog_answerer&) {
         tick(control_after<wxCheckBox>(w, "CUSTOMIZE COUNTRY CONFIGS"), true);
         if (auto* list = control_after<wxComboBox>(w, "DC TERMINATION"))
             list->SetValue("75 ohms");
     },
     wxID_APPLY, shown_in::status_line, "DC TERMINATION: \"75 ohms\" is not in the list, first entry used"},

    // Impedance: a refused script names its line, and a good one clears it.
    {"script with a bad line", 1, "Impedance", "DEFAULT_IMPEDANCE",
     [](wxWindow*, file_dialog_answerer& dialogs) { dialogs.paths = {script_dir + "bad_line.txt"}; },
     vantrel_coeffUI_iface::ID_LOAD_FILE, shown_in::status_line,
     "Inputs Invalid: bad_line.txt, line 5: RAM 999 names no coefficient"},
    {"a good script after a bad one", 2, "Impedance", "DEFAULT_IMPEDANCE",
     [](wxWindow* w, file_dialog_answerer& dialogs) {
         dialogs.paths = {script_dir + "bad_line.txt"};
         click(w, vantrel_coeffUI_iface::ID_LOAD_FILE);
         dialogs.paths = {script_dir + "lv6451x_coefs.txt"};
     },
     vantrel_coeffUI_iface::ID_LOAD_FILE, shown_in::status_line, "Inputs Valid"},
};

// The case's description as a test and file name.
std::string case_name(const notice_case& c)
{
    std::string name;
    for (const char* p = c.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

void PrintTo(const notice_case& c, std::ostream* out) { *out << c.what; }

class editor_notice_test : public frame_test_base, public testing::TestWithParam<notice_case> {
protected:
    void TearDown() override
    {
        close_windows<TreeConfigDecorator>();
        EXPECT_TRUE(answerer().unexpected.empty());
    }

    // Opens the case's editor and gives the newest editor window.
    wxFrame* open(const notice_case& c)
    {
        start(c.device);
        const std::string category = c.category;
        if (category == "Test-In")
            send_command(frame, ID_TEST_IN_CONFIGURATION);
        else if (category.empty())
            activate(top_item(tree, "VANTREL_GENERAL_PARAMETERS"));
        else
            activate(preset_item(category, c.preset));
        // The general and ringing results depend on what was published last.
        device_general_settings.max_vbat = 150;
        auto windows = open_windows<TreeConfigDecorator>();
        return windows.empty() ? nullptr : windows.back();
    }

    file_dialog_answerer dialogs;
};

TEST_P(editor_notice_test, each_replaced_or_refused_value_is_named)
{
    const notice_case& c = GetParam();
    wxFrame* w = open(c);
    ASSERT_NE(w, nullptr);
    c.act(w, dialogs);
    dialogs.messages.clear();
    if (c.button)
        click(w, c.button);
    // EDITOR_NOTICE_SHOTS names a folder for a picture of each case.
    if (const char* folder = std::getenv("EDITOR_NOTICE_SHOTS"))
        save_shot(w, std::string(folder) + "/" + case_name(c) + ".png", shot_setup::top_left);
    switch (c.where) {
    case shown_in::status_line: EXPECT_EQ(status(w), c.expected); break;
    case shown_in::message_box:
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, c.expected);
        break;
    case shown_in::warnings: {
        wxTextCtrl* box = control_after<wxTextCtrl>(w, "WARNINGS:");
        ASSERT_NE(box, nullptr);
        EXPECT_NE(text(box).find(c.expected + "\n"), std::string::npos) << text(box);
        // The status line names the first one too.
        EXPECT_NE(status(w).find(c.expected), std::string::npos) << status(w);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(cases, editor_notice_test, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<notice_case>& info) { return case_name(info.param); });

} // namespace
