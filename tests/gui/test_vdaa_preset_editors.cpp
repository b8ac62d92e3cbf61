// The voice-DAA country, audio gain, hybrid and ring detection windows:
// opening from the tree, what each control stores, the values the presets
// compute, Apply/OK/Cancel (Apply changes the window's copy, OK commits it
// into the tree's preset) and the tree colour.
#include "gui_support.h"

#include "app/config_tool_tree.h"
#include "editors/vdaa/vdaa_audio_gain_ui_ctrl.h"
#include "editors/vdaa/vdaa_country_ui_ctrl.h"
#include "editors/vdaa/vdaa_hybrid_ui_ctrl.h"
#include "editors/vdaa/vdaa_ring_ui_ctrl.h"
#include "model/echomod.h"
#include "model/vdaa_audio_gain.h"
#include "model/vdaa_country.h"
#include "model/vdaa_hybrid.h"
#include "model/vdaa_ring_validation.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Reaches the controls of the four windows.
struct vdaa_editor_probe {
    using country = Vdaa_Country_CfgUI;
    static wxCheckBox* use_default(country* w) { return w->use_default_box; }
    static wxCheckBox* customize(country* w) { return w->customize_box; }
    static wxComboBox* country_list(country* w) { return w->country_list; }
    // The row is used as a plain array index with no check. Callers pass the window's ROW_
    // constants, or count from 0 up to but not including ROW_COUNT.
    static wxComboBox* setting(country* w, int row) { return w->setting_list[row]; }
    // The first readouts follow the order of the setting rows, so a ROW_ constant works as an
    // index here too, as in readout(w, C::ROW_DCV). The OUT_ constants such as OUT_OHS2 and
    // OUT_SQ0 name the fields that have no list of their own. Valid indexes run from 0 to
    // OUT_COUNT - 1.
    static wxHexNum* readout(country* w, int index) { return w->readout[index]; }

    using gain = Vdaa_Audio_Gain_CfgUI;
    static wxRadioBox* coarse_select(gain* w) { return w->coarse_select; }
    static wxRadioBox* fine_select(gain* w) { return w->fine_select; }
    static wxComboBox* coarse(gain* w) { return w->coarse_list; }
    static wxComboBox* fine(gain* w) { return w->fine_list; }
    static wxComboBox* aout(gain* w) { return w->aout_list; }
    static wxNumBounded* total(gain* w) { return w->total_display; }
    // xXG2, xGA2, xXG3, xGA3, AxM
    static std::vector<wxTextCtrl*> readout_controls(gain* w)
    {
        return {w->xxg2_readout, w->xga2_readout, w->xxg3_readout, w->xga3_readout, w->axm_readout};
    }
    // Returns the texts in the order readout_controls lists the controls, so a whole row of
    // register fields is compared in one EXPECT_EQ. Changing the order there changes the meaning
    // of the expected vectors in the gain tests.
    static std::vector<std::string> readouts(gain* w)
    {
        std::vector<std::string> texts;
        for (wxTextCtrl* t : readout_controls(w))
            texts.push_back(t->GetValue().utf8_string());
        return texts;
    }

    using hybrid = Vdaa_Hybrid_CfgUI;
    static wxNumBounded* acim(hybrid* w) { return w->acim_entry; }
    static wxComboBox* line_model(hybrid* w) { return w->line_model_list; }
    static wxNumBounded* r1(hybrid* w) { return w->r1_entry; }
    static wxNumBounded* eia(hybrid* w) { return w->eia_entry; }
    static wxNumBounded* r2(hybrid* w) { return w->r2_entry; }
    static wxNumBounded* length(hybrid* w) { return w->length_entry; }
    static wxComboBox* units(hybrid* w) { return w->units_list; }
    static wxNumBounded* c(hybrid* w) { return w->c_entry; }
    static wxComboBox* gauge(hybrid* w) { return w->gauge_list; }
    // The index runs from 0 to 7, one readout for each of the eight taps the calculation returns.
    static wxHexNum* hyb(hybrid* w, int i) { return w->hyb_readout[i]; }

    using ring = Vdaa_Ring_Detect_CfgUI;
    static wxCheckBox* rngv(ring* w) { return w->rngv_box; }
    static wxNumBounded* fmin(ring* w) { return w->fmin_entry; }
    static wxNumBounded* fmax(ring* w) { return w->fmax_entry; }
    static wxNumBounded* ton(ring* w) { return w->ton_entry; }
    static wxNumBounded* toff(ring* w) { return w->toff_entry; }
    static wxComboBox* rdly(ring* w) { return w->rdly_list; }
    static wxComboBox* rpol(ring* w) { return w->rpol_list; }
    static wxComboBox* rdi(ring* w) { return w->rdi_list; }
    static wxComboBox* rt(ring* w) { return w->rt_list; }
    static wxComboBox* rfwe(ring* w) { return w->rfwe_list; }
    static wxHexNum* readout(ring* w, int index) { return w->readout[index]; }
};
using probe = vdaa_editor_probe;

