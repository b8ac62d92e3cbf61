// The ringing/ring-trip calculator windows of the three line-interface
// devices and the pulse-metering calculator window: opening, Apply with valid
// inputs and with the ring-trip warnings, units, OK/Cancel and the tree item's
// colour.
#include "gui_support.h"

#include "app/config_tool_tree.h"
#include "editors/feed_ring/pulse_tool_ui.h"
#include "editors/feed_ring/ring_tool_ui_ctrl.h"
#include "model/pulse_metering.h"
#include "model/ringing.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <cstdlib>
#include <string>
#include <vector>

// Reaches the controls of the ringing windows.
struct ring_window_probe {
    using W = ringToolUI_iface;
    static wxComboBox* ring_type(W* w) { return w->ring_type_list; }
    static wxComboBox* ren(W* w) { return w->ren_list; }
    static wxNumBounded* loop(W* w) { return w->loop_length; }
    static wxNumBounded* wire(W* w) { return w->wire_resistance; }
    static wxStaticText* wire_unit(W* w) { return w->wire_unit; }
    static wxCheckBox* feet(W* w) { return w->feet_box; }
    static wxCheckBox* metres(W* w) { return w->metre_box; }
    static wxNumBounded* voltage(W* w) { return w->ring_voltage; }
    static wxNumBounded* offset(W* w) { return w->dc_offset; }
    static wxNumBounded* cpe(W* w) { return w->cpe_resistance; }
    static wxNumBounded* prot(W* w) { return w->prot_resistance; }
    static wxNumBounded* source(W* w) { return w->source_impedance; }
    static wxNumBounded* vbatr_requested(W* w) { return w->vbatr_requested; }
    static wxNumBounded* vbatr_applied(W* w) { return w->vbatr_applied; }
    static wxStaticText* vbatr_applied_unit(W* w) { return w->vbatr_app_unit; }
    static wxNumBounded* vsrc(W* w) { return w->vsrc_required; }
    static wxTextCtrl* rt_type(W* w) { return w->rt_type; }
    static wxNumBounded* ac_rt(W* w) { return w->ac_rt_current; }
    static wxNumBounded* dc_rt(W* w) { return w->dc_rt_current; }
    static wxTextCtrl* flags(W* w) { return w->warning_flags; }
    static wxTextCtrl* warnings(W* w) { return w->warnings_box; }
    static wxStaticText* reg_label(W* w, int k) { return w->reg_label[k]; }
    static wxHexNum* reg(W* w, int k) { return w->reg_readout[k]; }
};
using ring_probe = ring_window_probe;

struct pulse_window_probe {
    using W = pulseToolUI_iface;
    static wxTextCtrl* level(W* w) { return w->level_entry; }
    static wxSlider* slider(W* w) { return w->level_slider; }
    static wxComboBox* freq(W* w) { return w->freq_list; }
    static wxComboBox* cal(W* w) { return w->cal_list; }
    static wxComboBox* ramp(W* w) { return w->ramp_list; }
    static wxComboBox* power(W* w) { return w->power_list; }
    static wxHexNum* thresh(W* w) { return w->thresh_readout; }
    static wxHexNum* control(W* w) { return w->control_readout; }
};
using pulse_probe = pulse_window_probe;

namespace {

using R = ringToolUI_iface;

// What the project file holds of a preset.
std::string element_of(vantrel_config& preset)
{
    TiXmlElement element("preset");
    preset.save_xml(&element, "preset");
    TiXmlPrinter printer;
    element.Accept(&printer);
    return printer.Str();
}

// A click on a check box: the toolkit toggles it, then sends the event.
void toggle(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(box->GetValue());
    box->GetEventHandler()->ProcessEvent(event);
}

// A label's size holds its whole text.
void expect_whole_text(wxStaticText* label)
{
    int width = 0;
    int height = 0;
    label->GetTextExtent(label->GetLabel(), &width, &height);
    EXPECT_GE(label->GetSize().x, width) << label->GetLabel();
    EXPECT_GE(label->GetSize().y, height) << label->GetLabel();
}


// The general settings the ringing calculation reads, fixed for the test:
// the full 0.09 A ringing current limit and a chosen maximum VBATR.
class ringing_test : public frame_test_base, public testing::Test {
protected:
    void SetUp() override { saved_settings = device_general_settings; }
    void TearDown() override
    {
        close_windows<genToolUI>();
        device_general_settings = saved_settings;
        EXPECT_TRUE(answerer().unexpected.empty());
    }

    void fix_settings(int max_vbat)
    {
        device_general_settings.bom_option = 0;
        device_general_settings.rail_type = 0;
        device_general_settings.max_vbat = max_vbat;
    }

    // Opens the default ringing preset of `device` from the tree.
    ringToolUI_ctrl* open_ringing(int device, int max_vbat = 150)
    {
        start(device);
        fix_settings(max_vbat);
        item = preset_item("Ringing", "DEFAULT_RINGING");
        activate(item);
        auto windows = open_windows<ringToolUI_ctrl>();
        if (windows.size() != 1)
            return nullptr;
        preset = dynamic_cast<vantrel_ring*>(windows[0]->GetEditedObject());
        return windows[0];
    }

