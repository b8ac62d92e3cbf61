// The Lv6462x general-parameters editor: hardware choices, the clamp notice,
// interrupt and GPIO bits, group buttons, coarse sensors, the DC feed re-check
// after OK's commit, Cancel and the close box, bounded choice lists and the
// window's fixed properties. The window edits its own copy (GetConfig()); the
// fixture's `config` is the tree's object.
#include "gui_support.h"

#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "editors/general/lv6462x_general_ui_ctrl.h"
#include "model/dcfeed.h"
#include "model/lv6462x_config.h"
#include "model/preset_output.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using editor_type = Lv6462xGeneralParametersUI_ctrl;

// Tests open the window themselves through open(), so each can first alter the tree's object.
// Checks on the edit go through copy(), and checks on what was committed go through `config`.
class lv6462x_editor : public frame_test_base, public ::testing::Test {
protected:
    void SetUp() override
    {
        start(2);
        // The cast gives null if the project's general object is of another type. The fatal
        // assertion in SetUp then keeps the test body from running with a null `config`.
        config = dynamic_cast<lv6462x_config*>(tree->general_config());
        ASSERT_TRUE(config);
    }

    // Without an argument the tree becomes the parent. The window belongs to its parent, so
    // nothing here deletes it; `editor` is a plain pointer to the latest window and dangles once
    // that window is destroyed.
    editor_type* open(wxWindow* parent = nullptr)
    {
        editor = new editor_type(parent ? parent : tree, wxID_ANY, "Lv6462x General Settings", config);
        editor->Show();
        return editor;
    }

    // The leading :: is needed: inside the class the plain name finds this member, which takes one
    // argument, and hides the helper that takes a window and an id.
    void click(int id) { ::click(editor, id); }

    // The window's copy.
    lv6462x_config* copy() const { return editor->GetConfig(); }

    // Finds a box by its visible label, so a case does not depend on the box's place within its
    // band. An unknown label records a failure and returns null, which the caller must test before
    // using the result.
    wxCheckBox* irq_box(const std::string& label)
    {
        for (int band = 0; band < lv6462x_irq_bands; ++band)
            for (int box = 0; box < lv6462x_irq_band_size[band]; ++box)
                if (editor->check_irq[band][box]->GetLabel().utf8_string() == label)
                    return editor->check_irq[band][box];
        ADD_FAILURE() << "no interrupt box " << label;
        return nullptr;
    }

    // Reads the register byte from the window's copy, not from the readout. The two differ between
    // a group button and the next Apply. `band` must be 0 to 3; it is not checked.
    uint8_t irq(int band) const
    {
        const secondgen_common& c = copy()->working_copy.common;
        const uint8_t bytes[4] = {c.irq1, c.irq2, c.irq3, c.irq4};
        return bytes[band];
    }

    // Index 0 is the `gpio` byte and 1 to 3 are the three configuration bytes, the same order as
    // readout_gpio, so one index serves both in the tests.
    uint8_t gpio(int index) const
    {
        const secondgen_common& c = copy()->working_copy.common;
        const uint8_t bytes[4] = {c.gpio, c.gpioCfg1, c.gpioCfg2, c.gpioCfg3};
        return bytes[index];
    }

    wxTreeItemId dc_feed() { return top_item(tree, "DC_Feed"); }

    // Belongs to the tree. The window writes to it only on a successful OK, which is what lets
    // tests compare it with copy().
    lv6462x_config* config = nullptr;
    editor_type* editor = nullptr;
};

// ---- hardware choices --------------------------------------------------------

struct hardware_case {
    // Positions in the three lists, chosen in the order converter after part and rail last.
    int part, converter, rail;
    const char* max_vbatr;
    // Where the converter list stands once the rail is chosen. It equals `converter` on rail 0 and
    // is 0 on the other rails, because choosing one of those puts the converter back to the first
    // entry.
    int converter_after;
    std::vector<std::string> ranges;
};

