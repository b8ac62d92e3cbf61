// The voice-DAA general settings and PCM windows: opening from the tree and
// the menu, what they show, Apply/OK/Cancel and the close box (Apply changes
// the window's copy, OK commits it into the tree's object), the tree item's
// colour, and closing when the preset goes.
#include "gui_support.h"

#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "editors/vdaa/vdaa_general_settings_ui.h"
#include "editors/vdaa/vdaa_pcm_cfg_ui.h"
#include "model/vdaa_general.h"
#include "model/vdaa_pcm.h"
#include "widgets/hex_num.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/statusbr.h>

#include <cstring>
#include <string>
#include <vector>

struct vdaa_general_probe {
    static wxChoice* list(Vdaa_General_SettingsUI* w, int row) { return w->rows[row].list; }
    static wxHexNum* value(Vdaa_General_SettingsUI* w, int row) { return w->rows[row].value; }
    static wxHexNum* full2(Vdaa_General_SettingsUI* w) { return w->full2_value; }
};

struct vdaa_pcm_probe {
    static wxChoice* list(Vdaa_PCM_CfgUI* w, int row)
    {
        wxChoice* lists[3] = {w->pcmf_box_choices, w->phcf_box_choices, w->tri_box_choices};
        return lists[row];
    }
    static wxHexNum* value(Vdaa_PCM_CfgUI* w, int row)
    {
        wxHexNum* values[3] = {w->pcmf_row.value, w->phcf_row.value, w->tri_row.value};
        return values[row];
    }
};

namespace {

// Selects an entry as the user would: the selection, then the event.
void choose(wxChoice* list, int index)
{
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, list->GetId());
    event.SetEventObject(list);
    event.SetInt(index);
    list->GetEventHandler()->ProcessEvent(event);
}

class vdaa_editor_test : public frame_test_base, public testing::Test {
protected:
    void TearDown() override
    {
        close_windows<TreeConfigDecorator>();
        EXPECT_TRUE(answerer().unexpected.empty());
    }

    Vdaa_General_SettingsUI* open_general()
    {
        start(1);
        return reopen_general();
    }
    // Opens the window of the tree as it is.
    Vdaa_General_SettingsUI* reopen_general()
    {
        activate(top_item(tree, "VDAA_GENERAL_PARAMETERS"));
        auto windows = open_windows<Vdaa_General_SettingsUI>();
        return windows.size() == 1 ? windows[0] : nullptr;
    }

    wxTreeItemId pcm_item() { return preset_item("Vdaa_PCM", "DEFAULT_VDAA_PCM"); }
    vdaa_pcm_config* pcm_preset()
    {
        ConfigToolItemData* data = tree->GetConfigData(pcm_item());
        return data ? dynamic_cast<vdaa_pcm_config*>(data->GetVdaa()) : nullptr;
    }
    Vdaa_PCM_CfgUI* open_pcm()
    {
        activate(pcm_item());
        auto windows = open_windows<Vdaa_PCM_CfgUI>();
        return windows.empty() ? nullptr : windows.back();
    }
};

const int full_row = Vdaa_General_SettingsUI::ROW_FULLSCALE;

// ---- general settings -------------------------------------------------------------

