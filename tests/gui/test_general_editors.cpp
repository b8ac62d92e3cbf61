// The Lv6451x and Lv643x general-parameters editors and the gate-driver
// warning: opening, list changes, the clamp notice, interrupt and GPIO bits,
// set-all/clear-all, Apply/OK/Cancel/close box on the window's own copy and
// the tree item's colour; the opening notice and the OK that holds, for all
// three devices.
#include "gui_support.h"

#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "editors/general/gate_driver_dialog.h"
#include "editors/general/lv6430_general_ui_ctrl.h"
#include "editors/general/lv6451x_general_ui_ctrl.h"
#include "model/lv643x_config.h"
#include "model/lv6451x_config.h"
#include "model/lv6462x_config.h"
#include "model/preset_output.h"
#include "widgets/tree_config_decorator.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <string>
#include <vector>

// Reaches the controls of both editor windows.
struct general_editor_probe {
    template <class E> static wxNotebook* notebook(E* e) { return e->notebook; }
    template <class E> static wxComboBox* part(E* e) { return e->part_list; }
    template <class E> static wxComboBox* dcdc(E* e) { return e->dcdc_list; }
    template <class E> static wxComboBox* vdc(E* e) { return e->vdc_list; }
    template <class E> static wxNumBounded* vbatr(E* e) { return e->vbatr_entry; }
    template <class E> static wxNumBounded* vbath(E* e) { return e->vbath_entry; }
    template <class E> static wxTextCtrl* max_vbatr(E* e) { return e->max_vbatr_field; }
    template <class E> static general_editor::irq_page& irq(E* e) { return e->irq; }
    template <class E> static general_editor::gpio_page& gpio(E* e) { return e->gpio; }
    static wxComboBox* hvic(Lv6430GeneralParametersUI_ctrl* e) { return e->hvic_list; }
    static wxComboBox* fxo(Lv6451xGeneralParametersUI_ctrl* e) { return e->fxo_list; }
    static wxButton* info(Lv6451xGeneralParametersUI_ctrl* e) { return e->gate_info_button; }
    static wxCheckBox* manual_dcdc(Lv6451xGeneralParametersUI_ctrl* e) { return e->manual_dcdc_box; }
    static wxStaticText* eng_off_note(Lv6451xGeneralParametersUI_ctrl* e) { return e->eng_off_note; }
    static wxNumBounded* eng_entry(Lv6451xGeneralParametersUI_ctrl* e, int i) { return e->eng_entry[i]; }
    static constexpr int eng_count = Lv6451xGeneralParametersUI_ctrl::ENG_COUNT;
};
using probe = general_editor_probe;

namespace {

class general_editor_test : public frame_test_base, public testing::Test {
protected:
    void TearDown() override
    {
        close_windows<TreeConfigDecorator>();
        EXPECT_TRUE(answerer().unexpected.empty());
    }

    void activate_general() { activate(top_item(tree, "VANTREL_GENERAL_PARAMETERS")); }

