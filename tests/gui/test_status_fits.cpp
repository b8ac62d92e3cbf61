// Every notice can be read whole where it appears: each editor is driven
// into its longest notices (every entry replaced or refused at once, values
// beyond every control), and then no status text is wider than its field,
// and a list the status line sends the user to shows all its lines or fills
// the screen's height (and scrolls), with the window on the screen.
#include "gui_support.h"

#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "editors/impedance/vantrel_coeff_ui_iface.h"
#include "model/lv6451x_config.h"
#include "model/pulse_metering.h"
#include "model/tone.h"
#include "model/tstin_config.h"
#include "model/vdaa_hybrid.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"
#include "widgets/tree_config_decorator.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct fit_case {
    const char* what;
    int device;
    // "Test-In" or "Names" for the menu commands, "General" for the general
    // parameters.
    const char* category;
    const char* preset;
    // Changes the preset before the window opens (as a project file may).
    std::function<void(xml_config*)> before = nullptr;
    // What the user does in the window; then the button, if any.
    std::function<void(wxWindow*, file_dialog_answerer&)> act = nullptr;
    int button = wxID_APPLY;
};

// Every number entry of the window (not the register readouts) gets `text`.
void every_entry(wxWindow* w, const char* text)
{
    for (wxWindow* child : descendants(w))
        if (auto* entry = dynamic_cast<wxNumBounded*>(child))
            if (entry->IsEditable() && entry->IsEnabled())
                entry->ChangeValue(text);
}

void every_list(wxWindow* w, const char* text)
{
    for (wxWindow* child : descendants(w))
        if (auto* list = dynamic_cast<wxComboBox*>(child))
            if (list->IsEnabled() && !list->HasFlag(wxCB_READONLY))
                list->SetValue(text);
}

const std::string long_script =
    std::string(TEST_WORK_DIR) + "/status_fits/coefficients_of_the_line_card_for_the_long_exchange_loop_test.txt";