namespace {

// Finds the entry by its exact text, letter case included, and selects it by position. When the
// entry is missing, the ASSERT leaves this helper but not the calling test: the failure is
// recorded and the test goes on with the old selection, so later failures in that test may be mere
// consequences.
void choose(wxComboBox* list, const char* entry)
{
    const int index = list->FindString(entry, true);
    ASSERT_NE(index, wxNOT_FOUND) << entry;
    choose(list, index);
}

// SetSelection changes the button without raising an event, so the radio box event is built and
// processed by hand. Without it the window's handler would not run, and the coarse list, for one,
// would keep the entries of the other sign.
void choose(wxRadioBox* box, int index)
{
    box->SetSelection(index);
    wxCommandEvent event(wxEVT_RADIOBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(index);
    box->GetEventHandler()->ProcessEvent(event);
}

std::string text(wxComboBox* list) { return list->GetValue().utf8_string(); }

// Types `value` into the entry, as the user would.
void enter(wxNumBounded* entry, const std::string& value) { entry->ChangeValue(value); }
// Goes through the text overload, so a number reaches the entry as the same digits a user types:
// 2500 becomes "2500". Texts that are no whole number, such as "12abc" or "1e9", need the string
// overload directly.
void enter(wxNumBounded* entry, int value) { enter(entry, std::to_string(value)); }

// One preset of each voice-DAA category on the Lv6451x device.
struct vdaa_preset_item {
    const char* category;
    const char* preset;
};
const vdaa_preset_item country_item{"Vdaa_Country", "DEFAULT_VDAA_COUNTRY"};
const vdaa_preset_item gain_item{"Vdaa_Audio_Gain", "DEFAULT_VDAA_AUDIO_GAIN"};
const vdaa_preset_item hybrid_item{"Vdaa_Hybrid", "DEFAULT_VDAA_HYBRID"};
const vdaa_preset_item ring_item{"Vdaa_Ring_Validation", "DEFAULT_VDAA_RINGVAL"};

// Shared base of the voice-DAA tests. A test usually opens a window with open(), works its
// controls through the probe, then compares two objects: the tree's preset from object_of() and
// the window's private copy from copy_in(). Keeping these two apart is the point of most checks,
// since Apply may change only the copy.
class vdaa_preset_editor_test : public frame_test_base, public testing::Test {
public:
    // Every test starts on device 1, the one for which the tree opens these editors.
    // another_device_opens_no_voice_daa_editor switches to device 2 to show the opposite.
    void SetUp() override { start(1); }

    void TearDown() override
    {
        // The hook is global and outlives the fixture, so it is set back to the real calculation
        // here. Otherwise a test that runs after a hybrid test would still call recording_echomod.
        echomod_calc_hook = echomod_calc;
        close_windows<TreeConfigDecorator>();
        // A test also fails when the answerer noted something it did not expect, even if all the
        // checks in the test body passed.
        EXPECT_TRUE(answerer().unexpected.empty());
    }

    wxTreeItemId item_of(const vdaa_preset_item& p)
    {
        return preset_item(p.category, p.preset);
    }

    // Gives the object the tree itself holds, not a copy, so a test can write saved_copy directly
    // to stand for values loaded from a project. The result is nullptr when the item has no data
    // or its object is of another class. The pointer must not be used after the preset has been
    // deleted.
    template <class Config>
    Config* object_of(const vdaa_preset_item& p)
    {
        ConfigToolItemData* data = tree->GetConfigData(item_of(p));
        return data ? dynamic_cast<Config*>(data->GetVdaa()) : nullptr;
    }

    // Selects the preset's item and activates it as a double click does;
    // returns the one window of class E then open.
    template <class E>
    E* open(const vdaa_preset_item& p)
    {
        // Returns nullptr for a missing item and also when the number of open windows of class E
        // is not exactly one. A window left open from an earlier step can therefore make this
        // fail, which is why tests close one window before they open the next.
        wxTreeItemId item = item_of(p);
        if (!item.IsOk())
            return nullptr;
        activate(item);
        auto windows = open_windows<E>();
        return windows.size() == 1 ? windows[0] : nullptr;
    }

    // The preset the window `w` edits and shows: its own copy.
    template <class Config>
    static Config* copy_in(TreeConfigDecorator* w)
    {
        return dynamic_cast<Config*>(w->GetEditCopy());
    }

    wxColour colour_of(const vdaa_preset_item& p) { return tree->GetItemTextColour(item_of(p)); }
    // Gives the item a colour the window would not leave there. A later check for black then
    // proves that the window repainted the item; without this step it would pass on an item nobody
    // touched.
    void paint(const vdaa_preset_item& p, const wxColour& colour) { tree->SetItemTextColour(item_of(p), colour); }

    // Closes through OK or Cancel and lets the toolkit destroy the window.
    template <class E>
    void close_with(E* window, int id)
    {
        // The toolkit defers the destruction of a top-level window to idle time, so the idle run
        // has to come between the click and the count. The caller's window pointer dangles
        // afterwards. Use this only where the window is expected to close: an OK that is held back
        // by a notice needs click() and run_idle() on their own.
        click(window, id);
        run_idle();
        EXPECT_TRUE(open_windows<E>().empty());
    }
};

// ---- opening ----------------------------------------------------------------------

TEST_F(vdaa_preset_editor_test, each_editor_opens_from_its_preset_with_its_own_title_and_closes_with_it)
{
    struct route {
        vdaa_preset_item item;
        const char* title;
        // Returning the common base class lets one loop check four different window classes. The
        // test is passed as an argument because the table's lambdas capture nothing.
        std::function<TreeConfigDecorator*(vdaa_preset_editor_test*)> open;
    };
    const route routes[] = {
        {country_item, "Voice DAA Country Configuration",
         [](vdaa_preset_editor_test* t) { return t->open<Vdaa_Country_CfgUI>(country_item); }},
        {gain_item, "Voice DAA Audio Gain Configuration",
         [](vdaa_preset_editor_test* t) { return t->open<Vdaa_Audio_Gain_CfgUI>(gain_item); }},
        {hybrid_item, "Voice DAA Hybrid Configuration",
         [](vdaa_preset_editor_test* t) { return t->open<Vdaa_Hybrid_CfgUI>(hybrid_item); }},
        {ring_item, "Voice DAA Ring Detection/Validation Config",
         [](vdaa_preset_editor_test* t) { return t->open<Vdaa_Ring_Detect_CfgUI>(ring_item); }},
    };
    for (const route& r : routes) {
        SCOPED_TRACE(r.item.category);
        TreeConfigDecorator* window = r.open(this);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetTitle().utf8_string(), r.title);
        EXPECT_EQ(window->GetParent(), tree);
        EXPECT_TRUE(window->IsShown());
        EXPECT_TRUE(window->HasFlag(wxFRAME_FLOAT_ON_PARENT));
        EXPECT_EQ(status(window), "Inputs Valid");
        // The window remembers which tree object it edits, and OK needs that link to write the
        // result back. The next check makes sure that the copy is a different object; if both were
        // the same, Cancel could not undo anything.
        EXPECT_EQ(window->GetEditedObject(), tree->GetConfigData(item_of(r.item))->GetObject());
        EXPECT_NE(window->GetEditCopy(), window->GetEditedObject()) << "the window edits its own copy";
        // Deleting the preset closes its window before the object goes.
        tree->DeletePreset(item_of(r.item));
        // The window's destruction is pending until idle time, so the count below would still find
        // it without this call.
        run_idle();
        EXPECT_TRUE(open_windows<TreeConfigDecorator>().empty());
    }
}

TEST_F(vdaa_preset_editor_test, another_device_opens_no_voice_daa_editor)
{
    tree->SetDevice(2);
    for (const vdaa_preset_item& p : {country_item, gain_item, hybrid_item, ring_item}) {
        // Calls the tree's edit function directly instead of activating the item, then checks for
        // windows of the base class, so an editor of the wrong kind would be noticed as well.
        tree->EditPreset(item_of(p));
        EXPECT_TRUE(open_windows<TreeConfigDecorator>().empty()) << p.category;
    }
}

// ---- country ----------------------------------------------------------------------

TEST_F(vdaa_preset_editor_test, country_new_preset_shows_usa_in_country_mode)
{
    // A new preset is in country mode: the country list is open for input, while the eight setting
    // lists only display what the country implies and stay disabled until Customize is ticked.
    auto* w = open<Vdaa_Country_CfgUI>(country_item);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(probe::country_list(w)->GetCount(), 71u);
    EXPECT_EQ(text(probe::country_list(w)), "USA");
    EXPECT_TRUE(probe::use_default(w)->GetValue());
    EXPECT_FALSE(probe::customize(w)->GetValue());
    EXPECT_TRUE(probe::country_list(w)->IsEnabled());
    // The entries stand in row order: RZ, DCR, ACIM, DCV, MINI, ILIM, HBE, OHS. The first eight
    // readouts below use the same order, so "3.50 V" in row 3 goes with the readout "3" at index
    // 3.
    const char* shown[] = {"High Impedance (Default)", "50 ohms (Default)", "600", "3.50 V", "10 mA",
                           "Disabled", "Enabled", "< 0.5 ms"};
    for (int row = 0; row < Vdaa_Country_CfgUI::ROW_COUNT; ++row) {
        EXPECT_EQ(text(probe::setting(w, row)), shown[row]) << row;
        EXPECT_FALSE(probe::setting(w, row)->IsEnabled()) << row;
    }
    // RZ DCR ACIM DCV MINI ILIM HBE OHS OHS2 SQ0 SQ1
    const char* readouts[] = {"0", "0", "0", "3", "0", "0", "1", "0", "0", "0", "0"};
    for (int i = 0; i < Vdaa_Country_CfgUI::OUT_COUNT; ++i) {
        EXPECT_EQ(text(probe::readout(w, i)), readouts[i]) << i;
        // Outputs only: greyed and out of the focus chain.
        EXPECT_FALSE(probe::readout(w, i)->IsEnabled()) << i;
        EXPECT_FALSE(probe::readout(w, i)->CanAcceptFocus()) << i;
    }
}

TEST_F(vdaa_preset_editor_test, country_chosen_from_the_list_shows_its_settings_and_ok_stores_it)
{
    using C = Vdaa_Country_CfgUI;
    // One expected text at one position. For the lists the index is a ROW_ constant; for the
    // readouts it is a ROW_ or an OUT_ constant.
    struct shown {
        int index; // a list entry or a readout
        const char* value;
    };
    struct country_case {
        const char* name;
        int32_t country_index;
        std::vector<shown> lists;
        std::vector<shown> readouts;
    };
    // Each case lists only the settings worth checking for that country. The readouts hold
    // register codes and not the displayed values: for AUSTRALIA "3.20 V" reads back as DCV 1,
    // while the default "3.50 V" is code 3.
    const country_case cases[] = {
        {"AUSTRALIA", 1,
         {{C::ROW_ACIM, "220 + (820 || 120nF)"}, {C::ROW_DCV, "3.20 V"}, {C::ROW_MINI, "12 mA"}, {C::ROW_OHS, "26 ms"}},
         {{C::ROW_ACIM, "3"}, {C::ROW_DCV, "1"}, {C::ROW_MINI, "1"}, {C::ROW_OHS, "1"}, {C::OUT_OHS2, "0"},
          {C::OUT_SQ0, "1"}, {C::OUT_SQ1, "1"}}},
        {"UNITED_KINGDOM", 68,
         {{C::ROW_ACIM, "320 + (1050 || 230nF)"}, {C::ROW_ILIM, "Enabled"}, {C::ROW_OHS, "3 ms"}},
         {{C::ROW_ACIM, "5"}, {C::ROW_ILIM, "1"}, {C::ROW_OHS, "0"}, {C::OUT_OHS2, "1"}}},
        {"SOUTH_AFRICA", 59, {{C::ROW_RZ, "Synthesized Impedance"}}, {{C::ROW_RZ, "1"}}},
        {"CHINA", 9, {{C::ROW_ACIM, "200 + (680 || 100nF)"}}, {{C::ROW_ACIM, "10"}}},
        {"JAPAN", 31, {{C::ROW_MINI, "12 mA"}, {C::ROW_DCV, "3.20 V"}, {C::ROW_ACIM, "600"}}, {{C::ROW_MINI, "1"}}},
    };
    auto* config = object_of<vdaa_country_config>(country_item);
    ASSERT_NE(config, nullptr);
    for (const country_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Painted again in every round, since the OK of the round before has already turned the
        // item black.
        paint(country_item, *wxRED);
        auto* w = open<C>(country_item);
        ASSERT_NE(w, nullptr);
        choose(probe::country_list(w), c.name);
        // Choosing from the list changes the window's working copy at once, with no Apply. The
        // tree's preset must still hold the default country until OK, which is checked a few lines
        // below.
        EXPECT_EQ(copy_in<vdaa_country_config>(w)->working_copy.country_select, c.country_index);
        for (const shown& s : c.lists)
            EXPECT_EQ(text(probe::setting(w, s.index)), s.value) << s.index;
        for (const shown& s : c.readouts)
            EXPECT_EQ(text(probe::readout(w, s.index)), s.value) << s.index;
        EXPECT_EQ(config->saved_copy.country_select, vdaa_default_country) << "committed before OK";
        close_with(w, wxID_OK);
        EXPECT_EQ(config->saved_copy.country_select, c.country_index);
        // Choosing a country must not switch the preset to custom mode, although the setting lists
        // now show that country's values.
        EXPECT_EQ(config->saved_copy.custom_enabled, 0);
        EXPECT_EQ(colour_of(country_item), *wxBLACK);
        // Puts the stored preset back to its defaults for the next round. Without this the next
        // window would open on this country, and the check that nothing is committed before OK
        // would find the old index instead of the default.
        config->saved_copy = vdaa_country_settings();
    }
}

TEST_F(vdaa_preset_editor_test, custom_country_keeps_the_chosen_country_values_and_stores_the_off_hook_bits)
{
    using C = Vdaa_Country_CfgUI;
    auto* config = object_of<vdaa_country_config>(country_item);
    auto* w = open<C>(country_item);
    ASSERT_NE(w, nullptr);
    // Australia is chosen first so that custom mode has values to take over that differ from the
    // defaults. ACIM is never touched afterwards and must still be 3 when the preset is saved.
    choose(probe::country_list(w), "AUSTRALIA");
    tick(probe::customize(w), true);
    EXPECT_TRUE(probe::customize(w)->GetValue());
    EXPECT_FALSE(probe::use_default(w)->GetValue());
    // Customize and Use Default exclude each other. In custom mode the country list is locked and
    // the setting lists open, the reverse of country mode.
    EXPECT_FALSE(probe::country_list(w)->IsEnabled());
    EXPECT_TRUE(probe::setting(w, C::ROW_DCV)->IsEnabled());
    EXPECT_EQ(text(probe::setting(w, C::ROW_ACIM)), "220 + (820 || 120nF)");

    // OHS, OHS2, SQ0, SQ1 of each off-hook speed.
    struct off_hook_case {
        const char* entry;
        const char* bits[4];
    };
    // One choice in the OHS list sets four register bits. The order of the cases also tests
    // clearing: going from "26 ms" to "< 0.5 ms" has to take OHS, SQ0 and SQ1 back from 1 to 0.
    const off_hook_case speeds[] = {{"3 ms", {"0", "1", "0", "0"}},
                                    {"26 ms", {"1", "0", "1", "1"}},
                                    {"< 0.5 ms", {"0", "0", "0", "0"}}};
    for (const off_hook_case& s : speeds) {
        SCOPED_TRACE(s.entry);
        choose(probe::setting(w, C::ROW_OHS), s.entry);
        click(w, wxID_APPLY);
        // The four outputs are not adjacent in the readout array, so this table maps position k of
        // the expected bits to the readout that shows it.
        const int outs[] = {C::ROW_OHS, C::OUT_OHS2, C::OUT_SQ0, C::OUT_SQ1};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(text(probe::readout(w, outs[k])), s.bits[k]) << k;
        EXPECT_EQ(copy_in<vdaa_country_config>(w)->valid, 1);
    }
    // These three choices are not followed by Apply, so the values checked below prove that OK
    // reads the lists itself.
    choose(probe::setting(w, C::ROW_OHS), "26 ms");
    choose(probe::setting(w, C::ROW_DCV), "3.50 V");
    choose(probe::setting(w, C::ROW_HBE), "Disabled");
    paint(country_item, *wxRED);
    close_with(w, wxID_OK);
    const vdaa_country_settings& s = config->saved_copy;
    EXPECT_EQ(s.custom_enabled, 1);
    EXPECT_EQ(s.acim, 3);
    EXPECT_EQ(s.dcv, 3);
    EXPECT_EQ(s.hbe, 0);
    // The list position is stored beside the packed bits: "26 ms" is entry 2. Its bits are OHS 1,
    // OHS2 0, SQ0 1 and SQ1 1, and OHS2 adds nothing to the packed value of 14.
    EXPECT_EQ(s.ohs_sq_box_val, 2);
    EXPECT_EQ(s.ohs_sq, 8 + 4 + 2); // sq1, sq0, ohs
    EXPECT_EQ(colour_of(country_item), *wxBLACK);

    // Reopening shows custom mode with the stored values.
    w = open<C>(country_item);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(probe::customize(w)->GetValue());
    EXPECT_TRUE(probe::setting(w, C::ROW_HBE)->IsEnabled());
    EXPECT_EQ(text(probe::setting(w, C::ROW_HBE)), "Disabled");
}

TEST_F(vdaa_preset_editor_test, custom_setting_typed_instead_of_chosen_is_replaced_and_reported)
{
    using C = Vdaa_Country_CfgUI;
    auto* config = object_of<vdaa_country_config>(country_item);
    auto* w = open<C>(country_item);
    ASSERT_NE(w, nullptr);
    tick(probe::customize(w), true);
    // Customising opens the lists, not the readouts: the window never reads them.
    for (int i = 0; i < C::OUT_COUNT; ++i)
        EXPECT_FALSE(probe::readout(w, i)->IsEnabled()) << i;
    // A valid entry other than the first is chosen before the bad text is typed. The stored 0
    // below then shows that unlisted text falls back to the first entry and does not keep the
    // earlier choice. The audio gain lists behave differently: there the last valid step is kept.
    choose(probe::setting(w, C::ROW_DCR), "800 ohms");
    probe::setting(w, C::ROW_DCR)->SetValue("1200 ohms");
    click(w, wxID_APPLY);
    // The replacement goes all the way through: index 0 is stored, the list shows the first entry
    // and the status names the text that was refused. The preset is valid because the verdict is
    // formed on the replaced value.
    EXPECT_EQ(copy_in<vdaa_country_config>(w)->working_copy.dcr, 0);
    // The verdict is that of the first entry now shown, a valid one.
    EXPECT_EQ(copy_in<vdaa_country_config>(w)->valid, 1);
    EXPECT_EQ(config->valid, 1) << "the tree's preset is as it was until OK";
    EXPECT_EQ(text(probe::setting(w, C::ROW_DCR)), "50 ohms (Default)");
    EXPECT_EQ(status(w), "Inputs Valid: DC TERMINATION: \"1200 ohms\" is not in the list, first entry used");
    // Typed again and OK: the window shows the first entry and the notice
    // and stays open; the next OK commits the first entry, a valid one.
    probe::setting(w, C::ROW_DCR)->SetValue("1200 ohms");
    // close_with() cannot be used here, because this OK must leave the window open. The user gets
    // to see the value that replaced the typed one before it is committed.
    click(w, wxID_OK);
    run_idle();
    ASSERT_EQ(open_windows<C>().size(), 1u);
    EXPECT_EQ(text(probe::setting(w, C::ROW_DCR)), "50 ohms (Default)");
    EXPECT_EQ(status(w), "Inputs Valid: DC TERMINATION: \"1200 ohms\" is not in the list, first entry used");
    // The tree's preset still says country mode, so the held OK has committed nothing, not even
    // the switch to custom mode.
    EXPECT_EQ(config->saved_copy.custom_enabled, 0); // not committed yet
    // Apply on the values shown gives the same verdict.
    click(w, wxID_APPLY);
    EXPECT_EQ(status(w), "Inputs Valid");
    close_with(w, wxID_OK);
    EXPECT_EQ(config->saved_copy.custom_enabled, 1);
    EXPECT_EQ(config->saved_copy.dcr, 0);
    EXPECT_EQ(colour_of(country_item), *wxBLACK);
}

// A typed text names an entry by its text, whatever its letter case and the
// blanks around it, or by the number the entry begins with.
TEST_F(vdaa_preset_editor_test, country_text_typed_that_names_an_entry_selects_it)
{
    using C = Vdaa_Country_CfgUI;
    auto* config = object_of<vdaa_country_config>(country_item);
    auto* w = open<C>(country_item);
    ASSERT_NE(w, nullptr);
    // The blanks and the lower case are ignored, so " japan " selects index 31. After Apply the
    // list shows the entry's own spelling, and the status carries no notice because nothing was
    // replaced.
    probe::country_list(w)->SetValue(" japan ");
    click(w, wxID_APPLY);
    EXPECT_EQ(copy_in<vdaa_country_config>(w)->working_copy.country_select, 31);
    EXPECT_EQ(text(probe::country_list(w)), "JAPAN");
    EXPECT_EQ(status(w), "Inputs Valid");

    tick(probe::customize(w), true);
    struct typed_setting {
        int row;
        const char* typed;
        // A pointer to member lets one loop check five different fields. Each of these fields is a
        // uint8_t that stores the position of the entry in its list.
        uint8_t vdaa_country_settings::*field;
        int stored;
        const char* shown;
    };
    // The number is compared by value and not by characters: "3.5" selects "3.50 V", entry 3. A
    // bare "800" is enough for "800 ohms", and "14 MA" matches "14 mA" in spite of the letter
    // case.
    const typed_setting typed[] = {
        {C::ROW_DCR, "800", &vdaa_country_settings::dcr, 1, "800 ohms"},
        {C::ROW_DCV, "3.5", &vdaa_country_settings::dcv, 3, "3.50 V"},
        {C::ROW_MINI, "14 MA", &vdaa_country_settings::mini, 2, "14 mA"},
        {C::ROW_HBE, "disabled", &vdaa_country_settings::hbe, 0, "Disabled"},
        {C::ROW_OHS, "26 ms", &vdaa_country_settings::ohs_sq_box_val, 2, "26 ms"},
    };
    for (const typed_setting& t : typed)
        probe::setting(w, t.row)->SetValue(t.typed);
    // Clicked without close_with() so that, if the window stays open, the failure message can show
    // its status, which names the text that was refused.
    click(w, wxID_OK);
    run_idle();
    EXPECT_TRUE(open_windows<C>().empty()) << status(w);
    for (const typed_setting& t : typed)
        EXPECT_EQ(config->saved_copy.*t.field, t.stored) << t.typed;
    // The off-hook bit is derived from the typed "26 ms" during OK, with no Apply before it.
    // Storing the list position alone would not be enough.
    EXPECT_EQ(config->saved_copy.ohs, 1);
    EXPECT_EQ(config->valid, 1);
}

TEST_F(vdaa_preset_editor_test, use_default_from_custom_mode_selects_usa_and_keeps_hybrid_enable)
{
    using C = Vdaa_Country_CfgUI;
    auto* w = open<C>(country_item);
    ASSERT_NE(w, nullptr);
    // A country other than the default makes the two kinds of click distinguishable: a click on
    // the ticked box must keep AUSTRALIA, while the return from custom mode must select USA.
    choose(probe::country_list(w), "AUSTRALIA");
    // The ticked box clicked again keeps the chosen country.
    tick(probe::use_default(w), true);
    EXPECT_EQ(text(probe::country_list(w)), "AUSTRALIA");
    // Unticking Use Default has no effect: the box stays ticked and the country stays chosen.
    // Country mode is left through the Customize box.
    tick(probe::use_default(w), false);
    EXPECT_TRUE(probe::use_default(w)->GetValue());
    EXPECT_EQ(copy_in<vdaa_country_config>(w)->working_copy.country_select, 1);

    tick(probe::customize(w), true);
    choose(probe::setting(w, C::ROW_HBE), "Disabled");
    click(w, wxID_APPLY);
    // Leaving custom mode replaces the copied Australian values by those of USA, so ACIM goes from
    // "220 + (820 || 120nF)" back to "600". HBE is the exception: the "Disabled" chosen in custom
    // mode survives the change.
    tick(probe::use_default(w), true);
    EXPECT_EQ(copy_in<vdaa_country_config>(w)->working_copy.custom_enabled, 0);
    EXPECT_EQ(text(probe::country_list(w)), "USA");
    EXPECT_EQ(text(probe::setting(w, C::ROW_ACIM)), "600");
    EXPECT_EQ(text(probe::setting(w, C::ROW_HBE)), "Disabled");
    EXPECT_TRUE(probe::country_list(w)->IsEnabled());
    EXPECT_FALSE(probe::setting(w, C::ROW_HBE)->IsEnabled());
}

TEST_F(vdaa_preset_editor_test, country_apply_then_cancel_leaves_the_saved_country)
{
    auto* config = object_of<vdaa_country_config>(country_item);
    auto* w = open<Vdaa_Country_CfgUI>(country_item);
    ASSERT_NE(w, nullptr);
    choose(probe::country_list(w), "CHINA");
    click(w, wxID_APPLY);
    // Apply writes the saved copy inside the window's own preset. The tree's object has a saved
    // copy of its own, which must keep the default through both Apply and Cancel.
    EXPECT_EQ(copy_in<vdaa_country_config>(w)->saved_copy.country_select, 9);
    EXPECT_EQ(config->working_copy.country_select, vdaa_default_country);
    close_with(w, wxID_CANCEL);
    EXPECT_EQ(config->saved_copy.country_select, vdaa_default_country);
    EXPECT_EQ(config->working_copy.country_select, vdaa_default_country);
    EXPECT_EQ(colour_of(country_item), *wxBLACK);
    // Opening again proves that the discarded country is not kept anywhere: a new window starts
    // from the tree's saved values.
    w = open<Vdaa_Country_CfgUI>(country_item);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(probe::country_list(w)), "USA");
}