TEST_F(lv6462x_editor, part_converter_and_rail_give_the_maximum_vbatr_and_the_ranges)
{
    // The maximum depends on the part as well as the converter: converter 3 gives 130 with part 1
    // but 110 with part 0. On rails 1 to 3 it is 100 in these cases, and the range is the
    // 10.8v-20v one whatever converter was picked before.
    const hardware_case cases[] = {
        {1, 0, 0, "138", 0, {"VDC 4.5v-27v"}},
        {1, 1, 0, "138", 1, {"VDC 4.5v-16v"}},
        {0, 1, 0, "110", 1, {"VDC 4.5v-16v"}},
        {3, 2, 0, "80", 2, {"VDC 4.5v-16v"}},
        {1, 3, 0, "130", 3, {"VDC 27v-42v"}},
        {0, 3, 0, "110", 3, {"VDC 27v-42v"}},
        {5, 4, 0, "110", 4, {"VDC 4.5v-16v"}},
        {1, 3, 1, "100", 0, {"VDC 10.8v-20v"}},
        {0, 2, 2, "100", 0, {"VDC 10.8v-20v"}},
        {5, 4, 3, "100", 0, {"VDC 10.8v-20v"}},
    };
    // Taken before the window opens, so a change to the published parameters made by opening it
    // would be caught as well as one made by a choice.
    const general_settings published = device_general_settings;
    open();
    EXPECT_EQ(entries(editor->choice_part),
              (std::vector<std::string>{"LV64620", "LV64621", "LV64622", "LV64623", "LV64624", "LV64625"}));
    EXPECT_EQ(entries(editor->choice_rail), (std::vector<std::string>{"TRACKING", "TSS", "TSS(Isolated)", "EXTERNAL"}));
    EXPECT_EQ(entries(editor->choice_converter),
              (std::vector<std::string>{"FLYBACK", "QCUK", "LCQCUK", "CUK", "PMOS BUCK-BOOST"}));
    for (const hardware_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "part " << c.part << " converter " << c.converter << " rail " << c.rail);
        // Returning to the tracking rail first keeps the rail of the previous case from affecting
        // this one. The case's own rail comes last, so its reset of the converter is seen: {1, 3,
        // 1} picks converter 3, then rail 1 moves it to 0 and the maximum from 130 to 100.
        choose(editor->choice_rail, 0);
        choose(editor->choice_part, c.part);
        choose(editor->choice_converter, c.converter);
        choose(editor->choice_rail, c.rail);
        EXPECT_EQ(text(editor->value_max_vbatr), c.max_vbatr);
        EXPECT_EQ(editor->choice_converter->GetSelection(), c.converter_after);
        // No Apply is clicked in this loop: the hardware lists write to the window's copy as soon
        // as they change.
        EXPECT_EQ(copy()->working_copy.common.dcdcBomOpt, c.converter_after);
        EXPECT_EQ(entries(editor->choice_range), c.ranges);
        EXPECT_EQ(editor->choice_range->GetSelection(), 0);
        EXPECT_EQ(copy()->working_copy.common.part_num, c.part);
        EXPECT_EQ(copy()->working_copy.common.batt_type, c.rail);
        // Ties the number kept in the copy to the text on show, so the label cannot drift from the
        // value used for clamping.
        EXPECT_EQ(copy()->max_vbatr, std::stoi(c.max_vbatr));
        // The DC feed and ringing calculations go on reading the committed
        // parameters.
        EXPECT_EQ(device_general_settings.max_vbat, published.max_vbat);
        EXPECT_EQ(device_general_settings.rail_type, published.rail_type);
    }
    // Back on the tracking rail the chosen converter offers its own range again.
    choose(editor->choice_rail, 0);
    // The last case left converter 0 with the 10.8v-20v range. Getting 27v-42v here shows that the
    // range list is rebuilt and that the separate rail leaves no trace in it.
    choose(editor->choice_converter, 3);
    EXPECT_EQ(entries(editor->choice_range), std::vector<std::string>{"VDC 27v-42v"});
    EXPECT_TRUE(answerer().messages.empty());
}

TEST_F(lv6462x_editor, every_apply_that_lowers_vbatr_says_so)
{
    open();
    choose(editor->choice_part, 1);
    choose(editor->choice_converter, 0); // maximum 138
    // 120 is below the maximum of 138, so Apply only reformats it to three decimals.
    editor->entry_vbatr->SetValue("120");
    click(wxID_APPLY);
    EXPECT_TRUE(answerer().messages.empty());
    EXPECT_EQ(text(editor->entry_vbatr), "120.000");

    // The choice lowers the maximum but the entry still holds 120. The comparison with 80 is made
    // by the Apply that follows.
    choose(editor->choice_converter, 2); // LCQCUK: maximum 80
    click(wxID_APPLY);
    // No box: the entry shows the maximum and the status line names it.
    EXPECT_TRUE(answerer().messages.empty());
    EXPECT_EQ(status(editor), "Inputs Valid: MAX VBAT DURING RINGING: 120 is out of range, set to 80");
    EXPECT_EQ(text(editor->entry_vbatr), "80.000");
    // The mark reads 0 after an Apply that did clamp, so it cannot be used afterwards to find out
    // whether one happened. The status line is the lasting sign.
    EXPECT_EQ(copy()->vbatr_clamped, 0);

    // Typed above the maximum and applied directly: clamped with the same
    // notice; within 1 % of it the value stays without one.
    choose(editor->choice_part, 0); // LV64620 with LCQCUK still 80; FLYBACK gives 110
    choose(editor->choice_converter, 0);
    // The entry still holds 80 and the maximum is now 110, so this Apply has nothing to lower.
    click(wxID_APPLY);
    editor->entry_vbatr->SetValue("200");
    click(wxID_APPLY);
    EXPECT_TRUE(answerer().messages.empty());
    EXPECT_EQ(status(editor), "Inputs Valid: MAX VBAT DURING RINGING: 200 is out of range, set to 110");
    EXPECT_EQ(text(editor->entry_vbatr), "110.000");
    // One percent of 110 is 1.1, so values up to about 111.1 are tolerated and 111 stays as typed,
    // although it is above the maximum.
    editor->entry_vbatr->SetValue("111");
    click(wxID_APPLY);
    EXPECT_TRUE(answerer().messages.empty());
    // The notice of the previous Apply is gone: each Apply writes the status line afresh.
    EXPECT_EQ(status(editor), "Inputs Valid");
    EXPECT_EQ(text(editor->entry_vbatr), "111.000");
    // Text that is not a number is stored as 0.0, not as the last good value.
    editor->entry_vbatr->SetValue("volts");
    click(wxID_APPLY);
    EXPECT_EQ(copy()->working_copy.common.vbatr_requested, 0.0);
}

// ---- interrupts and GPIO -----------------------------------------------------

