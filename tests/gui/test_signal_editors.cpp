// The FSK, PCM, pulse metering, tone generator and generic preset name
// windows: opening from the tree or the menu, Apply with good and bad
// inputs, OK and Cancel, and the tree item's colour.
#include "gui_support.h"

#include "app/app_clock.h"
#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "editors/signal/fsk_tool_ui_ctrl.h"
#include "editors/signal/gen_preset_enum_ui_ctrl.h"
#include "editors/signal/pcm_tool_ui_ctrl.h"
#include "editors/signal/vantrel_pulse_ui_ctrl.h"
#include "editors/signal/vantrel_tone_gen_ui_ctrl.h"
#include "model/fsk.h"
#include "model/gen_preset_names.h"
#include "model/pcm.h"
#include "model/pulse_metering.h"
#include "model/tone.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// Reaches the controls of the windows.
struct signal_editor_probe {
    // FSK
    static wxNumBounded* depth(fskToolUI_iface* e) { return e->depth_entry; }
    static wxNumBounded* space(fskToolUI_iface* e) { return e->space_entry; }
    static wxNumBounded* mark(fskToolUI_iface* e) { return e->mark_entry; }
    static wxNumBounded* amp(fskToolUI_iface* e) { return e->amp_entry; }
    static wxCheckBox* start_stop(fskToolUI_iface* e) { return e->start_stop_box; }
    static wxComboBox* baud(fskToolUI_iface* e) { return e->baud_list; }
    // FSKDEPTH, FSKFREQ0, FSKFREQ1, FSKAMP0, FSKAMP1, FSK01, FSK10, OMODE
    static std::vector<wxHexNum*> readouts(fskToolUI_iface* e)
    {
        // The order must match fsk_words, which lists the register words in the same sequence. The
        // tests compare the two vectors element by element and also index this one directly, 0 for
        // the depth word and 7 for OMODE. A readout inserted here has to go to the same place
        // there.
        return {e->depth_readout, e->freq0_readout, e->freq1_readout, e->amp0_readout,
                e->amp1_readout,  e->fsk01_readout, e->fsk10_readout, e->omode_readout};
    }

    // PCM: tristate edge, drive edge, data format, A-law mode, wideband
    static std::vector<wxComboBox*> lists(pcmToolUI_iface* e)
    {
        // Position carries the meaning: selections and select_all pair this vector with entry
        // numbers, and the format test takes element 2 as the data format. {1, 0, 2, 3, 0} thus
        // reads as tristate entry 1, drive entry 0, format entry 2, A-law entry 3, wideband entry
        // 0.
        return {e->tristate_list, e->drive_list, e->format_list, e->alaw_list, e->wideband_list};
    }
    // PCMMODE, ENHANCE, PCMTXHI
    static std::vector<wxHexNum*> readouts(pcmToolUI_iface* e)
    {
        // The packing test reads these by index, so 0, 1 and 2 have to stay in line with the three
        // text columns of its table.
        return {e->pcmmode_readout, e->enhance_readout, e->pcmtxhi_readout};
    }

    // Tone
    static wxNumBounded* amp(vantrelToneGenUI_iface* e, int osc) { return e->amp_entry[osc]; }
    // The index counts from 0 while the register names and the messages count from 1: osc 0 is the
    // oscillator of OSC1FREQ and of "oscillator 1" in the status line. The index goes straight
    // into the window's array, so a caller must pass 0 or 1.
    static wxNumBounded* freq(vantrelToneGenUI_iface* e, int osc) { return e->freq_entry[osc]; }
    static wxNumBounded* time_on(vantrelToneGenUI_iface* e, int osc) { return e->time_on_entry[osc]; }
    static wxNumBounded* time_off(vantrelToneGenUI_iface* e, int osc) { return e->time_off_entry[osc]; }
    static wxComboBox* routing(vantrelToneGenUI_iface* e, int osc) { return e->routing_list[osc]; }
    static wxComboBox* turn_off(vantrelToneGenUI_iface* e, int osc) { return e->turn_off_list[osc]; }
    static wxHexNum* readout(vantrelToneGenUI_iface* e, const char* name)
    {
        // The names and the readouts are parallel arrays, so the position of a matching name is
        // the position of its control. Comparing as std::string compares the characters; two const
        // char pointers would be compared by address. A name that is not in the table gives null,
        // which a caller that goes on to read the text has to rule out.
        for (int i = 0; i < vantrelToneGenUI_iface::READOUT_COUNT; ++i)
            if (std::string(vantrelToneGenUI_iface::readout_names[i]) == name)
                return e->readout[i];
        return nullptr;
    }
    static std::string status(vantrelToneGenUI_iface* e) { return e->status_line->GetStatusText(0).utf8_string(); }

    // Pulse metering
    static wxNumBounded* amp(vantrelPulseUI_iface* e) { return e->amp_entry; }
    static wxNumBounded* active(vantrelPulseUI_iface* e) { return e->active_entry; }
    static wxNumBounded* inactive(vantrelPulseUI_iface* e) { return e->inactive_entry; }
    static wxComboBox* freq(vantrelPulseUI_iface* e) { return e->freq_list; }
    static wxComboBox* ramp(vantrelPulseUI_iface* e) { return e->ramp_list; }
    static wxComboBox* cal(vantrelPulseUI_iface* e) { return e->cal_list; }
    static wxComboBox* power(vantrelPulseUI_iface* e) { return e->power_list; }
    // The cadence choice lives in auto_list and is committed as PM_AUTO: entry 0 shows "Disabled"
    // and entry 1 "Enabled".
    static wxComboBox* cadence(vantrelPulseUI_iface* e) { return e->auto_list; }
    static wxHexNum* thresh(vantrelPulseUI_iface* e) { return e->thresh_readout; }
    static wxHexNum* pm_active(vantrelPulseUI_iface* e) { return e->active_readout; }
    static wxHexNum* pm_inactive(vantrelPulseUI_iface* e) { return e->inactive_readout; }

    // Generic preset names
    static wxGrid* grid(gen_preset_enumUI_iface* e) { return e->name_grid; }
    static wxCheckBox* enabled(gen_preset_enumUI_iface* e) { return e->enum_box; }
    static std::string status(gen_preset_enumUI_iface* e) { return e->status_line->GetStatusText(0).utf8_string(); }
};
using probe = signal_editor_probe;

namespace {

// Types `value` into the entry as a user would, in its shortest form.
void enter(wxNumBounded* entry, double value)
{
    // %g drops trailing zeros and keeps six significant digits, so 8 is typed as "8" and 8000 as
    // "8000". A value of seven digits would come out in exponent form, such as 1.23457e+06; the
    // largest one typed through here is 8000.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    // ChangeValue replaces the text without the text event that SetValue sends, so the tests count
    // on the button clicked afterwards to have the entry read.
    entry->ChangeValue(buffer);
}

std::string hex(uint32_t value)
{
    // The form has to equal what a readout displays: upper-case digits and no leading zeros, so 0
    // gives "0x0" and 10 gives "0xA". The longest result, "0x" with eight digits and the
    // terminator, takes 11 of the 16 characters. The cast makes the argument the unsigned int that
    // %X requires.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", static_cast<unsigned>(value));
    return buffer;
}

// Fixture for the editor windows. A test either calls open() for an untouched preset, or calls
// start(), alters the preset and then activates its item, which is the way to see how a window
// treats stored values. In both cases `item` must name the preset's tree item, since the colour
// checks and object_of work on it.
class signal_editor_test : public frame_test_base, public testing::Test {
protected:
    void TearDown() override
    {
        // Editors that a test left open are destroyed here, while the main frame is skipped.
        // wxWidgets defers the deletion of a destroyed frame to idle time, so the pointers in this
        // list stay good during the loop and run_idle then carries the deletions out.
        for (wxWindow* w : open_windows<wxFrame>(closed_windows::pending_delete))
            if (w != frame)
                w->Destroy();
        run_idle();
        // This check runs after the body of each test on this fixture, so an entry in the
        // answerer's unexpected list fails a test whose own expectations all held.
        EXPECT_TRUE(answerer().unexpected.empty());
    }

    // Starts a main frame for the device, finds the preset and activates its item, leaving that
    // item in `item`. The result is null if the preset is not in the tree, and also if activation
    // leaves no window of type E or more than one, so the ASSERT_NE after a call checks for
    // exactly one window. A test that calls it in a loop first destroys the frame of the previous
    // pass.
    template <class E>
    E* open(int device, const char* category, const char* name)
    {
        start(device);
        item = preset_item(category, name);
        if (!item.IsOk())
            return nullptr;
        activate(item);
        auto windows = open_windows<E>(closed_windows::pending_delete);
        return windows.size() == 1 ? windows[0] : nullptr;
    }

    // Gives the preset object held by the tree item, as opposed to the copy a window returns from
    // GetPreset(). The tests hold both to tell an Apply, which changes the copy, from an OK, which
    // changes this object. Null means that the item has no data or that its object is of another
    // type.
    template <class P>
    P* object_of(const wxTreeItemId& preset)
    {
        ConfigToolItemData* data = tree->GetConfigData(preset);
        return data ? dynamic_cast<P*>(data->GetConfig()) : nullptr;
    }