const fit_case cases[] = {
    {"FSK three inputs replaced and no words", 1, "FSK", "DEFAULT_FSK", nullptr,
     [](wxWindow* w, file_dialog_answerer&) {
         for (const auto& [label, value] : {std::pair{"FSK SPACE FREQENCY", "1"}, {"FSK MARK_FREQUENCY", "0.5"},
                                           {"FSK AMPLITUDE", "2"}})
             if (auto* entry = control_after<wxTextCtrl>(w, label))
                 entry->ChangeValue(value);
     }},
    {"DC feed every input outside its range", 1, "DC_Feed", "DEFAULT_DCFEED", nullptr,
     [](wxWindow* w, file_dialog_answerer&) { every_entry(w, "-5"); }},
    {"Test-In every limit refused", 2, "Test-In", "", nullptr,
     [](wxWindow* w, file_dialog_answerer&) { every_entry(w, "3e9"); }},
    // As a Test-In file may hold them: every maximum 1 below its minimum.
    {"Test-In every pair crossed", 1, "Test-In", "",
     [](xml_config* o) {
         auto* limits = dynamic_cast<tstin_config*>(o);
         ASSERT_NE(limits, nullptr);
         for (const tstin_limit_pair& pair : tstin_limit_pairs())
             limits->saved_copy.*pair.max = limits->saved_copy.*pair.min - 1;
     },
     nullptr, 0},
    {"Lv6451x ringing every input replaced", 1, "Ringing", "DEFAULT_RINGING", nullptr,
     [](wxWindow* w, file_dialog_answerer&) { every_entry(w, "99999"); }},
    {"Lv6462x ringing every input replaced", 2, "Ringing", "DEFAULT_RINGING", nullptr,
     [](wxWindow* w, file_dialog_answerer&) { every_entry(w, "-99999"); }},
    {"tone values beyond every control", 1, "Tone", "DEFAULT_TONE",
     [](xml_config* o) {
         auto* tone = dynamic_cast<vantrel_tone_config*>(o);
         ASSERT_NE(tone, nullptr);
         for (tone_settings* s : {&tone->working_copy, &tone->saved_copy}) {
             s->amp_1 = s->amp_2 = 99;
             s->freq_1 = s->freq_2 = 9999;
             s->ta_1 = s->ta_2 = s->ti_1 = s->ti_2 = 99999;
         }
     }},
    {"pulse metering beyond the controls", 2, "Pulse_Metering", "DEFAULT_PULSE_METERING",
     [](xml_config* o) {
         auto* pulse = dynamic_cast<vantrel_pulse_config*>(o);
         ASSERT_NE(pulse, nullptr);
         for (pulse_settings* s : {&pulse->working_copy, &pulse->saved_copy}) {
             s->active_time = s->inactive_time = 999999;
             s->amp_mv = 99999;
         }
     }},
    {"country every list typed", 1, "Vdaa_Country", "DEFAULT_VDAA_COUNTRY", nullptr,
     [](wxWindow* w, file_dialog_answerer&) {
         tick(control_after<wxCheckBox>(w, "CUSTOMIZE COUNTRY CONFIGS"), true);
         every_list(w, "a setting no list of this window holds");
     }},
    {"audio gain every list typed", 1, "Vdaa_Audio_Gain", "DEFAULT_VDAA_AUDIO_GAIN", nullptr,
     [](wxWindow* w, file_dialog_answerer&) { every_list(w, "a gain no list of this window holds"); }},
    {"hybrid values beyond every range", 1, "Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID",
     [](xml_config* o) {
         auto* hybrid = dynamic_cast<vdaa_hyb_config*>(o);
         ASSERT_NE(hybrid, nullptr);
         for (vdaa_hybrid_settings* s : {&hybrid->working_copy, &hybrid->saved_copy}) {
             s->acim = 200;
             s->r1_line = s->r2_line = s->c_line = s->length = 65535;
         }
     }},
    {"hybrid every entry typed beyond its range", 1, "Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID", nullptr,
     [](wxWindow* w, file_dialog_answerer&) {
         choose(control_after<wxComboBox>(w, "LINE MODEL"), 1); // CUSTOM: all but the EIA model
         every_entry(w, "-99999.5");
     }},
    {"ring detection maximum below the minimum", 1, "Vdaa_Ring_Validation", "DEFAULT_VDAA_RINGVAL", nullptr,
     [](wxWindow* w, file_dialog_answerer&) {
         control_after<wxTextCtrl>(w, "MINIMUM RING FREQUENCY")->ChangeValue("40");
         control_after<wxTextCtrl>(w, "MAXIMUM RING FREQUENCY")->ChangeValue("30");
     }},
    {"ring detection every entry typed beyond its range", 1, "Vdaa_Ring_Validation", "DEFAULT_VDAA_RINGVAL",
     nullptr, [](wxWindow* w, file_dialog_answerer&) { every_entry(w, "99999999"); }},
    {"impedance both gains no number", 1, "Impedance", "DEFAULT_IMPEDANCE", nullptr,
     [](wxWindow* w, file_dialog_answerer&) { every_entry(w, "a gain of minus three dB"); }},
    {"generic names refused and dropped", 1, "Names", "", nullptr,
     [](wxWindow* w, file_dialog_answerer&) {
         for (wxWindow* child : descendants(w))
             if (auto* grid = dynamic_cast<wxGrid*>(child)) {
                 grid->SetCellValue(0, 0, "1ST NAME WITH BLANKS");
                 grid->SetCellValue(1, 0, "2ND-NAME");
                 grid->SetCellValue(2, 0, "");
                 grid->SetCellValue(3, 0, "A_NAME_BELOW_THE_EMPTY_ROW_THAT_IS_DROPPED");
             }
     },
     wxID_OK},
    // Every entry typed: the Lv6451x window adds its engineering entries.
    {"Lv6430 general every entry far out of range", 0, "General", "", nullptr,
     [](wxWindow* w, file_dialog_answerer&) { every_entry(w, "-99999999"); }, wxID_OK},
    {"Lv6451x general every entry no number", 1, "General", "",
     [](xml_config* o) {
         // The engineering entries take input only with the project's
         // engineering overrides on.
         auto* general = dynamic_cast<lv6451x_config*>(o);
         ASSERT_NE(general, nullptr);
         general->saved_copy.eng_override = 1;
     },
     [](wxWindow* w, file_dialog_answerer&) { every_entry(w, "not a number"); }, wxID_OK},
    {"Lv6462x general every entry far out of range", 2, "General", "", nullptr,
     [](wxWindow* w, file_dialog_answerer&) { every_entry(w, "1e300"); }, wxID_OK},
    {"impedance script with a long name", 1, "Impedance", "DEFAULT_IMPEDANCE", nullptr,
     [](wxWindow*, file_dialog_answerer& dialogs) {
         fs::create_directories(fs::path(long_script).parent_path());
         fs::copy_file(std::string(TEST_DATA_DIR) + "/scripts/bad_line.txt", long_script,
                       fs::copy_options::overwrite_existing);
         dialogs.paths = {long_script};
     },
     vantrel_coeffUI_iface::ID_LOAD_FILE},
};