TEST_F(lv6462x_editor, each_interrupt_box_sets_its_own_bit)
{
    // `band` is the register index that irq() takes and `bit` the position within that byte. The
    // order of the boxes on the page need not follow the bit order, which is why each is paired
    // with its bit here.
    struct box_bit {
        const char* label;
        int band;
        int bit;
    };
    const box_bit cases[] = {
        {"VBAT_IE", 0, 7},         {"FSKBUF_AVAIL_IE", 0, 6}, {"RING_TA_IE", 0, 5}, {"RING_TI_IE", 0, 4},
        {"OSC2_TI_IE", 0, 2},      {"OSC1_TA_IE", 0, 1},      {"OSC1_TI_IE", 0, 0}, {"RXMDM_IE", 1, 7},
        {"INDIRECT_RAM_IE", 1, 5}, {"LONG_HI_IE", 1, 2},      {"RTP_IE", 1, 0},     {"P_HVIC_IE", 2, 0},
        {"P_THERM_IE", 2, 1},      {"P_OFFLD_IE", 2, 2},      {"MADC_IE", 2, 7},    {"USER_IE[0]", 3, 0},
        {"USER_IE[6]", 3, 6},
    };
    open();
    for (const box_bit& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears what the previous case set and the defaults, which are not all zero: the third
        // register starts at 0x7. Adding the band to the first ID relies on the four button IDs
        // being consecutive.
        for (int band = 0; band < lv6462x_irq_bands; ++band)
            click(ID_LV6462X_CLEAR_IRQEN1 + band);
        wxCheckBox* box = irq_box(c.label);
        ASSERT_TRUE(box);
        // SetValue sends no event, so the copy learns of the tick only from the Apply below.
        box->SetValue(true);
        click(wxID_APPLY);
        for (int band = 0; band < lv6462x_irq_bands; ++band) {
            // For MADC_IE, band 2 and bit 7, this is 0x80 for the third register and 0 for the
            // other three, so a bit landing in a wrong register fails too.
            const uint8_t expected = band == c.band ? static_cast<uint8_t>(1u << c.bit) : 0;
            EXPECT_EQ(irq(band), expected);
            EXPECT_EQ(text(editor->readout_irq[band]), wxString::Format("0x%X", expected).utf8_string());
        }
        // Apply also refreshes the controls; the box must survive that round trip.
        EXPECT_TRUE(box->GetValue());
    }
}

TEST_F(lv6462x_editor, group_buttons_tick_and_untick_their_register_only)
{
    // The third register has boxes only for bits 0, 1, 2 and 7, which add up to 0x87. Its group
    // button must not set the bits without a box.
    const uint8_t all_set[4] = {0xFF, 0xFF, 0x87, 0xFF};
    open();
    for (int band = 0; band < lv6462x_irq_bands; ++band) {
        SCOPED_TRACE(band);
        // Taken anew for each band, since the bands already visited are 0 by now while the later
        // ones still hold their defaults.
        const uint8_t before[4] = {irq(0), irq(1), irq(2), irq(3)};
        const std::string shown = text(editor->readout_irq[band]);
        // The buttons act on the copy at once, without Apply, unlike a tick made in a single box.
        click(ID_LV6462X_SET_IRQEN1 + band);
        EXPECT_EQ(irq(band), all_set[band]);
        click(ID_LV6462X_CLEAR_IRQEN1 + band);
        EXPECT_EQ(irq(band), 0);
        for (int box = 0; box < lv6462x_irq_band_size[band]; ++box)
            EXPECT_FALSE(editor->check_irq[band][box]->GetValue());
        for (int other = 0; other < lv6462x_irq_bands; ++other) {
            if (other != band) {
                EXPECT_EQ(irq(other), before[other]);
            }
        }
        // The readout waits for Apply.
        EXPECT_EQ(text(editor->readout_irq[band]), shown);
    }
    // This Apply brings the readouts level with the registers, all of which the loop has left at
    // 0.
    click(wxID_APPLY);
    for (int band = 0; band < lv6462x_irq_bands; ++band)
        EXPECT_EQ(text(editor->readout_irq[band]), "0x0");
}

TEST_F(lv6462x_editor, each_gpio_list_sets_its_own_bit)
{
    // Rows go to bytes in pairs: 0 and 1 to byte 0, 2 and 3 to byte 1, 4 and 5 to byte 2, and row
    // 6 alone to byte 3. The first row of a pair uses 0x20 and the second 0x02, as does row 6. The
    // second pin takes the next higher bit, so pin 1 with row 4 is 0x40 in byte 2.
    struct list_bit {
        int pin;
        int row;
        int byte;
        uint8_t value;
    };
    // Rows: OUTPUT ENABLE, DATA, MODE, DIR, CONTROL, POLARITY, OUTPUT DRIVE.
    const list_bit cases[] = {
        {0, 0, 0, 0x20}, {1, 0, 0, 0x40}, {0, 1, 0, 0x02}, {1, 1, 0, 0x04}, {0, 2, 1, 0x20},
        {1, 2, 1, 0x40}, {0, 3, 1, 0x02}, {1, 3, 1, 0x04}, {0, 4, 2, 0x20}, {1, 4, 2, 0x40},
        {0, 5, 2, 0x02}, {1, 5, 2, 0x04}, {0, 6, 3, 0x02}, {1, 6, 3, 0x04},
    };
    open();
    for (const list_bit& c : cases) {
        SCOPED_TRACE(testing::Message() << "pin " << c.pin + 1 << " row " << c.row);
        // All lists go back to their first entry so that the one chosen next is the only source of
        // a set bit. Setting a selection from code sends no event, so Apply has to collect them.
        for (int pin = 0; pin < lv6462x_gpio_pins; ++pin)
            for (int row = 0; row < lv6462x_gpio_rows; ++row)
                editor->choice_gpio[pin][row]->SetSelection(0);
        editor->choice_gpio[c.pin][c.row]->SetSelection(1);
        click(wxID_APPLY);
        for (int byte = 0; byte < 4; ++byte) {
            const uint8_t expected = byte == c.byte ? c.value : 0;
            EXPECT_EQ(gpio(byte), expected);
            EXPECT_EQ(text(editor->readout_gpio[byte]), wxString::Format("0x%X", expected).utf8_string());
        }
        // The list is refilled from the stored bits during Apply; a wrong mask on the way back
        // would show here.
        EXPECT_EQ(editor->choice_gpio[c.pin][c.row]->GetSelection(), 1);
    }
}

