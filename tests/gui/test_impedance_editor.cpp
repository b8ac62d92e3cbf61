// The impedance editor, the coefficient selection wizard and its help window:
// opening from the tree, the gain entries, script files, the wizard's lists
// over a test database, its failures, and Apply/OK/Cancel with the tree colour.
// The window works on its own copy of the preset: a script, a wizard's choice
// and Apply change the copy; OK commits it into the tree's preset.
#include "gui_support.h"

#include "app/config_tool_tree.h"
#include "editors/impedance/coeff_sel_wiz_ui.h"
#include "editors/impedance/vantrel_coeff_ui_ctrl.h"
#include "editors/impedance/zref_help_dialog.h"
#include "model/impedance.h"
#include "model/vantrel_config.h"
#include "tests/model/cwdb_fixture.h"
#include "tests/model/cwdb_generator.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"
#include "widgets/slow_work_progress.h"
#include "widgets/status_notices.h"
#include "widgets/value_list_combo.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>

#include <sys/stat.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct impedance_editor_probe {
    static wxNumBounded* tx(vantrel_coeffUI_ctrl* e) { return e->tx_gain_entry; }
    static wxNumBounded* rx(vantrel_coeffUI_ctrl* e) { return e->rx_gain_entry; }
    static wxComboBox* resolution(vantrel_coeffUI_ctrl* e) { return e->resolution_list; }
    static wxHexNum* value(vantrel_coeffUI_ctrl* e, int i) { return e->value_box[i]; }
    static wxStaticText* label(vantrel_coeffUI_ctrl* e, int i) { return e->value_label[i]; }
};

struct coeff_wizard_probe {
    static value_list_combo* list(coeffSelWizUI* w, int i) { return w->list[i]; }
    static wxStaticText* value(coeffSelWizUI* w, int i, int k) { return w->value[i][k]; }
    static wxStaticText* count(coeffSelWizUI* w) { return w->count_label; }
    static wxStaticText* info(coeffSelWizUI* w) { return w->info_label; }
    static wxTextCtrl* name_field(coeffSelWizUI* w) { return w->db_name_field; }
    static wxCheckBox* wideband(coeffSelWizUI* w) { return w->wideband_box; }
    static wxButton* ok(coeffSelWizUI* w) { return w->ok_button; }
};

namespace {

using ed = impedance_editor_probe;
using wiz = coeff_wizard_probe;

enum { ZSYNTH_B0 = 0, ECIIR_A2 = 16, TXACEQ_C0 = 24, RXACGAIN_SAVE = 30, RA = 31 };

void enter_text(wxTextCtrl* field, const std::string& text)
{
    field->ChangeValue(wxString::FromUTF8(text));
    wxCommandEvent event(wxEVT_TEXT_ENTER, field->GetId());
    event.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(event);
}

std::string text(wxStaticText* c) { return c->GetLabel().utf8_string(); }

// Answers file dialogs and message boxes as file_dialog_answerer does (every
// box with OK), the wizard with `wizard_answer` (none cancels) and the help
// window with its Close button.
class impedance_dialogs : public file_dialog_answerer {
public:
    std::function<int(coeffSelWizUI*)> wizard_answer;
    int wizard_runs = 0;
    std::function<void(zrefHelpDialog*)> help_look;
    std::vector<std::string> help_titles;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* wizard = dynamic_cast<coeffSelWizUI*>(dialog)) {
            ++wizard_runs;
            return wizard_answer ? wizard_answer(wizard) : coeffSelWizUI::result_cancel;
        }
        if (auto* help = dynamic_cast<zrefHelpDialog*>(dialog)) {
            help_titles.push_back(help->GetTitle().utf8_string());
            if (help_look)
                help_look(help);
            click(help, 5001); // CLOSE
            return help->GetReturnCode();
        }
        return file_dialog_answerer::Enter(dialog);
    }
};

std::string script(const std::string& name) { return std::string(TEST_DATA_DIR) + "/scripts/" + name; }

class impedance_editor_test : public frame_test_base, public testing::Test {
protected:
    void SetUp() override
    {
        saved_db_directory = coef_db_directory;
        saved_cwd = fs::current_path();
        work = std::string(TEST_WORK_DIR) + "/impedance_editor";
        fs::remove_all(work);
        fs::create_directories(work);
        // The wizard writes its trace into the working folder.
        fs::current_path(work);
        coef_db_directory = work + "/db";
    }
    void TearDown() override
    {
        close_windows<TreeConfigDecorator>();
        fs::current_path(saved_cwd);
        coef_db_directory = saved_db_directory;
        EXPECT_TRUE(answerer().unexpected.empty());
    }

    // Opens the editor of the default impedance preset from the tree.
    vantrel_coeffUI_ctrl* open_editor(int device)
    {
        start(device);
        item = preset_item("Impedance", "DEFAULT_IMPEDANCE");
        if (!item.IsOk())
            return nullptr;
        preset = dynamic_cast<vantrel_coeff*>(tree->GetConfigData(item)->GetConfig());
        return reopen_editor();
    }

    // Opens the editor of the item again, as the tree now holds it.
    vantrel_coeffUI_ctrl* reopen_editor()
    {
        activate(item);
        auto windows = open_windows<vantrel_coeffUI_ctrl>();
        vantrel_coeffUI_ctrl* e = windows.size() == 1 ? windows[0] : nullptr;
        copy = e ? e->GetPreset() : nullptr;
        return e;
    }