// ---- audio gain -------------------------------------------------------------------

TEST_F(vdaa_preset_editor_test, audio_gain_new_preset_shows_unity)
{
    auto* w = open<Vdaa_Audio_Gain_CfgUI>(gain_item);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(probe::coarse_select(w)->GetSelection(), 0);
    EXPECT_EQ(probe::fine_select(w)->GetSelection(), 0);
    EXPECT_EQ(probe::coarse(w)->GetCount(), 13u);
    EXPECT_EQ(probe::coarse(w)->GetString(12).utf8_string(), "12dB");
    EXPECT_EQ(text(probe::coarse(w)), "0dB");
    EXPECT_EQ(text(probe::fine(w)), "0.0dB");
    EXPECT_EQ(text(probe::aout(w)), "0.00");
    EXPECT_EQ(text(probe::total(w)), "0.000");
    // All the gain fields are 0 except AxM, which is 64. That is the AOUT step for unity gain, as
    // 20 log10(64 / 64) is 0 dB.
    EXPECT_EQ(probe::readouts(w), (std::vector<std::string>{"0", "0", "0", "0", "64"}));
    // The total and the register fields are outputs: greyed and out of the
    // focus chain.
    std::vector<wxTextCtrl*> outputs = probe::readout_controls(w);
    outputs.push_back(probe::total(w));
    for (wxTextCtrl* out : outputs) {
        EXPECT_FALSE(out->IsEnabled()) << out->GetValue();
        EXPECT_FALSE(out->CanAcceptFocus()) << out->GetValue();
    }
    struct aout_entry {
        int index;
        const char* label;
    };
    for (const aout_entry& e : {aout_entry{0, "MUTE"}, {1, "-36.12"}, {64, "0.00"}, {254, "11.97"}, {255, "12.00"}})
        EXPECT_EQ(probe::aout(w)->GetString(e.index).utf8_string(), e.label);
    // One entry for each step from 0 to 255, with MUTE in place of a level at step 0.
    EXPECT_EQ(probe::aout(w)->GetCount(), 256u);
}