TEST_F(lv6462x_editor, coarse_sensors_fix_the_gpio_lists_and_show_the_working_settings)
{
    open();
    // Two lists away from MODE are moved off their first entry, so that the loop below shows them
    // being put back by the box and not merely left alone.
    editor->choice_gpio[0][0]->SetSelection(1);
    editor->choice_gpio[1][6]->SetSelection(1);
    const std::string vbath = text(editor->entry_vbath);
    // Typed but never applied. Ticking the box reloads the controls from the copy, which discards
    // it.
    editor->entry_vbath->SetValue("12");
    tick(editor->check_coarse, true);
    const int mode_row = 2;
    for (int pin = 0; pin < lv6462x_gpio_pins; ++pin)
        for (int row = 0; row < lv6462x_gpio_rows; ++row) {
            // MODE is forced to its second entry on both pins and every other row to its first.
            EXPECT_EQ(editor->choice_gpio[pin][row]->GetSelection(), row == mode_row ? 1 : 0);
            EXPECT_FALSE(editor->choice_gpio[pin][row]->IsEnabled());
        }
    // MODE on both pins gives 0x20 and 0x40, together 0x60 in byte 1. Here the readouts follow at
    // once, without Apply.
    const char* const shown[4] = {"0x0", "0x60", "0x0", "0x0"};
    for (int byte = 0; byte < 4; ++byte)
        EXPECT_EQ(text(editor->readout_gpio[byte]), shown[byte]);
    EXPECT_EQ(copy()->working_copy.common.gpioCfg1, 0x60);
    EXPECT_EQ(copy()->working_copy.common.coarse_sensor_ckbx, 1);
    EXPECT_EQ(text(editor->entry_vbath), vbath); // the unapplied edit is gone

    // Unticking only unlocks the lists. It does not bring back the earlier selections: MODE stays
    // on its second entry.
    tick(editor->check_coarse, false);
    for (int pin = 0; pin < lv6462x_gpio_pins; ++pin)
        for (int row = 0; row < lv6462x_gpio_rows; ++row)
            EXPECT_TRUE(editor->choice_gpio[pin][row]->IsEnabled());
    EXPECT_EQ(editor->choice_gpio[0][mode_row]->GetSelection(), 1);
    click(wxID_APPLY);
    EXPECT_EQ(copy()->working_copy.common.coarse_sensor_ckbx, 0);
}

// ---- OK, the DC feed re-check and Cancel -------------------------------------

secondgen_dcfeed* feed_of(ConfigToolItemData* data)
{
    // Gives null both for an item without data and for a preset of another type, so callers need
    // only one check.
    return data ? dynamic_cast<secondgen_dcfeed*>(data->GetConfig()) : nullptr;
}

// Opened from the tree and from the main frame's menu alike.
class lv6462x_ok : public frame_test_base, public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        start(2);
        config = dynamic_cast<lv6462x_config*>(tree->general_config());
        ASSERT_TRUE(config);
        const wxTreeItemId category = top_item(tree, "DC_Feed");
        ASSERT_TRUE(category.IsOk());
        good = feed_of(tree->GetConfigData(child_named(tree, category, "DEFAULT_DCFEED")));
        ASSERT_TRUE(good);
        // A second preset lets a test have one that passes beside one that fails and see that each
        // gets its own verdict.
        frame->AddPreset("SECOND_FEED", category, false);
        second = feed_of(tree->GetConfigData(child_named(tree, category, "SECOND_FEED")));
        ASSERT_TRUE(second);
        // Collapsed on purpose: a branch found open after OK was then opened by the re-check. The
        // selection is also moved away from the DC feed items.
        tree->Collapse(category);
        tree->SelectItem(top_item(tree, "VANTREL_GENERAL_PARAMETERS"));
        // The cast gives both branches of the conditional a common type; the frame and tree
        // pointers have none of their own.
        wxWindow* parent = GetParam() ? static_cast<wxWindow*>(frame) : tree;
        editor = new Lv6462xGeneralParametersUI_ctrl(parent, wxID_ANY, "Lv6462x General Settings", config);
        editor->Show();
        closed = editor;
    }

    // Delivers the OK event straight to the window, then runs idle processing so that a deferred
    // destruction is finished on return. If the window closed, `editor` dangles from here on; test
    // `closed` before touching it.
    void ok()
    {
        wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
        editor->GetEventHandler()->ProcessEvent(event);
        run_idle();
    }

    // Looks the item up by label on each call, so no item id is kept across an OK.
    wxColour colour(const char* label) { return tree->GetItemTextColour(preset_item("DC_Feed", label)); }

    lv6462x_config* config = nullptr;
    secondgen_dcfeed* good = nullptr;
    secondgen_dcfeed* second = nullptr;
    Lv6462xGeneralParametersUI_ctrl* editor = nullptr;
    // Becomes null by itself when the window is destroyed. A true value means it is still open, a
    // false one that it is gone and not just hidden.
    wxWeakRef<wxWindow> closed;
};