    general_settings saved_settings;
    wxTreeItemId item;
    // The tree's preset; a window's own copy is its GetPreset().
    vantrel_ring* preset = nullptr;
};

// ---- opening ----------------------------------------------------------------------

TEST_F(ringing_test, each_device_opens_its_window_from_the_tree_on_the_item_preset)
{
    struct device_case {
        int device;
        bool lv6462x_window;
        unsigned ring_types;
        const char* word24;
        const char* ringcon;
        const char* userstat;
    };
    // LPR ringing sets RINGCON bit 7 on the Lv6462x and USERSTAT on the Lv6451x.
    const device_case cases[] = {
        {0, false, 2, "DCDC_VREF_MIN_RNG", "0x40", "0x0"},
        {1, false, 3, "DCDC_VREF_MIN_RNG", "0x40", "0x1"},
        {2, true, 3, "VBAT_TRACK_MIN_RNG", "0x80", "0x0"},
    };
    for (const device_case& c : cases) {
        SCOPED_TRACE("device " + std::to_string(c.device));
        ringToolUI_ctrl* window = open_ringing(c.device);
        ASSERT_NE(window, nullptr);
        ConfigToolItemData* data = tree->GetConfigData(item);
        EXPECT_EQ(static_cast<vantrel_config*>(preset), data->GetConfig());
        EXPECT_NE(window->GetPreset(), preset);
        EXPECT_EQ(dynamic_cast<ringToolUI_lv6462x*>(window) != nullptr, c.lv6462x_window);
        EXPECT_EQ(window->GetTitle(), "Ringing Tool");
        EXPECT_EQ(window->GetParent(), tree);
        EXPECT_TRUE(window->IsShown());
        EXPECT_TRUE(window->HasFlag(wxFRAME_FLOAT_ON_PARENT));
        EXPECT_TRUE(window->HasFlag(wxCLOSE_BOX));
        EXPECT_EQ(window->GetIcon().IsOk(), !c.lv6462x_window);
        EXPECT_EQ(ring_probe::ring_type(window)->GetCount(), c.ring_types);
        EXPECT_EQ(ring_probe::ring_type(window)->GetSelection(), preset->ring_type);
        EXPECT_EQ(ring_probe::reg_label(window, R::R_MIN_RNG)->GetLabel(), c.word24);
        EXPECT_EQ(status(window), "Inputs Valid");
        // Opened at 20 Hz: floor(800 / 20) x 8192.
        EXPECT_EQ(text(ring_probe::reg(window, R::R_RTPER)), "0x50000");
        EXPECT_EQ(text(ring_probe::reg(window, R::R_COUNTER_IRING_VAL)), "0x3000");
        EXPECT_EQ(text(ring_probe::reg(window, R::R_DELTA_VCM)), "0x3126E8");
        EXPECT_EQ(text(ring_probe::reg(window, R::R_RINGCON)), c.ringcon);
        EXPECT_EQ(text(ring_probe::reg(window, R::R_USERSTAT)), c.userstat);
        for (int k : {R::R_CONST_028, R::R_RRD_DELAY, R::R_CONST_032, R::R_RRD_DELAY2, R::R_CONST_038,
                      R::R_CONST_046})
            EXPECT_FALSE(ring_probe::reg(window, k)->IsEnabled()) << k;
        const char* const dcdc[] = {"0xFFFFFF", "0xA18937", "0xE49BA5"};
        for (int k = 0; k < 3; ++k) {
            wxHexNum* readout = ring_probe::reg(window, R::R_VOV_DCDC_SLOPE + k);
            EXPECT_EQ(readout->IsEnabled(), c.lv6462x_window);
            EXPECT_EQ(text(readout), c.lv6462x_window ? dcdc[k] : "");
        }
        frame->Destroy();
        frame = nullptr;
        run_idle();
        EXPECT_TRUE(open_windows<genToolUI>().empty());
    }
}

TEST_F(ringing_test, deleting_the_preset_closes_its_window)
{
    ASSERT_NE(open_ringing(1), nullptr);
    tree->DeletePreset(item);
    run_idle();
    EXPECT_TRUE(open_windows<ringToolUI_ctrl>().empty());
}

// ---- Apply: results, warnings, status -----------------------------------------------

TEST_F(ringing_test, apply_shows_ring_trip_results_and_warnings_from_the_calculation)
{
    // The default load (REN 5, 500 ft of 0.0436 ohm/ft, kept at full precision
    // by the untouched entry, 30 + 100 ohm) at 45 Vrms needs a 71.519 V peak and
    // 83.519 V of battery (worked in Python from the ringing rules). No offset: AC ring trip at
    // 1.1 x the 10 kohm current; 10 V offset: DC trip at the off-hook current less
    // 2 mA; 1000 ohm of CPE: no threshold at all; a 60 V maximum clamps VBATR.
    struct apply_case {
        const char* name;
        int max_vbat;
        int offset;
        int cpe;
        const char* rt_type;
        const char* ac_rt;
        const char* dc_rt;
        const char* vbatr_requested;
        const char* vbatr_applied;
        const char* flags;
        const char* messages;
        const char* unit;
        const char* status;
    };
    const char* const no_trip = "1 - Cannot converge on valid ringtrip (ac or dc) threshold\n";
    const char* const clamped = "2 - Required VBATR exceeds max limit.  Clamped to max VBATR\n";
    const std::string both = std::string(no_trip) + clamped;
    const apply_case cases[] = {
        {"AC", 150, 0, 600, "AC", "57.922", "450.000", "83.519", "83.519", "", "", "v", "Inputs Valid"},
        {"DC", 150, 10, 600, "DC", "450.000", "10.927", "93.519", "93.519", "", "", "v", "Inputs Valid"},
        {"no trip", 150, 0, 1000, "ERR", "none", "none", "83.519", "83.519", "1 ", no_trip, "v",
         "Inputs Invalid: see WARNINGS"},
        {"clamped", 60, 0, 600, "AC", "57.922", "450.000", "83.519", "60.000", "2 ", clamped, "v (clamped)",
         "Inputs Invalid: see WARNINGS"},
        {"both", 60, 0, 1000, "ERR", "none", "none", "83.519", "60.000", "1 2 ", both.c_str(),
         "v (clamped)", "Inputs Invalid: see WARNINGS"},
        {"valid again", 150, 0, 600, "AC", "57.922", "450.000", "83.519", "83.519", "", "", "v", "Inputs Valid"},
    };
    ringToolUI_ctrl* window = open_ringing(1);
    ASSERT_NE(window, nullptr);
    for (const apply_case& c : cases) {
        SCOPED_TRACE(c.name);
        fix_settings(c.max_vbat);
        ring_probe::offset(window)->SetValue(std::to_string(c.offset));
        ring_probe::cpe(window)->SetValue(std::to_string(c.cpe));
        click(window, wxID_APPLY);
        EXPECT_EQ(text(ring_probe::rt_type(window)), c.rt_type);
        EXPECT_EQ(text(ring_probe::ac_rt(window)), c.ac_rt);
        EXPECT_EQ(text(ring_probe::dc_rt(window)), c.dc_rt);
        EXPECT_EQ(text(ring_probe::vsrc(window)), "71.519");
        EXPECT_EQ(text(ring_probe::vbatr_requested(window)), c.vbatr_requested);
        EXPECT_EQ(text(ring_probe::vbatr_applied(window)), c.vbatr_applied);
        EXPECT_EQ(text(ring_probe::flags(window)), c.flags);
        EXPECT_EQ(text(ring_probe::warnings(window)), c.messages);
        EXPECT_EQ(ring_probe::vbatr_applied_unit(window)->GetLabel(), c.unit);
        // Readable whole after the window is widened and given back its
        // width, each time laid out as a resize lays it out.
        wxStaticText* const unit = ring_probe::vbatr_applied_unit(window);
        expect_whole_text(unit);
        const wxSize size = window->GetSize();
        for (const wxSize& resized : {wxSize(size.x + 188, size.y), size}) {
            window->SetSize(resized);
            settle();
            unit->GetParent()->Layout();
            expect_whole_text(unit);
        }
        const bool red = std::string(c.unit) != "v";
        EXPECT_EQ(ring_probe::vbatr_applied_unit(window)->GetForegroundColour(),
                  red ? wxColour(255, 0, 0) : wxColour(0, 0, 0));
        EXPECT_EQ(status(window), c.status);
        EXPECT_EQ(window->GetPreset()->valid, std::string(c.flags).empty() ? 1 : 0);
        EXPECT_EQ(preset->valid, 1); // until OK
        // A threshold that is not used is the word 0x0FFFFFFF.
        EXPECT_EQ(text(ring_probe::reg(window, R::R_RTACTH)) == "0xFFFFFFF", std::string(c.rt_type) != "AC");
        EXPECT_EQ(text(ring_probe::reg(window, R::R_RTDCTH)) == "0xFFFFFFF", std::string(c.rt_type) != "DC");
    }
}

TEST_F(ringing_test, an_entry_out_of_range_shows_its_limit_and_ok_colours_the_item_red)
{
    ringToolUI_ctrl* window = open_ringing(0);
    ASSERT_NE(window, nullptr);
    ring_probe::voltage(window)->SetValue("abc");
    click(window, wxID_APPLY);
    EXPECT_EQ(window->GetPreset()->amp, 30.0);
    EXPECT_EQ(text(ring_probe::voltage(window)), "30.000");
    EXPECT_EQ(status(window), "Inputs Valid: RING VOLTAGE: \"abc\" is no number, set to 30");
    EXPECT_EQ(text(ring_probe::warnings(window)), "RING VOLTAGE: \"abc\" is no number, set to 30\n");
    // The untouched 0.0436 ohm/ft default keeps its precision behind the
    // three-decimal entry.
    EXPECT_EQ(window->GetPreset()->r_wire, 0.0436);
    // OK on the bad text again shows the limit and the notice and stays
    // open; the next OK commits the limit, which is a valid entry.
    ring_probe::voltage(window)->SetValue("abc");
    click(window, wxID_OK);
    run_idle();
    ASSERT_EQ(open_windows<genToolUI>().size(), 1u);
    EXPECT_EQ(text(ring_probe::voltage(window)), "30.000");
    EXPECT_EQ(status(window), "Inputs Valid: RING VOLTAGE: \"abc\" is no number, set to 30");
    click(window, wxID_OK);
    run_idle();
    EXPECT_EQ(preset->amp, 30.0);
    EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
    EXPECT_TRUE(open_windows<genToolUI>().empty());
}

TEST_F(ringing_test, ok_without_apply_colours_the_preset_item_even_when_another_is_selected)
{
    ringToolUI_ctrl* window = open_ringing(1);
    ASSERT_NE(window, nullptr);
    wxTreeItemId other = preset_item("DC_Feed", "DEFAULT_DCFEED");
    ASSERT_TRUE(other.IsOk());
    tree->SetItemTextColour(item, *wxRED);
    tree->SelectItem(other);
    ring_probe::voltage(window)->SetValue("50");
    click(window, wxID_OK);
    run_idle();
    EXPECT_EQ(preset->amp, 50.0);
    EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
    EXPECT_NE(tree->GetItemTextColour(other), *wxRED);
    EXPECT_TRUE(open_windows<genToolUI>().empty());

    // And a window whose values turn invalid colours it red.
    activate(item);
    auto windows = open_windows<ringToolUI_ctrl>();
    ASSERT_EQ(windows.size(), 1u);
    fix_settings(60);
    click(windows[0], wxID_OK);
    run_idle();
    EXPECT_EQ(tree->GetItemTextColour(item), *wxRED);
}

// ---- units --------------------------------------------------------------------------

TEST_F(ringing_test, the_unit_boxes_act_as_a_pair_and_convert_the_loop_entries)
{
    for (int device : {1, 2}) {
        SCOPED_TRACE("device " + std::to_string(device));
        ringToolUI_ctrl* window = open_ringing(device);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(ring_probe::feet(window)->GetValue());
        EXPECT_FALSE(ring_probe::metres(window)->GetValue());
        EXPECT_EQ(ring_probe::wire_unit(window)->GetLabel(), "ohms/ft");
        EXPECT_EQ(text(ring_probe::wire(window)), "0.044");

        toggle(ring_probe::metres(window));
        EXPECT_EQ(text(ring_probe::loop(window)), "152.400");
        EXPECT_EQ(text(ring_probe::wire(window)), "0.143"); // 0.0436 x 3.2808399 = 0.14304
        EXPECT_FALSE(ring_probe::feet(window)->GetValue());
        EXPECT_TRUE(ring_probe::metres(window)->GetValue());
        EXPECT_EQ(ring_probe::wire_unit(window)->GetLabel(), "ohms/m");
        EXPECT_EQ(window->GetPreset()->loop_units, 1);
        EXPECT_EQ(window->GetPreset()->max_l_loop, 5490.0);
        EXPECT_EQ(preset->loop_units, 0);

        // A click on the ticked box leaves it ticked and converts nothing.
        toggle(ring_probe::metres(window));
        EXPECT_TRUE(ring_probe::metres(window)->GetValue());
        EXPECT_FALSE(ring_probe::feet(window)->GetValue());
        EXPECT_EQ(text(ring_probe::loop(window)), "152.400");

        toggle(ring_probe::feet(window));
        EXPECT_EQ(text(ring_probe::loop(window)), "500.000");
        EXPECT_EQ(text(ring_probe::wire(window)), "0.044");
        EXPECT_FALSE(ring_probe::metres(window)->GetValue());
        EXPECT_EQ(ring_probe::wire_unit(window)->GetLabel(), "ohms/ft");
        EXPECT_EQ(window->GetPreset()->loop_units, 0);
        EXPECT_EQ(window->GetPreset()->max_l_loop, 18000.0);
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(ringing_test, lv6462x_window_shows_the_loop_length_in_whole_units_and_keeps_its_full_value)
{
    ringToolUI_ctrl* window = open_ringing(2);
    ASSERT_NE(window, nullptr);
    toggle(ring_probe::metres(window));
    click(window, wxID_APPLY);
    // 500 ft is 152.39999977 m (3.2808399 ft per m); the calculation used
    // that, the entry shows 152.
    const double metres = 152.39999976835199;
    EXPECT_EQ(text(ring_probe::loop(window)), "152.000");
    EXPECT_DOUBLE_EQ(window->GetPreset()->l_loop, metres);
    // Back and forth returns the start: 500 ft, not 498.
    toggle(ring_probe::feet(window));
    click(window, wxID_APPLY);
    EXPECT_EQ(text(ring_probe::loop(window)), "500.000");
    EXPECT_NEAR(window->GetPreset()->l_loop, 500.0, 1e-9);
    toggle(ring_probe::metres(window));
    click(window, wxID_OK);
    EXPECT_DOUBLE_EQ(preset->l_loop, metres);
    EXPECT_EQ(preset->loop_units, 1);
    // A length typed in whole metres is taken as typed.
    activate(item);
    window = open_windows<ringToolUI_ctrl>().at(0);
    ring_probe::loop(window)->SetValue("150");
    click(window, wxID_OK);
    EXPECT_EQ(preset->l_loop, 150.0);
}

TEST_F(ringing_test, a_metric_preset_opens_in_metres_and_a_fractional_ren_is_truncated)
{
    start(0);
    fix_settings(150);
    item = preset_item("Ringing", "DEFAULT_RINGING");
    preset = dynamic_cast<vantrel_ring*>(tree->GetConfigData(item)->GetConfig());
    ASSERT_NE(preset, nullptr);
    preset->loop_units = 1;
    preset->convert_units();
    preset->max_ren = 2.7;
    activate(item);
    auto windows = open_windows<ringToolUI_lv6451x>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(ring_probe::metres(windows[0])->GetValue());
    EXPECT_FALSE(ring_probe::feet(windows[0])->GetValue());
    EXPECT_EQ(ring_probe::wire_unit(windows[0])->GetLabel(), "ohms/m");
    EXPECT_EQ(ring_probe::ren(windows[0])->GetSelection(), 1);
    EXPECT_NE(status(windows[0]).find("MAX REN LOAD: 2.7 from the preset is shown and taken as 2"), std::string::npos)
        << status(windows[0]);
    click(windows[0], wxID_APPLY);
    EXPECT_EQ(windows[0]->GetPreset()->max_ren, 2.0);
    EXPECT_EQ(preset->max_ren, 2.7); // until OK
    EXPECT_EQ(status(windows[0]).find("MAX REN LOAD"), std::string::npos) << status(windows[0]);
}

// ---- typed entries ------------------------------------------------------------------

// The resistances are plain entries: what is typed reaches the calculation,
// whose limits bind (CPE 10 to 1000, protection 0 to 200, source 100 to 320
// ohms), fractions too; a preset's value outside the 200 to 1000 once offered
// for CPE is shown as it is.
TEST_F(ringing_test, the_resistance_entries_take_what_is_typed_within_the_calculations_limits)
{
    struct row {
        const char* cpe;
        const char* prot;
        const char* source;
        double r_cpe_max, r_prot, r_ring;
        const char* status;
    };
    const row rows[] = {
        {"150", "0", "320", 150, 0, 320, "Inputs Valid"},
        {"430.5", "12.25", "100.5", 430.5, 12.25, 100.5, "Inputs Valid"},
        {" 10", "200 ", "101", 10, 200, 101, "Inputs Valid"},
    };
    for (int device : {1, 2}) {
        ringToolUI_ctrl* window = open_ringing(device);
        ASSERT_NE(window, nullptr);
        for (const row& r : rows) {
            SCOPED_TRACE(std::to_string(device) + " " + r.cpe);
            ring_probe::cpe(window)->SetValue(r.cpe);
            ring_probe::prot(window)->SetValue(r.prot);
            ring_probe::source(window)->SetValue(r.source);
            click(window, wxID_APPLY);
            EXPECT_EQ(window->GetPreset()->r_cpe_max, r.r_cpe_max);
            EXPECT_EQ(window->GetPreset()->r_prot, r.r_prot);
            EXPECT_EQ(window->GetPreset()->r_ring, r.r_ring);
            EXPECT_EQ(status(window), r.status);
        }
        click(window, wxID_OK);
        run_idle();
        EXPECT_TRUE(open_windows<genToolUI>().empty());
        EXPECT_EQ(preset->r_cpe_max, 10.0);
        EXPECT_EQ(preset->r_prot, 200.0);
        EXPECT_EQ(preset->r_ring, 101.0);

        // Opened again on a CPE of 100 ohms, the entry shows it, unnamed.
        preset->r_cpe_max = 100;
        activate(item);
        auto windows = open_windows<ringToolUI_ctrl>();
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(text(ring_probe::cpe(windows[0])), "100.000");
        EXPECT_EQ(status(windows[0]), "Inputs Valid");
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

// A unit change converts the loop entries that hold a number; a text that is
// no number stays as typed, and the next calculation names it in the new
// unit.
TEST_F(ringing_test, a_unit_change_leaves_a_text_that_is_no_number_for_the_next_reading)
{
    ringToolUI_ctrl* window = open_ringing(1);
    ASSERT_NE(window, nullptr);
    ring_probe::loop(window)->SetValue("1000");
    ring_probe::wire(window)->SetValue("abc");
    toggle(ring_probe::metres(window));
    EXPECT_EQ(text(ring_probe::loop(window)), "304.800"); // 1000 / 3.2808399
    EXPECT_EQ(text(ring_probe::wire(window)), "abc");
    click(window, wxID_APPLY);
    EXPECT_EQ(text(ring_probe::wire(window)), "0.000");
    EXPECT_EQ(window->GetPreset()->r_wire, 0.0);
    EXPECT_NEAR(window->GetPreset()->l_loop, 304.8, 1e-6);
    EXPECT_EQ(status(window), "Inputs Valid: WIRE UNIT RESISTANCE: \"abc\" is no number, set to 0");
}

// ---- Cancel -------------------------------------------------------------------------

TEST_F(ringing_test, cancel_and_the_close_box_after_apply_leave_the_preset_as_it_was)
{
    for (int device : {0, 1, 2})
        for (const bool close_box : {false, true}) {
            SCOPED_TRACE("device " + std::to_string(device) + (close_box ? ", close box" : ", Cancel"));
            ringToolUI_ctrl* window = open_ringing(device);
            ASSERT_NE(window, nullptr);
            const vantrel_ring before = *preset;
            const std::string file_before = element_of(*preset);
            tree->SetItemTextColour(item, *wxBLACK);
            toggle(ring_probe::metres(window));
            ring_probe::voltage(window)->SetValue("70");
            ring_probe::cpe(window)->SetValue("1000"); // no ring-trip threshold: invalid
            click(window, wxID_APPLY);
            // Apply and the unit change went into the window's copy only.
            EXPECT_EQ(window->GetPreset()->amp, 70.0);
            EXPECT_EQ(window->GetPreset()->loop_units, 1);
            EXPECT_EQ(window->GetPreset()->valid, 0);
            EXPECT_EQ(preset->amp, before.amp);
            EXPECT_EQ(preset->loop_units, 0);
            EXPECT_TRUE(window->HoldsUncommittedChanges());
            if (close_box)
                window->Close();
            else
                click(window, wxID_CANCEL);
            run_idle();
            EXPECT_TRUE(open_windows<genToolUI>().empty());
            EXPECT_EQ(preset->amp, before.amp);
            EXPECT_EQ(preset->l_loop, before.l_loop);
            EXPECT_EQ(preset->r_wire, before.r_wire);
            EXPECT_EQ(preset->r_cpe_max, before.r_cpe_max);
            EXPECT_EQ(preset->loop_units, 0);
            EXPECT_EQ(preset->max_l_loop, 18000.0);
            EXPECT_EQ(preset->valid, before.valid);
            EXPECT_EQ(element_of(*preset), file_before);
            EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
            frame->Destroy();
            frame = nullptr;
            run_idle();
        }
}

TEST_F(ringing_test, ok_after_apply_commits_what_the_window_holds)
{
    ringToolUI_ctrl* window = open_ringing(1);
    ASSERT_NE(window, nullptr);
    tree->SetItemTextColour(item, *wxBLACK);
    toggle(ring_probe::metres(window));
    ring_probe::cpe(window)->SetValue("1000");
    click(window, wxID_APPLY);
    EXPECT_EQ(preset->loop_units, 0);
    click(window, wxID_OK);
    run_idle();
    EXPECT_TRUE(open_windows<genToolUI>().empty());
    EXPECT_EQ(preset->loop_units, 1);
    EXPECT_EQ(preset->max_l_loop, 5490.0);
    EXPECT_EQ(preset->r_cpe_max, 1000.0);
    EXPECT_EQ(preset->valid, 0);
    EXPECT_EQ(tree->GetItemTextColour(item), *wxRED);
}

// ---- pulse metering -----------------------------------------------------------------

class pulse_window_test : public ringing_test {
protected:
    pulseToolUI* open_pulse(double level, int freq = 0, int cal = 0, int ramp = 0, int power = 0)
    {
        start(0);
        // No tree opens this window and the Lv6430/1 tree has no pulse metering
        // category by default: give it one with a preset of the device's class.
        wxTreeItemId category = tree->AppendTreeItem(tree->GetRootItem(), "Pulse_Metering", true);
        item = tree->AppendTreeItem(category, "METER", false);
        tree->CreatePresetObject(tree->GetConfigData(item), "Pulse_Metering");
        tree->SelectItem(item);
        pulse = dynamic_cast<vantrel_pulse*>(tree->GetConfigData(item)->GetConfig());
        if (!pulse)
            return nullptr;
        pulse->level = level;
        pulse->freq = freq;
        pulse->cal = cal;
        pulse->ramp = ramp;
        pulse->power = power;
        auto* window = new pulseToolUI(tree, wxID_ANY, "DEFAULT", pulse);
        window->Show();
        return window;
    }

    std::vector<std::string> ramp_labels(pulseToolUI* window)
    {
        std::vector<std::string> labels;
        for (const wxString& s : pulse_probe::ramp(window)->GetStrings())
            labels.push_back(s.utf8_string());
        return labels;
    }

    // The tree's preset; the window's own copy is its GetPreset().
    vantrel_pulse* pulse = nullptr;
};

TEST_F(pulse_window_test, opening_shows_the_level_and_the_registers_from_the_preset)
{
    struct open_case {
        double level;
        int freq, cal, ramp, power;
        const char* entry;
        int slider;
        double stored;
        const char* thresh;
        const char* pmcon;
        const char* status;
        std::vector<std::string> ramps;
    };
    // trunc(2^13 x level x 1.414 x 1728 (12 kHz) or 1628 (16 kHz) / 2.5); the
    // slider holds tenths of a Vrms, 0 to 2.5, and stops at its end for a
    // level beyond, which the preset keeps (it takes up to 10 Vrms).
    const char* const valid = "Inputs Valid";
    const std::vector<std::string> at_12k = {"24kHz", "12kHz", "6kHz", "3kHz"};
    const open_case cases[] = {
        {1.0, 0, 0, 0, 0, "1.000", 10, 1.0, "0x7A2B6A", "0x0", valid, at_12k},
        {1.0, 1, 1, 2, 1, "1.000", 10, 1.0, "0x73197F", "0xAA", valid, {"32kHz", "16kHz", "8kHz", "4kHz"}},
        {3.0, 0, 0, 0, 0, "3.000", 25, 3.0, "0x16E8240", "0x0", valid, at_12k},
        // Shown with three decimals, the untouched entry keeps the level whole.
        {1.23456, 0, 0, 0, 0, "1.235", 12, 1.23456, "0x96D361", "0x0", valid, at_12k},
        // Beyond what the preset takes: replaced, and said so at opening.
        {20.0, 0, 0, 0, 0, "10.000", 25, 10.0, "0x4C5B22D", "0x0",
         "Inputs Valid: Meter Level (Vrms): 20 is out of range, set to 10", at_12k},
    };
    for (const open_case& c : cases) {
        SCOPED_TRACE(c.level);
        pulseToolUI* window = open_pulse(c.level, c.freq, c.cal, c.ramp, c.power);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->HasFlag(wxFRAME_FLOAT_ON_PARENT));
        EXPECT_EQ(text(pulse_probe::level(window)), c.entry);
        EXPECT_EQ(pulse_probe::slider(window)->GetValue(), c.slider);
        EXPECT_EQ(window->GetPreset()->level, c.stored);
        EXPECT_EQ(pulse->level, c.level); // opening changes the window's copy only
        EXPECT_EQ(text(pulse_probe::thresh(window)), c.thresh);
        EXPECT_EQ(text(pulse_probe::control(window)), c.pmcon);
        EXPECT_EQ(status(window), c.status);
        EXPECT_EQ(ramp_labels(window), c.ramps);
        EXPECT_EQ(pulse_probe::ramp(window)->GetSelection(), c.ramp);
        EXPECT_EQ(pulse_probe::ramp(window)->GetValue().utf8_string(), c.ramps[c.ramp]);
        // Cancel leaves the level as the preset held it.
        click(window, wxID_CANCEL);
        run_idle();
        EXPECT_EQ(pulse->level, c.level);
        EXPECT_TRUE(open_windows<genToolUI>().empty());
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(pulse_window_test, apply_computes_from_the_typed_level_and_the_slider_follows)
{
    pulseToolUI* window = open_pulse(1.0);
    ASSERT_NE(window, nullptr);
    struct apply_case {
        const char* typed;
        const char* shown;
        int slider;
        double level;
        uint8_t valid;
        const char* thresh;
        const char* status;
    };
    // The preset takes levels above 0 up to 10 Vrms; a text that is not
    // wholly a number keeps the level before it.
    const apply_case cases[] = {
        {"1.25", "1.25", 12, 1.25, 1, "0x98B645", "Inputs Valid"},
        {"abc", "1.250", 12, 1.25, 1, "0x98B645", "Inputs Valid: Meter Level (Vrms): \"abc\" is no number, set to 1.25"},
        {"2.5V", "1.250", 12, 1.25, 1, "0x98B645", "Inputs Valid: Meter Level (Vrms): \"2.5V\" is no number, set to 1.25"},
        {"7.25", "7.25", 25, 7.25, 1, "0x375BAC7", "Inputs Valid"},
        {"99999", "10.000", 25, 10, 1, "0x4C5B22D", "Inputs Valid: Meter Level (Vrms): 99999 is out of range, set to 10"},
        {"-1", "0.100", 1, 0.1, 1, "0xC378A", "Inputs Valid: Meter Level (Vrms): -1 is out of range, set to 0.1"},
    };
    for (const apply_case& c : cases) {
        SCOPED_TRACE(c.typed);
        pulse_probe::level(window)->SetValue(c.typed);
        click(window, wxID_APPLY);
        EXPECT_EQ(text(pulse_probe::level(window)), c.shown);
        EXPECT_EQ(pulse_probe::slider(window)->GetValue(), c.slider);
        EXPECT_EQ(window->GetPreset()->level, c.level);
        EXPECT_EQ(text(pulse_probe::thresh(window)), c.thresh);
        EXPECT_EQ(window->GetPreset()->valid, c.valid);
        EXPECT_EQ(status(window), c.status);
        EXPECT_EQ(pulse->level, 1.0); // until OK
    }

    // The slider moves the entry in tenths; Enter moves the slider as far
    // as it goes and leaves the typed text for Apply and OK to judge.
    pulse_probe::slider(window)->SetValue(7);
    wxScrollEvent scroll(wxEVT_SCROLL_THUMBTRACK, pulse_probe::slider(window)->GetId(), 7);
    scroll.SetEventObject(pulse_probe::slider(window));
    pulse_probe::slider(window)->GetEventHandler()->ProcessEvent(scroll);
    EXPECT_EQ(text(pulse_probe::level(window)), "0.700");
    const auto enter = [&](const char* typed) {
        pulse_probe::level(window)->SetValue(typed);
        wxCommandEvent event(wxEVT_TEXT_ENTER, pulse_probe::level(window)->GetId());
        event.SetEventObject(pulse_probe::level(window));
        pulse_probe::level(window)->GetEventHandler()->ProcessEvent(event);
    };
    enter("1.26");
    EXPECT_EQ(pulse_probe::slider(window)->GetValue(), 12);
    EXPECT_EQ(text(pulse_probe::level(window)), "1.26");
    enter("abc");
    EXPECT_EQ(pulse_probe::slider(window)->GetValue(), 12);
    EXPECT_EQ(text(pulse_probe::level(window)), "abc");
    enter("-1");
    EXPECT_EQ(pulse_probe::slider(window)->GetValue(), 0);
    EXPECT_EQ(text(pulse_probe::level(window)), "-1");

    // OK on a level the preset replaces shows it, says so and holds; the
    // next OK commits the level shown, a valid one.
    click(window, wxID_OK);
    run_idle();
    ASSERT_EQ(open_windows<genToolUI>().size(), 1u);
    EXPECT_EQ(status(window), "Inputs Valid: Meter Level (Vrms): -1 is out of range, set to 0.1");
    EXPECT_EQ(text(pulse_probe::level(window)), "0.100");
    EXPECT_EQ(pulse->level, 1.0);
    click(window, wxID_OK);
    run_idle();
    EXPECT_TRUE(open_windows<genToolUI>().empty());
    EXPECT_EQ(pulse->level, 0.1);
    EXPECT_EQ(pulse->valid, 1);
    EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
}

// A notice too long for the status line is listed whole below the controls,
// and the window stays on the screen.
TEST_F(pulse_window_test, a_long_typed_level_is_named_whole_in_the_notice_box)
{
    pulseToolUI* window = open_pulse(1.0);
    ASSERT_NE(window, nullptr);
    const std::string typed(120, 'x');
    pulse_probe::level(window)->SetValue(typed);
    click(window, wxID_APPLY);
    run_idle();
    EXPECT_EQ(status(window), "Inputs Valid: 1 notice: see NOTICES");
    wxTextCtrl* box = status_notices::notice_box(window);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(text(box), "Meter Level (Vrms): \"" + typed + "\" is no number, set to 1");
    EXPECT_TRUE(wxDisplay(window).GetClientArea().Contains(window->GetRect()));
    // The window grew for the box: the outputs keep the room they need.
    wxHexNum* readout = pulse_probe::thresh(window);
    EXPECT_GE(readout->GetSize().y, readout->GetBestSize().y);
    // A level taken as typed sends the box away again.
    pulse_probe::level(window)->SetValue("1.5");
    click(window, wxID_APPLY);
    EXPECT_EQ(status(window), "Inputs Valid");
    EXPECT_FALSE(box->IsShown());
}

// No tree item opens this window, so the tree-wide window test cannot reach
// it: its Cancel, close box and OK after an Apply are tried here.
TEST_F(pulse_window_test, only_ok_takes_what_apply_calculated)
{
    enum class leave { cancel, close_box, ok };
    for (const leave how : {leave::cancel, leave::close_box, leave::ok}) {
        SCOPED_TRACE(static_cast<int>(how));
        pulseToolUI* window = open_pulse(1.0);
        ASSERT_NE(window, nullptr);
        const vantrel_pulse before = *pulse;
        tree->SetItemTextColour(item, *wxBLACK);
        // Typed as a user does, beyond the slider's 2.5 Vrms and within the
        // preset's 10.
        pulse_probe::level(window)->SetValue("4");
        pulse_probe::freq(window)->SetSelection(1);
        click(window, wxID_APPLY);
        EXPECT_EQ(window->GetPreset()->level, 4.0);
        EXPECT_EQ(window->GetPreset()->freq, 1);
        EXPECT_EQ(window->GetPreset()->valid, 1);
        EXPECT_EQ(pulse->level, before.level);
        EXPECT_EQ(pulse->freq, before.freq);
        EXPECT_TRUE(window->HoldsUncommittedChanges());
        switch (how) {
        case leave::cancel: click(window, wxID_CANCEL); break;
        case leave::close_box: window->Close(); break;
        case leave::ok: click(window, wxID_OK); break;
        }
        run_idle();
        EXPECT_TRUE(open_windows<genToolUI>().empty());
        if (how == leave::ok) {
            EXPECT_EQ(pulse->level, 4.0);
            EXPECT_EQ(pulse->freq, 1);
            EXPECT_EQ(pulse->valid, 1);
            EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
        } else {
            EXPECT_EQ(pulse->level, before.level);
            EXPECT_EQ(pulse->freq, before.freq);
            EXPECT_EQ(pulse->cal, before.cal);
            EXPECT_EQ(pulse->ramp, before.ramp);
            EXPECT_EQ(pulse->power, before.power);
            EXPECT_EQ(pulse->valid, before.valid);
            EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
        }
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

// ---- pictures -----------------------------------------------------------------------

// Saves the windows as PNG files into the folder named by RINGING_EDITOR_SHOTS,
// for looking at them; no checks.
TEST_F(pulse_window_test, pictures)
{
    const char* folder = std::getenv("RINGING_EDITOR_SHOTS");
    if (!folder)
        GTEST_SKIP() << "set RINGING_EDITOR_SHOTS to a folder to save the pictures";
    pulseToolUI* pulse_window = open_pulse(1.0);
    ASSERT_NE(pulse_window, nullptr);
    save_shot(pulse_window, std::string(folder) + "/pulse.png", shot_setup::top_left);
    pulse_probe::level(pulse_window)->SetValue(std::string(120, 'x'));
    click(pulse_window, wxID_APPLY);
    save_shot(pulse_window, std::string(folder) + "/pulse_notices.png", shot_setup::top_left);
    frame->Destroy();
    frame = nullptr;
    run_idle();
    for (int device : {1, 2}) {
        ringToolUI_ctrl* window = open_ringing(device, 60);
        ASSERT_NE(window, nullptr);
        ring_probe::cpe(window)->SetValue("1000");
        click(window, wxID_APPLY);
        save_shot(window, std::string(folder) + "/ringing" + std::to_string(device) + ".png",
                  shot_setup::top_left);
        window->SetSize(window->GetSize() + wxSize(300, 200));
        save_shot(window, std::string(folder) + "/ringing" + std::to_string(device) + "_wide.png",
                  shot_setup::top_left);
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

} // namespace
