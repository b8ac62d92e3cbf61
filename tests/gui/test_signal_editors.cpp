// The FSK, PCM, pulse metering, tone generator and generic preset name
// windows: opening from the tree or the menu, Apply with good and bad
// inputs, OK and Cancel, and the tree item's colour.
#include "gui_support.h"

#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "editors/signal/fsk_tool_ui_ctrl.h"
#include "model/fsk.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>

#include <string>
#include <vector>

// Reaches the controls of the windows.
struct signal_editor_probe {
    // FSK
    static wxSpinCtrl* depth(fskToolUI_iface* e) { return e->depth_spin; }
    static wxNumBounded* space(fskToolUI_iface* e) { return e->space_entry; }
    static wxNumBounded* mark(fskToolUI_iface* e) { return e->mark_entry; }
    static wxNumBounded* amp(fskToolUI_iface* e) { return e->amp_entry; }
    static wxCheckBox* start_stop(fskToolUI_iface* e) { return e->start_stop_box; }
    static wxComboBox* baud(fskToolUI_iface* e) { return e->baud_list; }
    // FSKDEPTH, FSKFREQ0, FSKFREQ1, FSKAMP0, FSKAMP1, FSK01, FSK10, OMODE
    static std::vector<wxHexNum*> readouts(fskToolUI_iface* e)
    {
        return {e->depth_readout, e->freq0_readout, e->freq1_readout, e->amp0_readout,
                e->amp1_readout,  e->fsk01_readout, e->fsk10_readout, e->omode_readout};
    }
};
using probe = signal_editor_probe;

namespace {

template <class E>
std::vector<E*> open_windows()
{
    std::vector<E*> found;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* e = dynamic_cast<E*>(window))
            // A closed frame waits for idle time to be deleted.
            if (!e->IsBeingDeleted() && !wxPendingDelete.Member(e))
                found.push_back(e);
    return found;
}

void click(wxWindow* window, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(window->FindWindow(id));
    window->GetEventHandler()->ProcessEvent(event);
}

std::string text(wxTextCtrl* control) { return control->GetValue().utf8_string(); }

std::string hex(uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", static_cast<unsigned>(value));
    return buffer;
}

class signal_editor_test : public frame_test_base, public testing::Test {
protected:
    void TearDown() override
    {
        for (wxWindow* w : open_windows<wxFrame>())
            if (w != frame)
                w->Destroy();
        run_idle();
        EXPECT_TRUE(answerer().unexpected.empty());
    }

    wxTreeItemId preset_item(const char* category, const char* name)
    {
        return child_named(tree, top_item(tree, category), name);
    }

    // Selects and activates a preset as a double click does.
    void activate(const wxTreeItemId& item)
    {
        tree->SelectItem(item);
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree, item);
        tree->GetEventHandler()->ProcessEvent(event);
    }

    template <class E>
    E* open(int device, const char* category, const char* name)
    {
        start(device);
        item = preset_item(category, name);
        if (!item.IsOk())
            return nullptr;
        activate(item);
        auto windows = open_windows<E>();
        return windows.size() == 1 ? windows[0] : nullptr;
    }

    template <class P>
    P* object_of(const wxTreeItemId& preset)
    {
        ConfigToolItemData* data = tree->GetConfigData(preset);
        return data ? dynamic_cast<P*>(data->GetConfig()) : nullptr;
    }

    wxTreeItemId item;
};

// ---- FSK ----------------------------------------------------------------------------

std::vector<std::string> fsk_words(const fsk_regs& r)
{
    return {hex(r.fsk_depth), hex(r.FSKFREQ0), hex(r.FSKFREQ1), hex(r.FSKAMP0),
            hex(r.FSKAMP1),   hex(r.FSK01),    hex(r.FSK10),    hex(r.omode)};
}

std::vector<std::string> shown(const std::vector<wxHexNum*>& readouts)
{
    std::vector<std::string> texts;
    for (wxHexNum* readout : readouts)
        texts.push_back(text(readout));
    return texts;
}