std::string case_name(const fit_case& c)
{
    std::string name;
    for (const char* p = c.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

void PrintTo(const fit_case& c, std::ostream* out) { *out << c.what; }

class status_fit_test : public frame_test_base, public testing::TestWithParam<fit_case> {
protected:
    void TearDown() override { close_windows<TreeConfigDecorator>(); }

    TreeConfigDecorator* open(const fit_case& c)
    {
        start(c.device);
        const std::string category = c.category;
        if (c.before && category == "Test-In") {
            c.before(tree->testin_limits());
        } else if (c.before && category == "General") {
            c.before(tree->general_config());
        } else if (c.before) {
            ConfigToolItemData* data = tree->GetConfigData(preset_item(category, c.preset));
            if (!data)
                return nullptr;
            c.before(data->GetConfig() ? static_cast<xml_config*>(data->GetConfig())
                                       : static_cast<xml_config*>(data->GetVdaa()));
        }
        if (category == "Test-In")
            send_command(frame, ID_TEST_IN_CONFIGURATION);
        else if (category == "Names")
            send_command(frame, ID_GENERIC_PRESET_NAMES);
        else if (category == "General")
            activate(top_item(tree, "VANTREL_GENERAL_PARAMETERS"));
        else
            activate(preset_item(category, c.preset));
        auto windows = open_windows<TreeConfigDecorator>();
        return windows.empty() ? nullptr : windows.back();
    }

    file_dialog_answerer dialogs;
};

// The lines of a list box and whether the box shows them all.
void expect_all_lines_shown(wxFrame* w, wxTextCtrl* box, const wxRect& area)
{
    // A line wider than the box wraps: count what the box draws.
    int lines = 0;
    const int width = box->GetClientSize().x - 12;
    for (const wxString& line : wxSplit(box->GetValue(), '\n', '\0'))
        if (!line.empty())
            lines += (box->GetTextExtent(line).x + width - 1) / width;
    SCOPED_TRACE(std::to_string(lines) + " lines: " + text(box));
    const bool fills_the_area = w->GetSize().y >= area.height - 2;
    EXPECT_TRUE(box->GetSize().y >= lines * box->GetCharHeight() || fills_the_area)
        << box->GetSize().y << " px for lines of " << box->GetCharHeight() << " px";
}

TEST_P(status_fit_test, no_status_text_is_wider_than_its_field)
{
    const fit_case& c = GetParam();
    toolkit_messages toolkit;
    TreeConfigDecorator* w = open(c);
    ASSERT_NE(w, nullptr);
    if (c.act)
        c.act(w, dialogs);
    if (c.button)
        click(w, c.button);
    run_idle();
    settle();

    const wxRect area = wxDisplay(w).GetClientArea();
    wxStatusBar* line = w->GetStatusBar();
    ASSERT_NE(line, nullptr);
    const wxString shown = line->GetStatusText(0);
    EXPECT_NE(shown, "Inputs Valid") << "the case meets no notice";
    wxRect field;
    ASSERT_TRUE(line->GetFieldRect(0, field));
    // The status line draws its text 2 px in from each side of the field.
    EXPECT_LE(line->GetTextExtent(shown).x, field.width - 4) << shown.utf8_string();

    wxTextCtrl* list = status_notices::notice_box(w);
    if (shown.Contains("see WARNINGS"))
        list = control_after<wxTextCtrl>(w, "WARNINGS:");
    if (shown.Contains("see NOTICES") || shown.Contains("see WARNINGS")) {
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->IsShown());
        EXPECT_FALSE(list->GetValue().empty());
        expect_all_lines_shown(w, list, area);
    } else if (list) {
        EXPECT_FALSE(list->IsShown()) << "a list beside a status line that holds it all";
    }
    const wxRect r = w->GetRect();
    EXPECT_TRUE(area.Contains(r)) << "the window left the screen's work area: " << r.x << "," << r.y << " "
                                  << r.width << " x " << r.height;
    EXPECT_EQ(toolkit.take(), std::vector<std::string>());

    if (const char* folder = std::getenv("STATUS_FIT_SHOTS"))
        save_shot(w, std::string(folder) + "/" + case_name(c) + ".png");
}

INSTANTIATE_TEST_SUITE_P(longest_notices, status_fit_test, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<fit_case>& info) { return case_name(info.param); });

} // namespace