TEST_F(vdaa_preset_editor_test, audio_gain_of_either_sign_gives_the_total_and_the_register_fields)
{
    struct gain_case {
        int xga2;
        const char* coarse;
        int xga3;
        const char* fine;
        const char* total;
        std::vector<std::string> readouts; // xXG2, xGA2, xXG3, xGA3, AxM
    };
    // The selector value 1 means attenuation and 0 means gain, separately for each stage. The
    // first case gives -15 - 1.5 = -16.5 dB and the second 12 - 0.5 = 11.5 dB. The fine fields
    // count steps of 0.1 dB, so "1.5dB" reads back as 15.
    const gain_case cases[] = {
        {1, "15dB", 1, "1.5dB", "-16.500", {"15", "1", "15", "1", "64"}},
        {0, "12dB", 1, "0.5dB", "11.500", {"12", "0", "5", "1", "64"}},
        {1, "3dB", 0, "0.7dB", "-2.300", {"3", "1", "7", "0", "64"}},
        {0, "6dB", 0, "0.5dB", "6.500", {"6", "0", "5", "0", "64"}},
    };
    auto* config = object_of<vdaa_audio_gain_config>(gain_item);
    auto* w = open<Vdaa_Audio_Gain_CfgUI>(gain_item);
    ASSERT_NE(w, nullptr);
    for (const gain_case& c : cases) {
        SCOPED_TRACE(c.total);
        // The sign has to be chosen before the step because it decides which steps the list
        // offers: 0 to 15 dB for attenuation, 0 to 12 dB for gain. Going from the first case to
        // the second also limits the old 15 to 12, and the Apply that follows must clear that
        // notice.
        choose(probe::coarse_select(w), c.xga2);
        EXPECT_EQ(probe::coarse(w)->GetCount(), c.xga2 == 1 ? 16u : 13u);
        choose(probe::coarse(w), c.coarse);
        choose(probe::fine_select(w), c.xga3);
        choose(probe::fine(w), c.fine);
        click(w, wxID_APPLY);
        EXPECT_EQ(text(probe::total(w)), c.total);
        EXPECT_EQ(probe::readouts(w), c.readouts);
        EXPECT_EQ(copy_in<vdaa_audio_gain_config>(w)->valid, 1);
        EXPECT_EQ(status(w), "Inputs Valid");
    }
    // The AOUT step is stored separately and does not enter the total: with step 254 chosen, the
    // saved total is still the 6 + 0.5 = 6.5 dB of the last case.
    choose(probe::aout(w), 254);
    paint(gain_item, *wxRED);
    close_with(w, wxID_OK);
    EXPECT_EQ(config->saved_copy.aoutGainSelect, 254);
    EXPECT_DOUBLE_EQ(config->saved_copy.total_gain, 6.5);
    EXPECT_EQ(colour_of(gain_item), *wxBLACK);
}

TEST_F(vdaa_preset_editor_test, coarse_stage_switched_to_gain_limits_the_step_at_once)
{
    auto* config = object_of<vdaa_audio_gain_config>(gain_item);
    auto* w = open<Vdaa_Audio_Gain_CfgUI>(gain_item);
    ASSERT_NE(w, nullptr);
    // Attenuation is selected first because 15 dB is not in the list for gain. The switch back to
    // gain then leaves a stored step that is too large for the shorter list.
    choose(probe::coarse_select(w), 1);
    choose(probe::coarse(w), "15dB");
    click(w, wxID_APPLY);
    choose(probe::coarse_select(w), 0);
    EXPECT_EQ(probe::coarse(w)->GetCount(), 13u);
    EXPECT_EQ(text(probe::coarse(w)), "12dB");
    // The limit is applied by the selector itself, with no Apply: the list, the working copy and
    // the status change together. Only the register readouts wait, so xXG2 still shows the 15 of
    // the last Apply.
    EXPECT_EQ(copy_in<vdaa_audio_gain_config>(w)->working_copy.coarseGainSelect, 12);
    EXPECT_EQ(probe::readouts(w)[0], "15") << "readouts follow on Apply";
    EXPECT_EQ(copy_in<vdaa_audio_gain_config>(w)->valid, 1);
    EXPECT_EQ(config->working_copy.coarseGainSelect, 0) << "the tree's preset is as it was until OK";
    // The step brought down is named.
    EXPECT_EQ(status(w), "Inputs Valid: COARSE GAIN: 15 is out of range, set to 12");
}