TEST_P(lv6462x_ok, a_failing_dc_feed_preset_turns_red_and_is_reported)
{
    good->vov_gnd = 2.0;    // raised to 3.99 by the re-check: passes
    second->i_ilim = 60.0;  // above the 55 mA total: fails
    // Not applied first: OK reads the entries itself.
    editor->entry_vbath->SetValue("70");
    // Drops what building the project wrote, so the search below sees only lines from this OK.
    frame->GetLog()->Clear();
    ok();
    EXPECT_DOUBLE_EQ(good->vov_gnd, 3.99);
    EXPECT_DOUBLE_EQ(second->vov_gnd, 4.0); // at or above the minimum: left as set
    const std::string log = frame->GetLog()->GetValue().utf8_string();
    EXPECT_NE(log.find(":  DC_Feed DEFAULT_DCFEED: VOV_GND raised from 2.0 to 3.99 V, the device minimum\r\n"),
              std::string::npos)
        << log;
    // A preset that fails is shown by its colour and the box, not in the log. The log names only
    // values that were raised.
    EXPECT_EQ(log.find("SECOND_FEED"), std::string::npos) << log;
    EXPECT_EQ(colour("DEFAULT_DCFEED"), *wxBLACK);
    EXPECT_EQ(colour("SECOND_FEED"), *wxRED);
    EXPECT_TRUE(tree->IsExpanded(top_item(tree, "DC_Feed")));
    ASSERT_EQ(answerer().messages.size(), 1u);
    EXPECT_EQ(answerer().messages[0].text, "One or more DC feed settings are invalid");
    EXPECT_EQ(answerer().messages[0].caption, "ERROR");
    EXPECT_EQ(answerer().messages[0].style & (wxOK | wxICON_ERROR), wxOK | wxICON_ERROR);
    // The edit is still stored and the window closed.
    EXPECT_DOUBLE_EQ(config->saved_copy.common.vbath_requested, 70.0);
    // The general item is coloured by its own values; a failing DC feed preset does not turn it
    // red.
    EXPECT_EQ(tree->GetItemTextColour(top_item(tree, "VANTREL_GENERAL_PARAMETERS")), *wxBLACK);
    EXPECT_FALSE(closed);
}

TEST_P(lv6462x_ok, all_dc_feed_presets_passing_turn_black_without_a_message)
{
    const wxTreeItemId category = top_item(tree, "DC_Feed");
    // Starting from red makes the black below a result of the re-check and not of the initial
    // state.
    for (const char* label : {"DEFAULT_DCFEED", "SECOND_FEED"})
        tree->SetItemTextColour(child_named(tree, category, label), *wxRED);
    second->vov_gnd = 6.5; // the user's value above the minimum survives the re-check
    frame->GetLog()->Clear();
    ok();
    EXPECT_EQ(colour("DEFAULT_DCFEED"), *wxBLACK);
    EXPECT_EQ(colour("SECOND_FEED"), *wxBLACK);
    EXPECT_DOUBLE_EQ(second->vov_gnd, 6.5);
    EXPECT_DOUBLE_EQ(good->vov_gnd, 4.0);
    // Neither 4.0 nor 6.5 lies below the 3.99 minimum, so nothing is raised and no line is
    // written.
    EXPECT_EQ(frame->GetLog()->GetValue().utf8_string().find("VOV_GND"), std::string::npos);
    EXPECT_TRUE(answerer().messages.empty());
    EXPECT_FALSE(closed);
}

TEST_P(lv6462x_ok, a_preset_deleted_while_the_window_is_open_is_not_visited)
{
    const wxTreeItemId category = top_item(tree, "DC_Feed");
    // With 60 mA this preset would fail and bring the message box, so a visit to it after the
    // deletion could not go unnoticed.
    good->i_ilim = 60.0;
    tree->DeletePreset(child_named(tree, category, "DEFAULT_DCFEED"));
    ASSERT_TRUE(closed); // the editor does not edit that preset
    ok();
    EXPECT_EQ(child_labels(tree, category), std::vector<std::string>{"SECOND_FEED"});
    EXPECT_EQ(colour("SECOND_FEED"), *wxBLACK);
    EXPECT_TRUE(answerer().messages.empty());
    EXPECT_FALSE(closed);
}