    Lv6451xGeneralParametersUI_ctrl* open_lv6451x()
    {
        start(1);
        activate_general();
        auto windows = open_windows<Lv6451xGeneralParametersUI_ctrl>();
        return windows.size() == 1 ? windows[0] : nullptr;
    }
    Lv6430GeneralParametersUI_ctrl* open_lv6430()
    {
        start(0);
        activate_general();
        auto windows = open_windows<Lv6430GeneralParametersUI_ctrl>();
        return windows.size() == 1 ? windows[0] : nullptr;
    }
};

// ---- opening ----------------------------------------------------------------------

TEST_F(general_editor_test, opens_from_the_tree_and_from_both_menu_commands)
{
    struct route {
        const char* name;
        bool from_frame;
        int command;
    };
    const route routes[] = {{"tree activation", false, 0},
                            {"Edit Preset", true, ID_EDIT_PRESET},
                            {"general parameters command", true, ID_EDIT_GENERAL}};
    for (int device : {0, 1}) {
        for (const route& r : routes) {
            SCOPED_TRACE(std::string(r.name) + " device " + std::to_string(device));
            start(device);
            wxTreeItemId item = top_item(tree, "VANTREL_GENERAL_PARAMETERS");
            tree->SelectItem(item);
            if (r.from_frame) {
                send_command(frame, r.command);
            } else {
                activate_general();
            }
            wxWindow* window = nullptr;
            if (device == 0) {
                auto windows = open_windows<Lv6430GeneralParametersUI_ctrl>();
                ASSERT_EQ(windows.size(), 1u);
                EXPECT_EQ(windows[0]->GetEditedObject(), tree->general_config());
                EXPECT_EQ(windows[0]->GetTitle(), "Lv6430 General Parameters");
                window = windows[0];
            } else {
                auto windows = open_windows<Lv6451xGeneralParametersUI_ctrl>();
                ASSERT_EQ(windows.size(), 1u);
                EXPECT_EQ(windows[0]->GetEditedObject(), tree->general_config());
                EXPECT_EQ(windows[0]->GetTitle(), "Lv6451x General Parameters");
                window = windows[0];
            }
            EXPECT_EQ(window->GetParent(), r.from_frame ? static_cast<wxWindow*>(frame) : tree);
            EXPECT_TRUE(window->IsShown());
            EXPECT_TRUE(window->HasFlag(wxFRAME_FLOAT_ON_PARENT));
            window->Destroy();
            frame->Destroy();
            frame = nullptr;
            run_idle();
        }
    }
}

TEST_F(general_editor_test, a_preset_without_an_editor_opens_nothing_and_logs_nothing)
{
    start(1);
    const wxString log_before = frame->GetLog()->GetValue();
    // A category the dispatch does not know stands for a combination
    // without an editor.
    const wxTreeItemId category = top_item(tree, "DC_Feed");
    wxTreeItemId preset = child_named(tree, category, "DEFAULT_DCFEED");
    ASSERT_TRUE(preset.IsOk());
    tree->GetConfigData(category)->SetName("No_Editor_Category");
    activate(preset);
    send_command(frame, ID_EDIT_PRESET);
    EXPECT_TRUE(open_windows<TreeConfigDecorator>().empty());
    EXPECT_EQ(frame->GetLog()->GetValue(), log_before);
    EXPECT_TRUE(answerer().messages.empty());
}

// The window edits a copy that starts from the saved settings; the tree's
// object is left as it is (its working settings may hold a load's limits).
TEST_F(general_editor_test, opening_starts_a_copy_from_the_saved_settings)
{
    start(1);
    auto* config = dynamic_cast<lv6451x_config*>(tree->general_config());
    ASSERT_NE(config, nullptr);
    config->working_copy.common.vbath_requested = 33.0;
    activate_general();
    auto windows = open_windows<Lv6451xGeneralParametersUI_ctrl>();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_NE(windows[0]->GetConfig(), config);
    EXPECT_EQ(windows[0]->GetConfig()->working_copy.common.vbath_requested, 60.0);
    EXPECT_EQ(config->working_copy.common.vbath_requested, 33.0);
    EXPECT_EQ(text(probe::vbath(windows[0])), "60.000");
    EXPECT_EQ(probe::notebook(windows[0])->GetSelection(), 0);
    EXPECT_EQ(probe::notebook(windows[0])->GetPageText(0), "HARDWARE DEPENDANCIES");
}

// ---- lists ------------------------------------------------------------------------

TEST_F(general_editor_test, lv6451x_converter_change_refills_the_input_ranges_and_shows_the_maximum)
{
    auto* e = open_lv6451x();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(text(probe::max_vbatr(e)), "136"); // LV64513 on FLYBACK
    choose(probe::dcdc(e), 2);                   // PMOS BUCK-BOOST
    ASSERT_EQ(probe::vdc(e)->GetCount(), 2u);
    EXPECT_EQ(probe::vdc(e)->GetString(0), "VDC 3v-6v");
    EXPECT_EQ(probe::vdc(e)->GetString(1), "VDC 9v-24v");
    EXPECT_EQ(text(probe::max_vbatr(e)), "85");
    choose(probe::vdc(e), 1);
    EXPECT_EQ(text(probe::max_vbatr(e)), "110");
    choose(probe::dcdc(e), 1); // BUCK-BOOST has one range: the stored second one goes back to the first
    EXPECT_EQ(probe::vdc(e)->GetCount(), 1u);
    EXPECT_EQ(e->GetConfig()->working_copy.vdc_range_opt, 0);
    EXPECT_EQ(probe::vdc(e)->GetSelection(), 0);
}

TEST_F(general_editor_test, lv6451x_fxo_enable_exists_only_on_the_fourth_part)
{
    auto* e = open_lv6451x();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(probe::fxo(e)->IsEnabled());
    choose(probe::part(e), 3);
    EXPECT_TRUE(probe::fxo(e)->IsEnabled());
    choose(probe::fxo(e), 1);
    click(e, wxID_APPLY);
    EXPECT_EQ(e->GetConfig()->working_copy.daaEnabled, 1);
    choose(probe::part(e), 0);
    EXPECT_FALSE(probe::fxo(e)->IsEnabled());
    EXPECT_EQ(probe::fxo(e)->GetSelection(), 0);
    click(e, wxID_APPLY);
    EXPECT_EQ(e->GetConfig()->working_copy.daaEnabled, 0);
}

TEST_F(general_editor_test, lv6430_hvic_choice_shows_its_maximum_at_once)
{
    auto* e = open_lv6430();
    ASSERT_NE(e, nullptr);
    choose(probe::hvic(e), 1);
    EXPECT_EQ(text(probe::max_vbatr(e)), "140");
    choose(probe::hvic(e), 0);
    EXPECT_EQ(text(probe::max_vbatr(e)), "110");
    ASSERT_EQ(probe::vdc(e)->GetCount(), 1u);
    choose(probe::dcdc(e), 1);
    EXPECT_EQ(probe::vdc(e)->GetString(0), "VDC 9v-16v");
}

// ---- the clamp notice -------------------------------------------------------------

// An Apply that lowers VBATR opens no box: the entry shows the maximum, the
// status line names the field, what was typed and what it became, and the
// main log has the same line after the window's title.
template <class E>
void check_clamp_notice(E* e, vantrel_api_tool_frame* frame, const std::string& maximum)
{
    auto& messages = answerer().messages;
    const std::string notice = "MAX VBAT DURING RINGING: 200 is out of range, set to " + maximum;
    const std::string log_line = ":  " + e->GetTitle().utf8_string() + ": " + notice + "\r\n";
    messages.clear();
    frame->GetLog()->Clear();
    probe::vbatr(e)->SetValue("200");
    click(e, wxID_APPLY);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(status(e), "Inputs Valid: " + notice);
    EXPECT_NE(frame->GetLog()->GetValue().utf8_string().find(log_line), std::string::npos)
        << frame->GetLog()->GetValue();
    EXPECT_EQ(text(probe::vbatr(e)), maximum + ".000");

    // A list change that recalculates first: still one notice, at Apply.
    frame->GetLog()->Clear();
    probe::vbatr(e)->SetValue("200");
    choose(probe::dcdc(e), 0);
    EXPECT_EQ(frame->GetLog()->GetValue(), "");
    click(e, wxID_APPLY);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(status(e), "Inputs Valid: " + notice);
    EXPECT_NE(frame->GetLog()->GetValue().utf8_string().find(log_line), std::string::npos);
    EXPECT_EQ(e->GetConfig()->vbatr_clamped, 0);

    // Nothing to clamp, nothing to say.
    frame->GetLog()->Clear();
    click(e, wxID_APPLY);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(status(e), "Inputs Valid");
    EXPECT_EQ(frame->GetLog()->GetValue(), "");
}

TEST_F(general_editor_test, every_clamp_of_vbatr_is_told)
{
    auto* e51 = open_lv6451x();
    ASSERT_NE(e51, nullptr);
    check_clamp_notice(e51, frame, "136");
    frame->Destroy();
    frame = nullptr;
    run_idle();
    auto* e30 = open_lv6430();
    ASSERT_NE(e30, nullptr);
    check_clamp_notice(e30, frame, "110"); // default HVIC LV6470
}

// The saved ringing battery request of a device's general parameters.
double& saved_vbatr(vantrel_config* general)
{
    if (auto* lv6430 = dynamic_cast<lv6430_config*>(general))
        return lv6430->saved_copy.vbatr_requested;
    if (auto* lv6451x = dynamic_cast<lv6451x_config*>(general))
        return lv6451x->saved_copy.common.vbatr_requested;
    return dynamic_cast<lv6462x_config&>(*general).saved_copy.common.vbatr_requested;
}

// A request the part cannot meet (a new Lv6430/1 project's 140 V, or a
// project file's) is lowered by the calculation the window opens with. No box
// comes: the status line and the main log name the field and both values,
// and an untouched OK, whose own calculation replaces nothing, commits what
// the window showed and closes.
TEST_F(general_editor_test, a_vbatr_lowered_at_opening_is_named_in_the_status_line_and_the_log)
{
    const struct {
        const char* what;
        int device;
        double saved; // 0: a new project's request
        const char* requested;
        const char* maximum; // default part and converter
        const char* title;
    } cases[] = {
        {"new Lv6430/1 project", 0, 0, "140", "110", "Lv6430 General Parameters"},
        {"Lv6430/1 file", 0, 250, "250", "110", "Lv6430 General Parameters"},
        {"Lv6451x file", 1, 250, "250", "136", "Lv6451x General Parameters"},
        {"Lv6462x file", 2, 250, "250", "138", "Lv6462x General Parameters"},
    };
    auto& messages = answerer().messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.device);
        vantrel_config* general = tree->general_config();
        if (c.saved != 0)
            saved_vbatr(general) = c.saved;
        const double requested = std::stod(c.requested);
        ASSERT_EQ(saved_vbatr(general), requested);
        messages.clear();
        frame->GetLog()->Clear();
        activate_general();
        auto windows = open_windows<TreeConfigDecorator>();
        ASSERT_EQ(windows.size(), 1u);
        run_idle();
        EXPECT_TRUE(messages.empty());
        const std::string notice =
            std::string("MAX VBAT DURING RINGING: ") + c.requested + " is out of range, set to " + c.maximum;
        EXPECT_EQ(status(windows[0]), "Inputs Valid: " + notice);
        const std::string log = frame->GetLog()->GetValue().utf8_string();
        EXPECT_NE(log.find(std::string(":  ") + c.title + ": " + notice + "\r\n"), std::string::npos) << log;
        EXPECT_EQ(saved_vbatr(general), requested);