TEST_F(vdaa_editor_test, general_settings_open_from_the_item_and_the_menu_command_on_lv6451x)
{
    for (bool from_menu : {false, true}) {
        SCOPED_TRACE(from_menu);
        start(1);
        if (from_menu)
            send_command(frame, ID_EDIT_VDAA_GENERAL);
        else
            activate(top_item(tree, "VDAA_GENERAL_PARAMETERS"));
        auto windows = open_windows<Vdaa_General_SettingsUI>();
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows[0]->GetEditedObject(), tree->vdaa_general());
        EXPECT_NE(windows[0]->GetConfig(), tree->vdaa_general()) << "the window edits its own copy";
        EXPECT_EQ(windows[0]->GetParent(), from_menu ? static_cast<wxWindow*>(frame) : tree);
        EXPECT_EQ(windows[0]->GetTitle(), "Voice DAA General Configuration");
        EXPECT_TRUE(windows[0]->IsShown());
        EXPECT_TRUE(windows[0]->HasFlag(wxFRAME_FLOAT_ON_PARENT));
        EXPECT_TRUE(windows[0]->GetIcon().IsOk());
        windows[0]->Destroy();
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
    for (int device : {0, 2}) {
        start(device);
        send_command(frame, ID_EDIT_VDAA_GENERAL);
        EXPECT_TRUE(open_windows<Vdaa_General_SettingsUI>().empty());
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(vdaa_editor_test, general_settings_show_the_defaults)
{
    Vdaa_General_SettingsUI* w = open_general();
    ASSERT_NE(w, nullptr);
    const char* const shown[Vdaa_General_SettingsUI::ROW_COUNT] = {
        "Disabled or AOUT on Lv2200", "Active LOW", "Enabled", "8 kHz", "128 ms", "Normal Operation",
        "LCS2 Current", "Above CVT", "Disabled", "IIR Disabled (FIR Enabled)", "0 dBm", "200 Hz", "0 dB",
        "Delta-Sigma 16.384 MHz", "Disabled", "/CS Rising Edge"};
    const char* const values[Vdaa_General_SettingsUI::ROW_COUNT] = {"0", "0", "0", "0", "1", "0", "0", "1",
                                                                    "0", "0", "0", "1", "0", "0", "0", "0"};
    for (int r = 0; r < Vdaa_General_SettingsUI::ROW_COUNT; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(vdaa_general_probe::list(w, r)->GetStringSelection(), shown[r]);
        EXPECT_EQ(text(vdaa_general_probe::value(w, r)), values[r]);
        EXPECT_FALSE(vdaa_general_probe::value(w, r)->IsEnabled());
        EXPECT_FALSE(vdaa_general_probe::value(w, r)->CanAcceptFocus());
    }
    EXPECT_EQ(text(vdaa_general_probe::full2(w)), "0");
    EXPECT_FALSE(vdaa_general_probe::full2(w)->IsEnabled());
}

TEST_F(vdaa_editor_test, general_fullscale_entry_sets_full_and_full2)
{
    Vdaa_General_SettingsUI* w = open_general();
    ASSERT_NE(w, nullptr);
    const struct {
        int entry;
        uint8_t full, full2;
    } cases[] = {{2, 0, 1}, {1, 1, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        choose(vdaa_general_probe::list(w, full_row), c.entry);
        click(w, wxID_APPLY);
        EXPECT_EQ(w->GetConfig()->working_copy.full, c.full);
        EXPECT_EQ(w->GetConfig()->working_copy.full2, c.full2);
        EXPECT_EQ(text(vdaa_general_probe::value(w, full_row)), std::to_string(c.full));
        EXPECT_EQ(text(vdaa_general_probe::full2(w)), std::to_string(c.full2));
    }
}

TEST_F(vdaa_editor_test, general_fullscale_pair_without_an_entry_is_kept_by_apply)
{
    start(1);
    vdaa_gen_config* config = tree->vdaa_general();
    config->saved_copy.full = 1;
    config->saved_copy.full2 = 1;
    activate(top_item(tree, "VDAA_GENERAL_PARAMETERS"));
    auto windows = open_windows<Vdaa_General_SettingsUI>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(vdaa_general_probe::list(windows[0], full_row)->GetSelection(), wxNOT_FOUND);
    click(windows[0], wxID_APPLY);
    EXPECT_EQ(windows[0]->GetConfig()->working_copy.full, 1);
    EXPECT_EQ(windows[0]->GetConfig()->working_copy.full2, 1);
    EXPECT_EQ(text(vdaa_general_probe::full2(windows[0])), "1");
}

TEST_F(vdaa_editor_test, general_choice_shows_in_the_readout_only_after_apply_and_ok_commits_it_black)
{
    start(1);
    vdaa_gen_config* config = tree->vdaa_general();
    wxTreeItemId item = top_item(tree, "VDAA_GENERAL_PARAMETERS");
    tree->SetItemTextColour(item, *wxRED);
    config->valid = 0; // as a load that replaced a value leaves it
    Vdaa_General_SettingsUI* w = reopen_general();
    ASSERT_NE(w, nullptr);
    const int foh_row = 4, pwmm_row = 13;
    choose(vdaa_general_probe::list(w, foh_row), 3);
    choose(vdaa_general_probe::list(w, pwmm_row), 2);
    EXPECT_EQ(text(vdaa_general_probe::value(w, foh_row)), "1");
    EXPECT_EQ(w->GetConfig()->working_copy.foh, 1);
    click(w, wxID_APPLY);
    EXPECT_EQ(text(vdaa_general_probe::value(w, foh_row)), "3");
    EXPECT_EQ(text(vdaa_general_probe::value(w, pwmm_row)), "2");
    EXPECT_EQ(w->GetConfig()->valid, 1);
    EXPECT_TRUE(w->HoldsUncommittedChanges());
    // The tree's object is as it was until OK.
    EXPECT_EQ(config->valid, 0);
    EXPECT_EQ(config->saved_copy.foh, 1);
    EXPECT_EQ(config->working_copy.foh, 1);
    EXPECT_EQ(tree->GetItemTextColour(item), *wxRED); // Apply colours nothing
    click(w, wxID_OK);
    run_idle();
    EXPECT_TRUE(open_windows<Vdaa_General_SettingsUI>().empty());
    EXPECT_EQ(config->saved_copy.foh, 3);
    EXPECT_EQ(config->saved_copy.pwmm, 2);
    EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
}

TEST_F(vdaa_editor_test, general_ok_at_once_keeps_the_saved_settings)
{
    Vdaa_General_SettingsUI* w = open_general();
    ASSERT_NE(w, nullptr);
    vdaa_gen_config* config = tree->vdaa_general();
    const vdaa_general_settings before = config->saved_copy;
    click(w, wxID_OK);
    run_idle();
    EXPECT_EQ(std::memcmp(&before, &config->saved_copy, sizeof before), 0);
    EXPECT_EQ(tree->GetItemTextColour(top_item(tree, "VDAA_GENERAL_PARAMETERS")), *wxBLACK);
}

TEST_F(vdaa_editor_test, general_apply_then_cancel_or_the_close_box_change_nothing_and_reopening_shows_the_saved_values)
{
    start(1);
    vdaa_gen_config* config = tree->vdaa_general();
    wxTreeItemId item = top_item(tree, "VDAA_GENERAL_PARAMETERS");
    for (bool close_box : {false, true}) {
        SCOPED_TRACE(close_box ? "close box" : "Cancel");
        Vdaa_General_SettingsUI* w = reopen_general();
        ASSERT_NE(w, nullptr);
        tree->SetItemTextColour(item, *wxBLUE);
        choose(vdaa_general_probe::list(w, 0), 1);
        click(w, wxID_APPLY);
        EXPECT_EQ(w->GetConfig()->saved_copy.inte, 1);
        EXPECT_EQ(config->working_copy.inte, 0);
        EXPECT_EQ(config->saved_copy.inte, 0);
        if (close_box)
            w->Close();
        else
            click(w, wxID_CANCEL);
        run_idle();
        EXPECT_TRUE(open_windows<Vdaa_General_SettingsUI>().empty());
        EXPECT_EQ(config->working_copy.inte, 0);
        EXPECT_EQ(config->saved_copy.inte, 0);
        // The item shows the committed validity again.
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
    }
    Vdaa_General_SettingsUI* w = reopen_general();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(vdaa_general_probe::list(w, 0)->GetSelection(), 0);
}

// Save and Generate commit for the user what the window applied (see
// settle_open_editors): a choice made after the last Apply stays in the window.
TEST_F(vdaa_editor_test, general_commit_from_save_takes_what_was_applied_only)
{
    Vdaa_General_SettingsUI* w = open_general();
    ASSERT_NE(w, nullptr);
    vdaa_gen_config* config = tree->vdaa_general();
    choose(vdaa_general_probe::list(w, 0), 1);
    EXPECT_FALSE(w->HoldsUncommittedChanges()) << "nothing applied yet";
    click(w, wxID_APPLY);
    EXPECT_TRUE(w->HoldsUncommittedChanges());
    choose(vdaa_general_probe::list(w, 1), 1);
    w->CommitEdit();
    EXPECT_EQ(config->saved_copy.inte, 1);
    EXPECT_EQ(config->saved_copy.intp, 0);
    EXPECT_FALSE(w->HoldsUncommittedChanges());
    EXPECT_EQ(open_windows<Vdaa_General_SettingsUI>().size(), 1u);
    EXPECT_EQ(vdaa_general_probe::list(w, 1)->GetSelection(), 1);
}

// ---- PCM ----------------------------------------------------------------------------

TEST_F(vdaa_editor_test, pcm_opens_from_its_preset_on_lv6451x_with_first_entries_and_zero_readouts)
{
    start(1);
    Vdaa_PCM_CfgUI* w = open_pcm();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetEditedObject(), pcm_preset());
    EXPECT_NE(w->GetConfig(), pcm_preset()) << "the window edits its own copy";
    EXPECT_EQ(w->GetParent(), tree);
    EXPECT_EQ(w->GetTitle(), "Voice DAA PCM Configuration");
    EXPECT_TRUE(w->IsShown());
    EXPECT_TRUE(w->HasFlag(wxFRAME_FLOAT_ON_PARENT));
    EXPECT_EQ(w->GetStatusBar()->GetStatusText(), "Inputs Valid");
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(vdaa_pcm_probe::list(w, r)->GetSelection(), 0);
        EXPECT_EQ(text(vdaa_pcm_probe::value(w, r)), "0");
        // PCMF, PHCF and TRI are outputs: greyed and out of the focus chain.
        EXPECT_FALSE(vdaa_pcm_probe::value(w, r)->IsEnabled()) << r;
        EXPECT_FALSE(vdaa_pcm_probe::value(w, r)->CanAcceptFocus()) << r;
    }
    EXPECT_EQ(vdaa_pcm_probe::list(w, 0)->GetCount(), 3u);
    // A further activation opens a further window.
    open_pcm();
    EXPECT_EQ(open_windows<Vdaa_PCM_CfgUI>().size(), 2u);
}

TEST_F(vdaa_editor_test, pcm_apply_shows_the_format_code_of_each_entry)
{
    start(1);
    Vdaa_PCM_CfgUI* w = open_pcm();
    ASSERT_NE(w, nullptr);
    const struct {
        int format, clock, edge;
        const char* shown[3];
    } cases[] = {{2, 1, 1, {"3", "1", "1"}}, {1, 0, 1, {"1", "0", "1"}}, {0, 1, 0, {"0", "1", "0"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        choose(vdaa_pcm_probe::list(w, 0), c.format);
        choose(vdaa_pcm_probe::list(w, 1), c.clock);
        choose(vdaa_pcm_probe::list(w, 2), c.edge);
        click(w, wxID_APPLY);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(text(vdaa_pcm_probe::value(w, r)), c.shown[r]);
        EXPECT_EQ(w->GetConfig()->saved_copy.pcmf, c.format);
        // The tree's preset is as it was until OK.
        EXPECT_EQ(pcm_preset()->saved_copy.pcmf, 0);
        EXPECT_EQ(pcm_preset()->working_copy.pcmf, 0);
    }
}

TEST_F(vdaa_editor_test, pcm_ok_commits_linear_and_colours_the_selected_item_black)
{
    start(1);
    vdaa_pcm_config* preset = pcm_preset();
    ASSERT_NE(preset, nullptr);
    Vdaa_PCM_CfgUI* w = open_pcm();
    ASSERT_NE(w, nullptr);
    tree->SetItemTextColour(pcm_item(), *wxRED);
    choose(vdaa_pcm_probe::list(w, 0), 2);
    choose(vdaa_pcm_probe::list(w, 1), 1);
    click(w, wxID_OK);
    run_idle();
    EXPECT_TRUE(open_windows<Vdaa_PCM_CfgUI>().empty());
    EXPECT_EQ(preset->saved_copy.pcmf, 2);
    EXPECT_EQ(preset->saved_copy.pcm_code, 3);
    EXPECT_EQ(preset->saved_copy.phcf, 1);
    EXPECT_EQ(tree->GetItemTextColour(pcm_item()), *wxBLACK);
    std::string body;
    preset->gen_c_body(body);
    EXPECT_NE(body.find("LINEAR_16_BIT"), std::string::npos);
    EXPECT_NE(body.find("PCLK_2_PER_BIT"), std::string::npos);
}

TEST_F(vdaa_editor_test, pcm_apply_then_cancel_leaves_the_preset_and_reopening_shows_it)
{
    start(1);
    vdaa_pcm_config* preset = pcm_preset();
    ASSERT_NE(preset, nullptr);
    preset->saved_copy.pcmtri = 1;
    const vdaa_pcm_settings working_before = preset->working_copy;
    Vdaa_PCM_CfgUI* w = open_pcm();
    ASSERT_NE(w, nullptr);
    tree->SetItemTextColour(pcm_item(), *wxBLUE);
    choose(vdaa_pcm_probe::list(w, 0), 1);
    choose(vdaa_pcm_probe::list(w, 2), 0);
    click(w, wxID_APPLY);
    EXPECT_TRUE(w->HoldsUncommittedChanges());
    click(w, wxID_CANCEL);
    run_idle();
    EXPECT_TRUE(open_windows<Vdaa_PCM_CfgUI>().empty());
    EXPECT_EQ(preset->saved_copy.pcmf, 0);
    EXPECT_EQ(preset->saved_copy.pcmtri, 1);
    EXPECT_EQ(std::memcmp(&preset->working_copy, &working_before, sizeof working_before), 0);
    // The item shows the preset's validity again.
    EXPECT_EQ(tree->GetItemTextColour(pcm_item()), *wxBLACK);
    std::string body;
    preset->gen_c_body(body);
    EXPECT_NE(body.find("A_LAW"), std::string::npos);
    EXPECT_NE(body.find("TRI_NEG_EDGE"), std::string::npos);
    w = open_pcm();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(vdaa_pcm_probe::list(w, 2)->GetSelection(), 1);
    EXPECT_EQ(text(vdaa_pcm_probe::value(w, 2)), "1");
}

TEST_F(vdaa_editor_test, pcm_format_choice_3_from_a_project_shows_as_16_bit_linear)
{
    start(1);
    vdaa_pcm_config* preset = pcm_preset();
    ASSERT_NE(preset, nullptr);
    preset->saved_copy.pcmf = 3; // the loader accepts it
    Vdaa_PCM_CfgUI* w = open_pcm();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(vdaa_pcm_probe::list(w, 0)->GetStringSelection(), "16-bit Linear");
    EXPECT_EQ(text(vdaa_pcm_probe::value(w, 0)), "3");
    click(w, wxID_APPLY);
    EXPECT_EQ(w->GetConfig()->working_copy.pcmf, 2);
    EXPECT_EQ(w->GetConfig()->working_copy.pcm_code, 3);
}

TEST_F(vdaa_editor_test, pcm_window_closes_when_its_preset_is_deleted)
{
    start(1);
    ASSERT_NE(open_pcm(), nullptr);
    tree->DeletePreset(pcm_item());
    run_idle();
    EXPECT_TRUE(open_windows<Vdaa_PCM_CfgUI>().empty());
}

} // namespace