// An OK that replaced an entry commits nothing and re-checks nothing: the
// window stays open, its status line names the field, no box comes, and the
// tree's object, its item and the DC feed presets are as they were. The next
// OK commits the value shown, which is valid, colours the item by it and
// re-checks the DC feed presets.
TEST_P(lv6462x_ok, an_ok_that_replaces_an_entry_holds_and_the_next_commits_and_rechecks)
{
    // Serves as a marker: the re-check raises it to 3.99, so 2.0 after the first OK means that no
    // re-check ran.
    good->vov_gnd = 2.0;
    const wxTreeItemId general = top_item(tree, "VANTREL_GENERAL_PARAMETERS");
    // Red stands in for an earlier verdict. The first OK must leave it, and the second must turn
    // it black.
    tree->SetItemTextColour(general, *wxRED);
    const wxColour colour_before = tree->GetItemTextColour(general);
    // Outside 0..20000: replaced by 2100, which is valid; the verdict is
    // that of the value shown.
    editor->entry_pwr_thresh->SetValue("30000");
    ok();
    ASSERT_TRUE(closed) << "an OK that replaced an entry closed the window";
    EXPECT_EQ(status(editor), "Inputs Valid: POWER ALARM THRESHOLD (mw): 30000 is out of range, set to 2100");
    EXPECT_EQ(text(editor->entry_pwr_thresh), "2100.000");
    EXPECT_TRUE(answerer().messages.empty());
    // The tree's object still has 2000, although the window already shows 2100.
    EXPECT_DOUBLE_EQ(config->saved_copy.common.pwr_thresh, 2000.0);
    EXPECT_EQ(config->valid, 1);
    EXPECT_EQ(tree->GetItemTextColour(general), colour_before);
    EXPECT_DOUBLE_EQ(good->vov_gnd, 2.0);

    // Nothing is typed between the two OKs. The entry now holds 2100, so there is nothing left to
    // replace and this one goes through.
    ok();
    EXPECT_FALSE(closed);
    EXPECT_DOUBLE_EQ(config->saved_copy.common.pwr_thresh, 2100.0);
    EXPECT_EQ(config->valid, 1);
    EXPECT_EQ(tree->GetItemTextColour(general), *wxBLACK);
    EXPECT_DOUBLE_EQ(good->vov_gnd, 3.99);
    EXPECT_TRUE(answerer().messages.empty());
}

// The re-check reads the parameters OK committed, not those published
// before: a separate rail asks 5.99 V of every VOV_BAT, which the presets'
// 5 V do not give.
TEST_P(lv6462x_ok, the_dc_feed_recheck_reads_the_committed_rail)
{
    const wxColour feed_colour = colour("DEFAULT_DCFEED");
    choose(editor->choice_rail, 1); // TSS: maximum 100 V
    // The new rail is so far only in the window's copy. Were it published already, the test could
    // not tell which parameters the re-check reads.
    ASSERT_EQ(device_general_settings.rail_type, 0);
    ok();
    // The default 138 V is replaced by the maximum: the first OK holds.
    ASSERT_TRUE(closed);
    EXPECT_EQ(status(editor), "Inputs Valid: MAX VBAT DURING RINGING: 138 is out of range, set to 100");
    EXPECT_EQ(colour("DEFAULT_DCFEED"), feed_colour);
    EXPECT_TRUE(answerer().messages.empty());
    ok();
    EXPECT_FALSE(closed);
    EXPECT_EQ(device_general_settings.rail_type, 1);
    // Both presets have 5 V where 5.99 V is now required. Against the old rail they would have
    // passed, as they do in the test where all presets pass.
    EXPECT_EQ(colour("DEFAULT_DCFEED"), *wxRED);
    EXPECT_EQ(colour("SECOND_FEED"), *wxRED);
    // Two presets fail but there is one box: the failures are gathered over the whole pass and
    // reported once.
    ASSERT_EQ(answerer().messages.size(), 1u);
    EXPECT_EQ(answerer().messages[0].text, "One or more DC feed settings are invalid");
}

// Runs each test of this fixture twice, once per parent window. The generator ends the test names
// in "tree" or "main_frame" in place of an index.
INSTANTIATE_TEST_SUITE_P(parent, lv6462x_ok, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "main_frame" : "tree");
                         });

// Cancel and the close box drop the window's copy: the tree's object and
// the published parameters stay as committed, whatever the lists and Apply
// did meanwhile.
TEST_F(lv6462x_editor, cancel_and_the_close_box_leave_the_committed_settings)
{
    // Saved as an earlier OK leaves them: calculated.
    config->working_copy.common.part_num = 1;
    config->working_copy.common.dcdcBomOpt = 3; // CUK on LV64621: 130 V
    config->working_copy.common.vbath_requested = 55.0;
    // The calculation must come before the copy on the next line, or saved_copy would lack the
    // calculated values and the comparison with `committed` would not describe a real committed
    // state.
    config->calc_params();
    config->saved_copy = config->working_copy;
    // A text form of the whole object, so a change to any field that is written out is caught, not
    // just the few checked by name.
    const std::string committed = preset_output(*config);
    // Both rounds share one object, so the second also depends on Cancel having left everything in
    // place.
    for (bool close_box : {false, true}) {
        SCOPED_TRACE(close_box ? "close box" : "Cancel");
        open();
        EXPECT_EQ(device_general_settings.max_vbat, 130);
        choose(editor->choice_converter, 2); // LCQCUK: 80 V
        EXPECT_EQ(text(editor->value_max_vbatr), "80");
        editor->entry_vbath->SetValue("40");
        click(wxID_APPLY);
        EXPECT_EQ(copy()->working_copy.common.dcdcBomOpt, 2);
        EXPECT_EQ(device_general_settings.max_vbat, 130);
        // Apply stores into the window's copy only, so the changes still count as uncommitted
        // after it.
        EXPECT_TRUE(editor->HoldsUncommittedChanges());
        answerer().messages.clear();
        // `editor` cannot be used once the window is destroyed; the weak reference can still be
        // asked.
        wxWeakRef<wxWindow> window = editor;
        if (close_box)
            editor->Close();
        else
            click(wxID_CANCEL);
        // Destruction is deferred, so the reference empties only after idle processing.
        run_idle();
        EXPECT_FALSE(window);
        // The edits are dropped without a question, even though the window holds uncommitted
        // changes.
        EXPECT_TRUE(answerer().messages.empty());
        EXPECT_EQ(config->saved_copy.common.dcdcBomOpt, 3);
        EXPECT_DOUBLE_EQ(config->saved_copy.common.vbath_requested, 55.0);
        EXPECT_EQ(config->working_copy.common.dcdcBomOpt, 3);
        EXPECT_EQ(preset_output(*config), committed);
        EXPECT_EQ(device_general_settings.max_vbat, 130);
        EXPECT_EQ(device_general_settings.bom_option, 3);
        EXPECT_EQ(device_general_settings.part_number, 1);
    }
}