TEST_F(signal_editor_test, fsk_opens_on_every_line_interface_device_with_the_defaults)
{
    for (int device : {0, 1, 2}) {
        SCOPED_TRACE("device " + std::to_string(device));
        auto* e = open<fskToolUI_ctrl>(device, "FSK", "DEFAULT_FSK");
        ASSERT_NE(e, nullptr);
        auto* preset = object_of<vantrel_fsk_config>(item);
        EXPECT_EQ(e->GetPreset(), preset);
        EXPECT_EQ(e->GetParent(), tree);
        EXPECT_EQ(e->GetTitle(), "FSK Configuration");
        EXPECT_TRUE(e->IsShown());
        EXPECT_TRUE(e->HasFlag(wxFRAME_FLOAT_ON_PARENT));
        EXPECT_EQ(text(probe::space(e)), "2200.000");
        EXPECT_EQ(text(probe::mark(e)), "1200.000");
        EXPECT_EQ(text(probe::amp(e)), "0.220");
        EXPECT_EQ(probe::depth(e)->GetValue(), 1);
        EXPECT_FALSE(probe::start_stop(e)->GetValue());
        EXPECT_FALSE(probe::baud(e)->IsEnabled());
        EXPECT_EQ(probe::baud(e)->GetValue(), "1200");
        // The words come from the preset's own calculation of its inputs.
        vantrel_fsk_config fresh;
        fresh.calc_ram_values();
        EXPECT_EQ(shown(probe::readouts(e)), fsk_words(fresh.working_copy));
        EXPECT_EQ(text(probe::readouts(e)[0]), "0x0");
        EXPECT_EQ(text(probe::readouts(e)[7]), "0xA");
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(signal_editor_test, fsk_opening_recomputes_the_words_from_the_inputs)
{
    start(1);
    item = preset_item("FSK", "DEFAULT_FSK");
    auto* preset = object_of<vantrel_fsk_config>(item);
    ASSERT_NE(preset, nullptr);
    preset->mark_freq = 1300.0;
    preset->saved_copy.FSKFREQ1 = 0x12345678; // stale block of an earlier commit
    activate(item);
    auto windows = open_windows<fskToolUI_ctrl>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(text(probe::mark(windows[0])), "1300.000");
    vantrel_fsk_config fresh;
    fresh.mark_freq = 1300.0;
    fresh.calc_ram_values();
    EXPECT_EQ(shown(probe::readouts(windows[0])), fsk_words(fresh.working_copy));
}

TEST_F(signal_editor_test, fsk_apply_shows_the_inputs_as_the_preset_bounded_them)
{
    struct entry_case {
        const char* what;
        wxNumBounded* (*entry)(fskToolUI_iface*);
        const char* typed;
        const char* shown;
        bool valid;
    };
    const entry_case cases[] = {
        {"empty space", probe::space, "", "1.000", false},
        {"letters in space", probe::space, "abc", "1.000", false},
        {"mark above 3000", probe::mark, "3500", "3000.000", false},
        {"mark 3000 itself", probe::mark, "3000", "3000.000", true},
        {"amplitude 12x", probe::amp, "12x", "1.500", false},
        {"negative amplitude", probe::amp, "-0.1", "0.001", false},
        {"amplitude 0.5", probe::amp, "0.5", "0.500", true},
    };
    for (const entry_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* e = open<fskToolUI_ctrl>(1, "FSK", "DEFAULT_FSK");
        ASSERT_NE(e, nullptr);
        c.entry(e)->ChangeValue(wxString::FromUTF8(c.typed));
        // Apply does not colour the item.
        tree->SetItemTextColour(item, *wxBLUE);
        click(e, wxID_APPLY);
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLUE);
        EXPECT_EQ(text(c.entry(e)), c.shown);
        vantrel_fsk_config* preset = e->GetPreset();
        EXPECT_EQ(preset->valid, c.valid ? 1 : 0);
        vantrel_fsk_config fresh;
        fresh.mark_freq = preset->mark_freq;
        fresh.space_freq = preset->space_freq;
        fresh.amp = preset->amp;
        fresh.calc_ram_values();
        EXPECT_EQ(shown(probe::readouts(e)), fsk_words(fresh.working_copy));
        // A second reading of the bounded entry would be valid: the bad
        // text is typed again to colour by the bad entry.
        c.entry(e)->ChangeValue(wxString::FromUTF8(c.typed));
        click(e, wxID_OK);
        EXPECT_EQ(tree->GetItemTextColour(item), c.valid ? *wxBLACK : *wxRED);
        EXPECT_TRUE(open_windows<fskToolUI_ctrl>().empty());
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(signal_editor_test, fsk_depth_and_start_stop_bits_reach_their_registers)
{
    auto* e = open<fskToolUI_ctrl>(0, "FSK", "DEFAULT_FSK");
    ASSERT_NE(e, nullptr);
    probe::depth(e)->SetValue(8);
    probe::start_stop(e)->SetValue(true);
    click(e, wxID_APPLY);
    EXPECT_EQ(e->GetPreset()->depth, 7);
    EXPECT_EQ(text(probe::readouts(e)[0]), "0x7");
    EXPECT_EQ(text(probe::readouts(e)[7]), "0x8A");
    EXPECT_EQ(e->GetPreset()->startStopBits, 1);
    EXPECT_EQ(e->GetPreset()->baud, 1200.0);
}

TEST_F(signal_editor_test, fsk_ok_commits_the_words_and_cancel_restores_them_but_keeps_the_inputs)
{
    auto* e = open<fskToolUI_ctrl>(1, "FSK", "DEFAULT_FSK");
    ASSERT_NE(e, nullptr);
    vantrel_fsk_config* preset = e->GetPreset();
    const fsk_regs before = preset->saved_copy;
    probe::mark(e)->ChangeValue("1300");
    click(e, wxID_CANCEL);
    EXPECT_TRUE(open_windows<fskToolUI_ctrl>().empty());
    EXPECT_EQ(preset->mark_freq, 1300.0);
    EXPECT_EQ(fsk_words(preset->working_copy), fsk_words(before));
    run_idle();

    activate(item);
    auto windows = open_windows<fskToolUI_ctrl>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(text(probe::mark(windows[0])), "1300.000");
    probe::mark(windows[0])->ChangeValue("1250");
    // OK colours the item selected at that moment, not the edited one.
    wxTreeItemId other = top_item(tree, "DC_Feed");
    tree->SelectItem(other);
    tree->SetItemTextColour(item, *wxBLUE);
    click(windows[0], wxID_OK);
    EXPECT_EQ(tree->GetItemTextColour(item), *wxBLUE);
    EXPECT_EQ(tree->GetItemTextColour(other), *wxBLACK);
    vantrel_fsk_config fresh;
    fresh.mark_freq = 1250.0;
    fresh.calc_ram_values();
    EXPECT_EQ(fsk_words(preset->saved_copy), fsk_words(fresh.working_copy));
}

TEST_F(signal_editor_test, deleting_a_preset_closes_its_editor)
{
    auto* e = open<fskToolUI_ctrl>(2, "FSK", "DEFAULT_FSK");
    ASSERT_NE(e, nullptr);
    tree->DeletePreset(item);
    run_idle();
    EXPECT_TRUE(open_windows<fskToolUI_ctrl>().empty());
}

} // namespace