        click(windows[0], wxID_OK);
        run_idle();
        EXPECT_TRUE(open_windows<TreeConfigDecorator>().empty());
        EXPECT_EQ(saved_vbatr(general), std::stod(c.maximum));
        EXPECT_TRUE(messages.empty());

        // Within the maximum there is nothing to tell.
        frame->GetLog()->Clear();
        activate_general();
        run_idle();
        windows = open_windows<TreeConfigDecorator>();
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(status(windows[0]), "Inputs Valid");
        EXPECT_EQ(frame->GetLog()->GetValue(), "");
        EXPECT_TRUE(messages.empty());
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

// An OK whose calculation replaced an entry commits nothing and leaves the
// window open without a box: the entry shows the value now held, the status
// line names the field, and the tree's object, the published parameters and
// its item stay as committed. The next OK commits the value shown.
TEST_F(general_editor_test, an_ok_that_replaces_vbatr_holds_and_the_next_ok_commits)
{
    const struct {
        int device;
        const char* maximum;
    } cases[] = {{0, "110"}, {1, "136"}, {2, "138"}};
    auto& messages = answerer().messages;
    for (const auto& c : cases) {
        SCOPED_TRACE("device " + std::to_string(c.device));
        start(c.device);
        vantrel_config* general = tree->general_config();
        const wxTreeItemId item = top_item(tree, "VANTREL_GENERAL_PARAMETERS");
        tree->SetItemTextColour(item, *wxBLUE);
        const double saved = saved_vbatr(general);
        const std::string committed = preset_output(*general);
        const general_settings published = device_general_settings;
        activate_general();
        auto windows = open_windows<TreeConfigDecorator>();
        ASSERT_EQ(windows.size(), 1u);
        TreeConfigDecorator* e = windows[0];
        const wxWeakRef<wxWindow> window = e;
        wxTextCtrl* vbatr = control_before<wxTextCtrl>(e, "MAX VBAT DURING RINGING");
        ASSERT_NE(vbatr, nullptr);
        vbatr->ChangeValue("200");
        messages.clear();
        click(e, wxID_OK);
        run_idle();
        ASSERT_TRUE(window) << "the OK closed the window";
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(text(vbatr), std::string(c.maximum) + ".000");
        EXPECT_EQ(status(e),
                  std::string("Inputs Valid: MAX VBAT DURING RINGING: 200 is out of range, set to ") + c.maximum);
        EXPECT_EQ(saved_vbatr(general), saved);
        EXPECT_EQ(preset_output(*general), committed);
        EXPECT_EQ(device_general_settings.max_vbat, published.max_vbat);
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLUE);

        click(e, wxID_OK);
        run_idle();
        EXPECT_FALSE(window) << "the second OK left the window open";
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(saved_vbatr(general), std::stod(c.maximum));
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

// ---- the engineering page ---------------------------------------------------------

// What the status line and the NOTICES box show, one notice a line.
std::string shown_notices(wxFrame* window)
{
    std::string shown = status(window);
    if (wxTextCtrl* box = status_notices::notice_box(window))
        if (box->IsShown())
            shown += "\n" + text(box);
    return shown;
}

// A new project has the engineering overrides off, and no window turns them
// on: the ENG page's box and entries are then disabled, still showing their
// values, and the page says why. A project object with them on gets a
// working page without the line.
TEST_F(general_editor_test, lv6451x_engineering_page_is_disabled_while_the_overrides_are_off)
{
    const std::string note = "The project's engineering overrides are off (eng_override 0): these values are not used.";
    for (int override_on : {0, 1}) {
        SCOPED_TRACE(override_on ? "overrides on" : "overrides off");
        start(1);
        auto* general = dynamic_cast<lv6451x_config*>(tree->general_config());
        ASSERT_NE(general, nullptr);
        ASSERT_EQ(general->saved_copy.eng_override, 0);
        general->saved_copy.eng_override = override_on;
        activate_general();
        auto windows = open_windows<Lv6451xGeneralParametersUI_ctrl>();
        ASSERT_EQ(windows.size(), 1u);
        Lv6451xGeneralParametersUI_ctrl* e = windows[0];
        const bool on = override_on != 0;
        EXPECT_EQ(probe::manual_dcdc(e)->IsEnabled(), on);
        for (int i = 0; i < probe::eng_count; ++i)
            EXPECT_EQ(probe::eng_entry(e, i)->IsEnabled(), on) << i;
        // The values stay legible.
        EXPECT_EQ(text(control_after<wxTextCtrl>(e, "I_OITHRESH")), "1100");
        EXPECT_EQ(text(control_after<wxTextCtrl>(e, "V_OVTHRESH")), "136000");
        EXPECT_EQ(probe::eng_off_note(e)->GetLabel().utf8_string(), note);
        EXPECT_EQ(probe::eng_off_note(e)->IsShown(), !on);
        // Apply keeps the page as it is.
        click(e, wxID_APPLY);
        EXPECT_EQ(probe::eng_entry(e, 0)->IsEnabled(), on);
        EXPECT_EQ(probe::eng_off_note(e)->IsShown(), !on);
        if (const char* folder = std::getenv("GENERAL_EDITOR_SHOTS")) {
            probe::notebook(e)->SetSelection(4);
            save_shot(e, std::string(folder) + (on ? "/lv6451x_eng_on.png" : "/lv6451x_eng_off.png"));
        }
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

// The ENG entries are plain entries that keep what the user typed. With the
// engineering overrides on (no window turns them on; a project object may
// have them) and Manual DC-DC Parameter Modification ticked, they are read
// as whole numbers and judged as typed: what became of each typed one is
// named, OK holds with each entry showing what the settings took, and the
// next OK commits that. The settings' own rules decide: a value beyond the
// former spin control's range is taken. Unticked, a typed entry is named as
// not used and shows its value again.
TEST_F(general_editor_test, lv6451x_engineering_entries_are_read_as_typed_whole_numbers)
{
    start(1);
    auto* general = dynamic_cast<lv6451x_config*>(tree->general_config());
    ASSERT_NE(general, nullptr);
    general->saved_copy.eng_override = 1;
    activate_general();
    auto windows = open_windows<Lv6451xGeneralParametersUI_ctrl>();
    ASSERT_EQ(windows.size(), 1u);
    Lv6451xGeneralParametersUI_ctrl* e = windows[0];
    const wxWeakRef<wxWindow> window = e;

    using field = int32_t lv6451x_settings::*;
    const struct {
        const char* label;
        const char* typed; // null: untouched
        const char* notice; // "" for none
        const char* shown;  // after the first OK
        field setting;      // null: the entry is only shown
        int32_t stored;
    } rows[] = {
        {"I_OITHRESH", "abc", "I_OITHRESH: \"abc\" is no number, set to 0", "0", &lv6451x_settings::i_oithresh, 0},
        {"tOFF(max)", "99999", "", "99999", &lv6451x_settings::toff_max, 99999},
        {"I_OITHRESH_LO", "2.5", "I_OITHRESH_LO: 2.5 is no whole number, set to 2", "2",
         &lv6451x_settings::i_oithresh_lo, 2},
        {"tON(max)", "20", "tON(max): 20 is not used in the generated configuration", "16", nullptr, 0},
        {"I_OITHRESH_HI", "1e10", "I_OITHRESH_HI: 1e10 is out of range, set to 2147483647", "2147483647",
         &lv6451x_settings::i_oithresh_hi, INT32_MAX},
        {"V_OVTHRESH", "-5", "", "-5", &lv6451x_settings::v_ovthresh, -5},
        {"V_UVTHRESH", "1e3", "", "1000", &lv6451x_settings::v_uvthresh, 1000},
        // Untouched: what the page shows.
        {"V_UVHYST", nullptr, "", "800", &lv6451x_settings::v_uvhyst, 800},
    };
    tick(probe::manual_dcdc(e), true);
    for (const auto& r : rows)
        if (r.typed)
            control_after<wxTextCtrl>(e, r.label)->ChangeValue(r.typed);
    click(e, wxID_OK);
    run_idle();
    ASSERT_TRUE(window) << "an OK that named entries closed the window";
    const std::string shown = shown_notices(e);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        if (*r.notice)
            EXPECT_NE(shown.find(r.notice), std::string::npos) << shown;
        else
            EXPECT_EQ(shown.find(std::string(r.label) + ":"), std::string::npos) << shown;
        EXPECT_EQ(text(control_after<wxTextCtrl>(e, r.label)), r.shown);
        if (r.setting) {
            EXPECT_EQ(e->GetConfig()->working_copy.*r.setting, r.stored);
            EXPECT_EQ(general->saved_copy.*r.setting, lv6451x_settings().*r.setting) << "committed before OK";
        }
    }

    click(e, wxID_OK);
    run_idle();
    ASSERT_FALSE(window) << "the second OK left the window open";
    for (const auto& r : rows) {
        if (r.setting) {
            EXPECT_EQ(general->saved_copy.*r.setting, r.stored) << r.label;
        }
    }
    std::string c_text;
    general->gen_c_body(c_text);
    EXPECT_NE(c_text.find("/* I_OITHRESH_LO (2mA) */"), std::string::npos) << c_text;

    // Unticked, the box leaves the settings as they are.
    activate_general();
    windows = open_windows<Lv6451xGeneralParametersUI_ctrl>();
    ASSERT_EQ(windows.size(), 1u);
    e = windows[0];
    wxTextCtrl* entry = control_after<wxTextCtrl>(e, "I_OITHRESH");
    ASSERT_EQ(text(entry), "1100");
    entry->ChangeValue("5");
    click(e, wxID_OK);
    run_idle();
    ASSERT_EQ(open_windows<Lv6451xGeneralParametersUI_ctrl>().size(), 1u);
    EXPECT_EQ(status(e), "Inputs Valid: I_OITHRESH: 5 is not used without Manual DC-DC Parameter Modification");
    EXPECT_EQ(text(entry), "1100");
    EXPECT_EQ(e->GetConfig()->working_copy.i_oithresh, 0);
    click(e, wxID_OK);
    run_idle();
    EXPECT_TRUE(open_windows<Lv6451xGeneralParametersUI_ctrl>().empty());
    EXPECT_EQ(general->saved_copy.i_oithresh, 0);
    // The box reaches no file: an OK that changes nothing the files hold
    // commits nothing, and the committed box stays as the first OK left it.
    EXPECT_EQ(general->saved_copy.manual_dcdc, 1);
}

// ---- interrupts -------------------------------------------------------------------

struct irq_case {
    int reg;
    int box;
    int bit;
};
// Creation order of the boxes and their bits.
const irq_case irq_cases[] = {
    {0, 0, 7}, {0, 1, 6}, {0, 2, 4}, {0, 3, 5}, {0, 4, 2}, {0, 5, 3}, {0, 6, 0}, {0, 7, 1},
    {1, 0, 7}, {1, 1, 6}, {1, 2, 5}, {1, 3, 4}, {1, 4, 3}, {1, 5, 2}, {1, 6, 1}, {1, 7, 0},
    {2, 0, 0}, {2, 1, 1}, {2, 2, 7},
    {3, 0, 0}, {3, 1, 1}, {3, 2, 2}, {3, 3, 3}, {3, 4, 4}, {3, 5, 5}, {3, 6, 6}, {3, 7, 7},
};

template <class E>
void check_irq_bits(E* e, const uint8_t* (*irq_out)(E*))
{
    auto& irq = probe::irq(e);
    for (const irq_case& c : irq_cases) {
        SCOPED_TRACE("register " + std::to_string(c.reg + 1) + " box " + std::to_string(c.box));
        for (int reg = 0; reg < 4; ++reg)
            irq.set_all(reg, false);
        irq.box[c.reg][c.box]->SetValue(true);
        click(e, wxID_APPLY);
        for (int reg = 0; reg < 4; ++reg) {
            const unsigned expected = reg == c.reg ? 1u << c.bit : 0u;
            EXPECT_EQ(irq_out(e)[reg], expected);
            EXPECT_EQ(text(irq.readout[reg]), wxString::Format("0x%X", expected).utf8_string());
        }
        EXPECT_TRUE(irq.box[c.reg][c.box]->GetValue());
    }
    EXPECT_EQ(irq.name[2]->GetLabel(), "IRQEN3");
    EXPECT_EQ(irq.box[2][2]->GetLabel(), "MADC_IE");
    EXPECT_EQ(irq.box[2][3], nullptr);
}

TEST_F(general_editor_test, interrupt_boxes_map_to_their_register_bits)
{
    auto* e51 = open_lv6451x();
    ASSERT_NE(e51, nullptr);
    check_irq_bits<Lv6451xGeneralParametersUI_ctrl>(
        e51, [](Lv6451xGeneralParametersUI_ctrl* e) -> const uint8_t* { return e->GetConfig()->working_copy.irq_out; });
    frame->Destroy();
    frame = nullptr;
    run_idle();
    auto* e30 = open_lv6430();
    ASSERT_NE(e30, nullptr);
    check_irq_bits<Lv6430GeneralParametersUI_ctrl>(
        e30, [](Lv6430GeneralParametersUI_ctrl* e) -> const uint8_t* { return e->GetConfig()->working_copy.irq_out; });
}

TEST_F(general_editor_test, set_all_and_clear_all_change_only_their_register)
{
    auto* e = open_lv6451x();
    ASSERT_NE(e, nullptr);
    lv6451x_config* config = e->GetConfig();
    auto& irq = probe::irq(e);
    struct step {
        int id;
        uint8_t irq[4];
    };
    // From all clear: set-all gives every bit of the register's boxes.
    for (int reg = 0; reg < 4; ++reg)
        irq.set_all(reg, false);
    click(e, wxID_APPLY);
    const step steps[] = {
        {4, {0xFF, 0, 0, 0}},    {5, {0xFF, 0xFF, 0, 0}},    {6, {0xFF, 0xFF, 0x83, 0}},
        {7, {0xFF, 0xFF, 0x83, 0xFF}}, {2, {0xFF, 0xFF, 0, 0xFF}}, {1, {0xFF, 0, 0, 0xFF}},
        {0, {0, 0, 0, 0xFF}},    {3, {0, 0, 0, 0}},
    };
    for (const step& s : steps) {
        SCOPED_TRACE("button id " + std::to_string(s.id));
        const lv6451x_settings before = config->working_copy;
        const lv6451x_settings saved_before = config->saved_copy;
        const double max_before = config->max_vbatr;
        click(e, s.id);
        const secondgen_common& c = config->working_copy.common;
        EXPECT_EQ(c.irq1, s.irq[0]);
        EXPECT_EQ(c.irq2, s.irq[1]);
        EXPECT_EQ(c.irq3, s.irq[2]);
        EXPECT_EQ(c.irq4, s.irq[3]);
        // Nothing else of the object changes, and nothing is recalculated.
        lv6451x_settings expected = before;
        expected.common.irq1 = s.irq[0];
        expected.common.irq2 = s.irq[1];
        expected.common.irq3 = s.irq[2];
        expected.common.irq4 = s.irq[3];
        EXPECT_EQ(memcmp(&expected.common, &config->working_copy.common, sizeof(secondgen_common)), 0);
        EXPECT_EQ(config->working_copy.irq_out[0], before.irq_out[0]);
        EXPECT_EQ(config->working_copy.irq_out[2], before.irq_out[2]);
        EXPECT_EQ(config->saved_copy.common.part_num, saved_before.common.part_num);
        EXPECT_EQ(config->saved_copy.common.batt_type, saved_before.common.batt_type);
        EXPECT_EQ(config->max_vbatr, max_before);
        EXPECT_EQ(config->valid, 1);
        EXPECT_EQ(config->device_index, 1);
        EXPECT_EQ(text(irq.readout[0]), "0x0"); // displays change only on Apply
    }
}

TEST_F(general_editor_test, lv6430_set_all_and_clear_all_change_only_their_register)
{
    auto* e = open_lv6430();
    ASSERT_NE(e, nullptr);
    lv6430_config* config = e->GetConfig();
    auto& irq = probe::irq(e);
    for (int reg = 0; reg < 4; ++reg)
        irq.set_all(reg, false);
    click(e, wxID_APPLY);
    const uint8_t valid_before = config->valid;
    const device_type device_before = config->device_index;
    struct step {
        int id;
        uint8_t irq[4];
    };
    // IRQEN3 has P_HVIC_IE, P_THERM_IE and MADC_IE: bits 0, 1 and 7.
    const step steps[] = {
        {4, {0xFF, 0, 0, 0}},    {5, {0xFF, 0xFF, 0, 0}},    {6, {0xFF, 0xFF, 0x83, 0}},
        {7, {0xFF, 0xFF, 0x83, 0xFF}}, {1, {0xFF, 0, 0x83, 0xFF}}, {2, {0xFF, 0, 0, 0xFF}},
        {0, {0, 0, 0, 0xFF}},    {3, {0, 0, 0, 0}},
    };
    for (const step& s : steps) {
        SCOPED_TRACE("button id " + std::to_string(s.id));
        const lv6430_settings saved_before = config->saved_copy;
        const lv6430_settings before = config->working_copy;
        click(e, s.id);
        const lv6430_settings& w = config->working_copy;
        EXPECT_EQ(w.irq1, s.irq[0]);
        EXPECT_EQ(w.irq2, s.irq[1]);
        EXPECT_EQ(w.irq3, s.irq[2]);
        EXPECT_EQ(w.irq4, s.irq[3]);
        // Nothing else of the object changes: no byte beside the settings.
        EXPECT_EQ(config->valid, valid_before);
        EXPECT_EQ(config->device_index, device_before);
        EXPECT_EQ(w.gpio, before.gpio);
        EXPECT_EQ(w.irq_out[1], before.irq_out[1]);
        EXPECT_EQ(w.dcdcBomOpt, before.dcdcBomOpt);
        EXPECT_EQ(config->saved_copy.irq2, saved_before.irq2);
        EXPECT_EQ(config->saved_copy.irq3, saved_before.irq3);
    }
}

// ---- GPIO -------------------------------------------------------------------------

struct gpio_case {
    int pin; // 1..3
    int row; // OUTPUT ENABLE, DATA, MODE, DIR, CONTROL, POLARITY, OUTPUT DRIVE
    int byte;
    int bit;
};

std::vector<gpio_case> gpio_cases(int pins)
{
    std::vector<gpio_case> cases;
    for (int pin = 1; pin <= pins; ++pin) {
        const gpio_case rows[] = {{pin, 0, 0, 4 + pin}, {pin, 1, 0, pin}, {pin, 2, 1, 4 + pin}, {pin, 3, 1, pin},
                                  {pin, 4, 2, 4 + pin}, {pin, 5, 2, pin}, {pin, 6, 3, pin}};
        cases.insert(cases.end(), std::begin(rows), std::end(rows));
    }
    return cases;
}

template <class E>
void check_gpio_bits(E* e, int pins, const uint8_t* (*gpio_out)(E*))
{
    auto& gpio = probe::gpio(e);
    ASSERT_EQ(gpio.pins, pins);
    for (const gpio_case& c : gpio_cases(pins)) {
        SCOPED_TRACE("pin " + std::to_string(c.pin) + " row " + std::to_string(c.row));
        for (int p = 0; p < pins; ++p)
            for (int row = 0; row < general_editor::gpio_rows; ++row)
                gpio.list[p][row]->SetSelection(0);
        choose(gpio.list[c.pin - 1][c.row], 1);
        click(e, wxID_APPLY);
        for (int byte = 0; byte < 4; ++byte) {
            const unsigned expected = byte == c.byte ? 1u << c.bit : 0u;
            EXPECT_EQ(gpio_out(e)[byte], expected);
            EXPECT_EQ(text(gpio.readout[byte]), wxString::Format("0x%X", expected).utf8_string());
        }
        EXPECT_EQ(gpio.list[c.pin - 1][c.row]->GetSelection(), 1);
    }
}

TEST_F(general_editor_test, gpio_lists_map_to_their_pin_bits)
{
    auto* e51 = open_lv6451x();
    ASSERT_NE(e51, nullptr);
    check_gpio_bits<Lv6451xGeneralParametersUI_ctrl>(
        e51, 2, [](Lv6451xGeneralParametersUI_ctrl* e) -> const uint8_t* { return e->GetConfig()->working_copy.gpio_out; });
    frame->Destroy();
    frame = nullptr;
    run_idle();
    auto* e30 = open_lv6430();
    ASSERT_NE(e30, nullptr);
    check_gpio_bits<Lv6430GeneralParametersUI_ctrl>(
        e30, 3, [](Lv6430GeneralParametersUI_ctrl* e) -> const uint8_t* { return e->GetConfig()->working_copy.gpio_out; });
}

// GTK keeps no selection in an editable list once the user types into it,
// not even for the text of an entry: the window reads the entry the text
// names (in any case). Typed text that names neither entry is taken as the
// second, as the settings have it, and named; OK holds.
TEST_F(general_editor_test, typed_text_in_an_editable_gpio_list_is_read_by_the_entry_it_names)
{
    for (int device : {0, 1, 2}) {
        SCOPED_TRACE("device " + std::to_string(device));
        start(device);
        activate_general();
        auto windows = open_windows<TreeConfigDecorator>();
        ASSERT_EQ(windows.size(), 1u);
        TreeConfigDecorator* e = windows[0];
        const wxWeakRef<wxWindow> window = e;
        // After GPIO1's POLARITY label: its own list, OUTPUT DRIVE, then
        // GPIO2's seven lists in their rows' order.
        auto gpio2 = [e](int row) { return control_after<wxComboBox>(e, "POLARITY", 2 + row); };
        gpio2(4)->SetValue("automatic"); // CONTROL: the first entry
        gpio2(5)->SetValue("NEG ACTIVE"); // POLARITY: the second
        gpio2(6)->SetValue("drain");      // OUTPUT DRIVE: neither
        ASSERT_EQ(gpio2(4)->GetSelection(), wxNOT_FOUND) << "the toolkit kept a selection";
        click(e, wxID_OK);
        run_idle();
        ASSERT_TRUE(window) << "an OK that named a list closed the window";
        EXPECT_EQ(status(e), "Inputs Valid: GPIO2 OUTPUT DRIVE: \"drain\" is not in the list, OPEN DRAIN used");
        EXPECT_EQ(gpio2(4)->GetValue(), "AUTOMATIC");
        EXPECT_EQ(gpio2(5)->GetSelection(), 1);
        EXPECT_EQ(gpio2(6)->GetSelection(), 1);
        // GPIO2 is bit 2 of POLARITY and OUTPUT DRIVE, bit 6 of CONTROL.
        EXPECT_EQ(text(control_after<wxTextCtrl>(e, "GPIO_CFG2")), "0x4");
        EXPECT_EQ(text(control_after<wxTextCtrl>(e, "GPIO_CFG3")), "0x4");
        click(e, wxID_OK);
        run_idle();
        EXPECT_FALSE(window) << "the second OK left the window open";
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(general_editor_test, coarse_sensors_make_both_first_pins_analog_and_lock_the_lists)
{
    auto* e = open_lv6430();
    ASSERT_NE(e, nullptr);
    auto& gpio = probe::gpio(e);
    choose(gpio.list[2][0], 1); // GPIO3 OUTPUT ENABLE
    click(e, wxID_APPLY);
    tick(gpio.coarse, true);
    EXPECT_EQ(text(gpio.readout[1]), "0x60");
    EXPECT_EQ(text(gpio.readout[0]), "0x0");
    for (int p = 0; p < 3; ++p)
        for (int row = 0; row < general_editor::gpio_rows; ++row) {
            const bool analog = row == 2 && p < 2;
            EXPECT_EQ(gpio.list[p][row]->GetSelection(), analog ? 1 : 0) << p << " " << row;
            EXPECT_FALSE(gpio.list[p][row]->IsEnabled());
        }
    EXPECT_EQ(gpio.list[0][2]->GetValue(), "ANALOG");
    EXPECT_EQ(e->GetConfig()->working_copy.coarse_sensor_ckbx, 1);
    tick(gpio.coarse, false);
    EXPECT_TRUE(gpio.list[0][0]->IsEnabled());
    EXPECT_EQ(gpio.list[1][2]->GetSelection(), 1);
}

// ---- one verdict for one set of values -------------------------------------------

// An OK that replaced an entry holds with the values it now shows; an Apply
// straight after, on the same values, gives the same verdict, and so does the
// OK that then commits them. The verdict is the settings' validity of the
// values shown (worked by hand: each replacement lies within its range).
TEST_F(general_editor_test, ok_then_apply_on_the_same_values_gives_one_verdict)
{
    const struct {
        const char* what;
        int device;
        const char* label; // the entry after this label
        bool before;       // the entry stands before its label
        const char* typed;
        const char* second_label; // another entry, or null
        const char* second_typed;
        const char* head;
    } cases[] = {
        // 99999999 mW is beyond 0..20000: 2100. "abc" is no number: 0 ms,
        // within 0..150000.
        {"Lv6430 threshold and time constant", 0, "POWER ALARM THRESHOLD (mw)", false, "99999999",
         "POWER ALARM TIME CONSTANT (ms)", "abc", "Inputs Valid"},
        // 150 V on hook above the default HVIC's 110 V: 110.
        {"Lv6430 on-hook voltage", 0, "MAX VBAT ONHOOK", true, "150", nullptr, nullptr, "Inputs Valid"},
        // 1e9 ms beyond 0..150000: 1500.
        {"Lv6451x time constant", 1, "POWER ALARM TIME CONSTANT (ms)", false, "1e9", nullptr, nullptr,
         "Inputs Valid"},
        // 150 V on hook above the Lv6462x's 138 V: 138.
        {"Lv6462x on-hook voltage", 2, "MAX VBAT ONHOOK", true, "150", nullptr, nullptr, "Inputs Valid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.device);
        activate_general();
        auto windows = open_windows<TreeConfigDecorator>();
        ASSERT_EQ(windows.size(), 1u);
        TreeConfigDecorator* e = windows[0];
        const wxWeakRef<wxWindow> window = e;
        wxTextCtrl* entry = c.before ? control_before<wxTextCtrl>(e, c.label) : control_after<wxTextCtrl>(e, c.label);
        ASSERT_NE(entry, nullptr);
        entry->ChangeValue(c.typed);
        if (c.second_label)
            control_after<wxTextCtrl>(e, c.second_label)->ChangeValue(c.second_typed);
        click(e, wxID_OK);
        run_idle();
        ASSERT_TRUE(window) << "an OK that replaced a value closed the window";
        const std::string after_ok = status(e);
        EXPECT_EQ(after_ok.substr(0, after_ok.find(':')), c.head) << after_ok;
        EXPECT_EQ(e->GetEditCopy()->valid_flag() == 1, std::string(c.head) == "Inputs Valid");

        click(e, wxID_APPLY);
        EXPECT_EQ(status(e), c.head) << "after OK: " << after_ok;
        EXPECT_EQ(e->GetEditCopy()->valid_flag() == 1, std::string(c.head) == "Inputs Valid");

        click(e, wxID_OK);
        run_idle();
        EXPECT_FALSE(window) << "the second OK left the window open";
        EXPECT_EQ(tree->general_config()->valid_flag() == 1, std::string(c.head) == "Inputs Valid");
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

// ---- OK, Cancel and the tree item -------------------------------------------------

TEST_F(general_editor_test, ok_commits_and_colours_the_tree_item_whichever_window_opened_it)
{
    for (bool from_frame : {false, true}) {
        SCOPED_TRACE(from_frame ? "from the menu" : "from the tree");
        start(1);
        auto* config = dynamic_cast<lv6451x_config*>(tree->general_config());
        ASSERT_NE(config, nullptr);
        wxTreeItemId item = top_item(tree, "VANTREL_GENERAL_PARAMETERS");
        tree->SelectItem(item);
        if (from_frame)
            send_command(frame, ID_EDIT_GENERAL);
        else
            activate_general();
        auto windows = open_windows<Lv6451xGeneralParametersUI_ctrl>();
        ASSERT_EQ(windows.size(), 1u);
        auto* e = windows[0];
        // An on-hook voltage above the maximum is replaced by the maximum:
        // the first OK holds and colours nothing; its verdict is that of the
        // maximum now shown, which the part allows.
        tree->SetItemTextColour(item, *wxBLUE);
        probe::vbath(e)->SetValue("150");
        click(e, wxID_OK);
        run_idle();
        ASSERT_EQ(open_windows<Lv6451xGeneralParametersUI_ctrl>().size(), 1u);
        EXPECT_EQ(status(e), "Inputs Valid: MAX VBAT ONHOOK: 150 is out of range, set to 136");
        EXPECT_EQ(text(probe::vbath(e)), "136.000");
        EXPECT_EQ(config->saved_copy.common.vbath_requested, 60.0);
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLUE);
        // The second commits the maximum, which the part allows: valid.
        click(e, wxID_OK);
        EXPECT_EQ(config->valid, 1);
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
        EXPECT_EQ(config->saved_copy.common.vbath_requested, 136.0);
        run_idle();
        EXPECT_TRUE(open_windows<Lv6451xGeneralParametersUI_ctrl>().empty());

        // A committed object that is invalid (as a file may give it) shows
        // red until an OK commits valid settings.
        config->valid = 0;
        tree->SetItemTextColour(item, *wxRED);
        if (from_frame)
            send_command(frame, ID_EDIT_GENERAL);
        else
            activate_general();
        windows = open_windows<Lv6451xGeneralParametersUI_ctrl>();
        ASSERT_EQ(windows.size(), 1u);
        probe::vbath(windows[0])->SetValue("50");
        click(windows[0], wxID_OK);
        EXPECT_EQ(config->valid, 1);
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
        EXPECT_EQ(config->saved_copy.common.vbath_requested, 50.0);
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

// Cancel and the close box drop the window's copy: the tree's object, the
// published parameters and the item's colour stay as committed, whatever the
// lists and Apply did meanwhile, and neither says anything.
TEST_F(general_editor_test, cancel_and_the_close_box_change_nothing)
{
    for (int device : {0, 1}) {
        for (bool close_box : {false, true}) {
            SCOPED_TRACE("device " + std::to_string(device) + (close_box ? ", close box" : ", Cancel"));
            start(device);
            vantrel_config* general = tree->general_config();
            const wxTreeItemId item = top_item(tree, "VANTREL_GENERAL_PARAMETERS");
            const std::string committed = preset_output(*general);
            const general_settings published = device_general_settings;
            activate_general();
            TreeConfigDecorator* e = nullptr;
            wxComboBox* converter = nullptr;
            if (device == 0) {
                auto* e30 = open_windows<Lv6430GeneralParametersUI_ctrl>().at(0);
                choose(probe::hvic(e30), 1); // LV6471: 140 V
                EXPECT_EQ(text(probe::max_vbatr(e30)), "140");
                probe::vbath(e30)->SetValue("150"); // above 140: invalid
                e = e30;
                converter = probe::dcdc(e30);
            } else {
                auto* e51 = open_windows<Lv6451xGeneralParametersUI_ctrl>().at(0);
                choose(probe::dcdc(e51), 1); // BUCK-BOOST: 95 V
                EXPECT_EQ(text(probe::max_vbatr(e51)), "95");
                e = e51;
                converter = probe::dcdc(e51);
            }
            click(e, wxID_APPLY);
            EXPECT_TRUE(e->HoldsUncommittedChanges());
            EXPECT_EQ(device_general_settings.max_vbat, published.max_vbat);
            EXPECT_EQ(device_general_settings.bom_option, published.bom_option);
            EXPECT_EQ(device_general_settings.hvic_option, published.hvic_option);
            // Typed and chosen after Apply: Cancel runs no Apply of its own.
            control_before<wxTextCtrl>(e, "MAX VBAT DURING RINGING")->ChangeValue("200");
            choose(converter, converter->GetSelection());
            answerer().messages.clear();
            const wxWeakRef<wxWindow> window = e;
            if (close_box)
                e->Close();
            else
                click(e, wxID_CANCEL);
            run_idle();
            EXPECT_FALSE(window);
            EXPECT_TRUE(answerer().messages.empty());
            EXPECT_EQ(preset_output(*general), committed);
            EXPECT_EQ(device_general_settings.max_vbat, published.max_vbat);
            EXPECT_EQ(device_general_settings.bom_option, published.bom_option);
            EXPECT_EQ(device_general_settings.hvic_option, published.hvic_option);
            EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
            frame->Destroy();
            frame = nullptr;
            run_idle();
        }
    }
}

// ---- the gate-driver warning ------------------------------------------------------

TEST_F(general_editor_test, gate_driver_warning_opens_modeless_and_closes_by_ok_and_by_close)
{
    auto* e = open_lv6451x();
    ASSERT_NE(e, nullptr);
    click(e, general_editor::ID_GATE_DRIVE_INFO);
    click(e, general_editor::ID_GATE_DRIVE_INFO);
    click(e, general_editor::ID_GATE_DRIVE_INFO);
    auto dialogs = open_windows<GenericInfoDialog>();
    ASSERT_EQ(dialogs.size(), 3u);
    for (GenericInfoDialog* d : dialogs) {
        EXPECT_TRUE(d->IsShown());
        EXPECT_FALSE(d->IsModal());
        EXPECT_EQ(d->GetParent(), e);
        EXPECT_EQ(d->GetTitle(), "Gate Drive Installation Warning");
        EXPECT_EQ(d->heading->GetLabel(), "Warning About Gate Driver Installation");
        EXPECT_EQ(d->body->GetLabel().Left(51), "Care should be taken when selecting this parameter.");
    }
    click(dialogs[0], wxID_OK);
    run_idle();
    EXPECT_EQ(open_windows<GenericInfoDialog>().size(), 2u);
    // The window manager's close request.
    EXPECT_TRUE(dialogs[1]->Close(false));
    run_idle();
    ASSERT_EQ(open_windows<GenericInfoDialog>().size(), 1u);
    EXPECT_EQ(open_windows<GenericInfoDialog>()[0], dialogs[2]);
    EXPECT_TRUE(answerer().unexpected.empty());
    // The last one goes with its editor.
    e->Destroy();
    run_idle();
    EXPECT_TRUE(open_windows<GenericInfoDialog>().empty());
}

// ---- pictures ---------------------------------------------------------------------

// Saves every page of both editors and the warning as PNG files into the
// folder named by GENERAL_EDITOR_SHOTS, for looking at them; no checks.
TEST_F(general_editor_test, pictures)
{
    const char* folder = std::getenv("GENERAL_EDITOR_SHOTS");
    if (!folder)
        GTEST_SKIP() << "set GENERAL_EDITOR_SHOTS to a folder to save the pictures";
    auto shoot_pages = [&](TreeConfigDecorator* e, wxNotebook* notebook, const std::string& name) {
        e->Move(0, 0);
        for (size_t page = 0; page < notebook->GetPageCount(); ++page) {
            notebook->SetSelection(page);
            save_shot(e, std::string(folder) + "/" + name + "_" + std::to_string(page) + ".png");
        }
    };
    auto* e51 = open_lv6451x();
    ASSERT_NE(e51, nullptr);
    shoot_pages(e51, probe::notebook(e51), "lv6451x");
    click(e51, general_editor::ID_GATE_DRIVE_INFO);
    auto dialogs = open_windows<GenericInfoDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    dialogs[0]->Move(0, 0);
    save_shot(dialogs[0], std::string(folder) + "/gate_driver.png");
    frame->Destroy();
    frame = nullptr;
    run_idle();
    auto* e30 = open_lv6430();
    ASSERT_NE(e30, nullptr);
    ASSERT_TRUE(open_windows<Lv6451xGeneralParametersUI_ctrl>().empty());
    shoot_pages(e30, probe::notebook(e30), "lv6430");
}

} // namespace