    // Set by open() or by the test itself. It belongs to the tree of the current frame, so it has
    // to be looked up again after a new start().
    wxTreeItemId item;
};

// ---- FSK ----------------------------------------------------------------------------

std::vector<std::string> fsk_words(const fsk_regs& r)
{
    // Same sequence as the FSK readouts of the probe. Comparing texts instead of a struct makes a
    // failure print the differing words in the form the window shows.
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
    // The loop needs a new main frame for each device, because open() calls start() on every pass.
    for (int device : {0, 1, 2}) {
        SCOPED_TRACE("device " + std::to_string(device));
        auto* e = open<fskToolUI_ctrl>(device, "FSK", "DEFAULT_FSK");
        ASSERT_NE(e, nullptr);
        auto* preset = object_of<vantrel_fsk_config>(item);
        EXPECT_EQ(e->GetEditedObject(), preset);
        EXPECT_EQ(e->GetParent(), tree);
        EXPECT_EQ(e->GetTitle(), "FSK Configuration");
        EXPECT_TRUE(e->IsShown());
        EXPECT_TRUE(e->HasFlag(wxFRAME_FLOAT_ON_PARENT));
        EXPECT_EQ(text(probe::space(e)), "2200.000");
        EXPECT_EQ(text(probe::mark(e)), "1200.000");
        EXPECT_EQ(text(probe::amp(e)), "0.220");
        EXPECT_EQ(text(probe::depth(e)), "1");
        EXPECT_FALSE(probe::start_stop(e)->GetValue());
        EXPECT_FALSE(probe::baud(e)->IsEnabled());
        EXPECT_EQ(probe::baud(e)->GetValue(), "1200");
        // The words come from the preset's own calculation of its inputs.
        vantrel_fsk_config fresh;
        // The expected words come from a default preset run through the same calculation, so this
        // test checks that the window displays that result and not that the formulas are right.
        // The two literal checks below pin the depth and mode words independently of it.
        fresh.calc_ram_values();
        EXPECT_EQ(shown(probe::readouts(e)), fsk_words(fresh.working_copy));
        // The depth entry counts from 1 and the register from 0: the entry shows 1 here and the
        // word is 0.
        EXPECT_EQ(text(probe::readouts(e)[0]), "0x0");
        EXPECT_EQ(text(probe::readouts(e)[7]), "0xA");
        // Destroying the frame takes its tree and editors along, but the deletion happens at idle
        // time. The pointer is cleared first, so that nothing takes the dying frame for the
        // current one, and run_idle completes the deletion before the next start().
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(signal_editor_test, fsk_opening_recomputes_the_words_from_the_inputs)
{
    // start() is used in place of open() because the preset has to be altered before its window
    // exists.
    start(1);
    item = preset_item("FSK", "DEFAULT_FSK");
    auto* preset = object_of<vantrel_fsk_config>(item);
    ASSERT_NE(preset, nullptr);
    preset->mark_freq = 1300.0;
    // Only the stored word is spoiled and the input next to it is valid. If the window displayed
    // the stored block, 0x12345678 would appear for FSKFREQ1; the comparison with a fresh
    // calculation for 1300 Hz below would then fail.
    preset->saved_copy.FSKFREQ1 = 0x12345678; // stale block of an earlier commit
    activate(item);
    auto windows = open_windows<fskToolUI_ctrl>(closed_windows::pending_delete);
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
        // Points to one of the probe's static accessors, so a single loop can drive different
        // entries. It is called again for each use, since the window is a new one in every case.
        wxNumBounded* (*entry)(fskToolUI_iface*);
        const char* typed;
        const char* shown;
        bool valid;    // the values shown: a bounded one is within its range
        bool replaced; // OK holds on it once
    };
    // The rows cover the ways a text can miss. Text without a number in the space entry gives
    // 1.000, and the preset is then invalid. A number beyond the range goes to the limit: 3500
    // becomes 3000 and "12x", read as 12, becomes 1.500. The rows with 3000 and 0.5 show that a
    // value inside the range, the limit included, is not counted as replaced, so the first OK
    // closes the window.
    const entry_case cases[] = {
        {"empty space", probe::space, "", "1.000", false, true},
        {"letters in space", probe::space, "abc", "1.000", false, true},
        {"mark above 3000", probe::mark, "3500", "3000.000", true, true},
        {"mark 3000 itself", probe::mark, "3000", "3000.000", true, false},
        {"amplitude 12x", probe::amp, "12x", "1.500", true, true},
        {"negative amplitude", probe::amp, "-0.1", "0.001", true, true},
        {"amplitude 0.5", probe::amp, "0.5", "0.500", true, false},
    };
    for (const entry_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* e = open<fskToolUI_ctrl>(1, "FSK", "DEFAULT_FSK");
        ASSERT_NE(e, nullptr);
        c.entry(e)->ChangeValue(wxString::FromUTF8(c.typed));
        // Apply does not colour the item.
        tree->SetItemTextColour(item, *wxBLUE);
        click(e, wxID_APPLY);
        // Blue is neither of the colours the windows give an item, which are black for valid and
        // red for invalid. A blue item after the click therefore proves that its colour was left
        // alone, whatever the validity is.
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLUE);
        EXPECT_EQ(text(c.entry(e)), c.shown);
        vantrel_fsk_config* preset = e->GetPreset();
        EXPECT_EQ(preset->valid, c.valid ? 1 : 0);
        vantrel_fsk_config fresh;
        // The inputs are taken from the copy after Apply, so the expected words belong to the
        // bounded values and not to the typed text. The other inputs were not touched and keep the
        // defaults of a fresh preset.
        fresh.mark_freq = preset->mark_freq;
        fresh.space_freq = preset->space_freq;
        fresh.amp = preset->amp;
        fresh.calc_ram_values();
        EXPECT_EQ(shown(probe::readouts(e)), fsk_words(fresh.working_copy));
        // OK on the bad text again shows the bounded value and stays open;
        // the next OK commits it and colours the item by its validity.
        c.entry(e)->ChangeValue(wxString::FromUTF8(c.typed));
        click(e, wxID_OK);
        // The first OK put a changed value into the entry, so it holds to let the user see it. The
        // second finds text that needs no change and commits. For a row that was not replaced, a
        // second click would go to a window already closed.
        if (c.replaced) {
            EXPECT_EQ(open_windows<fskToolUI_ctrl>(closed_windows::pending_delete).size(), 1u);
            EXPECT_EQ(text(c.entry(e)), c.shown);
            click(e, wxID_OK);
        }
        // `fresh` was calculated from the same bounded inputs, so its validity is that of the
        // committed preset. The two space rows end red: an OK commits an invalid preset too, and
        // the colour is what tells.
        EXPECT_EQ(tree->GetItemTextColour(item), fresh.valid == 1 ? *wxBLACK : *wxRED);
        EXPECT_TRUE(open_windows<fskToolUI_ctrl>(closed_windows::pending_delete).empty());
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(signal_editor_test, fsk_depth_and_start_stop_bits_reach_their_registers)
{
    auto* e = open<fskToolUI_ctrl>(0, "FSK", "DEFAULT_FSK");
    ASSERT_NE(e, nullptr);
    // The entry counts from 1, so typing 8 stores depth 7 and the word 0x7. The start and stop box
    // adds 0x80 to the default mode word: 0xA becomes 0x8A.
    enter(probe::depth(e), 8);
    probe::start_stop(e)->SetValue(true);
    click(e, wxID_APPLY);
    EXPECT_EQ(e->GetPreset()->depth, 7);
    EXPECT_EQ(text(probe::readouts(e)[0]), "0x7");
    EXPECT_EQ(text(probe::readouts(e)[7]), "0x8A");
    EXPECT_EQ(e->GetPreset()->startStopBits, 1);
    EXPECT_EQ(e->GetPreset()->baud, 1200.0);
}

TEST_F(signal_editor_test, fsk_ok_commits_the_copy_and_cancel_leaves_the_preset_as_it_was)
{
    auto* e = open<fskToolUI_ctrl>(1, "FSK", "DEFAULT_FSK");
    ASSERT_NE(e, nullptr);
    auto* preset = object_of<vantrel_fsk_config>(item);
    // The window edits a copy of its own. This inequality is the ground for the checks below,
    // where the copy has 1300 Hz after Apply while the preset still has 1200.
    EXPECT_NE(e->GetPreset(), preset);
    // Taken by value before anything is typed, so it still holds the original words when both
    // blocks of the preset are compared with it after Cancel.
    const fsk_regs before = preset->saved_copy;
    probe::mark(e)->ChangeValue("1300");
    click(e, wxID_APPLY);
    // Apply works on the window's copy.
    EXPECT_EQ(e->GetPreset()->mark_freq, 1300.0);
    EXPECT_EQ(preset->mark_freq, 1200.0);
    click(e, wxID_CANCEL);
    EXPECT_TRUE(open_windows<fskToolUI_ctrl>(closed_windows::pending_delete).empty());
    EXPECT_EQ(preset->mark_freq, 1200.0);
    EXPECT_EQ(fsk_words(preset->working_copy), fsk_words(before));
    EXPECT_EQ(fsk_words(preset->saved_copy), fsk_words(before));
    // Lets the cancelled window be deleted before the item is activated again, so the list below
    // holds the new window alone.
    run_idle();

    activate(item);
    auto windows = open_windows<fskToolUI_ctrl>(closed_windows::pending_delete);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(text(probe::mark(windows[0])), "1200.000");
    probe::mark(windows[0])->ChangeValue("1250");
    // OK colours the edited preset's item, wherever the selection has moved.
    wxTreeItemId other = top_item(tree, "DC_Feed");
    tree->SelectItem(other);
    tree->SetItemTextColour(item, *wxBLUE);
    tree->SetItemTextColour(other, *wxBLUE);
    click(windows[0], wxID_OK);
    EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
    EXPECT_EQ(tree->GetItemTextColour(other), *wxBLUE);
    // OK was clicked without an Apply before it, so the commit itself has to read the 1250 Hz from
    // the entry and recalculate. Both the working and the saved block must then carry the new
    // words.
    vantrel_fsk_config fresh;
    fresh.mark_freq = 1250.0;
    fresh.calc_ram_values();
    EXPECT_EQ(preset->mark_freq, 1250.0);
    EXPECT_EQ(fsk_words(preset->saved_copy), fsk_words(fresh.working_copy));
    EXPECT_EQ(fsk_words(preset->working_copy), fsk_words(fresh.working_copy));
}

// ---- PCM ----------------------------------------------------------------------------

std::vector<int> selections(pcmToolUI_ctrl* e)
{
    std::vector<int> result;
    for (wxComboBox* list : probe::lists(e))
        result.push_back(list->GetSelection());
    return result;
}

void select_all(pcmToolUI_ctrl* e, const std::vector<int>& entries)
{
    // The loop runs over the lists, so `entries` needs at least as many numbers as there are
    // lists, five here. SetSelection sends no selection event in wxWidgets, so the window learns
    // of the choices from the button clicked next.
    std::vector<wxComboBox*> lists = probe::lists(e);
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i]->SetSelection(entries[i]);
}

TEST_F(signal_editor_test, pcm_opens_on_every_line_interface_device_with_the_first_entries)
{
    for (int device : {0, 1, 2}) {
        SCOPED_TRACE("device " + std::to_string(device));
        auto* e = open<pcmToolUI_ctrl>(device, "PCM", "DEFAULT_PCM");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetEditedObject(), object_of<vantrel_pcm_config>(item));
        EXPECT_EQ(e->GetParent(), tree);
        EXPECT_EQ(e->GetTitle(), "PCM Configuration");
        EXPECT_TRUE(e->HasFlag(wxFRAME_FLOAT_ON_PARENT));
        // The first entry of each list codes to zero bits, which is why the three register
        // readouts below show 0x0.
        EXPECT_EQ(selections(e), (std::vector<int>{0, 0, 0, 0, 0}));
        for (wxHexNum* readout : probe::readouts(e)) {
            EXPECT_EQ(text(readout), "0x0");
            EXPECT_FALSE(readout->IsEnabled());
        }
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(signal_editor_test, pcm_apply_packs_the_choices_into_the_register_bytes)
{
    // PCMMODE is the sum of three fields: tristate entry 1 gives 0x20, the A-law entry is shifted
    // left by 2, and the format code fills the low bits. Row one is 0x20 + (3 << 2) + 3 = 0x2F,
    // and row three is (2 << 2) + 1 = 0x9. The format code is not the entry number: entry 2 has
    // code 3. The drive and wideband choices show in ENHANCE and PCMTXHI.
    struct choice_case {
        std::vector<int> entries; // tristate, drive, format, A-law, wideband
        int format;               // the preset's code of the format entry
        const char* pcmmode;
        const char* enhance;
        const char* pcmtxhi;
    };
    const choice_case cases[] = {
        {{1, 0, 2, 3, 0}, 3, "0x2F", "0x0", "0x0"},
        {{0, 1, 0, 0, 1}, 0, "0x0", "0x1", "0x10"},
        {{0, 0, 1, 2, 0}, 1, "0x9", "0x0", "0x0"},
        {{1, 1, 2, 2, 1}, 3, "0x2B", "0x1", "0x10"},
    };
    auto* e = open<pcmToolUI_ctrl>(1, "PCM", "DEFAULT_PCM");
    ASSERT_NE(e, nullptr);
    const auto* preset = object_of<vantrel_pcm_config>(item);
    for (const choice_case& c : cases) {
        SCOPED_TRACE(std::string("PCMMODE ") + c.pcmmode);
        // One window serves all rows. That works because each row sets all five lists, so no
        // choice of the row before is left over.
        select_all(e, c.entries);
        click(e, wxID_APPLY);
        EXPECT_EQ(e->GetPreset()->working_copy.format, c.format);
        EXPECT_EQ(text(probe::readouts(e)[0]), c.pcmmode);
        EXPECT_EQ(text(probe::readouts(e)[1]), c.enhance);
        EXPECT_EQ(text(probe::readouts(e)[2]), c.pcmtxhi);
        // Apply changes only the window's copy.
        EXPECT_EQ(preset->working_copy.format, 0);
        EXPECT_EQ(preset->saved_copy.format, 0);
        EXPECT_EQ(preset->working_copy.PCMMODE, 0);
    }
}

TEST_F(signal_editor_test, pcm_linear_format_keeps_code_3_and_a_file_code_2_becomes_3)
{
    // Code 3 is the one behind the third list entry, and code 2 has no entry. Both passes must
    // therefore end at code 3 with the same text shown, and they differ in whether the log gets a
    // line.
    for (int stored : {3, 2}) {
        SCOPED_TRACE("format " + std::to_string(stored));
        start(2);
        item = preset_item("PCM", "DEFAULT_PCM");
        auto* preset = object_of<vantrel_pcm_config>(item);
        ASSERT_NE(preset, nullptr);
        preset->working_copy.format = stored;
        preset->saved_copy.format = stored;
        // Emptied just before the window opens, so the comparison with the whole log text below
        // sees what the opening wrote and nothing from the start of the program.
        frame->GetLog()->Clear();
        // The log line begins with the time of day, and a fixed clock makes it exactly 09:08:07.
        // It is replaced directly after the activation, so the rest of the test does not run on
        // the fixed time.
        set_app_clock([] { return wxDateTime(2, wxDateTime::Jan, 2026, 9, 8, 7); });
        activate(item);
        set_app_clock({});
        auto windows = open_windows<pcmToolUI_ctrl>(closed_windows::pending_delete);
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(probe::lists(windows[0])[2]->GetValue(), "Linear 16-bit");
        EXPECT_EQ(windows[0]->GetPreset()->working_copy.format, 3);
        // The preset keeps its code until OK.
        EXPECT_EQ(preset->saved_copy.format, stored);
        // The window has no status line: the main log names the code it
        // replaced, in a line of its own like every other.
        const std::string log = frame->GetLog()->GetValue().utf8_string();
        // Compares two truth values: the message has to be there for stored code 2 and has to be
        // absent for code 3.
        EXPECT_EQ(log.find("DEFAULT_PCM: PCM DATA FORMAT 2 has no entry, set to 3 (Linear 16-bit)") != std::string::npos,
                  stored == 2)
            << log;
        if (stored == 2) {
            EXPECT_EQ(log, "09:08:07:  DEFAULT_PCM: PCM DATA FORMAT 2 has no entry, set to 3 (Linear 16-bit)\r\n");
        }
        // Red in advance, so that black after the OK shows that the commit coloured the item.
        tree->SetItemTextColour(item, *wxRED);
        EXPECT_EQ(text(probe::readouts(windows[0])[0]), "0x3");
        click(windows[0], wxID_OK);
        EXPECT_EQ(preset->saved_copy.format, 3);
        EXPECT_EQ(preset->working_copy.format, 3);
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(signal_editor_test, pcm_cancel_and_the_close_box_after_apply_leave_the_preset_as_committed)
{
    auto* e = open<pcmToolUI_ctrl>(0, "PCM", "DEFAULT_PCM");
    ASSERT_NE(e, nullptr);
    auto* preset = object_of<vantrel_pcm_config>(item);
    select_all(e, {1, 1, 1, 1, 1});
    click(e, wxID_APPLY);
    EXPECT_EQ(e->GetPreset()->working_copy.tristate, 1);
    EXPECT_EQ(preset->working_copy.tristate, 0);
    // The window reports the applied but uncommitted state through this call, which is how the
    // difference between its copy and the preset becomes visible outside it.
    EXPECT_TRUE(e->HoldsUncommittedChanges());
    tree->SetItemTextColour(item, *wxBLUE);
    click(e, wxID_CANCEL);
    EXPECT_TRUE(open_windows<pcmToolUI_ctrl>(closed_windows::pending_delete).empty());
    // The item shows the committed preset's validity again.
    EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
    EXPECT_EQ(preset->working_copy.tristate, 0);
    EXPECT_EQ(preset->working_copy.PCMMODE, 0);
    EXPECT_EQ(preset->saved_copy.tristate, 0);
    run_idle();

    activate(item);
    auto windows = open_windows<pcmToolUI_ctrl>(closed_windows::pending_delete);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(selections(windows[0]), (std::vector<int>{0, 0, 0, 0, 0}));
    // These entries differ from the first round, with A-law entry 3 in place of 1, so the zeros
    // checked after the close box cannot stem from the values applied before.
    select_all(windows[0], {1, 0, 1, 3, 1});
    click(windows[0], wxID_APPLY);
    windows[0]->Close(); // the close box
    run_idle();
    EXPECT_EQ(preset->saved_copy.alaw, 0);
    EXPECT_EQ(preset->working_copy.alaw, 0);

    activate(item);
    windows = open_windows<pcmToolUI_ctrl>(closed_windows::pending_delete);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(selections(windows[0]), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(signal_editor_test, pcm_a_stored_value_outside_a_list_never_reaches_the_preset)
{
    start(1);
    item = preset_item("PCM", "DEFAULT_PCM");
    auto* preset = object_of<vantrel_pcm_config>(item);
    ASSERT_NE(preset, nullptr);
    // One value above the A-law list and one below the tristate list. Both become entry 0 in the
    // window's copy at opening, and the OK further down writes these zeros over 9 and -1 in the
    // preset.
    preset->saved_copy.alaw = 9;
    preset->saved_copy.tristate = -1;
    preset->working_copy = preset->saved_copy;
    activate(item);
    auto windows = open_windows<pcmToolUI_ctrl>(closed_windows::pending_delete);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->GetPreset()->working_copy.alaw, 0);
    EXPECT_EQ(windows[0]->GetPreset()->working_copy.tristate, 0);
    // The lists take no typed text.
    for (wxComboBox* list : probe::lists(windows[0]))
        EXPECT_TRUE(list->HasFlag(wxCB_READONLY));
    click(windows[0], wxID_OK);
    EXPECT_EQ(preset->saved_copy.alaw, 0);
    EXPECT_EQ(preset->saved_copy.tristate, 0);
}

// ---- Tone ---------------------------------------------------------------------------

TEST_F(signal_editor_test, tone_opens_on_every_device_with_the_defaults_and_their_words)
{
    for (int device : {0, 1, 2}) {
        SCOPED_TRACE("device " + std::to_string(device));
        auto* e = open<vantrelToneGenUI_ctrl>(device, "Tone", "DEFAULT_TONE");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetEditedObject(), object_of<vantrel_tone_config>(item));
        EXPECT_EQ(e->GetParent(), tree);
        EXPECT_EQ(e->GetTitle(), "Vantrel Tone Generator Config");
        EXPECT_TRUE(e->HasFlag(wxFRAME_FLOAT_ON_PARENT));
        EXPECT_EQ(probe::status(e), "Inputs Valid");
        for (int osc : {0, 1}) {
            EXPECT_EQ(text(probe::amp(e, osc)), "-18.000");
            EXPECT_EQ(text(probe::time_on(e, osc)), "2000");
            EXPECT_EQ(text(probe::time_off(e, osc)), "4000");
            EXPECT_EQ(probe::routing(e, osc)->GetValue(), "RX PATH (to line)");
            EXPECT_EQ(probe::turn_off(e, osc)->GetValue(), "ZERO CROSSING");
        }
        EXPECT_EQ(text(probe::freq(e, 0)), "350.000");
        EXPECT_EQ(text(probe::freq(e, 1)), "440.000");
        // Times are counted in eighths of a millisecond and split into a low and a high byte. 2000
        // ms is 16000 = 0x3E80, so O1TALO is 0x80 and O1TAHI 0x3E; 4000 ms is 32000 = 0x7D00,
        // giving 0x0 and 0x7D. OMODE 0x66 has the same half byte for both oscillators, as their
        // routing and turn-off are the same.
        const std::pair<const char*, const char*> fixed[] = {
            {"OSC1PHAS", "0x0"}, {"OSC2PHAS", "0x0"}, {"O1TALO", "0x80"}, {"O2TALO", "0x80"},
            {"O1TAHI", "0x3E"},  {"O2TAHI", "0x3E"},  {"O1TILO", "0x0"},  {"O2TILO", "0x0"},
            {"O1TIHI", "0x7D"},  {"O2TIHI", "0x7D"},  {"OMODE", "0x66"}};
        for (const auto& [name, value] : fixed)
            EXPECT_EQ(text(probe::readout(e, name)), value) << name;
        // The frequency and amplitude words are compared with a fresh calculation of the defaults,
        // while the words in the table above are fixed by literals.
        vantrel_tone_config fresh;
        fresh.calc_ram_values();
        const tone_registers& r = fresh.working_copy.tone_regs;
        EXPECT_EQ(text(probe::readout(e, "OSC1FREQ")), hex(r.OSC1FREQ));
        EXPECT_EQ(text(probe::readout(e, "OSC1AMP")), hex(r.OSC1AMP));
        EXPECT_EQ(text(probe::readout(e, "OSC2FREQ")), hex(r.OSC2FREQ));
        EXPECT_EQ(text(probe::readout(e, "OSC2AMP")), hex(r.OSC2AMP));
        EXPECT_FALSE(probe::readout(e, "OMODE")->IsEnabled());
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(signal_editor_test, tone_apply_colours_the_item_and_says_why_a_routed_silent_oscillator_is_invalid)
{
    struct route_case {
        int routing;
        bool valid;
    };
    // The frequency is 0 Hz in all four rows. With entry 0 the oscillator goes nowhere and 0 Hz is
    // no fault; with entries 1 to 3 it is routed and the same input is refused.
    const route_case cases[] = {{0, true}, {1, false}, {2, false}, {3, false}};
    auto* e = open<vantrelToneGenUI_ctrl>(1, "Tone", "DEFAULT_TONE");
    ASSERT_NE(e, nullptr);
    for (const route_case& c : cases) {
        SCOPED_TRACE("routing " + std::to_string(c.routing));
        enter(probe::freq(e, 0), 0);
        probe::routing(e, 0)->SetSelection(c.routing);
        // The item is made blue on each pass, so that black or red afterwards is the work of this
        // Apply and not left from the previous one. The tone window colours the item on Apply,
        // unlike the FSK and pulse metering windows.
        tree->SetItemTextColour(item, *wxBLUE);
        click(e, wxID_APPLY);
        EXPECT_EQ(e->GetPreset()->valid, c.valid ? 1 : 0);
        EXPECT_EQ(tree->GetItemTextColour(item), c.valid ? *wxBLACK : *wxRED);
        EXPECT_EQ(text(probe::readout(e, "OSC1AMP")), "0x0");
        if (c.valid)
            EXPECT_EQ(probe::status(e), "Inputs Valid");
        else
            EXPECT_EQ(probe::status(e), "Inputs Invalid: oscillator 1 is routed but its frequency is 0 Hz");
    }
    // Routed at 20 Hz: the amplitude word is 0, a silent tone.
    enter(probe::freq(e, 0), 20);
    // Oscillator 1 still has routing entry 3 from the last row of the loop, and that makes a
    // silent 20 Hz tone a fault. The message differs from the 0 Hz one although the amplitude word
    // is 0x0 in both cases.
    click(e, wxID_APPLY);
    EXPECT_EQ(text(probe::readout(e, "OSC1AMP")), "0x0");
    EXPECT_EQ(probe::status(e), "Inputs Invalid: oscillator 1 at 20 Hz gives amplitude word 0, a silent tone");
    EXPECT_EQ(tree->GetItemTextColour(item), *wxRED);
    // Back to a frequency: valid again.
    enter(probe::freq(e, 0), 350);
    click(e, wxID_APPLY);
    EXPECT_EQ(probe::status(e), "Inputs Valid");
    EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
}

// GTK scrolls a field's text rather than shrink it: a readout narrower than
// its word hides the last digits.
TEST_F(signal_editor_test, tone_word_readouts_show_every_digit)
{
    auto* e = open<vantrelToneGenUI_ctrl>(1, "Tone", "DEFAULT_TONE");
    ASSERT_NE(e, nullptr);
    for (const char* name : {"OSC1AMP", "OSC1FREQ", "OSC1PHAS", "OSC2AMP", "OSC2FREQ", "OSC2PHAS"}) {
        wxHexNum* readout = probe::readout(e, name);
        ASSERT_NE(readout, nullptr) << name;
        // The word is written straight into the control, so the test depends on no frequency whose
        // word happens to have eight digits.
        readout->SetHexValue(0x1A580000);
        EXPECT_EQ(text(readout), "0x1A580000");
        // GetSizeFromTextSize turns the width of a text into the width of a control that can show
        // it, borders included. The sample has "0x" and eight digits, the longest word a 32-bit
        // register gives.
        EXPECT_GE(readout->GetSize().x, readout->GetSizeFromTextSize(readout->GetTextExtent("0xDDDDDDDD")).x)
            << name;
    }
}

// The tone window saying why a routed 20 Hz oscillator is silent.
TEST_F(signal_editor_test, tone_pictures)
{
    // Without the variable the test is reported as skipped, so ordinary runs write no files. With
    // it, the picture goes to tone_silent.png in that folder.
    const char* folder = std::getenv("SIGNAL_EDITOR_SHOTS");
    if (!folder)
        GTEST_SKIP() << "set SIGNAL_EDITOR_SHOTS to a folder to save the pictures";
    auto* e = open<vantrelToneGenUI_ctrl>(1, "Tone", "DEFAULT_TONE");
    ASSERT_NE(e, nullptr);
    enter(probe::freq(e, 0), 20);
    click(e, wxID_APPLY);
    save_shot(e, std::string(folder) + "/tone_silent.png", shot_setup::top_left_and_shown);
}

TEST_F(signal_editor_test, tone_timer_bytes_and_mode_follow_the_times_routings_and_turn_offs)
{
    auto* e = open<vantrelToneGenUI_ctrl>(2, "Tone", "DEFAULT_TONE");
    ASSERT_NE(e, nullptr);
    // At eight ticks to the millisecond, 8000 ms is 64000 = 0xFA00 and fills the high byte with
    // 0xFA. 1 ms is 8 ticks, so just the low byte is set, and 0 ms gives two zero bytes.
    enter(probe::time_on(e, 0), 8000);
    enter(probe::time_off(e, 0), 1);
    enter(probe::time_on(e, 1), 0);
    for (int osc : {0, 1}) {
        probe::routing(e, osc)->SetSelection(3);
        probe::turn_off(e, osc)->SetSelection(1);
    }
    click(e, wxID_APPLY);
    EXPECT_EQ(text(probe::readout(e, "O1TALO")), "0x0");
    EXPECT_EQ(text(probe::readout(e, "O1TAHI")), "0xFA");
    EXPECT_EQ(text(probe::readout(e, "O1TILO")), "0x8");
    EXPECT_EQ(text(probe::readout(e, "O1TIHI")), "0x0");
    EXPECT_EQ(text(probe::readout(e, "O2TALO")), "0x0");
    EXPECT_EQ(text(probe::readout(e, "O2TAHI")), "0x0");
    // Routing entry 3 with turn-off entry 1 gives the half byte 7 for each oscillator. Entry 0 in
    // both lists, set below, clears the word completely, so no fixed bits remain in it.
    EXPECT_EQ(text(probe::readout(e, "OMODE")), "0x77");
    for (int osc : {0, 1}) {
        probe::routing(e, osc)->SetSelection(0);
        probe::turn_off(e, osc)->SetSelection(0);
    }
    click(e, wxID_APPLY);
    EXPECT_EQ(text(probe::readout(e, "OMODE")), "0x0");

    // 3000 Hz gives a negative frequency coefficient, shown zero-extended.
    enter(probe::freq(e, 0), 3000);
    enter(probe::amp(e, 0), 3);
    click(e, wxID_APPLY);
    // stoul accepts the 0x prefix when the base is 16, so the text of the readout can be passed as
    // it is.
    const unsigned long word = std::stoul(text(probe::readout(e, "OSC1FREQ")), nullptr, 16);
    // The coefficient occupies bits 13 to 28. The mask 0xE0001FFF covers the bits around it, and
    // these must be clear: a sign extended beyond bit 28 would set the top three. Bit 28 is the
    // sign bit of the 16-bit value, and the next line requires it to be set for 3000 Hz.
    EXPECT_EQ(word & 0xE0001FFFul, 0ul);
    EXPECT_NE(word & 0x10000000ul, 0ul);
}

// Values of the preset show as they are (a fraction, beyond what a file
// keeps). Untouched, an OK keeps a fraction and a level, which the
// calculation judges, and brings a frequency and a time into what a file
// keeps: that OK names them and holds; the next commits.
TEST_F(signal_editor_test, tone_values_of_the_preset_show_as_they_are_and_an_ok_names_each_it_brings_into_range)
{
    start(1);
    item = preset_item("Tone", "DEFAULT_TONE");
    auto* preset = object_of<vantrel_tone_config>(item);
    ASSERT_NE(preset, nullptr);
    preset->saved_copy.amp_1 = -18.6;
    preset->saved_copy.freq_2 = 3500.0;
    preset->saved_copy.ta_2 = 9000;
    preset->saved_copy.amp_2 = -45.0;
    preset->working_copy = preset->saved_copy;
    // Brings `valid` in line with the altered settings before the window opens. The level of -45
    // dBm and the 9000 ms of oscillator 2 are what make it 0.
    preset->calc_ram_values();
    ASSERT_EQ(preset->valid, 0);
    tree->ShowItemValid(item, false);
    activate(item);
    auto windows = open_windows<vantrelToneGenUI_ctrl>(closed_windows::pending_delete);
    ASSERT_EQ(windows.size(), 1u);
    auto* e = windows[0];
    EXPECT_EQ(text(probe::amp(e, 0)), "-18.600");
    EXPECT_EQ(text(probe::freq(e, 1)), "3500.000");
    EXPECT_EQ(text(probe::time_on(e, 1)), "9000");
    EXPECT_EQ(text(probe::amp(e, 1)), "-45.000");
    // Both faults of oscillator 2 are named, the level and the cadence.
    EXPECT_EQ(probe::status(e), "Inputs Invalid: 2 notices: see NOTICES");
    ASSERT_NE(status_notices::notice_box(e), nullptr);
    EXPECT_EQ(status_notices::notice_box(e)->GetValue(),
              "oscillator 2 level -45 dBm is outside -30 to 3 dBm\noscillator 2 cadence is beyond 8191 ms");
    // Cancel after Apply keeps the preset and colours the item by it.
    enter(probe::freq(e, 0), 0);
    click(e, wxID_APPLY);
    click(e, wxID_CANCEL);
    EXPECT_TRUE(open_windows<vantrelToneGenUI_ctrl>(closed_windows::pending_delete).empty());
    // Red comes from the committed preset, whose level and cadence are still at fault. The 0 Hz
    // applied to the copy is gone, as the frequency checks below show.
    EXPECT_EQ(tree->GetItemTextColour(item), *wxRED);
    EXPECT_EQ(preset->valid, 0);
    EXPECT_EQ(preset->working_copy.amp_1, -18.6);
    EXPECT_EQ(preset->working_copy.freq_1, 350.0);
    EXPECT_EQ(preset->saved_copy.freq_1, 350.0);
    EXPECT_EQ(preset->saved_copy.ta_2, 9000);
    run_idle();

    activate(item);
    windows = open_windows<vantrelToneGenUI_ctrl>(closed_windows::pending_delete);
    ASSERT_EQ(windows.size(), 1u);
    e = windows[0];
    // Nothing was typed, yet this OK finds two values a file cannot keep, sets 3500 to 3000 and
    // 9000 to 8191 in the entries, and stays open. The cadence notice disappears with it, since
    // 8191 ms is 65528 ticks and fits 16 bits. The level keeps its notice because it is judged but
    // not changed.
    click(e, wxID_OK);
    run_idle();
    ASSERT_EQ(open_windows<vantrelToneGenUI_ctrl>(closed_windows::pending_delete).size(), 1u);
    wxTextCtrl* box = status_notices::notice_box(e);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(box), "OSCILLATOR 2 FREQUENCY (Hz): 3500 is out of range, set to 3000\n"
                         "OSCILLATOR 2 TIME ON (ms): 9000 is out of range, set to 8191\n"
                         "oscillator 2 level -45 dBm is outside -30 to 3 dBm");
    EXPECT_EQ(text(probe::freq(e, 1)), "3000.000");
    EXPECT_EQ(text(probe::time_on(e, 1)), "8191");
    EXPECT_EQ(preset->saved_copy.freq_2, 3500.0);
    // The entries are within range now, so this click commits. The preset stays invalid through
    // its level, which does not stop the commit.
    click(e, wxID_OK);
    EXPECT_EQ(preset->saved_copy.amp_1, -18.6);
    EXPECT_EQ(preset->saved_copy.freq_2, 3000.0);
    EXPECT_EQ(preset->saved_copy.ta_2, 8191);
    EXPECT_EQ(preset->saved_copy.amp_2, -45.0);
    EXPECT_EQ(preset->valid, 0); // the -45 dBm level of a routed oscillator
}

TEST_F(signal_editor_test, tone_cancel_and_the_close_box_colour_the_item_by_the_committed_settings)
{
    struct cancel_case {
        const char* name;
        int saved_time_on; // ms of oscillator 1 in the committed preset
        int applied_freq;  // Hz of the routed oscillator 1 on Apply, with 2000 ms
        bool committed_valid;
    };
    // 8192 ms and more do not fit the timer; 0 Hz on a routed oscillator is
    // refused.
    const cancel_case cases[] = {
        {"invalid Apply, valid committed settings", 2000, 0, true},
        {"valid Apply, invalid committed settings", 9000, 350, false},
    };
    for (const cancel_case& c : cases) {
        // Cancel and the close box reach the window by different events, so each row is run with
        // both and must end with the same colour and the same preset.
        for (bool close_box : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (close_box ? ", close box" : ", Cancel"));
            start(1);
            item = preset_item("Tone", "DEFAULT_TONE");
            auto* preset = object_of<vantrel_tone_config>(item);
            ASSERT_NE(preset, nullptr);
            // As a load of such a file leaves the preset and its item.
            preset->saved_copy.ta_1 = c.saved_time_on;
            // The working copy follows the saved one and is then calculated, so that `valid`, the
            // item's colour and both blocks agree before the window opens.
            preset->working_copy = preset->saved_copy;
            preset->calc_ram_values();
            ASSERT_EQ(preset->valid, c.committed_valid ? 1 : 0);
            tree->ShowItemValid(item, c.committed_valid);
            activate(item);
            auto windows = open_windows<vantrelToneGenUI_ctrl>(closed_windows::pending_delete);
            ASSERT_EQ(windows.size(), 1u);
            enter(probe::freq(windows[0], 0), c.applied_freq);
            enter(probe::time_on(windows[0], 0), 2000); // fits the timer
            click(windows[0], wxID_APPLY);
            // Apply shows the copy's validity.
            EXPECT_EQ(tree->GetItemTextColour(item), c.committed_valid ? *wxRED : *wxBLACK);
            if (close_box)
                windows[0]->Close();
            else
                click(windows[0], wxID_CANCEL);
            EXPECT_EQ(preset->valid, c.committed_valid ? 1 : 0);
            EXPECT_EQ(tree->GetItemTextColour(item), c.committed_valid ? *wxBLACK : *wxRED);
            EXPECT_EQ(preset->working_copy.freq_1, 350.0);
            EXPECT_EQ(preset->working_copy.ta_1, c.saved_time_on);
            EXPECT_EQ(preset->saved_copy.ta_1, c.saved_time_on);
            run_idle();
            frame->Destroy();
            frame = nullptr;
            run_idle();
        }
    }
}

TEST_F(signal_editor_test, tone_apply_reaches_neither_the_preset_nor_its_c_until_ok)
{
    auto* e = open<vantrelToneGenUI_ctrl>(0, "Tone", "DEFAULT_TONE");
    ASSERT_NE(e, nullptr);
    auto* preset = object_of<vantrel_tone_config>(item);
    enter(probe::freq(e, 1), 480);
    click(e, wxID_APPLY);
    EXPECT_EQ(e->GetPreset()->working_copy.freq_2, 480.0);
    EXPECT_TRUE(e->HoldsUncommittedChanges());
    e->Close(); // the close box
    run_idle();
    EXPECT_EQ(preset->working_copy.freq_2, 440.0);
    EXPECT_EQ(preset->saved_copy.freq_2, 440.0);
    std::string body;
    // The C text is generated from the preset while the 480 Hz exist in the closed window's copy,
    // so 440.000 must be found and 480.000 must not. After the OK the preset has 480 and the text
    // shows it.
    preset->gen_c_body(body);
    EXPECT_NE(body.find("440.000 Hz"), std::string::npos);
    EXPECT_EQ(body.find("480.000 Hz"), std::string::npos);

    activate(item);
    auto windows = open_windows<vantrelToneGenUI_ctrl>(closed_windows::pending_delete);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(text(probe::freq(windows[0], 1)), "440.000");
    enter(probe::freq(windows[0], 1), 480);
    click(windows[0], wxID_OK);
    EXPECT_EQ(preset->saved_copy.freq_2, 480.0);
    preset->gen_c_body(body);
    EXPECT_NE(body.find("480.000 Hz"), std::string::npos);
}

// ---- Pulse metering -----------------------------------------------------------------

using texts = std::vector<std::string>;

TEST_F(signal_editor_test, pulse_metering_opens_on_the_second_generation_devices_with_the_defaults)
{
    for (int device : {1, 2}) {
        SCOPED_TRACE("device " + std::to_string(device));
        auto* e = open<vantrelPulseUI_ctrl>(device, "Pulse_Metering", "DEFAULT_PULSE_METERING");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetEditedObject(), object_of<vantrel_pulse_config>(item));
        EXPECT_EQ(e->GetParent(), tree);
        EXPECT_EQ(e->GetTitle(), "Pulse Metering Configuration");
        EXPECT_TRUE(e->HasFlag(wxFRAME_FLOAT_ON_PARENT));
        EXPECT_EQ(text(probe::amp(e)), "1000");
        EXPECT_EQ(probe::freq(e)->GetValue(), "12");
        // The ramp list depends on the frequency: these are the rates for 12 kHz, and 16 kHz has a
        // list of its own. The preset stores the entry number and not the rate, so the same number
        // means another rate once the frequency changes.
        EXPECT_EQ(entries(probe::ramp(e)), (texts{"24", "12", "6", "3"}));
        EXPECT_EQ(probe::ramp(e)->GetValue(), "24");
        EXPECT_EQ(probe::cal(e)->GetValue(), "First Enable");
        EXPECT_EQ(probe::power(e)->GetValue(), "Normal");
        EXPECT_EQ(probe::cadence(e)->GetValue(), "Disabled");
        EXPECT_EQ(text(probe::active(e)), "2000");
        EXPECT_EQ(text(probe::inactive(e)), "2000");
        // 1 V rms at 12 kHz; 2000 ms is 16000 ticks, shifted by 13.
        EXPECT_EQ(text(probe::thresh(e)), "0x7A2B6A");
        EXPECT_EQ(text(probe::pm_active(e)), "0x7D00000");
        EXPECT_EQ(text(probe::pm_inactive(e)), "0x7D00000");
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(signal_editor_test, pulse_metering_frequency_picks_the_ramp_rates_and_the_threshold)
{
    auto* e = open<vantrelPulseUI_ctrl>(1, "Pulse_Metering", "DEFAULT_PULSE_METERING");
    ASSERT_NE(e, nullptr);
    // The ramp list is refilled as soon as the frequency is chosen, before Apply. The threshold
    // waits for Apply, after which the same 1000 mV gives 0x73197F where 12 kHz gave 0x7A2B6A.
    choose(probe::freq(e), 1);
    EXPECT_EQ(entries(probe::ramp(e)), (texts{"32", "16", "8", "4"}));
    EXPECT_EQ(probe::ramp(e)->GetSelection(), 0);
    click(e, wxID_APPLY);
    EXPECT_EQ(text(probe::thresh(e)), "0x73197F");

    // A ramp rate chosen without Apply goes back to the working copy's when
    // either list with the shared id changes.
    choose(probe::ramp(e), 2);
    choose(probe::cadence(e), 1);
    EXPECT_EQ(probe::ramp(e)->GetValue(), "32");
    // Chosen again because the cadence change has put the ramp list back to 32. The OK follows
    // without an Apply, so it must take frequency, ramp and cadence from the lists itself.
    choose(probe::ramp(e), 2);
    click(e, wxID_OK);
    vantrel_pulse_config* preset = object_of<vantrel_pulse_config>(item);
    EXPECT_EQ(preset->saved_copy.freq, 1);
    EXPECT_EQ(preset->saved_copy.ramp, 2);
    EXPECT_EQ(preset->saved_copy.PM_AUTO, 1);
    run_idle();

    // Reopened, the saved 16 kHz brings its own ramp rates.
    activate(item);
    auto windows = open_windows<vantrelPulseUI_ctrl>(closed_windows::pending_delete);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(probe::freq(windows[0])->GetValue(), "16");
    EXPECT_EQ(entries(probe::ramp(windows[0])), (texts{"32", "16", "8", "4"}));
    // Entry 2 of the 16 kHz list 32, 16, 8, 4. With the 12 kHz list the same entry would read 6,
    // so the list has to be filled for the saved frequency before the saved entry is selected.
    EXPECT_EQ(probe::ramp(windows[0])->GetValue(), "8");
    EXPECT_EQ(probe::cadence(windows[0])->GetValue(), "Enabled");
}

TEST_F(signal_editor_test, pulse_metering_apply_shows_the_bounded_amplitude_and_keeps_the_item_colour)
{
    struct amp_case {
        int typed;
        int shown;
        const char* thresh;
        bool valid;
    };
    // The threshold is proportional to the amplitude at a fixed frequency: 0x7A2B6A is 8006506 for
    // 1000 mV, a tenth of it is 800650 = 0xC378A for 100 mV, and 50 mV gives 400325 = 0x61BC5.
    // 2000 is cut to 1000. 0 turns into 100, while 50, though smaller than 100, is kept.
    const amp_case cases[] = {
        {2000, 1000, "0x7A2B6A", true},
        {0, 100, "0xC378A", true},
        {50, 50, "0x61BC5", true},
        {1000, 1000, "0x7A2B6A", true},
    };
    auto* e = open<vantrelPulseUI_ctrl>(2, "Pulse_Metering", "DEFAULT_PULSE_METERING");
    ASSERT_NE(e, nullptr);
    for (const amp_case& c : cases) {
        SCOPED_TRACE("amplitude " + std::to_string(c.typed));
        enter(probe::amp(e), c.typed);
        tree->SetItemTextColour(item, *wxBLUE);
        click(e, wxID_APPLY);
        EXPECT_EQ(text(probe::amp(e)), std::to_string(c.shown));
        EXPECT_EQ(text(probe::thresh(e)), c.thresh);
        EXPECT_EQ(e->GetPreset()->valid, c.valid ? 1 : 0);
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLUE);
    }
    enter(probe::active(e), 2500);
    enter(probe::inactive(e), 1);
    click(e, wxID_APPLY);
    // 2500 ms is 20000 ticks, and shifted left by 13 that is 0x9C40000. 1 ms is 8 ticks and gives
    // 0x10000.
    EXPECT_EQ(text(probe::pm_active(e)), "0x9C40000");
    EXPECT_EQ(text(probe::pm_inactive(e)), "0x10000");
}

TEST_F(signal_editor_test, pulse_metering_ok_commits_and_cancel_or_the_close_box_change_nothing)
{
    auto* e = open<vantrelPulseUI_ctrl>(1, "Pulse_Metering", "DEFAULT_PULSE_METERING");
    ASSERT_NE(e, nullptr);
    auto* preset = object_of<vantrel_pulse_config>(item);
    enter(probe::amp(e), 500);
    click(e, wxID_APPLY);
    EXPECT_EQ(e->GetPreset()->working_copy.amp_mv, 500);
    EXPECT_EQ(preset->working_copy.amp_mv, 1000);
    e->Close(); // the close box
    run_idle();
    EXPECT_EQ(preset->working_copy.amp_mv, 1000);
    EXPECT_EQ(preset->saved_copy.amp_mv, 1000);
    std::string body;
    preset->gen_c_body(body);
    // The generated C states the amplitude in volts, so the preset's unchanged 1000 mV appear as
    // 1.000. The 500 mV applied in the closed window must not show there.
    EXPECT_NE(body.find("(1.000)"), std::string::npos) << body;

    // Cancel after Apply: the preset is as it was.
    activate(item);
    auto windows = open_windows<vantrelPulseUI_ctrl>(closed_windows::pending_delete);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(text(probe::amp(windows[0])), "1000");
    enter(probe::amp(windows[0]), 700);
    choose(probe::cal(windows[0]), 1);
    click(windows[0], wxID_APPLY);
    click(windows[0], wxID_CANCEL);
    EXPECT_TRUE(open_windows<vantrelPulseUI_ctrl>(closed_windows::pending_delete).empty());
    EXPECT_EQ(preset->working_copy.amp_mv, 1000);
    EXPECT_EQ(preset->working_copy.cal, 0);
    EXPECT_EQ(preset->saved_copy.cal, 0);
    run_idle();

    activate(item);
    windows = open_windows<vantrelPulseUI_ctrl>(closed_windows::pending_delete);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(probe::cal(windows[0])->GetValue(), "First Enable");
    enter(probe::amp(windows[0]), 700);
    // Amplitude and power are changed and OK is clicked with no Apply between, so this covers an
    // OK that reads the controls itself.
    choose(probe::power(windows[0]), 1);
    click(windows[0], wxID_OK);
    EXPECT_EQ(preset->saved_copy.amp_mv, 700);
    EXPECT_EQ(preset->saved_copy.power, 1);
    EXPECT_EQ(preset->working_copy.amp_mv, 700);
}

// The Lv6462x C has no ramp, calibration or power-save word, but the project
// file keeps them: an Apply of any one setting is a change Save and Generate
// ask about, and the preset takes it only on OK.
TEST_F(signal_editor_test, pulse_metering_each_applied_setting_is_held_uncommitted)
{
    struct setting_case {
        const char* what;
        // `change` works one control of the window and `value` reads the matching field of a
        // settings block. `applied` has to differ from the default, or the window would rightly
        // report nothing uncommitted.
        std::function<void(vantrelPulseUI_ctrl*)> change;
        std::function<int(const pulse_settings&)> value;
        int applied;
    };
    const setting_case cases[] = {
        {"ramp", [](vantrelPulseUI_ctrl* e) { choose(probe::ramp(e), 2); },
         [](const pulse_settings& s) { return s.ramp; }, 2},
        {"calibration", [](vantrelPulseUI_ctrl* e) { choose(probe::cal(e), 1); },
         [](const pulse_settings& s) { return s.cal; }, 1},
        {"power save", [](vantrelPulseUI_ctrl* e) { choose(probe::power(e), 1); },
         [](const pulse_settings& s) { return s.power; }, 1},
        {"amplitude", [](vantrelPulseUI_ctrl* e) { enter(probe::amp(e), 900); },
         [](const pulse_settings& s) { return s.amp_mv; }, 900},
    };
    for (const setting_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* e = open<vantrelPulseUI_ctrl>(2, "Pulse_Metering", "DEFAULT_PULSE_METERING");
        ASSERT_NE(e, nullptr);
        auto* preset = object_of<vantrel_pulse_config>(item);
        const int before = c.value(preset->saved_copy);
        // Checked before the change, so that the true result after Apply can be put down to this
        // one setting.
        EXPECT_FALSE(e->HoldsUncommittedChanges());
        c.change(e);
        click(e, wxID_APPLY);
        EXPECT_TRUE(e->HoldsUncommittedChanges());
        EXPECT_EQ(c.value(preset->saved_copy), before);
        click(e, wxID_OK);
        EXPECT_EQ(c.value(preset->saved_copy), c.applied);
        // A new frame for each setting gives the next one a preset at its defaults, with no
        // earlier change mixed in.
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

// A time the old spin control could not show (above 2500 ms) shows as it is
// and, untouched, is kept; one no timer word holds is brought to 65535 ms
// by the first Apply and named.
TEST_F(signal_editor_test, pulse_metering_preset_values_show_as_they_are_and_apply_names_a_time_it_brings_into_range)
{
    start(2);
    item = preset_item("Pulse_Metering", "DEFAULT_PULSE_METERING");
    auto* preset = object_of<vantrel_pulse_config>(item);
    ASSERT_NE(preset, nullptr);
    // Just the saved block is altered, so the values found in the window show that it starts from
    // that block. 65536 is the first time that does not fit: 65535 ms is 524280 ticks, and shifted
    // by 13 that is 0xFFFF0000, while 65536 ms gives 0x100000000, which needs 33 bits.
    preset->saved_copy.active_time = 65536;
    preset->saved_copy.inactive_time = 5000;
    preset->saved_copy.ramp = 3;
    preset->saved_copy.freq = 1;
    activate(item);
    auto windows = open_windows<vantrelPulseUI_ctrl>(closed_windows::pending_delete);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(text(probe::active(windows[0])), "65536");
    EXPECT_EQ(text(probe::inactive(windows[0])), "5000");
    EXPECT_EQ(probe::ramp(windows[0])->GetValue(), "4");
    // Judged by the calculation, which changes nothing.
    EXPECT_EQ(windows[0]->GetPreset()->valid, 0);
    click(windows[0], wxID_APPLY);
    const vantrel_pulse_config* copy = windows[0]->GetPreset();
    EXPECT_EQ(copy->working_copy.active_time, 65535);
    EXPECT_EQ(text(probe::active(windows[0])), "65535");
    EXPECT_EQ(copy->working_copy.inactive_time, 5000);
    // A value that was brought into range is named even though the inputs are valid again. The
    // 5000 ms fit their word, so they are neither changed nor mentioned.
    EXPECT_EQ(status(windows[0]), "Inputs Valid: CADENCE ACTIVE TIME: 65536 is out of range, set to 65535");
    EXPECT_EQ(copy->valid, 1);
    EXPECT_EQ(copy->working_copy.ramp, 3);
}

// ---- Generic preset names -----------------------------------------------------------

class generic_names_test : public signal_editor_test {
protected:
    // Starts a frame only if there is none, so `device` counts on the first call and later calls
    // open further windows on the same frame. The newest window is taken from the end of the list;
    // null means that the command opened none.
    gen_preset_enumUI_ctrl* open_names(int device = 1)
    {
        if (!frame)
            start(device);
        send_command(frame, ID_GENERIC_PRESET_NAMES);
        auto windows = open_windows<gen_preset_enumUI_ctrl>(closed_windows::pending_delete);
        return windows.empty() ? nullptr : windows.back();
    }
    // Writes from row 0 down and leaves the rows below the given cells as they are, so a shorter
    // list typed over a longer one keeps the old tail.
    void type(gen_preset_enumUI_ctrl* e, const std::vector<std::string>& cells)
    {
        for (std::size_t row = 0; row < cells.size(); ++row)
            probe::grid(e)->SetCellValue(static_cast<int>(row), 0, wxString::FromUTF8(cells[row]));
    }
    std::vector<std::string> column(gen_preset_enumUI_ctrl* e, int rows)
    {
        std::vector<std::string> cells;
        for (int row = 0; row < rows; ++row)
            cells.push_back(probe::grid(e)->GetCellValue(row, 0).utf8_string());
        return cells;
    }
};

TEST_F(generic_names_test, opens_from_its_command_on_the_saved_list)
{
    start(0);
    gen_preset_config* list = tree->preset_names();
    // The saved and the working list are given different names. The window must show the saved
    // ones and also load them into its own working copy, so "STALE" may appear in neither place.
    list->saved_copy.preset_names = {"RING_A", "RING_B"};
    list->saved_copy.enable_preset_enum = 1;
    list->working_copy.preset_names = {"STALE"};
    auto* e = open_names();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetEditedObject(), list);
    EXPECT_EQ(e->GetParent(), frame);
    EXPECT_EQ(e->GetTitle(), "Generic Preset Enumeration Config");
    EXPECT_TRUE(e->HasFlag(wxFRAME_FLOAT_ON_PARENT));
    EXPECT_EQ(probe::status(e), "Inputs Valid");
    EXPECT_TRUE(probe::enabled(e)->GetValue());
    EXPECT_EQ(e->GetList()->working_copy.preset_names, (texts{"RING_A", "RING_B"}));
    ASSERT_EQ(probe::grid(e)->GetNumberRows(), 32);
    EXPECT_EQ(probe::grid(e)->GetColLabelValue(0), "GENERIC PRESET NAME");
    EXPECT_EQ(probe::grid(e)->GetRowLabelValue(0), "0");
    EXPECT_EQ(probe::grid(e)->GetRowLabelValue(31), "31");
    EXPECT_EQ(column(e, 3), (texts{"RING_A", "RING_B", ""}));
    EXPECT_EQ(probe::grid(e)->GetCellValue(31, 0), "");
    // Every use of the command opens a further window.
    open_names();
    EXPECT_EQ(open_windows<gen_preset_enumUI_ctrl>(closed_windows::pending_delete).size(), 2u);
}

// No empty band beside the name column, at opening nor after a resize.
TEST_F(generic_names_test, the_name_column_fills_the_grid)
{
    gen_preset_enumUI_ctrl* e = open_names();
    ASSERT_NE(e, nullptr);
    wxGrid* grid = probe::grid(e);
    for (int wider : {0, 200}) {
        SCOPED_TRACE(wider);
        // The first pass adds nothing and checks the width as opened; the second makes the window
        // 200 pixels wider. Layout and run_idle let the new size reach the grid before the widths
        // are added up.
        e->SetSize(e->GetSize() + wxSize(wider, 0));
        e->Layout();
        run_idle();
        EXPECT_EQ(grid->GetRowLabelSize() + grid->GetColSize(0), grid->GetClientSize().x);
    }
}

TEST_F(generic_names_test, apply_keeps_the_names_above_the_first_empty_row)
{
    auto* e = open_names();
    ASSERT_NE(e, nullptr);
    // The empty row ends the list, so "D" below it is dropped. It disappears from the grid as well
    // as from the copy, and the window then shows exactly what an OK would commit.
    type(e, {"A", "B", "", "D"});
    click(e, wxID_APPLY);
    EXPECT_EQ(column(e, 4), (texts{"A", "B", "", ""}));
    EXPECT_EQ(e->GetList()->working_copy.preset_names, (texts{"A", "B"}));
    // Apply changes the window's copy only.
    EXPECT_TRUE(tree->preset_names()->saved_copy.preset_names.empty());
    EXPECT_TRUE(e->HoldsUncommittedChanges());
}

TEST_F(generic_names_test, names_that_are_no_c_identifiers_are_marked_and_not_committed)
{
    struct name_case {
        const char* name;
        bool identifier;
    };
    // The row of blanks is not an empty row: it does not end the list, and it is refused as a
    // name. "DÜSSEL" is refused for its letter outside ASCII, and "_x9" shows that an underscore
    // may come first and a digit later.
    const name_case cases[] = {
        {"TONE_DIAL", true}, {"_x9", true},  {"9LIVES", false}, {"MY NAME", false},
        {"   ", false},      {"a-b", false}, {"DÜSSEL", false},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* e = open_names();
        ASSERT_NE(e, nullptr);
        // The name sits between two good ones, which are read on past it.
        type(e, {"FIRST", c.name, "LAST"});
        click(e, wxID_APPLY);
        // Apply takes the names into the window's copy whether or not they are identifiers, and
        // LAST shows that reading goes on past a bad one. It is the OK that refuses to commit.
        EXPECT_EQ(e->GetList()->working_copy.preset_names, (texts{"FIRST", c.name, "LAST"}));
        gen_preset_config* list = tree->preset_names();
        click(e, wxID_OK);
        if (c.identifier) {
            // The window has closed by now but its status can still be read, because wxWidgets
            // deletes a destroyed frame at idle time and run_idle comes at the end of the pass.
            EXPECT_EQ(probe::status(e), "Inputs Valid");
            EXPECT_TRUE(open_windows<gen_preset_enumUI_ctrl>(closed_windows::pending_delete).empty());
            EXPECT_EQ(list->saved_copy.preset_names, (texts{"FIRST", c.name, "LAST"}));
        } else {
            // The row is counted from 0, as in the grid's own row labels, so the second name is in
            // row 1.
            EXPECT_EQ(probe::status(e), std::string("Row 1: \"") + c.name + "\" is not a C identifier");
            EXPECT_EQ(open_windows<gen_preset_enumUI_ctrl>(closed_windows::pending_delete).size(), 1u);
            EXPECT_TRUE(list->saved_copy.preset_names.empty());
            // Row 0 holds a good name and serves as the reference, so the check does not depend on
            // a particular marking colour.
            EXPECT_NE(probe::grid(e)->GetCellBackgroundColour(1, 0), probe::grid(e)->GetCellBackgroundColour(0, 0));
            // Corrected, the list goes through.
            type(e, {"FIRST", "SECOND", "LAST"});
            click(e, wxID_OK);
            EXPECT_TRUE(open_windows<gen_preset_enumUI_ctrl>(closed_windows::pending_delete).empty());
            EXPECT_EQ(list->saved_copy.preset_names, (texts{"FIRST", "SECOND", "LAST"}));
        }
        // The frame and its list are shared by all passes. Without this the next window would open
        // with the names just committed, and the check that a refused OK leaves the saved list
        // empty would fail.
        list->saved_copy.preset_names.clear();
        run_idle();
    }
}

TEST_F(generic_names_test, ok_commits_and_cancel_or_the_close_box_leave_the_saved_list)
{
    auto* e = open_names();
    ASSERT_NE(e, nullptr);
    gen_preset_config* list = tree->preset_names();
    type(e, {"ONLY"});
    probe::enabled(e)->SetValue(true);
    click(e, wxID_OK);
    EXPECT_EQ(list->saved_copy.preset_names, (texts{"ONLY"}));
    EXPECT_EQ(list->saved_copy.enable_preset_enum, 1);
    run_idle();

    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "close box");
        e = open_names();
        ASSERT_NE(e, nullptr);
        // Both the names and the box differ from the saved state, and there is one name more than
        // was saved. The reopened window must show row 1 empty again.
        type(e, {"OTHER", "MORE"});
        probe::enabled(e)->SetValue(false);
        click(e, wxID_APPLY);
        if (cancel)
            click(e, wxID_CANCEL);
        else
            e->Close();
        run_idle();
        EXPECT_EQ(list->saved_copy.preset_names, (texts{"ONLY"}));
        EXPECT_EQ(list->saved_copy.enable_preset_enum, 1);
        e = open_names();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(column(e, 2), (texts{"ONLY", ""}));
        EXPECT_TRUE(probe::enabled(e)->GetValue());
        e->Close();
        run_idle();
    }
}

// ---- Every editor -------------------------------------------------------------------

TEST_F(signal_editor_test, deleting_a_preset_or_the_tree_closes_its_editors)
{
    const std::pair<const char*, const char*> presets[] = {
        {"FSK", "DEFAULT_FSK"},
        {"PCM", "DEFAULT_PCM"},
        {"Tone", "DEFAULT_TONE"},
        {"Pulse_Metering", "DEFAULT_PULSE_METERING"},
    };
    start(1);
    for (const auto& [category, name] : presets) {
        SCOPED_TRACE(category);
        item = preset_item(category, name);
        ASSERT_TRUE(item.IsOk());
        activate(item);
        // Activating an item that already has a window opens another one, so the deletion has two
        // editors of the same preset to close.
        activate(item); // a second window on the same preset
        // TreeConfigDecorator is matched by the windows of all four preset kinds, so one count
        // serves the whole loop.
        EXPECT_EQ(open_windows<TreeConfigDecorator>(closed_windows::pending_delete).size(), 2u);
        tree->DeletePreset(item);
        // The editors of a deleted preset must be gone before the next category is opened, or its
        // count of two would include them.
        run_idle();
        EXPECT_TRUE(open_windows<TreeConfigDecorator>(closed_windows::pending_delete).empty());
    }
    // The generic names go with the tree.
    send_command(frame, ID_GENERIC_PRESET_NAMES);
    EXPECT_EQ(open_windows<gen_preset_enumUI_ctrl>(closed_windows::pending_delete).size(), 1u);
    frame->Destroy();
    // The pointer is cleared as soon as the frame is on its way out, so the clean-up after the
    // test does not compare against a deleted window.
    frame = nullptr;
    run_idle();
    EXPECT_TRUE(open_windows<gen_preset_enumUI_ctrl>(closed_windows::pending_delete).empty());
}

} // namespace