    std::string make_db(const std::vector<std::string>& variants = {}, const std::string& name = "cwdb.db")
    {
        return make_sample_cwdb(name, variants, coef_db_directory);
    }

    impedance_dialogs dialogs;
    std::string work;
    std::string saved_db_directory;
    fs::path saved_cwd;
    wxTreeItemId item;
    // The tree's preset, and the copy the open window edits.
    vantrel_coeff* preset = nullptr;
    vantrel_coeff* copy = nullptr;
};

// ---- opening ----------------------------------------------------------------------

TEST_F(impedance_editor_test, opens_from_the_tree_with_the_defaults_of_each_device)
{
    const struct {
        int device;
        const char* ra;
        const char* zsynth_b0;
    } cases[] = {{0, "0x31", "0x25AFA00"}, {1, "0x59", "0x810E00"}, {2, "0x59", "0x810E00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        vantrel_coeffUI_ctrl* e = open_editor(c.device);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetEditedObject(), preset);
        EXPECT_NE(e->GetPreset(), preset) << "the window edits its own copy";
        EXPECT_EQ(e->GetTitle().utf8_string(), "Vantrel Impedance Synthesis Config");
        EXPECT_EQ(e->GetStatusBar()->GetStatusText(0).utf8_string(), "Inputs Valid");
        EXPECT_EQ(text(ed::value(e, RA)), c.ra);
        EXPECT_EQ(text(ed::value(e, ZSYNTH_B0)), c.zsynth_b0);
        EXPECT_EQ(text(ed::label(e, RXACGAIN_SAVE)), "RXACGAIN_SAVE");
        EXPECT_EQ(text(ed::tx(e)), "0");
        EXPECT_EQ(text(ed::rx(e)), "0");
        EXPECT_EQ(ed::resolution(e)->GetValue().utf8_string(), "1 dB");
        EXPECT_FALSE(ed::value(e, RA)->IsEnabled());
        // The project file's gains and the C's come from one block.
        EXPECT_TRUE(preset->saved_copy == preset->working_copy);
        frame->Destroy();
        frame = nullptr;
        run_idle();
        EXPECT_TRUE(open_windows<vantrel_coeffUI_ctrl>().empty());
    }
}

// ---- gains ------------------------------------------------------------------------

// A gain is read as typed and stored as the preset takes it (whole dB or
// tenths, within -30..6 dB); the status line names the entry, the text typed
// and what became of it whenever that is not what was typed.
TEST_F(impedance_editor_test, apply_reads_the_gains_by_the_resolution_and_names_what_it_did_not_take_as_typed)
{
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    const std::string tx = "Desired TX Path Gain (LINE to PCM): ";
    const struct {
        int hi_res;
        const char* typed;
        int stored;
        const char* shown;
        const char* notice; // after the label; none when taken as typed
    } cases[] = {
        {0, "10", 60, "6", "10 is out of range, set to 6"},
        {0, "6", 60, "6", nullptr},
        {0, "2.7", 20, "2", "2.7 is no whole number, set to 2"},
        {0, "abc", 0, "0", "\"abc\" is no number, set to 0"},
        {0, "-3dB", -30, "-3", "\"-3dB\" is no number, set to -3"},
        {0, "-45", -300, "-30", "-45 is out of range, set to -30"},
        {1, "1.15", 11, "1.1", "1.15 is finer than steps of 0.1, set to 1.1"},
        {1, "-12.34", -123, "-12.3", "-12.34 is finer than steps of 0.1, set to -12.3"},
        {1, "-12.3", -123, "-12.3", nullptr},
        {1, "7.25", 60, "6.0", "7.25 is out of range, set to 6"},
        {0, "99999", 60, "6", "99999 is out of range, set to 6"},
        {0, "-99999", -300, "-30", "-99999 is out of range, set to -30"},
        {1, "1e1", 60, "6.0", "1e1 is out of range, set to 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        copy->working_copy.hi_res = static_cast<uint8_t>(c.hi_res);
        ed::tx(e)->ChangeValue(c.typed);
        copy->valid = 0;
        click(e, wxID_APPLY);
        EXPECT_EQ(copy->working_copy.txgain_db, c.stored);
        EXPECT_EQ(text(ed::tx(e)), c.shown);
        EXPECT_EQ(copy->valid, 0); // Apply calculates nothing
        EXPECT_EQ(preset->working_copy.txgain_db, 0) << "the tree's preset is as it was until OK";
        EXPECT_EQ(e->GetStatusBar()->GetStatusText(0).utf8_string(),
                  c.notice ? "Inputs Invalid: " + tx + c.notice : std::string("Inputs Invalid")); // as the preset is
    }
    // The receive gain is read alike.
    copy->working_copy.hi_res = 0;
    ed::rx(e)->ChangeValue("7");
    click(e, wxID_APPLY);
    EXPECT_EQ(copy->working_copy.rxgain_db, 60);
    EXPECT_EQ(e->GetStatusBar()->GetStatusText(0).utf8_string(),
              "Inputs Invalid: Desired RX Path Gain (PCM to LINE): 7 is out of range, set to 6");
}

// OK with a gain to bring in stores it as shown and stays open with the
// notice; the next OK commits.
TEST_F(impedance_editor_test, ok_with_a_gain_out_of_range_shows_the_notice_before_committing)
{
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    wxWeakRef<wxWindow> window = e;
    ed::tx(e)->ChangeValue("10");
    click(e, wxID_OK);
    run_idle();
    ASSERT_TRUE(window);
    EXPECT_EQ(copy->working_copy.txgain_db, 60);
    EXPECT_EQ(preset->working_copy.txgain_db, 0);
    EXPECT_EQ(preset->saved_copy.txgain_db, 0);
    // The verdict first, as the preset is, then what became of the gain.
    EXPECT_EQ(e->GetStatusBar()->GetStatusText(0).utf8_string(),
              "Inputs Valid: Desired TX Path Gain (LINE to PCM): 10 is out of range, set to 6");
    click(e, wxID_OK);
    run_idle();
    EXPECT_FALSE(window);
    EXPECT_EQ(preset->saved_copy.txgain_db, 60);
    EXPECT_EQ(preset->working_copy.txgain_db, 60);
}

// A gain the user does not touch keeps the preset's tenths (3.5 dB shows as
// "3" under whole dB); the resolution takes effect at once.
TEST_F(impedance_editor_test, an_untouched_gain_keeps_its_tenths_and_resolution_takes_effect_at_once)
{
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    close_windows<TreeConfigDecorator>();
    preset->working_copy.txgain_db = 35; // as a load of 3.5 dB leaves it
    preset->saved_copy.txgain_db = 35;
    e = reopen_editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(text(ed::tx(e)), "3");
    click(e, wxID_APPLY);
    EXPECT_EQ(copy->working_copy.txgain_db, 35);
    EXPECT_EQ(text(ed::tx(e)), "3");

    ed::tx(e)->ChangeValue("1.15");
    choose(ed::resolution(e), 1);
    EXPECT_EQ(copy->working_copy.hi_res, 1);
    EXPECT_EQ(text(ed::tx(e)), "1.15"); // not re-formatted until Apply
    click(e, wxID_APPLY);
    EXPECT_EQ(copy->working_copy.txgain_db, 11);
    EXPECT_EQ(text(ed::tx(e)), "1.1");
    EXPECT_EQ(ed::resolution(e)->GetSelection(), 1);
}

// ---- OK, Cancel and the tree colour ------------------------------------------------

TEST_F(impedance_editor_test, ok_commits_and_colours_the_item_by_valid_and_apply_then_cancel_changes_nothing)
{
    for (uint8_t valid : {1, 0}) {
        SCOPED_TRACE(int(valid));
        vantrel_coeffUI_ctrl* e = open_editor(2);
        ASSERT_NE(e, nullptr);
        copy->valid = valid;
        tree->SetItemTextColour(item, *wxBLUE);
        ed::tx(e)->ChangeValue("-3");
        click(e, wxID_OK);
        EXPECT_EQ(preset->working_copy.txgain_db, -30);
        EXPECT_TRUE(preset->saved_copy == preset->working_copy);
        EXPECT_EQ(preset->saved_valid, 1);
        EXPECT_EQ(preset->valid, valid);
        EXPECT_EQ(tree->GetItemTextColour(item), valid ? *wxBLACK : *wxRED);
        run_idle();
        EXPECT_TRUE(open_windows<vantrel_coeffUI_ctrl>().empty());

        // Applied and cancelled: the committed gains stay, and the item
        // shows the committed validity again.
        e = reopen_editor();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(text(ed::tx(e)), "-3");
        ed::rx(e)->ChangeValue("5");
        click(e, wxID_APPLY);
        EXPECT_EQ(copy->working_copy.rxgain_db, 50);
        tree->SetItemTextColour(item, *wxBLUE);
        click(e, wxID_CANCEL);
        EXPECT_EQ(preset->working_copy.rxgain_db, 0);
        EXPECT_EQ(preset->saved_copy.rxgain_db, 0);
        EXPECT_EQ(preset->working_copy.txgain_db, -30);
        EXPECT_EQ(tree->GetItemTextColour(item), valid ? *wxBLACK : *wxRED);
        run_idle();
        EXPECT_TRUE(open_windows<vantrel_coeffUI_ctrl>().empty());
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

// ---- script files -----------------------------------------------------------------

// The script goes into the window's copy: Cancel leaves the preset's values
// and where they came from, so a cancelled script never reaches the project
// file (whose load reads the source again); OK commits both.
TEST_F(impedance_editor_test, load_from_file_reads_the_script_into_the_copy_and_cancel_leaves_values_and_source)
{
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    const coef_block before = preset->working_copy;
    dialogs.paths = {script("lv6451x_coefs.txt")};
    click(e, vantrel_coeffUI_iface::ID_LOAD_FILE);
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    EXPECT_EQ(dialogs.file_dialogs[0].message, "Choose coefficient generator output file");
    EXPECT_EQ(dialogs.file_dialogs[0].wildcard, "*.txt");
    EXPECT_TRUE(dialogs.file_dialogs[0].style & wxFD_FILE_MUST_EXIST);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(text(ed::value(e, TXACEQ_C0)), "0x5400540");
    EXPECT_EQ(text(ed::value(e, ECIIR_A2)), "0xFFFFFDC2");
    EXPECT_EQ(text(ed::value(e, RXACGAIN_SAVE)), "0x9060906");
    EXPECT_EQ(text(ed::value(e, RA)), "0xFF");
    EXPECT_EQ(copy->valid, 1);
    EXPECT_FALSE(copy->is_db);
    EXPECT_EQ(copy->file, script("lv6451x_coefs.txt"));
    EXPECT_TRUE(e->HoldsUncommittedChanges());
    EXPECT_TRUE(preset->working_copy == before);
    EXPECT_EQ(preset->file, "");

    // A cancelled dialog reads the same script again.
    copy->working_copy.TXACEQ_C0 = 1;
    dialogs.paths = {""};
    click(e, vantrel_coeffUI_iface::ID_LOAD_FILE);
    EXPECT_EQ(copy->working_copy.TXACEQ_C0, 0x5400540u);

    click(e, wxID_CANCEL);
    run_idle();
    EXPECT_TRUE(preset->working_copy == before);
    EXPECT_EQ(preset->file, "");
    EXPECT_FALSE(preset->is_db);
    EXPECT_EQ(preset->valid, 1);

    e = reopen_editor();
    ASSERT_NE(e, nullptr);
    dialogs.paths = {script("lv6451x_coefs.txt")};
    click(e, vantrel_coeffUI_iface::ID_LOAD_FILE);
    click(e, wxID_OK);
    EXPECT_EQ(preset->working_copy.TXACEQ_C0, 0x5400540u);
    EXPECT_EQ(preset->file, script("lv6451x_coefs.txt"));
    EXPECT_FALSE(preset->is_db);
}

TEST_F(impedance_editor_test, a_rejected_script_line_says_so_and_the_next_ok_colours_red)
{
    vantrel_coeffUI_ctrl* e = open_editor(0);
    ASSERT_NE(e, nullptr);
    const coef_block before = preset->working_copy;
    dialogs.paths = {script("bad_line.txt")};
    click(e, vantrel_coeffUI_iface::ID_LOAD_FILE);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "File may be invalid\n\n" + script("bad_line.txt") + "\nline 5: RAM 999 names no coefficient");
    EXPECT_EQ(dialogs.messages[0].caption, "ERROR");
    EXPECT_TRUE(dialogs.messages[0].style & wxICON_ERROR);
    EXPECT_EQ(status(e), "Inputs Invalid: bad_line.txt, line 5: RAM 999 names no coefficient");
    EXPECT_EQ(copy->valid, 0);
    EXPECT_EQ(copy->file, script("bad_line.txt"));
    // A script that does not read whole changes no value.
    EXPECT_TRUE(copy->working_copy == before);
    click(e, wxID_OK);
    EXPECT_EQ(preset->valid, 0);
    EXPECT_EQ(preset->file, script("bad_line.txt"));
    EXPECT_EQ(tree->GetItemTextColour(item), *wxRED);
}

// A gain replaced after a refused script: the verdict stays the preset's, and
// the script's fault is not pushed out by the gain's notice.
TEST_F(impedance_editor_test, a_gain_notice_after_a_rejected_script_follows_the_verdict_and_the_fault)
{
    vantrel_coeffUI_ctrl* e = open_editor(0);
    ASSERT_NE(e, nullptr);
    dialogs.paths = {script("bad_line.txt")};
    click(e, vantrel_coeffUI_iface::ID_LOAD_FILE);
    ed::tx(e)->ChangeValue("10");
    click(e, wxID_APPLY);
    const std::string fault = "bad_line.txt, line 5: RAM 999 names no coefficient";
    const std::string gain = "Desired TX Path Gain (LINE to PCM): 10 is out of range, set to 6";
    if (wxTextCtrl* box = status_notices::notice_box(e); box && box->IsShown()) {
        EXPECT_EQ(status(e), "Inputs Invalid: 2 notices: see NOTICES");
        EXPECT_EQ(box->GetValue().utf8_string(), fault + "\n" + gain);
    } else {
        EXPECT_EQ(status(e), "Inputs Invalid: " + fault + "; " + gain);
    }
}

TEST_F(impedance_editor_test, a_cancelled_file_dialog_leaves_a_preset_without_script_as_it_is)
{
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    // The defaults, and a database choice whose file is the database's name.
    for (bool is_db : {false, true}) {
        SCOPED_TRACE(is_db);
        copy->is_db = is_db;
        copy->file = is_db ? "cwdb.db" : "";
        copy->valid = 1;
        const coef_block before = copy->working_copy;
        dialogs.paths = {""};
        click(e, vantrel_coeffUI_iface::ID_LOAD_FILE);
        EXPECT_TRUE(copy->working_copy == before);
        EXPECT_EQ(copy->is_db, is_db);
        EXPECT_EQ(copy->file, is_db ? "cwdb.db" : "");
        EXPECT_EQ(copy->valid, 1);
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

// ---- the wizard -------------------------------------------------------------------

const std::vector<std::string> narrowband_zrefs = {"--- Select Zref ---", "600_0_0", "600_INF_30", "270_750_150",
                                                   "900_0_0"};

TEST_F(impedance_editor_test, wizard_lists_narrow_with_each_choice_and_its_ok_stores_the_record_until_ok_commits_it)
{
    make_db();
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    dialogs.wizard_answer = [&](coeffSelWizUI* w) {
        EXPECT_EQ(w->GetTitle().utf8_string(), "Zsynth Coefficient Wizard");
        EXPECT_EQ(text(wiz::name_field(w)), "cwdb.db");
        EXPECT_EQ(text(wiz::info(w)), "version: T1.0 build date: 2024-01-15");
        EXPECT_EQ(entries(wiz::list(w, 0)), narrowband_zrefs);
        EXPECT_EQ(entries(wiz::list(w, 1)), (std::vector<std::string>{"--- Select Rprot ---", "20", "50"}));
        EXPECT_EQ(entries(wiz::list(w, 2)), (std::vector<std::string>{"--- Select Rfuse ---", "0", "20.7"}));
        EXPECT_EQ(entries(wiz::list(w, 3)), (std::vector<std::string>{"--- Select Cemi  ---", "10", "22"}));
        EXPECT_EQ(text(wiz::count(w)), "4");
        EXPECT_EQ(text(wiz::value(w, 0, 0)), "UNDEF");
        EXPECT_FALSE(wiz::ok(w)->IsEnabled());

        choose(wiz::list(w, 0), 2); // 600_INF_30
        EXPECT_EQ(text(wiz::value(w, 0, 0)), "600");
        EXPECT_EQ(text(wiz::value(w, 0, 1)), "INF");
        EXPECT_EQ(text(wiz::value(w, 0, 2)), "30");
        EXPECT_EQ(entries(wiz::list(w, 2)), (std::vector<std::string>{"--- Select Rfuse ---", "20.7"}));
        EXPECT_EQ(wiz::list(w, 2)->GetSelection(), 1);
        EXPECT_EQ(text(wiz::value(w, 2, 0)), "20.7");
        EXPECT_EQ(text(wiz::count(w)), "1");
        EXPECT_TRUE(wiz::ok(w)->IsEnabled());

        // Dropping the Zref again brings the full lists back.
        choose(wiz::list(w, 0), 0);
        EXPECT_EQ(entries(wiz::list(w, 0)), narrowband_zrefs);
        EXPECT_EQ(text(wiz::count(w)), "4");
        EXPECT_FALSE(wiz::ok(w)->IsEnabled());

        choose(wiz::list(w, 0), 1); // 600_0_0
        EXPECT_EQ(text(wiz::value(w, 1, 0)), "20");
        EXPECT_TRUE(wiz::ok(w)->IsEnabled());
        click(w, wxID_OK);
        return w->GetReturnCode();
    };
    click(e, vantrel_coeffUI_iface::ID_SEARCH_DB);
    EXPECT_EQ(dialogs.wizard_runs, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    // The records and where they came from are the window's until OK.
    for (vantrel_coeff* p : {copy, preset}) {
        SCOPED_TRACE(p == copy ? "the window's copy" : "the tree's preset after OK");
        if (p == preset) {
            EXPECT_TRUE(e->HoldsUncommittedChanges());
            EXPECT_FALSE(preset->is_db);
            EXPECT_EQ(preset->file, "");
            click(e, wxID_OK);
        }
        EXPECT_TRUE(p->is_db);
        EXPECT_EQ(p->file, "cwdb.db");
        EXPECT_EQ(p->db_about, "version: T1.0 build date: 2024-01-15");
        EXPECT_EQ(p->filter.zref, "600_0_0");
        EXPECT_EQ(p->filter.rprot, "20");
        EXPECT_EQ(p->filter.rfuse, "0");
        EXPECT_EQ(p->filter.cemi, "10");
        EXPECT_FALSE(p->filter.is_wideband);
        EXPECT_EQ(p->valid, 1);
        // The first record's pattern: RAM address * 0x10001, ECIIR_A2 -574, register 45 345.
        EXPECT_EQ(p->working_copy.TXACEQ_C0, 540u * 0x10001u);
        EXPECT_EQ(p->working_copy.RXACGAIN_SAVE, 906u * 0x10001u);
        EXPECT_EQ(p->working_copy.ECIIR_A2, static_cast<uint32_t>(-574));
        EXPECT_EQ(p->working_copy.RA, 345 & 0xFF);
        if (p == copy) {
            EXPECT_EQ(text(ed::value(e, ECIIR_A2)), "0xFFFFFDC2");
            EXPECT_EQ(text(ed::value(e, ZSYNTH_B0)), "0x28D028D");
        }
    }
}

// GTK draws no list narrower than its entries: one width for the four lists,
// wide enough for every header and for "--- No Matches ---".
TEST_F(impedance_editor_test, wizard_lists_share_one_width_that_fits_their_texts)
{
    make_db();
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    dialogs.wizard_answer = [&](coeffSelWizUI* w) {
        const int width = wiz::list(w, 0)->GetSize().x;
        for (int i = 0; i < 4; ++i) {
            value_list_combo* list = wiz::list(w, i);
            EXPECT_EQ(list->GetSize().x, width) << i;
            for (const char* text : {"--- Select Zref ---", "--- Select Rprot ---", "--- Select Rfuse ---",
                                     "--- Select Cemi  ---", "--- No Matches ---"}) {
                list->Set(std::vector<wxString>{text});
                list->SetMinSize(wxDefaultSize);
                EXPECT_LE(list->GetBestSize().x, width) << i << " " << text;
            }
        }
        return int(coeffSelWizUI::result_cancel);
    };
    click(e, vantrel_coeffUI_iface::ID_SEARCH_DB);
    EXPECT_EQ(dialogs.wizard_runs, 1);
}

TEST_F(impedance_editor_test, wizard_restores_the_choice_wideband_narrows_and_reset_clears)
{
    make_db();
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    copy->is_db = true;
    copy->file = "cwdb.db";
    copy->filter = coef_filter{"900_0_0", "50", "", "", false};
    dialogs.wizard_answer = [&](coeffSelWizUI* w) {
        // The stored choice comes back, with the one value left in every list.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(wiz::list(w, i)->GetSelection(), 1) << i;
        EXPECT_EQ(wiz::list(w, 3)->GetValue().utf8_string(), "22");
        EXPECT_TRUE(wiz::ok(w)->IsEnabled());

        // Wideband leaves no record of this choice ...
        tick(wiz::wideband(w), true);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(entries(wiz::list(w, i)), std::vector<std::string>{"--- No Matches ---"}) << i;
        EXPECT_EQ(text(wiz::count(w)), "0");
        EXPECT_FALSE(wiz::ok(w)->IsEnabled());
        // ... and a pick in any list drops the choices that have no match,
        // leaving the one wideband record.
        choose(wiz::list(w, 2), 0);
        EXPECT_EQ(entries(wiz::list(w, 0)), (std::vector<std::string>{"--- Select Zref ---", "600_0_0"}));
        EXPECT_EQ(text(wiz::count(w)), "1");
        EXPECT_TRUE(wiz::ok(w)->IsEnabled());

        click(w, 5111); // RESET
        EXPECT_FALSE(wiz::wideband(w)->GetValue());
        EXPECT_EQ(entries(wiz::list(w, 0)), narrowband_zrefs);
        EXPECT_EQ(text(wiz::count(w)), "4");
        EXPECT_EQ(w->GetFilter().zref, "");
        EXPECT_FALSE(wiz::ok(w)->IsEnabled());

        tick(wiz::wideband(w), true);
        EXPECT_EQ(wiz::list(w, 0)->GetValue().utf8_string(), "600_0_0");
        click(w, wxID_OK);
        return w->GetReturnCode();
    };
    click(e, vantrel_coeffUI_iface::ID_SEARCH_DB);
    EXPECT_EQ(dialogs.wizard_runs, 1);
    EXPECT_TRUE(copy->filter.is_wideband);
    EXPECT_EQ(copy->filter.zref, "600_0_0");
    EXPECT_EQ(copy->working_copy.TXACEQ_C0, 540u * 0x10001u + 3 * 0x100u); // the fourth record
}

TEST_F(impedance_editor_test, a_cancelled_wizard_changes_nothing_and_help_opens_on_each_press)
{
    make_db();
    vantrel_coeffUI_ctrl* e = open_editor(2);
    ASSERT_NE(e, nullptr);
    copy->valid = 0;
    const coef_block before = copy->working_copy;
    dialogs.wizard_answer = [&](coeffSelWizUI* w) {
        EXPECT_EQ(entries(wiz::list(w, 0)), (std::vector<std::string>{"--- Select Zref ---", "600_0_0"}));
        EXPECT_TRUE(wiz::ok(w)->IsEnabled()); // the device's only set is chosen at once
        click(w, 5009);
        click(w, 5009);
        EXPECT_EQ(dialogs.help_titles, (std::vector<std::string>{"ZREF HELP DIALOG", "ZREF HELP DIALOG"}));
        click(w, wxID_CANCEL);
        return w->GetReturnCode();
    };
    click(e, vantrel_coeffUI_iface::ID_SEARCH_DB);
    EXPECT_EQ(dialogs.wizard_runs, 1);
    EXPECT_TRUE(copy->working_copy == before);
    EXPECT_FALSE(copy->is_db);
    EXPECT_EQ(copy->file, "");
    EXPECT_EQ(copy->valid, 0);
}

TEST_F(impedance_editor_test, a_database_that_cannot_be_used_is_reported_and_no_empty_wizard_is_shown)
{
    const struct {
        const char* what;
        std::function<void()> make;
        const char* message;
    } cases[] = {
        {"missing", [] {}, "CANNOT OPEN SPECIFIED DATABASE FILE - FILE OPEN ERROR"},
        {"incompatible", [&] { make_db({"incompatible.sql"}); },
         "DATABASE FILE IS INCOMPATIBLE - TRY A DIFFERENT VERSION"},
        {"not a database",
         [&] {
             fs::create_directories(coef_db_directory);
             fs::copy_file(std::string(TEST_DATA_DIR) + "/cwdb/not_a_database.db", coef_db_directory + "/cwdb.db",
                           fs::copy_options::overwrite_existing);
         },
         "CANNOT OPEN SPECIFIED DATABASE FILE:\ncwdb.db"},
        {"no tables", [&] { make_db({"missing_tables.sql"}); }, "CANNOT OPEN SPECIFIED DATABASE FILE:\ncwdb.db"},
        // Opened for reading, a pipe would wait for a writer for good.
        {"a named pipe",
         [&] {
             fs::create_directories(coef_db_directory);
             ASSERT_EQ(mkfifo((coef_db_directory + "/cwdb.db").c_str(), 0644), 0);
         },
         "CANNOT OPEN SPECIFIED DATABASE FILE - IT IS A NAMED PIPE (FIFO), NOT A FILE:\ncwdb.db"},
        {"a folder", [&] { fs::create_directories(coef_db_directory + "/cwdb.db"); },
         "CANNOT OPEN SPECIFIED DATABASE FILE - IT IS A FOLDER, NOT A FILE:\ncwdb.db"},
    };
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(coef_db_directory);
        c.make();
        dialogs.messages.clear();
        dialogs.wizard_runs = 0;
        const coef_block before = copy->working_copy;
        click(e, vantrel_coeffUI_iface::ID_SEARCH_DB);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, c.message);
        EXPECT_EQ(dialogs.messages[0].caption, "ERROR");
        EXPECT_TRUE(dialogs.messages[0].style & wxICON_ERROR);
        EXPECT_EQ(dialogs.wizard_runs, 0);
        EXPECT_TRUE(copy->working_copy == before);
        EXPECT_FALSE(copy->is_db);
        // Opening never creates the file it looks for.
        if (std::string(c.what) == "missing") {
            EXPECT_FALSE(fs::exists(coef_db_directory + "/cwdb.db"));
        }
    }
}

std::string file_text(const std::string& path)
{
    return fs::exists(path) ? read_file_text(path) : std::string("(none)");
}

TEST_F(impedance_editor_test, change_and_a_typed_name_switch_the_database_and_a_refused_one_keeps_the_last)
{
    make_db();
    const std::string other_folder = work + "/other";
    make_sample_cwdb("second.db", {}, other_folder);
    make_sample_cwdb("old.db", {"incompatible.sql"}, other_folder);
    ASSERT_EQ(mkfifo((other_folder + "/pipe.db").c_str(), 0644), 0);
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    const std::string first_folder = coef_db_directory;
    std::string log_after_cancel, log_after_change;
    dialogs.wizard_answer = [&](coeffSelWizUI* w) {
        // Cancelled at once: the log holds its entry line only.
        dialogs.paths = {""};
        click(w, 5052);
        log_after_cancel = file_text("dbopen.log");
        EXPECT_EQ(coef_db_directory, first_folder);

        // A refused file brings the dialog back; the database stays open.
        dialogs.paths = {other_folder + "/old.db", other_folder + "/pipe.db", other_folder + "/second.db"};
        dialogs.messages.clear();
        click(w, 5052);
        log_after_change = file_text("dbopen.log");
        EXPECT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages.size() > 1 ? dialogs.messages[1].text : std::string(),
                  "CANNOT OPEN SPECIFIED DATABASE FILE - IT IS A NAMED PIPE (FIFO), NOT A FILE:\npipe.db");
        EXPECT_EQ(coef_db_directory, other_folder);
        EXPECT_EQ(text(wiz::name_field(w)), "second.db");
        EXPECT_EQ(w->GetDatabaseName(), "second.db");
        EXPECT_EQ(entries(wiz::list(w, 0)), narrowband_zrefs);

        // A typed name that cannot be opened goes back to the last one.
        dialogs.messages.clear();
        enter_text(wiz::name_field(w), "nothing_here.db");
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(text(wiz::name_field(w)), "second.db");
        EXPECT_EQ(w->GetDatabaseName(), "second.db");
        choose(wiz::list(w, 0), 4); // 900_0_0
        click(w, wxID_OK);
        return w->GetReturnCode();
    };
    click(e, vantrel_coeffUI_iface::ID_SEARCH_DB);
    EXPECT_EQ(log_after_cancel, "Entry Path " + first_folder + "\r\n");
    auto block = [&](const std::string& name) {
        return "PATH1 " + name + "\r\nFULL PATH" + other_folder + "/" + name + "\r\nDIR" + other_folder +
               "\r\nFILE" + name + "\r\nDBNAME " + name + "\r\nDEVICE Lv6451x\r\n";
    };
    EXPECT_EQ(log_after_change,
              "Entry Path " + first_folder + "\r\n" + block("old.db") + block("pipe.db") + block("second.db"));
    EXPECT_EQ(copy->file, "second.db");
    EXPECT_EQ(copy->filter.zref, "900_0_0");
    EXPECT_EQ(copy->filter.cemi, "22");
    EXPECT_EQ(copy->working_copy.TXACEQ_C0, 540u * 0x10001u + 4 * 0x100u);
    // Later wizards look in the folder chosen last.
    EXPECT_EQ(coef_db_directory, other_folder);
}

// A database another program holds locked (an exclusive transaction) is
// named as locked, when the wizard opens and when the user picks it; the
// database already open stays open and in use.
TEST_F(impedance_editor_test, a_database_locked_by_another_program_is_named_and_the_open_one_stays)
{
    make_db();
    const std::string busy = make_db({}, "busy.db");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(busy.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    const std::string locked = "DATABASE FILE IS LOCKED BY ANOTHER PROGRAM - TRY AGAIN LATER:\nbusy.db";

    dialogs.wizard_answer = [&](coeffSelWizUI* w) {
        dialogs.messages.clear();
        enter_text(wiz::name_field(w), "busy.db");
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages.empty() ? "" : dialogs.messages[0].text, locked);
        dialogs.messages.clear();
        dialogs.paths = {busy, ""};
        click(w, 5052); // CHANGE, then cancelled after the refusal
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages.empty() ? "" : dialogs.messages[0].text, locked);
        // The first database is still open and answers.
        EXPECT_EQ(text(wiz::name_field(w)), "cwdb.db");
        EXPECT_EQ(w->GetDatabaseName(), "cwdb.db");
        choose(wiz::list(w, 0), 4); // 900_0_0
        EXPECT_EQ(entries(wiz::list(w, 0)), (std::vector<std::string>{"--- Select Zref ---", "900_0_0"}));
        return coeffSelWizUI::result_cancel;
    };
    click(e, vantrel_coeffUI_iface::ID_SEARCH_DB);
    EXPECT_EQ(dialogs.wizard_runs, 1);

    // Locked when the wizard opens: the box names it, no wizard is shown.
    copy->file = "busy.db";
    copy->is_db = true;
    dialogs.messages.clear();
    click(e, vantrel_coeffUI_iface::ID_SEARCH_DB);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, locked);
    EXPECT_EQ(dialogs.wizard_runs, 1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// ---- progress on a large database -------------------------------------------------

// A database of 2,000 records, enough for the queries to report progress.
void make_larger_db(const std::string& path)
{
    generated_cwdb_shape shape;
    shape.r1 = {600, 270, 900, 1200, 1500};
    shape.r2 = {0, 750, 820, 1000};
    shape.c1 = {0, 150, 30, 10, 47};
    shape.rsurge = {20, 50};
    shape.rfuse = {0, 20};
    shape.emi_cap = {10, 22};
    shape.both_bands = true;
    ASSERT_TRUE(make_generated_cwdb(path, shape));
}

// Work that outlasts the moment shows the progress dialog while the wizard
// reads the records for its lists (opening the database reads none);
// quicker work shows none.
TEST_F(impedance_editor_test, reading_a_database_for_longer_than_a_moment_shows_a_progress_dialog)
{
    fs::create_directories(coef_db_directory);
    make_larger_db(coef_db_directory + "/cwdb.db");
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    const std::chrono::milliseconds moment = slow_work_progress::a_moment;
    int zrefs = 0;
    dialogs.wizard_answer = [&](coeffSelWizUI* w) {
        zrefs = static_cast<int>(entries(wiz::list(w, 0)).size()) - 1;
        EXPECT_EQ(text(wiz::count(w)), "800");
        return int(coeffSelWizUI::result_cancel);
    };
    for (std::chrono::milliseconds wait : {std::chrono::milliseconds(0), std::chrono::milliseconds(3600000)}) {
        SCOPED_TRACE(wait.count());
        slow_work_progress::a_moment = wait;
        progress_dialogs_seen seen;
        click(e, vantrel_coeffUI_iface::ID_SEARCH_DB);
        run_idle();
        EXPECT_EQ(zrefs, 100);
        if (wait.count() == 0) {
            ASSERT_GE(seen.messages.size(), 1u);
            for (const std::string& m : seen.messages)
                EXPECT_EQ(m, "Coefficient Database: Reading the coefficient database ...");
        } else {
            EXPECT_TRUE(seen.messages.empty());
        }
        EXPECT_TRUE(open_windows<wxGenericProgressDialog>(closed_windows::pending_delete).empty());
    }
    slow_work_progress::a_moment = moment;
}

// A database typed into the wizard that another program holds locked is
// waited for with the progress dialog up; here the other program lets go
// once the dialog shows, and the wizard takes the database.
TEST_F(impedance_editor_test, waiting_for_a_locked_database_shows_the_progress_dialog)
{
    make_db();
    const std::string busy = make_db({}, "busy.db");
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    dialogs.wizard_answer = [&](coeffSelWizUI* w) {
        lock_until_progress lock(busy);
        dialogs.messages.clear();
        enter_text(wiz::name_field(w), "busy.db");
        EXPECT_EQ(lock.messages, std::vector<std::string>{"Coefficient Database: Reading the coefficient database ..."});
        EXPECT_FALSE(lock.held());
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(w->GetDatabaseName(), "busy.db");
        return int(coeffSelWizUI::result_cancel);
    };
    click(e, vantrel_coeffUI_iface::ID_SEARCH_DB);
    EXPECT_EQ(dialogs.wizard_runs, 1);
    run_idle();
    EXPECT_TRUE(open_windows<wxGenericProgressDialog>(closed_windows::pending_delete).empty());
}

// ---- pictures ---------------------------------------------------------------------

// Saves the editor, the wizard and its help window as PNG files into the
// folder named by IMPEDANCE_EDITOR_SHOTS, for looking at them; no checks.
TEST_F(impedance_editor_test, pictures)
{
    const char* folder = std::getenv("IMPEDANCE_EDITOR_SHOTS");
    if (!folder)
        GTEST_SKIP() << "set IMPEDANCE_EDITOR_SHOTS to a folder to save the pictures";
    make_db();
    vantrel_coeffUI_ctrl* e = open_editor(1);
    ASSERT_NE(e, nullptr);
    save_shot(e, std::string(folder) + "/editor.png", shot_setup::top_left_and_shown);
    dialogs.wizard_answer = [&](coeffSelWizUI* w) {
        save_shot(w, std::string(folder) + "/wizard.png", shot_setup::top_left_and_shown);
        choose(wiz::list(w, 0), 2);
        save_shot(w, std::string(folder) + "/wizard_chosen.png", shot_setup::top_left_and_shown);
        dialogs.help_look = [&](zrefHelpDialog* h) {
            save_shot(h, std::string(folder) + "/help.png", shot_setup::top_left_and_shown);
        };
        click(w, 5009);
        {
            slow_work_progress progress(w, "Coefficient Database", "Reading the coefficient database ...",
                                        std::chrono::milliseconds(0));
            for (int i = 0; i < 5; ++i) {
                progress.tick();
                wxMilliSleep(120);
            }
            // The wizard's part of the screen, the dialog on top as the user sees it.
            const wxRect r = w->GetScreenRect();
            const std::string command = "import -window root -crop " + std::to_string(r.width) + "x" +
                                        std::to_string(r.height) + "+" + std::to_string(r.x) + "+" +
                                        std::to_string(r.y) + " " + folder + "/wizard_progress.png";
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
        }
        w->Hide();
        return int(coeffSelWizUI::result_cancel);
    };
    click(e, vantrel_coeffUI_iface::ID_SEARCH_DB);
    // A gain typed beyond the range, brought in and named on the status line.
    ed::tx(e)->ChangeValue("10");
    ed::rx(e)->ChangeValue("-45");
    click(e, wxID_APPLY);
    save_shot(e, std::string(folder) + "/gain_brought_in.png", shot_setup::top_left_and_shown);
}

} // namespace