TEST_F(vdaa_preset_editor_test, audio_gain_saved_steps_open_as_stored_and_an_unlisted_step_is_limited_and_reported)
{
    auto* config = object_of<vdaa_audio_gain_config>(gain_item);
    // Written into the tree's preset before the window opens, because the window takes its copy
    // from the saved values at that moment. Step 13 is allowed only because xga2 is set to
    // attenuation.
    config->saved_copy.xga2 = 1;
    config->saved_copy.coarseGainSelect = 13;
    config->saved_copy.mute = 1;
    config->saved_copy.cpEn = 1;
    auto* w = open<Vdaa_Audio_Gain_CfgUI>(gain_item);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(probe::coarse(w)->GetCount(), 16u);
    EXPECT_EQ(text(probe::coarse(w)), "13dB");
    click(w, wxID_APPLY);
    EXPECT_EQ(copy_in<vdaa_audio_gain_config>(w)->valid, 1) << "coarse attenuation reaches 15 dB";
    close_with(w, wxID_OK);
    EXPECT_EQ(config->saved_copy.coarseGainSelect, 13);
    // Neither mute nor cpEn is changed by any control used here. They must come back unaltered, so
    // OK may not rebuild the preset from the visible controls alone.
    EXPECT_EQ(config->saved_copy.mute, 1);
    EXPECT_EQ(config->saved_copy.cpEn, 1);

    // A fine step beyond the list, as only a project file can hold, is
    // limited when the window opens, and said; OK commits the limit shown.
    for (bool ok_at_once : {false, true}) {
        SCOPED_TRACE(ok_at_once ? "OK" : "Apply");
        config->saved_copy.fineGainSelect = 16;
        paint(gain_item, *wxBLUE);
        w = open<Vdaa_Audio_Gain_CfgUI>(gain_item);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(copy_in<vdaa_audio_gain_config>(w)->working_copy.fineGainSelect, 15);
        EXPECT_EQ(text(probe::fine(w)), "1.5dB");
        EXPECT_EQ(status(w), "Inputs Valid: FINE GAIN: 16 is out of range, set to 15");
        if (ok_at_once) {
            // This OK closes the window at the first click, unlike an OK on bad typed text. The
            // limit and its notice were already on display when the window opened.
            close_with(w, wxID_OK);
            EXPECT_EQ(config->saved_copy.fineGainSelect, 15);
            EXPECT_EQ(colour_of(gain_item), *wxBLACK);
        } else {
            click(w, wxID_APPLY);
            EXPECT_EQ(copy_in<vdaa_audio_gain_config>(w)->saved_copy.fineGainSelect, 15);
            // The notice belongs to the opening of the window. Once Apply has read the limited
            // step back from the list, there is nothing left to report.
            EXPECT_EQ(status(w), "Inputs Valid");
            close_with(w, wxID_CANCEL);
            EXPECT_EQ(config->saved_copy.fineGainSelect, 16);
        }
    }
}

TEST_F(vdaa_preset_editor_test, typed_gain_text_changes_nothing_and_cancel_keeps_the_saved_gain_and_its_colour)
{
    auto* config = object_of<vdaa_audio_gain_config>(gain_item);
    auto* w = open<Vdaa_Audio_Gain_CfgUI>(gain_item);
    ASSERT_NE(w, nullptr);
    // A choice that differs from the default is made first, so the check below can tell "kept at
    // 3" from "reset to 0".
    choose(probe::fine(w), "0.3dB");
    probe::fine(w)->SetValue("0.35dB");
    // No AOUT entry has the value 3: step 90 is shown as 2.96 and step 91 as 3.06. The text names
    // nothing, and the list goes back to the stored unity step.
    probe::aout(w)->SetValue("3");
    click(w, wxID_APPLY);
    EXPECT_EQ(copy_in<vdaa_audio_gain_config>(w)->working_copy.fineGainSelect, 3);
    EXPECT_EQ(text(probe::fine(w)), "0.3dB");
    EXPECT_EQ(text(probe::aout(w)), "0.00");

    choose(probe::coarse_select(w), 1);
    choose(probe::coarse(w), "9dB");
    click(w, wxID_APPLY);
    // Cancel has to repaint the item as well. The red set here must give way to the colour of the
    // tree's preset, which is valid and unchanged.
    paint(gain_item, *wxRED);
    close_with(w, wxID_CANCEL);
    EXPECT_EQ(config->saved_copy.coarseGainSelect, 0);
    EXPECT_EQ(config->saved_copy.xga2, 0);
    EXPECT_EQ(config->working_copy.coarseGainSelect, 0);
    EXPECT_EQ(colour_of(gain_item), *wxBLACK) << "the item shows the preset's validity again";
    w = open<Vdaa_Audio_Gain_CfgUI>(gain_item);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(probe::coarse(w)), "0dB");
    EXPECT_EQ(text(probe::total(w)), "0.000");
}

TEST_F(vdaa_preset_editor_test, a_gain_typed_that_names_an_entry_by_its_text_or_number_is_taken)
{
    auto* config = object_of<vdaa_audio_gain_config>(gain_item);
    auto* w = open<Vdaa_Audio_Gain_CfgUI>(gain_item);
    ASSERT_NE(w, nullptr);
    struct typed_gain {
        const char* fine;
        const char* aout;
        int fine_step;
        int aout_step;
    };
    // AOUT step i is 20 log10(i / 64) dB, shown with two decimals; 0 mutes.
    const typed_gain cases[] = {{"0.5", "-36.12", 5, 1}, {" 1.5DB ", "mute", 15, 0}, {"1", "12", 10, 255},
                                {"0.0dB", "0", 0, 64}};
    for (const typed_gain& c : cases) {
        SCOPED_TRACE(c.fine);
        probe::fine(w)->SetValue(c.fine);
        probe::aout(w)->SetValue(c.aout);
        click(w, wxID_APPLY);
        EXPECT_EQ(copy_in<vdaa_audio_gain_config>(w)->working_copy.fineGainSelect, c.fine_step);
        EXPECT_EQ(copy_in<vdaa_audio_gain_config>(w)->working_copy.aoutGainSelect, c.aout_step);
        EXPECT_EQ(status(w), "Inputs Valid");
    }
    // Typed and followed by OK with no Apply. The text names an entry, so there is no notice and
    // the window closes at the first click.
    probe::fine(w)->SetValue("0.7");
    close_with(w, wxID_OK);
    EXPECT_EQ(config->saved_copy.fineGainSelect, 7);
}

// ---- hybrid -----------------------------------------------------------------------

// Records the arguments of the hybrid calculation and answers with set taps.
struct echomod_call {
    int calls = 0;
    double args[7] = {};
    double reserved = -1;
    bool scratch_given = false;
};
echomod_call recorded;
double fake_taps[8] = {};
int fake_result = echomod_ok;

// Takes the place of echomod_calc through the hook and must keep its parameter list. The taps are
// written even when the result is a failure, which lets a test prove that the coefficients of a
// failed calculation are ignored.
int recording_echomod(double acim, double r1, double r2, double c, double eian, double length_kft, double awg,
                      double* taps, double* work1, double* work2, double* work3, double reserved)
{
    ++recorded.calls;
    const double args[7] = {acim, r1, r2, c, eian, length_kft, awg};
    std::copy(args, args + 7, recorded.args);
    recorded.reserved = reserved;
    // The three work arrays are checked for being present but never written; the eight taps are
    // the only output.
    recorded.scratch_given = work1 && work2 && work3;
    std::copy(fake_taps, fake_taps + 8, taps);
    return fake_result;
}

// Every test of this class starts with the hybrid window already open on a new preset and with the
// recording calculation in place. A test that needs other stored values has to close this window
// first and open it again.
class vdaa_hybrid_editor_test : public vdaa_preset_editor_test {
protected:
    void SetUp() override
    {
        vdaa_preset_editor_test::SetUp();
        recorded = echomod_call();
        // Chosen to exercise the conversion to register bytes: fractions of either sign, a value
        // above 255, both ends of the signed 8-bit range and a small negative number that must
        // become 0.
        const double taps[8] = {-3.7, 300.2, 0, 1, 127, -128, 5.9, -0.4};
        std::copy(taps, taps + 8, fake_taps);
        fake_result = echomod_ok;
        // The hook is set before the window opens, so a calculation made during opening would be
        // counted. new_preset_shows_the_default_eia_line relies on this when it expects no calls.
        echomod_calc_hook = recording_echomod;
        config = object_of<vdaa_hyb_config>(hybrid_item);
        w = open<Vdaa_Hybrid_CfgUI>(hybrid_item);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use config
        // and w without checking them again.
        ASSERT_NE(config, nullptr);
        ASSERT_NE(w, nullptr);
    }

    // The window's copy of the preset.
    vdaa_hyb_config* copy() const { return copy_in<vdaa_hyb_config>(w); }

    std::vector<std::string> coefficients()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < 8; ++i)
            texts.push_back(text(probe::hyb(w, i)));
        return texts;
    }

    // Points to the tree's own preset and stays valid while windows open and close. The window
    // pointer below does not: it dangles after close_with() until the test opens a new window.
    vdaa_hyb_config* config = nullptr;
    Vdaa_Hybrid_CfgUI* w = nullptr;
};