// ---- bounded choice lists ----------------------------------------------------

TEST_F(lv6462x_editor, stored_indexes_outside_their_tables_select_the_first_entry)
{
    // Written to saved_copy, from which the window starts its edit. The lists have six parts, four
    // rails and five converters, so 9, -1 and 7 lie outside; -1 covers the lower end.
    config->saved_copy.common.part_num = 9;
    config->saved_copy.common.batt_type = -1;
    config->saved_copy.common.dcdcBomOpt = 7;
    config->saved_copy.vdc_range_opt = 5;
    config->saved_copy.common.ac_sense_opt = 4;
    open(); // a toolkit assertion fails the test
    EXPECT_EQ(editor->choice_part->GetSelection(), 0);
    EXPECT_EQ(editor->choice_rail->GetSelection(), 0);
    EXPECT_EQ(editor->choice_converter->GetSelection(), 0);
    EXPECT_EQ(editor->choice_range->GetSelection(), 0);
    // The copy is corrected along with the lists, so later calculations do not go on using the bad
    // indexes.
    EXPECT_EQ(copy()->working_copy.common.part_num, 0);
    EXPECT_EQ(copy()->working_copy.common.batt_type, 0);
    EXPECT_EQ(copy()->working_copy.common.dcdcBomOpt, 0);
    EXPECT_EQ(copy()->working_copy.vdc_range_opt, 0);
    EXPECT_EQ(text(editor->readout_bom_opt), "BO_DCDC_FLYBACK");

    // A converter without ranges leaves the list empty: nothing is selected
    // and reading the controls keeps the stored range.
    copy()->working_copy.common.dcdcBomOpt = 5;
    editor->FillInputRangeChoice();
    EXPECT_EQ(editor->choice_range->GetCount(), 0u);
    EXPECT_EQ(editor->choice_range->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(copy()->working_copy.vdc_range_opt, 0);
    // With an empty list the selection is wxNOT_FOUND, which is -1. Reading the controls must
    // leave the stored 1 and not write -1 over it.
    copy()->working_copy.vdc_range_opt = 1;
    editor->ConfigFromControls();
    EXPECT_EQ(copy()->working_copy.vdc_range_opt, 1);
    // Filling the controls with a stored range of 1 and an empty list must not raise a toolkit
    // assertion either.
    editor->ControlsFromConfig();
}

// ---- the window itself ---------------------------------------------------------

TEST_F(lv6462x_editor, opens_with_its_title_pages_readouts_and_settings)
{
    open();
    EXPECT_EQ(editor->GetTitle().utf8_string(), "Lv6462x General Parameters");
    // Requires all bits of the mask to be set and leaves the others free, so flags added by the
    // toolkit do not matter.
    EXPECT_EQ(editor->GetWindowStyleFlag() & 0x20401E48, 0x20401E48);
    ASSERT_EQ(editor->notebook->GetPageCount(), 4u);
    const char* const pages[4] = {"HARDWARE DEPENDANCIES", "INTERRUPTS", "POWER/THERMAL ALARMS", "GPIO"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(editor->notebook->GetPageText(i).utf8_string(), pages[i]);
    EXPECT_EQ(editor->notebook->GetSelection(), 0);
    EXPECT_EQ(editor->button_ok->GetLabelText(), "OK");
    EXPECT_EQ(editor->button_cancel->GetLabelText(), "Cancel");
    EXPECT_EQ(editor->button_apply->GetLabelText(), "Apply");
    // The other lists' change handling is tied to this ID; sharing it would treat an AC sense
    // choice as a hardware choice.
    EXPECT_NE(editor->choice_ac_sense->GetId(), ID_LV6462X_HARDWARE_CHOICE);

    std::vector<wxTextCtrl*> readouts = {editor->readout_bom_opt,      editor->readout_rail_type,
                                         editor->readout_scale_kaudio, editor->readout_p_th_hvic,
                                         editor->readout_coeff_p_hvic, editor->readout_enhance};
    // Adds the four interrupt and four GPIO readouts to the six above, so all fourteen are checked
    // in one loop.
    for (int i = 0; i < 4; ++i) {
        readouts.push_back(editor->readout_irq[i]);
        readouts.push_back(editor->readout_gpio[i]);
    }
    for (wxTextCtrl* readout : readouts)
        EXPECT_FALSE(readout->IsEnabled());

    // Only the GPIO2 CONTROL, POLARITY and OUTPUT DRIVE lists accept typing.
    for (int pin = 0; pin < lv6462x_gpio_pins; ++pin)
        for (int row = 0; row < lv6462x_gpio_rows; ++row)
            EXPECT_EQ(editor->choice_gpio[pin][row]->HasFlag(wxCB_READONLY), !(pin == 1 && row >= 4));

    // The defaults of a new project, after the first calculation.
    EXPECT_EQ(editor->choice_part->GetSelection(), 1);
    // Equal to the maximum for part 1 with FLYBACK, so a new project opens without a clamp.
    EXPECT_EQ(text(editor->entry_vbatr), "138.000");
    EXPECT_EQ(text(editor->entry_vbath), "60.000");
    EXPECT_EQ(text(editor->value_max_vbatr), "138");
    EXPECT_EQ(text(editor->readout_bom_opt), "BO_DCDC_FLYBACK");
    EXPECT_EQ(text(editor->readout_rail_type), "BO_DCDC_TRACKING");
    EXPECT_EQ(text(editor->readout_scale_kaudio), "0x3A2E8BA");
    EXPECT_EQ(text(editor->readout_p_th_hvic), "0x48D15B");
    EXPECT_EQ(text(editor->readout_coeff_p_hvic), "0x7FE4B00");
    EXPECT_EQ(text(editor->readout_enhance), "0x10");
    // Bits 0 to 2: P_HVIC_IE, P_THERM_IE and P_OFFLD_IE are on by default.
    EXPECT_EQ(text(editor->readout_irq[2]), "0x7");
    EXPECT_TRUE(editor->check_low_power->GetValue());
    EXPECT_FALSE(editor->check_pulse_dial->GetValue()); // pulse dialling enabled
    // Fatal, because the next check goes through the pointer.
    ASSERT_TRUE(editor->check_pulse_dial->GetToolTip());
    EXPECT_EQ(editor->check_pulse_dial->GetToolTip()->GetTip(),
              "Check this box to conserve power by disabling Pulse Dial detection");
}

TEST_F(lv6462x_editor, pulse_dial_box_is_the_inverse_of_the_setting)
{
    open();
    // A ticked box means that detection is off, so it is stored as 0. Both directions are tested,
    // since a missing inversion on only one of them would otherwise pass.
    editor->check_pulse_dial->SetValue(true);
    click(wxID_APPLY);
    EXPECT_EQ(copy()->working_copy.pulsedial_enabled, 0);
    editor->check_pulse_dial->SetValue(false);
    click(wxID_APPLY);
    EXPECT_EQ(copy()->working_copy.pulsedial_enabled, 1);
}

} // namespace

// ---- opened by the tree and by the menu --------------------------------------

namespace {

// Has no editor of its own: here the windows must come from the program's own handlers, not from a
// direct constructor call.
class lv6462x_dispatch : public frame_test_base, public ::testing::Test {};

TEST_F(lv6462x_dispatch, the_general_item_and_the_menu_open_the_editor_on_the_trees_object)
{
    start(2);
    // The event is built by hand and given to the tree's handler, which takes the same path as a
    // user activating the item.
    wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, tree, top_item(tree, "VANTREL_GENERAL_PARAMETERS"));
    tree->GetEventHandler()->ProcessEvent(activated);
    send_command(frame, ID_EDIT_GENERAL);
    const std::vector<editor_type*> editors = open_windows<editor_type>(closed_windows::pending_delete);
    // The second request opens a second window instead of raising the first, so both can exist at
    // once on the same object.
    ASSERT_EQ(editors.size(), 2u);
    EXPECT_EQ(editors[0]->GetParent(), tree);
    EXPECT_EQ(editors[1]->GetParent(), frame);
    for (Lv6462xGeneralParametersUI_ctrl* editor : editors) {
        EXPECT_EQ(editor->GetEditedObject(), tree->general_config());
        EXPECT_TRUE(editor->IsShown());
        EXPECT_EQ(editor->GetTitle().utf8_string(), "Lv6462x General Parameters");
    }
    // Closing the project's tree closes its editors first.
    frame->Destroy();
    // The frame is destroyed in the idle run that follows, so the pointer is cleared to keep later
    // code from using it.
    frame = nullptr;
    run_idle();
    // Windows still waiting for deletion are counted too, so an empty list means that they are
    // really gone.
    EXPECT_TRUE(open_windows<editor_type>(closed_windows::pending_delete).empty());
}

// Saves the four pages as PNG files into the folder named by
// GENERAL_EDITOR_SHOTS, for looking at them; no checks.
TEST_F(lv6462x_editor, pictures)
{
    const char* folder = std::getenv("GENERAL_EDITOR_SHOTS");
    // The variable is unset in an ordinary run, which then reports the test as skipped, not as
    // passed.
    if (!folder)
        GTEST_SKIP() << "set GENERAL_EDITOR_SHOTS to a folder to save the pictures";
    open();
    editor->Move(0, 0);
    for (size_t page = 0; page < editor->notebook->GetPageCount(); ++page) {
        editor->notebook->SetSelection(page);
        // Pages are numbered from 0, so four pages give lv6462x_0.png to lv6462x_3.png.
        save_shot(editor, std::string(folder) + "/lv6462x_" + std::to_string(page) + ".png");
    }
}

} // namespace