namespace {

class notice_box_test : public frame_test_base, public testing::Test {
protected:
    void TearDown() override { close_windows<TreeConfigDecorator>(); }
};

// The box comes with notices that do not fit the line and goes with them:
// the window grows by it and returns to the height it had.
TEST_F(notice_box_test, comes_and_goes_with_the_notices)
{
    start(1);
    activate(preset_item("FSK", "DEFAULT_FSK"));
    ASSERT_FALSE(open_windows<TreeConfigDecorator>().empty());
    TreeConfigDecorator* w = open_windows<TreeConfigDecorator>().back();
    settle();
    const int opened = w->GetSize().y;
    EXPECT_EQ(status_notices::notice_box(w), nullptr);
    auto enter = [&](const char* space, const char* amplitude) {
        control_after<wxTextCtrl>(w, "FSK SPACE FREQENCY")->ChangeValue(space);
        control_after<wxTextCtrl>(w, "FSK AMPLITUDE")->ChangeValue(amplitude);
        click(w, wxID_APPLY);
        settle();
    };
    enter("1", "2");
    wxTextCtrl* box = status_notices::notice_box(w);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(status(w), "Inputs Invalid: 2 notices: see NOTICES");
    EXPECT_EQ(text(box), "FSK AMPLITUDE: 2 is out of range, set to 1.5\n"
                         "no FSK words: the space frequency of 1 Hz is too low, every word 0x0");
    EXPECT_GT(w->GetSize().y, opened);
    enter("2200", "0.2");
    EXPECT_EQ(status(w), "Inputs Valid");
    EXPECT_FALSE(box->IsShown());
    EXPECT_EQ(w->GetSize().y, opened);
}

// A window as high as a laptop screen has its box beside its controls: it
// keeps its height, widens within the work area while the notices show, and
// goes back to its width with them.
TEST_F(notice_box_test, beside_the_controls_the_window_keeps_its_height)
{
    start(1);
    // With the engineering overrides on, the engineering entries take input
    // too: thirteen entries in all.
    auto* general = dynamic_cast<lv6451x_config*>(tree->general_config());
    ASSERT_NE(general, nullptr);
    general->saved_copy.eng_override = 1;
    activate(top_item(tree, "VANTREL_GENERAL_PARAMETERS"));
    ASSERT_FALSE(open_windows<TreeConfigDecorator>().empty());
    TreeConfigDecorator* w = open_windows<TreeConfigDecorator>().back();
    settle();
    const wxSize opened = w->GetSize();
    every_entry(w, "abc");
    click(w, wxID_OK);
    settle();
    wxTextCtrl* box = status_notices::notice_box(w);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(status(w), "Inputs Valid: 13 notices: see NOTICES");
    EXPECT_EQ(w->GetSize().y, opened.y);
    EXPECT_GT(w->GetSize().x, opened.x);
    EXPECT_GT(box->GetSize().y, w->GetClientSize().y / 2);
    EXPECT_TRUE(wxDisplay(w).GetClientArea().Contains(w->GetRect()));
    // The entries now show what the copy holds: nothing more to say.
    click(w, wxID_APPLY);
    settle();
    EXPECT_EQ(status(w), "Inputs Valid");
    EXPECT_FALSE(box->IsShown());
    EXPECT_EQ(w->GetSize(), opened);
}

} // namespace
