// Where the editors open: beside the main window where there is room,
// otherwise centred on it, and always within the work area of its screen.
// Expected corners are worked by hand from the window rectangles.
#include "gui_support.h"

#include "app/command_ids.h"
#include "app/config_tool_tree.h"
#include "widgets/tree_config_decorator.h"
#include "widgets/window_place.h"

#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/frame.h>

namespace {

struct place_case {
    const char* what;
    wxRect area;
    wxRect main_window;
    wxSize editor;
    wxPoint expected;
};

const wxRect laptop(0, 0, 1366, 768);
// The main window as the tool opens it.
const wxRect opening(50, 50, 450, 600);

const place_case place_cases[] = {
    // 50 + 450 + 8 = 508; 508 + 599 = 1107 fits.
    {"FSK to the right", laptop, opening, wxSize(599, 467), wxPoint(508, 50)},
    // 508 + 858 = 1366 is the last width that fits to the right.
    {"just fits to the right", laptop, opening, wxSize(858, 500), wxPoint(508, 50)},
    // 508 + 859 > 1366, and 50 - 8 - 859 < 0: centred, x = 50 + (450 - 859) / 2 = -154
    // (the division truncates toward zero: -409 / 2 = -204), kept at the
    // left edge; y = 50 + (600 - 500) / 2 = 100.
    {"too wide for either side", laptop, opening, wxSize(859, 500), wxPoint(0, 100)},
    // DC feed, 1160 x 681: x = 50 - 355 = -305, kept at 0; y = 50 - 40 = 10.
    {"DC feed centred", laptop, opening, wxSize(1160, 681), wxPoint(0, 10)},
    // The main window at the right: 900 + 450 + 8 > 1366 - 599, so to the
    // left: 900 - 8 - 599 = 293.
    {"to the left", laptop, wxRect(900, 50, 450, 600), wxSize(599, 467), wxPoint(293, 50)},
    // Level with a main window low on the screen: 300 + 600 > 768, moved up
    // to 768 - 600 = 168.
    {"moved up into the area", laptop, wxRect(50, 300, 450, 400), wxSize(599, 600), wxPoint(508, 168)},
    // Larger than the area: its top left corner.
    {"larger than the area", laptop, opening, wxSize(1400, 800), wxPoint(0, 0)},
    // A work area below a 32 px panel, on a second screen to the right.
    {"second screen", wxRect(1366, 32, 1920, 1048), wxRect(1400, 40, 450, 600), wxSize(1000, 700),
     wxPoint(1858, 40)},
    // Centred there: x = 1400 + (450 - 1600) / 2 = 825, kept at 1366;
    // y = 40 + (600 - 1000) / 2 = -160, kept at 32.
    {"second screen centred", wxRect(1366, 32, 1920, 1048), wxRect(1400, 40, 450, 600), wxSize(1600, 1000),
     wxPoint(1366, 32)},
};

TEST(editor_position, beside_the_main_window_else_centred_within_the_work_area)
{
    for (const place_case& c : place_cases) {
        SCOPED_TRACE(c.what);
        const wxPoint place = editor_position(c.main_window, c.editor, c.area);
        EXPECT_EQ(place, c.expected);
        // Never outside the area unless larger than it.
        if (c.editor.x <= c.area.width && c.editor.y <= c.area.height) {
            EXPECT_TRUE(c.area.Contains(wxRect(place, c.editor)));
        }
    }
}

class editor_placement : public frame_test_base, public testing::Test {
protected:
    void TearDown() override { close_windows<TreeConfigDecorator>(); }
};

// Editors opened from the tree and from the menus, with the main window in
// a few places: each opens where editor_position puts it, on the screen.
TEST_F(editor_placement, editors_open_beside_the_main_window_on_its_screen)
{
    start(1);
    const wxRect area = wxDisplay(frame).GetClientArea();
    const wxPoint main_places[] = {wxPoint(50, 50), wxPoint(area.GetRight() - 460, 50), wxPoint(300, 120)};
    for (const wxPoint& main_place : main_places) {
        frame->Move(main_place);
        run_idle();
        for (int which = 0; which < 4; ++which) {
            SCOPED_TRACE(std::to_string(main_place.x) + "," + std::to_string(main_place.y) + " editor " +
                         std::to_string(which));
            if (which == 0)
                activate(preset_item("FSK", "DEFAULT_FSK"));
            else if (which == 1)
                activate(preset_item("DC_Feed", "DEFAULT_DCFEED"));
            else if (which == 2)
                send_command(frame, ID_TEST_IN_CONFIGURATION);
            else // one that takes its final size only once shown
                activate(top_item(tree, "VANTREL_GENERAL_PARAMETERS"));
            run_idle();
            const std::vector<TreeConfigDecorator*> opened = open_windows<TreeConfigDecorator>();
            ASSERT_EQ(opened.size(), 1u);
            TreeConfigDecorator* editor = opened[0];
            // GTK measures some controls anew when a window is first shown,
            // which can change its height by a few pixels after it was placed.
            const wxPoint expected = editor_position(frame->GetRect(), editor->GetSize(), area);
            EXPECT_EQ(editor->GetPosition().x, expected.x);
            EXPECT_NEAR(editor->GetPosition().y, expected.y, 10);
            EXPECT_TRUE(area.Contains(editor->GetRect()));
            // It cannot be made smaller than its content.
            editor->SetSize(wxSize(50, 50));
            EXPECT_GE(editor->GetSize().x, editor->GetBestSize().x);
            EXPECT_GE(editor->GetSize().y, editor->GetBestSize().y);
            close_windows<TreeConfigDecorator>();
        }
    }
}

} // namespace