TEST_F(vdaa_hybrid_editor_test, new_preset_shows_the_default_eia_line)
{
    EXPECT_EQ(text(probe::acim(w)), "0");
    EXPECT_EQ(text(probe::line_model(w)), "EIA");
    EXPECT_EQ(text(probe::r1(w)), "600");
    EXPECT_EQ(text(probe::r2(w)), "0");
    EXPECT_EQ(text(probe::c(w)), "0");
    EXPECT_EQ(text(probe::eia(w)), "0");
    EXPECT_EQ(text(probe::length(w)), "500");
    EXPECT_EQ(text(probe::units(w)), "ft");
    EXPECT_EQ(text(probe::gauge(w)), "24 AWG");
    EXPECT_EQ(coefficients(), std::vector<std::string>(8, "0"));
    EXPECT_EQ(recorded.calls, 0) << "opening calculates nothing";
    // The coefficients are outputs: greyed and out of the focus chain, as
    // the other editors' readouts.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(probe::hyb(w, i)->IsEnabled()) << i;
        EXPECT_FALSE(probe::hyb(w, i)->CanAcceptFocus()) << i;
    }
}

// A standard line has its own far end and cable: the custom line's inputs
// are shown but cannot be changed while it is chosen.
TEST_F(vdaa_hybrid_editor_test, line_model_enables_only_the_inputs_it_uses)
{
    // Reads the state of all eight inputs in one fixed order, the order of the column heads above
    // the expected vectors. ACIM is the one input that both line models use.
    auto enabled = [&] {
        return std::vector<bool>{probe::acim(w)->IsEnabled(), probe::eia(w)->IsEnabled(),
                                 probe::r1(w)->IsEnabled(),   probe::r2(w)->IsEnabled(),
                                 probe::c(w)->IsEnabled(),    probe::length(w)->IsEnabled(),
                                 probe::units(w)->IsEnabled(), probe::gauge(w)->IsEnabled()};
    };
    //                          ACIM  EIA    R1     R2     C      LENGTH UNIT   GAUGE
    const std::vector<bool> eia{true, true, false, false, false, false, false, false};
    const std::vector<bool> custom{true, false, true, true, true, true, true, true};
    EXPECT_EQ(enabled(), eia) << "at opening";
    choose(probe::line_model(w), "CUSTOM");
    EXPECT_EQ(enabled(), custom);
    choose(probe::line_model(w), "EIA");
    EXPECT_EQ(enabled(), eia);
}

TEST_F(vdaa_hybrid_editor_test, calculate_hands_the_line_model_to_the_calculator_and_shows_the_coefficients)
{
    struct line_case {
        const char* model;
        const char* units;
        int length;
        const char* gauge;
        double eian;       // passed
        double length_kft; // passed
        double awg;        // passed
    };
    // Lengths are passed in thousands of feet: 3048 m is 10000 ft and gives 10.0, and 2500 ft
    // gives 2.5. The custom line is passed with model number 10, whatever the entry shows, and a
    // standard line with the number typed.
    const line_case cases[] = {
        {"CUSTOM", "m", 3048, "22 AWG", 10, 10.0, 22},
        {"CUSTOM", "ft", 2500, "26 AWG", 10, 2.5, 26},
        {"CUSTOM", "ft", 500, "24 AWG", 10, 0.5, 24},
        // The stored length, unit and gauge reach the calculation in EIA mode too.
        {"EIA", "ft", 500, "24 AWG", 5, 0.5, 24},
    };
    for (const line_case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.gauge);
        choose(probe::line_model(w), "CUSTOM"); // enables the length, unit and gauge
        choose(probe::units(w), c.units);
        choose(probe::gauge(w), c.gauge);
        enter(probe::length(w), c.length);
        choose(probe::line_model(w), c.model);
        enter(probe::acim(w), 3);
        enter(probe::r1(w), 820);
        enter(probe::r2(w), 120);
        enter(probe::c(w), 115);
        // The EIA model number is typed while a standard line is chosen.
        if (std::string(c.model) == "EIA")
            enter(probe::eia(w), 5);
        paint(hybrid_item, *wxRED);
        // The count before the click is kept so that each round can ask for exactly one more call.
        // The counter runs on through all four cases.
        const int calls = recorded.calls;
        click(w, wxID_APPLY);
        ASSERT_EQ(recorded.calls, calls + 1);
        // The capacitor is entered in nF and passed in farads, so 115 becomes 115e-9. Resistances
        // and ACIM go through unchanged.
        const double expected[7] = {3, 820, 120, 115e-9, c.eian, c.length_kft, c.awg};
        for (int k = 0; k < 7; ++k)
            EXPECT_DOUBLE_EQ(recorded.args[k], expected[k]) << "argument " << k + 1;
        EXPECT_EQ(recorded.reserved, 0.0);
        EXPECT_TRUE(recorded.scratch_given);
        EXPECT_EQ(copy()->working_copy.eian, c.eian);
        // Truncated toward zero, then the low 8 bits.
        EXPECT_EQ(coefficients(), (std::vector<std::string>{"253", "44", "0", "1", "127", "128", "5", "0"}));
        EXPECT_EQ(status(w), "DONE");
        EXPECT_EQ(copy()->valid, 1);
        // Calculating repaints the item with the new verdict at once, before anything is
        // committed. The coefficients themselves still wait for OK, as the check after the loop
        // shows.
        EXPECT_EQ(colour_of(hybrid_item), *wxBLACK);
    }
    EXPECT_EQ(config->saved_copy.hyb[0], 0) << "committed before OK";
    close_with(w, wxID_OK);
    EXPECT_EQ(config->saved_copy.hyb[0], 253);
    EXPECT_EQ(config->saved_copy.eian, 5);
    EXPECT_EQ(config->saved_copy.r1_line, 820);
}

// Each entry is read as typed and the preset's range decides: 0..15 for
// ACIM, 0..10000 ohms and nF, 0..20000 for the length, 0..9 standard lines.
TEST_F(vdaa_hybrid_editor_test, typed_entries_are_taken_by_the_presets_ranges_and_named_when_replaced)
{
    // The enumerators serve as indexes into the arrays of entries and stored values in the loop,
    // so all three must keep the same order.
    enum field { ACIM, R1, R2, C, EIA, LENGTH };
    struct typed_case {
        field entry;
        const char* typed;
        int stored;
        std::string status;
    };
    // A text that begins with a number is cut to that number and reported: "12abc" gives 12. A
    // text without one counts as 0. Fractions are dropped, so 120.7 gives 120, and values beyond
    // the range move to its nearer end. The notice repeats the text as typed, "1e9" included.
    const typed_case cases[] = {
        {LENGTH, "25000", 20000, "DONE: LENGTH: 25000 is out of range, set to 20000"},
        {LENGTH, "12abc", 12, "DONE: LENGTH: \"12abc\" is no number, set to 12"},
        {R1, "abc", 0, "DONE: R1: \"abc\" is no number, set to 0"},
        {R1, "10000", 10000, "DONE"},
        {R2, "120.7", 120, "DONE: R2: 120.7 is no whole number, set to 120"},
        {R2, "-1", 0, "DONE: R2: -1 is out of range, set to 0"},
        {C, "8000", 8000, "DONE"},
        {C, "10001", 10000, "DONE: C: 10001 is out of range, set to 10000"},
        {ACIM, "16", 15, "DONE: ACIM[3:0]: 16 is out of range, set to 15"},
        {ACIM, "", 0, "DONE: ACIM[3:0]: \"\" is no number, set to 0"},
        {EIA, "9", 9, "DONE"},
        {EIA, "10", 9, "DONE: EIA MODEL: 10 is out of range, set to 9"},
        {EIA, "1e9", 9, "DONE: EIA MODEL: 1e9 is out of range, set to 9"},
    };
    for (const typed_case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The EIA model number is an input of the standard lines only.
        choose(probe::line_model(w), c.entry == EIA ? "EIA" : "CUSTOM");
        wxNumBounded* entries[] = {probe::acim(w), probe::r1(w), probe::r2(w),
                                   probe::c(w),    probe::eia(w), probe::length(w)};
        enter(entries[c.entry], c.typed);
        // Apply replaces a refused text by the stored value in the entry, so the next case starts
        // from clean entries and its status names just its own field.
        click(w, wxID_APPLY);
        const vdaa_hybrid_settings& s = copy()->working_copy;
        const int stored[] = {s.acim, s.r1_line, s.r2_line, s.c_line, s.eian, s.length};
        EXPECT_EQ(stored[c.entry], c.stored);
        EXPECT_EQ(text(entries[c.entry]), std::to_string(c.stored));
        EXPECT_EQ(status(w), c.status);
    }
}

// The custom line has model number 10, which no standard line has: back on
// EIA the window shows it and names what the next calculation makes of it.
TEST_F(vdaa_hybrid_editor_test, the_custom_model_number_is_shown_and_named_when_a_standard_line_replaces_it)
{
    // The number has to be typed for the notice to appear. With the untouched default 0, a CUSTOM
    // calculation replaces the model number by 10 and reports plain DONE, as the cases of the
    // calculation test show.
    enter(probe::eia(w), 3);
    choose(probe::line_model(w), "CUSTOM");
    click(w, wxID_APPLY);
    EXPECT_EQ(copy()->working_copy.eian, 10);
    EXPECT_EQ(text(probe::eia(w)), "10");
    EXPECT_EQ(status(w), "DONE: EIA MODEL: 3 is not used with the CUSTOM line model, set to 10");
    // Changing the model back does not restore the 3. The stored number stays 10 until the next
    // calculation limits it to 9, the highest standard line.
    choose(probe::line_model(w), "EIA");
    click(w, wxID_APPLY);
    EXPECT_EQ(copy()->working_copy.eian, 9);
    EXPECT_EQ(status(w), "DONE: EIA MODEL: 10 is out of range, set to 9");
}

