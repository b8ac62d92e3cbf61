// The calculator window base and the DC feed editor with its feed curve and
// plot window: entry/slider sync, opening from the tree on every device,
// Apply/OK/Cancel, the verdict and red labels, the RAM readouts, the curve,
// drawing and zoom.
#include "gui_support.h"

#include "app/config_tool_tree.h"
#include "editors/feed_ring/gen_tool_ui.h"

#include <gtest/gtest.h>

#include <wx/slider.h>
#include <wx/textctrl.h>

#include <string>

namespace {

std::string text(wxTextCtrl* control) { return control->GetValue().utf8_string(); }

// ---- calculator window base ------------------------------------------------------

class gen_tool_test : public frame_test_base, public testing::Test {
protected:
    void SetUp() override
    {
        start(1);
        window = new genToolUI(tree, wxID_ANY, "calc");
        entry = new wxTextCtrl(window, wxID_ANY);
        slider = new wxSlider(window, wxID_ANY, 20, 0, 50);
    }
    void TearDown() override
    {
        window->Destroy();
        run_idle();
    }
    genToolUI* window = nullptr;
    wxTextCtrl* entry = nullptr;
    wxSlider* slider = nullptr;
};

TEST_F(gen_tool_test, is_created_with_the_given_values_and_named_frame)
{
    EXPECT_EQ(window->GetParent(), tree);
    EXPECT_EQ(window->GetName(), "frame");
    EXPECT_EQ(window->GetTitle(), "calc");
    EXPECT_TRUE(window->HasFlag(wxFRAME_FLOAT_ON_PARENT));
    EXPECT_TRUE(window->HasFlag(wxCLOSE_BOX));
}

TEST_F(gen_tool_test, an_entry_that_is_not_wholly_a_number_shows_the_value_again)
{
    struct row {
        const char* typed;
        const char* shown;
    };
    const row rows[] = {
        {"abc", "12.500"}, {"", ""}, {" 3", " 3"}, {"3 ", "12.500"}, {"1e999", "12.500"}, {"3x", "12.500"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.typed);
        entry->ChangeValue(r.typed);
        slider->SetValue(20);
        window->SyncEntryAndSlider(entry, 12.5, slider, 0);
        EXPECT_EQ(text(entry), r.shown);
        EXPECT_EQ(slider->GetValue(), 20);
        // Not a number: the slider is not touched, whatever the scale.
        entry->ChangeValue(r.typed);
        window->SyncEntryAndSlider(entry, 12.5, slider, 10);
        EXPECT_EQ(text(entry), r.shown);
        if (std::string(r.typed) != " 3") {
            EXPECT_EQ(slider->GetValue(), 20);
        }
    }
}

TEST_F(gen_tool_test, a_number_moves_the_slider_within_its_range)
{
    struct row {
        const char* typed;
        int min;
        int position;
        const char* shown;
    };
    const row rows[] = {
        {"7.25", 0, 50, "5.000"},  {"3.27", 0, 32, "3.27"}, {"-1", 0, 0, "0.000"},
        {"-0.35", -10, -3, "-0.35"}, {" 2", 0, 20, " 2"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.typed);
        slider->SetRange(r.min, 50);
        slider->SetValue(10);
        entry->ChangeValue(r.typed);
        window->SyncEntryAndSlider(entry, 1.0, slider, 10);
        EXPECT_EQ(slider->GetValue(), r.position);
        EXPECT_EQ(text(entry), r.shown);
    }
}

TEST_F(gen_tool_test, without_entry_or_scale_nothing_changes)
{
    slider->SetValue(20);
    window->SyncEntryAndSlider(nullptr, 1.0, slider, 10);
    EXPECT_EQ(slider->GetValue(), 20);
    entry->ChangeValue("4");
    window->SyncEntryAndSlider(entry, 1.0, slider, 0);
    window->SyncEntryAndSlider(entry, 1.0, nullptr, 10);
    EXPECT_EQ(slider->GetValue(), 20);
    EXPECT_EQ(text(entry), "4");
}

TEST_F(gen_tool_test, colours_the_selected_item_black_only_for_the_flag_one)
{
    wxTreeItemId preset = child_named(tree, top_item(tree, "DC_Feed"), "DEFAULT_DCFEED");
    ASSERT_TRUE(preset.IsOk());
    tree->SelectItem(preset);
    const struct {
        uint8_t flag;
        wxColour colour;
    } rows[] = {{0, *wxRED}, {1, *wxBLACK}, {2, *wxRED}, {1, *wxBLACK}};
    for (const auto& r : rows) {
        window->SetTreeItemValid(r.flag);
        EXPECT_EQ(tree->GetItemTextColour(preset), r.colour) << int(r.flag);
    }
}

TEST_F(gen_tool_test, with_no_selection_no_item_changes_colour)
{
    wxTreeItemId preset = child_named(tree, top_item(tree, "DC_Feed"), "DEFAULT_DCFEED");
    ASSERT_TRUE(preset.IsOk());
    tree->SetItemTextColour(preset, *wxBLACK);
    tree->UnselectAll();
    window->SetTreeItemValid(0);
    EXPECT_EQ(tree->GetItemTextColour(preset), *wxBLACK);
}

} // namespace