TEST_F(vdaa_hybrid_editor_test, a_stored_capacitor_beyond_5000_nf_is_shown_and_kept)
{
    // A project file may hold C up to 10000 nF.
    close_with(w, wxID_CANCEL);
    // Set while no window is open. The window opened by SetUp already had its own copy and would
    // not have seen this value.
    config->saved_copy.c_line = 8000;
    w = open<Vdaa_Hybrid_CfgUI>(hybrid_item);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(probe::c(w)), "8000");
    EXPECT_EQ(status(w), "Inputs Valid");
    click(w, wxID_APPLY);
    EXPECT_EQ(copy()->working_copy.c_line, 8000);
    EXPECT_EQ(status(w), "DONE");
    close_with(w, wxID_OK);
    EXPECT_EQ(config->saved_copy.c_line, 8000);
}

TEST_F(vdaa_hybrid_editor_test, ok_without_calculate_commits_only_what_the_line_model_list_stored)
{
    // Typed before the model is changed and never calculated. The line model is stored as soon as
    // it is chosen, while R1 is taken over by the calculation alone, so the two must end up
    // differently.
    enter(probe::r1(w), 1000);
    choose(probe::line_model(w), "CUSTOM");
    paint(hybrid_item, *wxRED);
    // The R1 not calculated would be dropped: the window shows the stored
    // 600 and says so; the next OK commits.
    click(w, wxID_OK);
    run_idle();
    ASSERT_EQ(open_windows<Vdaa_Hybrid_CfgUI>().size(), 1u);
    EXPECT_EQ(text(probe::r1(w)), "600");
    EXPECT_EQ(status(w), "Inputs Valid: R1: 1000 is not used without CALCULATE, 600 kept");
    // The held OK leaves the red paint in place, which shows that it did not touch the tree item.
    // The second OK repaints it.
    EXPECT_EQ(colour_of(hybrid_item), *wxRED);
    close_with(w, wxID_OK);
    // Two clicks on OK and not one calculation: OK commits the stored line and the old
    // coefficients as they are.
    EXPECT_EQ(recorded.calls, 0);
    EXPECT_EQ(config->saved_copy.r1_line, 600);
    EXPECT_EQ(config->saved_copy.custom_sel, 1);
    EXPECT_EQ(config->saved_copy.hyb[0], 0);
    EXPECT_EQ(colour_of(hybrid_item), *wxBLACK);
}

TEST_F(vdaa_hybrid_editor_test, cancel_after_calculate_leaves_the_saved_line_and_coefficients)
{
    enter(probe::r1(w), 1000);
    // The calculation does store 1000 and new coefficients, but in the window's copy. Both copies
    // inside the tree's preset must still hold the line from before.
    click(w, wxID_APPLY);
    close_with(w, wxID_CANCEL);
    EXPECT_EQ(config->saved_copy.r1_line, 600);
    EXPECT_EQ(config->working_copy.r1_line, 600);
    EXPECT_EQ(config->working_copy.hyb[0], 0);
    EXPECT_EQ(config->valid, 1);
    EXPECT_EQ(colour_of(hybrid_item), *wxBLACK);
    w = open<Vdaa_Hybrid_CfgUI>(hybrid_item);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(probe::r1(w)), "600");
    EXPECT_EQ(text(probe::hyb(w, 0)), "0");
}

TEST_F(vdaa_hybrid_editor_test, a_failed_calculation_is_reported_and_colours_the_item_red)
{
    // The recorder still fills in the taps with this result, so the zeros expected below prove
    // that the preset takes over no coefficients from a failed calculation.
    fake_result = echomod_no_result;
    click(w, wxID_APPLY);
    EXPECT_EQ(recorded.calls, 1);
    EXPECT_EQ(copy()->valid, 0);
    EXPECT_NE(status(w), "DONE");
    EXPECT_EQ(coefficients(), std::vector<std::string>(8, "0"));
    EXPECT_EQ(colour_of(hybrid_item), *wxRED);
    // An invalid preset can still be committed: OK closes the window at the first click, and the
    // item stays red because the committed preset is invalid.
    close_with(w, wxID_OK);
    EXPECT_EQ(colour_of(hybrid_item), *wxRED);
}

// ---- ring detection ---------------------------------------------------------------

using R = Vdaa_Ring_Detect_CfgUI;

TEST_F(vdaa_preset_editor_test, ring_new_preset_shows_the_defaults_and_apply_derives_them)
{
    auto* w = open<R>(ring_item);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(probe::fmin(w)), "16");
    EXPECT_EQ(text(probe::fmax(w)), "65");
    EXPECT_EQ(text(probe::ton(w)), "2000");
    EXPECT_EQ(text(probe::toff(w)), "4000");
    EXPECT_EQ(text(probe::rdly(w)), "512");
    EXPECT_FALSE(probe::rngv(w)->GetValue());
    EXPECT_EQ(text(probe::rpol(w)), "Active LOW");
    EXPECT_EQ(text(probe::rdi(w)), "Beggining of Burst");
    EXPECT_EQ(text(probe::rt(w)), "13.5vrms/16.5vrms");
    EXPECT_EQ(text(probe::rfwe(w)), "Half-Wave");
    EXPECT_EQ(probe::rfwe(w)->GetCount(), 2u);
    // RNGV RAS RMX RTO RCC RDLY RPOL RDI RT RT2 RFWE
    const char* stored[] = {"0", "17", "12", "15", "7", "2", "0", "0", "0", "0", "0"};
    for (int i = 0; i < R::OUT_COUNT; ++i) {
        EXPECT_EQ(text(probe::readout(w, i)), stored[i]) << i;
        // Outputs only: greyed and out of the focus chain.
        EXPECT_FALSE(probe::readout(w, i)->IsEnabled()) << i;
        EXPECT_FALSE(probe::readout(w, i)->CanAcceptFocus()) << i;
    }
    click(w, wxID_APPLY);
    EXPECT_EQ(text(probe::readout(w, R::OUT_RMX)), "12");
    EXPECT_EQ(status(w), "Inputs Valid");
}

TEST_F(vdaa_preset_editor_test, ring_inputs_give_their_register_fields)
{
    enum input { FMIN, TOFF, TON, THRESHOLD };
    struct ring_case {
        input field;
        int value;
        int readout;
        const char* shown;
    };
    // RTO is the off time in steps of 128 ms, rounded down and held between 1 and 15: 1919 gives
    // 14, 8000 gives 15 and 0 gives 1. For RAS, 20 Hz lies exactly on a step, 12.5 + 0.5 = 13, so
    // a small rounding error upward would show 14. The on times stand on both sides of the limits
    // where RCC changes.
    const ring_case cases[] = {
        {FMIN, 20, R::OUT_RAS, "13"},  {FMIN, 21, R::OUT_RAS, "13"},   {FMIN, 19, R::OUT_RAS, "14"},
        {FMIN, 13, R::OUT_RAS, "20"},  {TOFF, 0, R::OUT_RTO, "1"},     {TOFF, 128, R::OUT_RTO, "1"},
        {TOFF, 129, R::OUT_RTO, "1"},  {TOFF, 255, R::OUT_RTO, "1"},   {TOFF, 256, R::OUT_RTO, "2"},
        {TOFF, 1919, R::OUT_RTO, "14"}, {TOFF, 1920, R::OUT_RTO, "15"}, {TOFF, 8000, R::OUT_RTO, "15"},
        {TON, 0, R::OUT_RCC, "0"},     {TON, 150, R::OUT_RCC, "0"},    {TON, 151, R::OUT_RCC, "1"},
        {TON, 640, R::OUT_RCC, "5"},   {TON, 641, R::OUT_RCC, "6"},    {TON, 1024, R::OUT_RCC, "6"},
        {TON, 1025, R::OUT_RCC, "7"},
    };
    auto* w = open<R>(ring_item);
    ASSERT_NE(w, nullptr);
    for (const ring_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + std::to_string(c.value));
        // The order follows the first enumerators of input, FMIN, TOFF, TON, because c.field is
        // the index.
        wxNumBounded* entries[] = {probe::fmin(w), probe::toff(w), probe::ton(w)};
        enter(entries[c.field], c.value);
        click(w, wxID_APPLY);
        EXPECT_EQ(text(probe::readout(w, c.readout)), c.shown);
    }
    // RT, RT2 of each threshold entry.
    const char* thresholds[3][2] = {{"0", "0"}, {"0", "1"}, {"1", "1"}};
    for (int entry = 0; entry < 3; ++entry) {
        choose(probe::rt(w), entry);
        click(w, wxID_APPLY);
        EXPECT_EQ(text(probe::readout(w, R::OUT_RT)), thresholds[entry][0]) << entry;
        EXPECT_EQ(text(probe::readout(w, R::OUT_RT2)), thresholds[entry][1]) << entry;
    }
    // A delay of 1792 is 7 steps of 256. These three fields are changed together and applied once,
    // so each must reach its own readout without disturbing the others.
    choose(probe::rdly(w), "1792");
    choose(probe::rpol(w), "Active HIGH");
    choose(probe::rdi(w), "Beginning and End of Burst");
    click(w, wxID_APPLY);
    EXPECT_EQ(text(probe::readout(w, R::OUT_RDLY)), "7");
    EXPECT_EQ(text(probe::readout(w, R::OUT_RPOL)), "1");
    EXPECT_EQ(text(probe::readout(w, R::OUT_RDI)), "1");
    EXPECT_EQ(status(w), "Inputs Valid");
}

TEST_F(vdaa_preset_editor_test, ring_maximum_below_minimum_keeps_the_minimum_and_is_reported)
{
    auto* config = object_of<vdaa_ringval_config>(ring_item);
    auto* w = open<R>(ring_item);
    ASSERT_NE(w, nullptr);
    struct range_case {
        int fmin, fmax;     // entered
        int kept_max;       // shown after Apply
        const char *ras, *rmx;
    };
    // RAS = ceil(1 / (f x 0.004) + 0.5): 68 Hz and 65 Hz give 5, 40 Hz 7.
    const range_case cases[] = {{68, 13, 68, "5", "0"}, {40, 30, 65, "7", "2"}};
    for (const range_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fmin) + ".." + std::to_string(c.fmax));
        enter(probe::fmin(w), c.fmin);
        enter(probe::fmax(w), c.fmax);
        click(w, wxID_APPLY);
        // The verdict is that of the mended range shown, a usable one.
        EXPECT_EQ(copy_in<vdaa_ringval_config>(w)->valid, 1);
        EXPECT_EQ(text(probe::fmin(w)), std::to_string(c.fmin));
        EXPECT_EQ(text(probe::fmax(w)), std::to_string(c.kept_max));
        EXPECT_EQ(text(probe::readout(w, R::OUT_RAS)), c.ras);
        EXPECT_EQ(text(probe::readout(w, R::OUT_RMX)), c.rmx);
        EXPECT_EQ(status(w), "Inputs Valid: MAXIMUM RING FREQUENCY: " + std::to_string(c.fmax) +
                                 " is below the minimum of " + std::to_string(c.fmin) + ", set to " +
                                 std::to_string(c.kept_max));
    }
    // Apply on the mended range gives the same verdict.
    click(w, wxID_APPLY);
    EXPECT_EQ(status(w), "Inputs Valid");
    // OK on a crossed range shows the mended range and the notice and stays
    // open; the next OK commits it, a valid range.
    enter(probe::fmin(w), 40);
    enter(probe::fmax(w), 30);
    // The same rule as for the other editors: an OK that had to change an entry shows the change
    // and waits, so click() and run_idle() are used and the window must still be open.
    click(w, wxID_OK);
    run_idle();
    ASSERT_EQ(open_windows<R>().size(), 1u);
    EXPECT_EQ(text(probe::fmax(w)), "65");
    EXPECT_EQ(status(w), "Inputs Valid: MAXIMUM RING FREQUENCY: 30 is below the minimum of 40, set to 65");
    close_with(w, wxID_OK);
    EXPECT_EQ(config->saved_copy.fMin, 40);
    EXPECT_EQ(config->saved_copy.fMax, 65);
    EXPECT_EQ(colour_of(ring_item), *wxBLACK);
}

// Each entry is read as typed and the preset's range decides: 13..68 Hz,
// 0..8000 ms, whole numbers.
TEST_F(vdaa_preset_editor_test, ring_entries_are_taken_by_the_presets_ranges_and_named_when_replaced)
{
    // Used as the index into the entries and the stored values below, so the order FMIN, FMAX,
    // TON, TOFF has to match in both arrays.
    enum field { FMIN, FMAX, TON, TOFF };
    struct typed_case {
        field entry;
        const char* typed;
        int stored;
        std::string status;
    };
    // The order of the cases matters, since each one starts from what the last left behind. The
    // 20.5 case leaves a minimum of 20, and that is the minimum the later 15.5 case is compared
    // with. Text with no number becomes 13 here, the low end of the range, and not 0. "1e3" is
    // accepted as the whole number 1000.
    const typed_case cases[] = {
        {FMIN, "abc", 13, "Inputs Valid: MINIMUM RING FREQUENCY: \"abc\" is no number, set to 13"},
        {FMIN, "12", 13, "Inputs Valid: MINIMUM RING FREQUENCY: 12 is out of range, set to 13"},
        {FMIN, "20.5", 20, "Inputs Valid: MINIMUM RING FREQUENCY: 20.5 is no whole number, set to 20"},
        {FMAX, "99999", 68, "Inputs Valid: MAXIMUM RING FREQUENCY: 99999 is out of range, set to 68"},
        {FMAX, "68", 68, "Inputs Valid"},
        {FMAX, "15.5", 65, "Inputs Valid: MAXIMUM RING FREQUENCY: 15.5 is below the minimum of 20, set to 65"},
        {TON, "8001", 8000, "Inputs Valid: ON CADENCE (tON): 8001 is out of range, set to 8000"},
        {TON, "150.9", 150, "Inputs Valid: ON CADENCE (tON): 150.9 is no whole number, set to 150"},
        {TOFF, "-5", 0, "Inputs Valid: OFF CADENCE (tOFF): -5 is out of range, set to 0"},
        {TOFF, "1e3", 1000, "Inputs Valid"},
        {TOFF, "4 s", 4, "Inputs Valid: OFF CADENCE (tOFF): \"4 s\" is no number, set to 4"},
    };
    auto* w = open<R>(ring_item);
    ASSERT_NE(w, nullptr);
    for (const typed_case& c : cases) {
        SCOPED_TRACE(c.typed);
        wxNumBounded* entries[] = {probe::fmin(w), probe::fmax(w), probe::ton(w), probe::toff(w)};
        enter(entries[c.entry], c.typed);
        click(w, wxID_APPLY);
        const vdaa_ring_validation_settings& s = copy_in<vdaa_ringval_config>(w)->working_copy;
        const int stored[] = {s.fMin, s.fMax, s.tOn, s.tOff};
        EXPECT_EQ(stored[c.entry], c.stored);
        EXPECT_EQ(text(entries[c.entry]), std::to_string(c.stored));
        EXPECT_EQ(status(w), c.status);
    }
}

TEST_F(vdaa_preset_editor_test, ring_validation_box_switches_the_status_entries_and_keeps_the_choice)
{
    auto* config = object_of<vdaa_ringval_config>(ring_item);
    auto* w = open<R>(ring_item);
    ASSERT_NE(w, nullptr);
    // The second entry is chosen so that the index kept across the change of lists is 1. Each
    // state of the box has its own two texts, and index 1 reads "Full-Wave" or "Unvalidated One
    // Shot".
    choose(probe::rfwe(w), "Full-Wave");
    tick(probe::rngv(w), true);
    EXPECT_EQ(text(probe::rfwe(w)), "Unvalidated One Shot");
    EXPECT_EQ(probe::rfwe(w)->GetString(0).utf8_string(), "Validated Envelope");
    EXPECT_EQ(copy_in<vdaa_ringval_config>(w)->working_copy.rngv, 1);
    // The flag is stored in the working copy with the click, but the register readouts are
    // refreshed by Apply.
    EXPECT_EQ(text(probe::readout(w, R::OUT_RNGV)), "0") << "shown on Apply";
    click(w, wxID_APPLY);
    EXPECT_EQ(text(probe::readout(w, R::OUT_RNGV)), "1");
    EXPECT_EQ(text(probe::readout(w, R::OUT_RFWE)), "1");
    tick(probe::rngv(w), false);
    EXPECT_EQ(text(probe::rfwe(w)), "Full-Wave");

    // Ticked and cancelled: the saved flag stays.
    tick(probe::rngv(w), true);
    close_with(w, wxID_CANCEL);
    EXPECT_EQ(config->saved_copy.rngv, 0);
    EXPECT_EQ(config->working_copy.rngv, 0);

    // A stored status index the list lacks is stored as its first entry.
    config->saved_copy.rngv = 1;
    config->saved_copy.rfwe = 3;
    w = open<R>(ring_item);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(probe::rngv(w)->GetValue());
    EXPECT_EQ(text(probe::rfwe(w)), "Validated Envelope");
    click(w, wxID_APPLY);
    // The window shows the first entry from the start, and Apply stores what is shown. The index 3
    // is thus replaced by 0 and the preset counts as valid.
    EXPECT_EQ(copy_in<vdaa_ringval_config>(w)->working_copy.rfwe, 0);
    EXPECT_EQ(copy_in<vdaa_ringval_config>(w)->valid, 1);
}

TEST_F(vdaa_preset_editor_test, ring_ok_stores_and_cancel_changes_nothing)
{
    auto* config = object_of<vdaa_ringval_config>(ring_item);
    auto* w = open<R>(ring_item);
    ASSERT_NE(w, nullptr);
    enter(probe::toff(w), 256);
    click(w, wxID_APPLY);
    close_with(w, wxID_CANCEL);
    EXPECT_EQ(config->saved_copy.tOff, 4000);
    // The 15 belongs to the stored 4000 ms. Had the Apply reached the tree's preset, RTO would now
    // be 2, the value for 256 ms.
    EXPECT_EQ(config->saved_copy.rto, 15);
    EXPECT_EQ(config->working_copy.tOff, 4000);

    paint(ring_item, *wxRED);
    w = open<R>(ring_item);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(probe::toff(w)), "4000");
    enter(probe::toff(w), 256);
    // No Apply comes first, so OK has to read the entry and derive the fields itself: 256 / 128
    // gives RTO 2. RMX stays 12 because the frequency range of 16 to 65 Hz has not changed.
    close_with(w, wxID_OK);
    EXPECT_EQ(config->saved_copy.tOff, 256);
    EXPECT_EQ(config->saved_copy.rto, 2);
    EXPECT_EQ(config->saved_copy.rmx, 12);
    EXPECT_EQ(colour_of(ring_item), *wxBLACK);
}

} // namespace
