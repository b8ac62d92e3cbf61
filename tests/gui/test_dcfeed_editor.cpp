// The calculator window base and the DC feed editor with its feed curve and
// plot window: entry/slider sync, opening from the tree on every device,
// Apply/OK/Cancel, the verdict and red labels, the RAM readouts, the curve,
// drawing and zoom.
#include "gui_support.h"

#include "app/config_tool_tree.h"
#include "editors/feed_ring/dcfeed_tool_ui_ctrl.h"
#include "editors/feed_ring/gen_tool_ui.h"
#include "editors/feed_ring/my_plot_curve.h"
#include "editors/feed_ring/plot_window.h"
#include "model/dcfeed.h"
#include "widgets/hex_num.h"
#include "widgets/num_bounded.h"
#include "widgets/status_notices.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

// Gives the tests the editor's controls by index: the DCF_ values count the input entries and
// their labels, the DCR_ values the RAM readouts and theirs.
struct dcfeed_editor_probe {
    static wxNumBounded* entry(dcfeedToolUI* e, int i) { return e->input_entry[i]; }
    static wxStaticText* label(dcfeedToolUI* e, int i) { return e->input_label[i]; }
    static wxStaticText* ram_label(dcfeedToolUI* e, int i) { return e->ram_label[i]; }
    static wxHexNum* readout(dcfeedToolUI* e, int i) { return e->ram_readout[i]; }
    static wxPlotWindow* plot(dcfeedToolUI* e) { return e->plot; }
};
using probe = dcfeed_editor_probe;

namespace {

// ---- calculator window base ------------------------------------------------------

class gen_tool_test : public frame_test_base, public testing::Test {
protected:
    void SetUp() override
    {
        // The window hangs below the tree of a real frame because SetTreeItemValid() colours an
        // item of that tree. Entry and slider are children of the window and go with it, so
        // nothing deletes them separately.
        start(1);
        window = new genToolUI(tree, wxID_ANY, "calc");
        entry = new wxTextCtrl(window, wxID_ANY);
        slider = new wxSlider(window, wxID_ANY, 20, 0, 50);
    }
    void TearDown() override
    {
        // Runs before the base class's destructor, so the calculator window is gone by the time
        // the frame and its tree are destroyed.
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

// The text counts as a number when a reading from its start uses all of it: a leading space
// passes, a trailing space or letter does not, and 1e999 fails because it is beyond a double. The
// value passed in then comes back with three decimals, 12.5 as "12.500", while an empty entry
// stays empty.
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
        // ChangeValue() sends no event, so whatever changes afterwards is the work of the
        // SyncEntryAndSlider() call under test.
        entry->ChangeValue(r.typed);
        slider->SetValue(20);
        // With a scale of 0 the slider must stay at 20 even for " 3", which is a number.
        window->SyncEntryAndSlider(entry, 12.5, slider, 0);
        EXPECT_EQ(text(entry), r.shown);
        EXPECT_EQ(slider->GetValue(), 20);
        // Not a number: the slider is not touched, whatever the scale.
        entry->ChangeValue(r.typed);
        window->SyncEntryAndSlider(entry, 12.5, slider, 10);
        EXPECT_EQ(text(entry), r.shown);
        // " 3" is the one row that reads as a number, and with the scale 10 it may move the
        // slider, so it is left out of this check.
        if (std::string(r.typed) != " 3") {
            EXPECT_EQ(slider->GetValue(), 20);
        }
    }
}

// The position is the number times the scale, cut towards zero: 3.27 x 10 = 32.7 gives 32, and
// -0.35 x 10 = -3.5 gives -3. A number beyond the slider's range is held to its end and the entry
// is rewritten from there: 7.25 would be 72, so the slider stops at 50 and the entry shows 50 / 10
// = "5.000". Within the range the typed text stays untouched.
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
        // The range is set before the position, because the slider holds a position to the range
        // it has at that moment.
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
    // Each call lacks one thing it needs, in turn the entry, the scale and the slider. The 4 with
    // the scale 10 would otherwise have moved the slider to 40.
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
    wxTreeItemId preset = preset_item("DC_Feed", "DEFAULT_DCFEED");
    ASSERT_TRUE(preset.IsOk());
    // SetTreeItemValid() takes no item: it colours the one selected in the tree, so the selection
    // has to come first.
    tree->SelectItem(preset);
    const struct {
        uint8_t flag;
        wxColour colour;
    } rows[] = {{0, *wxRED}, {1, *wxBLACK}, {2, *wxRED}, {1, *wxBLACK}};
    // The flag is compared with one and not tested for being nonzero, so 2 gives red. The last row
    // shows that a red item turns black again.
    for (const auto& r : rows) {
        window->SetTreeItemValid(r.flag);
        EXPECT_EQ(tree->GetItemTextColour(preset), r.colour) << int(r.flag);
    }
}

TEST_F(gen_tool_test, with_no_selection_no_item_changes_colour)
{
    wxTreeItemId preset = preset_item("DC_Feed", "DEFAULT_DCFEED");
    ASSERT_TRUE(preset.IsOk());
    // Made black beforehand, so that a red set by the call with flag 0 would be seen.
    tree->SetItemTextColour(preset, *wxBLACK);
    tree->UnselectAll();
    window->SetTreeItemValid(0);
    EXPECT_EQ(tree->GetItemTextColour(preset), *wxBLACK);
}


// ---- DC feed curve ------------------------------------------------------------------

TEST(dcfeed_curve, follows_the_two_segments_and_drops_to_zero_beyond_the_limit)
{
    // The x of a curve counts tenths of a mA, and the default corners are 48 V at 0, 45.6 V at 15
    // mA and 33.2 V at 20 mA. So x = 75 is 7.5 mA on the first line, 48 - 7.5 x 0.16 = 46.8, and x
    // = 175 is 2.5 mA down the second, 45.6 - 2.5 x 2.48 = 39.4. The range ends half a mA beyond
    // the limit, at 205, and the stretch after 200 is 0 V.
    MyPlotCurve curve(0, -1.5, 53);
    EXPECT_EQ(curve.GetStartX(), 0);
    EXPECT_EQ(curve.GetEndX(), 205);
    const struct {
        int x;
        double volts;
    } rows[] = {{0, 48.0}, {75, 46.8}, {150, 45.6}, {175, 39.4}, {200, 33.2}, {201, 0.0}, {205, 0.0}};
    for (const auto& r : rows)
        EXPECT_NEAR(curve.GetY(r.x), r.volts, 1e-9) << r.x;
    // 200.4 + 5 = 205.4 is cut to 205: a limit between two columns does not add one.
    curve.i_ilim = 20.04;
    EXPECT_EQ(curve.GetEndX(), 205);
}

TEST(dcfeed_curve, a_nonzero_i_vlim_only_changes_the_first_slope)
{
    // The first line still starts from 48 V at x = 0 even though its corner current is 5 mA; only
    // its slope gets steeper. It reaches 44.4 V at 15 mA, while the second line starts there from
    // 45.6 V, so x = 151 lies higher than x = 150, at 45.352 V.
    MyPlotCurve curve(0, -1.5, 53);
    curve.i_vlim = 5; // slope1 = -2.4 / 10 per mA
    EXPECT_NEAR(curve.GetY(0), 48.0, 1e-9);
    EXPECT_NEAR(curve.GetY(150), 48.0 - 15 * 0.24, 1e-9); // the curve steps at i_rfeed
    EXPECT_NEAR(curve.GetY(151), 15.1 * -2.48 + (45.6 + 2.48 * 15), 1e-9);
}

TEST(dcfeed_curve, equal_corner_currents_give_finite_values)
{
    // Equal currents make the divisor of a slope zero. The points are taken on both sides of the
    // shared corner and on it, since each side uses another formula.
    MyPlotCurve curve(0, -1.5, 53);
    curve.i_vlim = 15; // no first slope
    curve.i_ilim = 15; // no second slope
    for (int x : {0, 100, 150, 151, 155})
        EXPECT_TRUE(std::isfinite(curve.GetY(x))) << x;
    // Ten times 1e300 does not fit an int, so the end has to be limited before it is converted; a
    // limit that is no number gives an empty range that ends at 0.
    curve.i_ilim = 1e300;
    EXPECT_GT(curve.GetEndX(), 0);
    curve.i_ilim = NAN;
    EXPECT_EQ(curve.GetEndX(), 0);
}

// The bottom lies 1.5 V below the lowest of 0 and the three corners, the top 5 V above the highest
// of them. For corners of -20, -30 and -40 V that gives -41.5 and 0 + 5 = 5, so the bottom stays
// below the top whatever the corners are.
TEST(dcfeed_curve, the_value_range_always_shows_the_curve_upright)
{
    const struct {
        double v_vlim, v_rfeed, v_ilim;
        double bottom, top;
    } rows[] = {
        {48, 45.6, 33.2, -1.5, 53},     // -1.5 V to V_VLIM + 5 V
        {0, 43, 34, -1.5, 48},          // a rising curve: up to its highest corner
        {-6.5, 43, 34, -8, 48},         // -1.5 to V_VLIM + 5 would be no range
        {-20, 43, 34, -21.5, 48},       // and here upside down
        {-20, -30, -40, -41.5, 5},      // every corner below 0
        {NAN, 43, 34, -1.5, 48},        // a corner that is no number is left out
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.v_vlim);
        double bottom = 0, top = 0;
        MyPlotCurve::value_range(r.v_vlim, r.v_rfeed, r.v_ilim, bottom, top);
        EXPECT_DOUBLE_EQ(bottom, r.bottom);
        EXPECT_DOUBLE_EQ(top, r.top);
    }
}

// ---- plot window --------------------------------------------------------------------

// A straight line y = value for every x in [0, end].
class flat_curve : public wxPlotCurve {
public:
    // With the default range of 0 to 100 a level is a percentage of the height, which lets the
    // tests work out the row of a trace by hand.
    flat_curve(double value, int end, double low = 0, double high = 100)
        : wxPlotCurve(0, low, high), level(value), last(end)
    {
    }
    int GetStartX() override { return 0; }
    int GetEndX() override { return last; }
    double GetY(int) override { return level; }
    double level;
    int last;
};

class plot_test : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "plot", wxPoint(0, 0), wxSize(600, 500));
        plot = new wxPlotWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                PLOT_SHOW_X_AXIS | PLOT_SHOW_Y_AXIS | PLOT_BUTTON_FLAGS | wxSUNKEN_BORDER);
        frame->Show();
        // The size event makes the frame lay out its children now; before that the plot area has
        // no useful client size, and the tests derive their rows and columns from it.
        frame->SendSizeEvent();
        run_idle();
    }
    void TearDown() override
    {
        frame->Destroy();
        run_idle();
    }
    // The plot area drawn into a white bitmap.
    wxImage render_area()
    {
        const wxSize size = plot->GetArea()->GetClientSize();
        wxBitmap bitmap(size);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        plot->GetArea()->PaintCurves(dc, 0, size.x);
        // The bitmap has to leave the device context before it is converted, or the drawing may
        // not be in it yet.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    static bool dark(const wxImage& image, int x, int y)
    {
        // One row above and below is accepted too, as the pen may land beside the computed row.
        // The limit of 160 also takes in the grey of a curve that is not current, so this tells a
        // line from the white ground and not black from grey.
        for (int dy = -1; dy <= 1; ++dy)
            if (y + dy >= 0 && y + dy < image.GetHeight() && image.GetRed(x, y + dy) < 160)
                return true;
        return false;
    }
    wxFrame* frame = nullptr;
    wxPlotWindow* plot = nullptr;
};

TEST_F(plot_test, starts_empty_at_zoom_one_with_its_parts)
{
    EXPECT_EQ(plot->GetName(), "plotcanvas");
    EXPECT_EQ(plot->GetArea()->GetName(), "plotarea");
    EXPECT_EQ(plot->GetXAxis()->GetName(), "plotxaxisarea");
    EXPECT_EQ(plot->GetYAxis()->GetName(), "plotyaxisarea");
    EXPECT_EQ(plot->GetZoom(), 1.0);
    EXPECT_EQ(plot->GetUnitsPerValue(), 1.0);
    EXPECT_EQ(plot->GetCurrentCurve(), nullptr);
    // The six buttons exist because SetUp passes PLOT_BUTTON_FLAGS.
    for (int id : {ID_PLOT_ENLARGE, ID_PLOT_SHRINK, ID_PLOT_MOVE_UP, ID_PLOT_MOVE_DOWN, ID_PLOT_ZOOM_IN, ID_PLOT_ZOOM_OUT})
        EXPECT_NE(plot->FindWindow(id), nullptr) << id;
}

TEST_F(plot_test, draws_the_current_curve_black_over_its_columns_only)
{
    flat_curve curve(50, 165);
    plot->Add(&curve);
    EXPECT_EQ(plot->GetCurrentCurve(), &curve);
    int virtual_width = 0, virtual_height = 0;
    plot->GetVirtualSize(&virtual_width, &virtual_height);
    const wxImage image = render_area();
    const int height = image.GetHeight();
    // Column 180 is read below to show that the line has ended, so it must lie within the image.
    ASSERT_GT(image.GetWidth(), 200);
    // The top row stands for 100 and the bottom for 0: in an area 400 rows high the value 50 falls
    // on trunc(0.5 x 400) - 1 = 199.
    const int row = static_cast<int>(std::trunc((100 - 50) / 100.0 * height)) - 1;
    EXPECT_TRUE(dark(image, 10, row));
    EXPECT_TRUE(dark(image, 164, row));
    EXPECT_FALSE(dark(image, 180, row)); // beyond GetEndX
    EXPECT_FALSE(dark(image, 10, row - 20));
    // A curve that is not current is drawn grey.
    flat_curve other(20, 100);
    plot->Add(&other);
    const wxImage both = render_area();
    const int other_row = static_cast<int>(std::trunc((100 - 20) / 100.0 * height)) - 1;
    EXPECT_TRUE(dark(both, 50, other_row));
    // Adding a second curve leaves the first one current. The red values of two rows are summed,
    // because a line may be spread over both; the lighter grey gives the greater sum.
    EXPECT_GT(both.GetRed(50, other_row) + both.GetRed(50, other_row + 1), both.GetRed(50, row) + both.GetRed(50, row + 1));
}

TEST_F(plot_test, a_curve_without_value_range_or_with_non_finite_values_draws_no_wild_line)
{
    // Low and high are both 3, so scaling a value to the height would divide by zero; the curve
    // has to be left out or bounded without disturbing the other two.
    flat_curve empty_range(5, 100, 3, 3);
    flat_curve not_finite(NAN, 100);
    flat_curve huge(1e300, 100);
    plot->Add(&empty_range);
    plot->Add(&not_finite);
    plot->Add(&huge);
    const wxImage image = render_area();
    // NaN counts as 0: the bottom row; 1e300 is far above the top.
    EXPECT_TRUE(dark(image, 50, image.GetHeight() - 1));
    EXPECT_FALSE(dark(image, 50, image.GetHeight() / 2));
}

// The buttons work with fixed factors and steps. Zooming in multiplies by 1.5 and zooming out by
// 0.6666, so the two do not cancel out exactly; moving shifts the curve by 25, with up counted as
// positive.
TEST_F(plot_test, zoom_buttons_multiply_and_curve_buttons_move_and_stretch_the_current_curve)
{
    auto click = [&](int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(plot->FindWindow(id));
        plot->GetEventHandler()->ProcessEvent(event);
    };
    click(ID_PLOT_ENLARGE); // nothing without a current curve
    click(ID_PLOT_ZOOM_IN);
    EXPECT_DOUBLE_EQ(plot->GetZoom(), 1.5);
    click(ID_PLOT_ZOOM_IN);
    EXPECT_DOUBLE_EQ(plot->GetZoom(), 2.25);
    plot->SetZoom(1.0);
    click(ID_PLOT_ZOOM_OUT);
    EXPECT_DOUBLE_EQ(plot->GetZoom(), 0.6666);
    // Zero, negative, infinite and undefined factors are ignored and the last good zoom stays,
    // since positions are computed by multiplying with it.
    for (double refused : {0.0, -1.0, static_cast<double>(INFINITY), static_cast<double>(NAN)}) {
        plot->SetZoom(refused);
        EXPECT_DOUBLE_EQ(plot->GetZoom(), 0.6666);
    }

    flat_curve curve(50, 100, -10, 60);
    plot->Add(&curve);
    click(ID_PLOT_MOVE_UP);
    click(ID_PLOT_MOVE_UP);
    click(ID_PLOT_MOVE_DOWN);
    // Two steps up and one down leave one step of 25.
    EXPECT_EQ(curve.GetOffsetY(), 25);
    click(ID_PLOT_ENLARGE);
    // Enlarging narrows the curve's value range instead of scaling its values: both ends are
    // divided by 1.5, so the same values cover more of the height.
    EXPECT_DOUBLE_EQ(curve.GetStartY(), -10 / 1.5);
    EXPECT_DOUBLE_EQ(curve.GetEndY(), 60 / 1.5);
    click(ID_PLOT_SHRINK);
    // Shrinking divides by 0.6666666, a little less than two thirds, so 60 comes back as about
    // 60.000006 and not as 60. The next check holds this on purpose.
    EXPECT_NEAR(curve.GetEndY(), 60 / 1.5 / 0.6666666, 1e-9);
    EXPECT_NE(curve.GetEndY(), 60.0);
}

TEST_F(plot_test, the_scroll_range_covers_the_longest_curve)
{
    flat_curve curve(50, 165);
    plot->Add(&curve);
    // trunc(165 / 30 + 1) = 6 units of 30 pixels; a wider area needs no scrolling.
    int width = 0, height = 0;
    plot->GetArea()->GetVirtualSize(&width, &height);
    EXPECT_EQ(width, std::max(180, plot->GetArea()->GetClientSize().x));
    int ppu_x = 0, ppu_y = 0;
    plot->GetScrollPixelsPerUnit(&ppu_x, &ppu_y);
    EXPECT_EQ(ppu_x, 30);
    plot->SetZoom(10);
    // At zoom 10 the curve is 1650 pixels long, which makes 1650 / 30 = 55 units and one more for
    // the remainder.
    EXPECT_EQ(plot->GetScrollRange(wxHORIZONTAL), 1 + 1650 / 30);
    // Unit 20 at zoom 10 and unit 10 at zoom 5 show the same x of the curve, which is what keeping
    // the place means here.
    plot->Scroll(20, 0);
    plot->SetZoom(5); // the view keeps its place in the plot
    EXPECT_EQ(plot->GetViewStart().x, 10);
}

TEST_F(plot_test, a_click_near_a_trace_makes_its_curve_current_unless_vetoed)
{
    flat_curve first(80, 300);
    flat_curve second(40, 300);
    plot->Add(&first);
    plot->Add(&second);
    // The first curve added became current by itself, and adding the second did not change that.
    ASSERT_EQ(plot->GetCurrentCurve(), &first);
    const int height = plot->GetArea()->GetClientSize().y;
    const int row = static_cast<int>(std::trunc((100 - 40) / 100.0 * height)) - 1;
    int changed = 0;
    bool veto = false;
    // The changing event comes before the switch and can be vetoed; the changed event comes after
    // it. A vetoed click must therefore raise no changed event, which the count of 1 at the end
    // confirms.
    plot->Bind(PLOT_CURRENT_CHANGING, [&](wxPlotEvent& e) {
        if (veto)
            e.Veto();
    });
    plot->Bind(PLOT_CURRENT_CHANGED, [&](wxPlotEvent& e) {
        ++changed;
        EXPECT_EQ(e.GetCurve(), &second);
    });
    auto click = [&](int y) {
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.m_x = 50;
        event.m_y = y;
        event.SetEventObject(plot->GetArea());
        plot->GetArea()->GetEventHandler()->ProcessEvent(event);
    };
    // A click selects a trace up to 3 pixels away: 4 above or below misses it, 3 above hits it.
    click(row - 4);
    click(row + 4);
    EXPECT_EQ(plot->GetCurrentCurve(), &first);
    veto = true;
    click(row - 3);
    EXPECT_EQ(plot->GetCurrentCurve(), &first);
    veto = false;
    click(row - 3);
    EXPECT_EQ(plot->GetCurrentCurve(), &second);
    EXPECT_EQ(changed, 1);

    plot->Delete(&second);
    // Removing the current curve leaves none current; the remaining one does not take its place.
    EXPECT_EQ(plot->GetCurrentCurve(), nullptr);
    EXPECT_EQ(plot->GetCount(), 1u);
    plot->Delete(&second); // not in the window any more: nothing
    EXPECT_EQ(plot->GetCount(), 1u);
}

// The step and the number of decimals both depend on the length of the range: 300 gives steps of
// 50 without decimals, 30 gives steps of 5 with one decimal, and 2 gives steps of 0.5. Both ends
// get a tick when they fall on a step.
TEST(plot_ticks, steps_and_labels_follow_the_range)
{
    auto labels = [](double start, double end) {
        std::vector<std::string> texts;
        for (const plot_tick& tick : plot_ticks(start, end))
            texts.push_back(tick.label.utf8_string());
        return texts;
    };
    using list = std::vector<std::string>;
    EXPECT_EQ(labels(0, 300), (list{"0", "50", "100", "150", "200", "250", "300"}));
    EXPECT_EQ(labels(0, 30), (list{"0.0", "5.0", "10.0", "15.0", "20.0", "25.0", "30.0"}));
    EXPECT_EQ(labels(0, 60), (list{"0", "10", "20", "30", "40", "50", "60"}));
    EXPECT_EQ(labels(0, 2), (list{"0.0", "0.5", "1.0", "1.5", "2.0"}));
    // A range without length or with an undefined end has no step to compute, so there are no
    // ticks.
    EXPECT_TRUE(labels(5, 5).empty());
    EXPECT_TRUE(labels(0, NAN).empty());
    // Neighbouring doubles near 1e300 lie about 1.5e284 apart, so adding a small step may not
    // change the value at all. The bound shows that the loop ends all the same.
    EXPECT_LE(labels(1e300, 1e300 + 1e285).size(), 100u);
}

TEST_F(plot_test, x_axis_ticks_stand_where_their_values_are)
{
    // A width of 300 for the range of 300 makes one unit one pixel, so the tick of 50 stands at
    // column 49.
    plot->GetXAxis()->SetClientSize(300, 40);
    ASSERT_EQ(plot->GetXAxis()->GetClientSize().x, 300);
    wxBitmap bitmap(300, 40);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    plot->GetXAxis()->Draw(dc);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    // Range 300: ticks every 50, at columns ceil(t / 300 x 300) - 1.
    for (int x : {49, 99, 249})
        EXPECT_LT(image.GetRed(x, 8) + image.GetRed(x + 1, 8), 300) << x;
    // Column 74 lies halfway between two ticks and has to stay white. The pairs of columns above
    // allow for a tick drawn across two: a white pair would sum to 510.
    EXPECT_EQ(image.GetRed(74, 8), 255);
    EXPECT_EQ(image.GetRed(299, 8), 255); // the tick at 300 is not drawn
}

TEST_F(plot_test, a_second_title_replaces_the_first)
{
    // An empty title creates no text and, further down, does not clear an existing one either.
    plot->SetPlotTitle("", *wxNORMAL_FONT, *wxBLUE);
    EXPECT_EQ(plot->GetTitleText(), nullptr);
    plot->SetPlotTitle("first", *wxNORMAL_FONT, *wxBLUE);
    plot->SetPlotTitle("second", *wxNORMAL_FONT, *wxBLUE);
    ASSERT_NE(plot->GetTitleText(), nullptr);
    EXPECT_EQ(plot->GetTitleText()->GetLabel(), "second");
    EXPECT_EQ(plot->GetTitleText()->GetName(), "staticText");
    int titles = 0;
    // Counting the children shows that the first title's control was removed and not merely
    // covered by the second.
    for (wxWindow* child : plot->GetChildren())
        titles += dynamic_cast<wxStaticText*>(child) != nullptr;
    EXPECT_EQ(titles, 1);
    plot->SetPlotTitle("", *wxNORMAL_FONT, *wxBLUE);
    EXPECT_EQ(plot->GetTitleText()->GetLabel(), "second");
}

// ---- DC feed editor -----------------------------------------------------------------

bool is_red(wxWindow* label) { return label->GetForegroundColour() == wxColour(255, 0, 0); }

class dcfeed_editor_test : public frame_test_base, public testing::Test {
protected:
    void TearDown() override
    {
        // Editors are closed before the base class destroys the frame whose tree is their parent.
        // Those a test has already destroyed are left out, so none is destroyed twice.
        close_windows<dcfeedToolUI>(closed_windows::pending_delete);
    }
    // Selects the default DC feed preset and returns its object.
    secondgen_dcfeed* select_default(int device)
    {
        start(device);
        item = preset_item("DC_Feed", "DEFAULT_DCFEED");
        EXPECT_TRUE(item.IsOk());
        tree->SelectItem(item);
        // Gives null when the item holds another kind of object. The check above is an EXPECT
        // because an ASSERT cannot leave a function that returns a value; callers test the
        // pointer.
        return dynamic_cast<secondgen_dcfeed*>(tree->GetConfigData(item)->GetConfig());
    }
    dcfeedToolUI* open(int device)
    {
        // Needs no user action in the tree: the window is created directly, and as a child of the
        // tree it belongs to the toolkit and is never deleted by the test.
        preset = select_default(device);
        if (!preset)
            return nullptr;
        return new dcfeedToolUI(tree, wxID_ANY, "DEFAULT_DCFEED", preset);
    }
    // Puts the text in without an event, so the editor first reads it at the following Apply, OK
    // or Enter.
    void type(int input, const char* text) { probe::entry(editor, input)->ChangeValue(text); }
    std::string shown(int input) { return text(probe::entry(editor, input)); }
    // The window's own copy of the preset.
    secondgen_dcfeed* copy() const { return editor->GetPreset(); }

    wxTreeItemId item;
    // The tree's preset.
    secondgen_dcfeed* preset = nullptr;
    dcfeedToolUI* editor = nullptr;
};

TEST_F(dcfeed_editor_test, opens_with_the_presets_values_its_verdict_and_words)
{
    for (int device : {0, 1, 2}) {
        SCOPED_TRACE(device);
        editor = open(device);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetTitle(), "DC Feed Configuration Tool");
        EXPECT_TRUE(editor->HasFlag(wxFRAME_FLOAT_ON_PARENT));
        EXPECT_EQ(editor->GetEditedObject(), preset);
        EXPECT_NE(copy(), preset);
        EXPECT_EQ(status(editor), "Inputs valid");
        EXPECT_EQ(shown(DCF_VOV_GND), "4.000");
        EXPECT_EQ(shown(DCF_VCM_OH), "27.000");
        // Device 0 has defaults of its own for V_VLIM and LCRMASK; the other two devices share
        // theirs.
        EXPECT_EQ(shown(DCF_V_VLIM), device == 0 ? "46.000" : "48.000");
        EXPECT_EQ(shown(DCF_LCRMASK), device == 0 ? "80.000" : "150.000");
        // Words by the preset's rules: 5 ms is 4 ticks in bit 13 up; 27 V is
        // trunc(2^28 x 27 / 250); 10 mA is trunc(10 / 1.676e-6).
        EXPECT_EQ(text(probe::readout(editor, DCR_LCRDBI)), "0x8000");
        EXPECT_EQ(text(probe::readout(editor, DCR_VCM_OH)), "0x1BA5E35");
        EXPECT_EQ(text(probe::readout(editor, DCR_LCRONHK)), "0x5B0AFB");
        // The same rule as for 27 V: 2^28 x 4 / 250 = 4294967.296, cut to 4294967, which is
        // 0x418937.
        EXPECT_EQ(text(probe::readout(editor, DCR_VOV_GND)), "0x418937");
        // A tick is 1.25 ms, as 5 ms make 4: 80 ms are 64 ticks and 64 x 2^13 = 0x80000, 150 ms
        // are 120 ticks and give 0xF0000.
        EXPECT_EQ(text(probe::readout(editor, DCR_LCRMASK)), device == 0 ? "0x80000" : "0xF0000");
        editor->Destroy();
        frame->Destroy();
        // Each round starts a frame of its own. The pointer is cleared so that the base class's
        // destructor does not destroy this one again after the last round.
        frame = nullptr;
        run_idle();
    }
}

TEST_F(dcfeed_editor_test, activating_a_dc_feed_preset_opens_its_editor_on_every_device)
{
    for (int device : {0, 1, 2}) {
        SCOPED_TRACE(device);
        preset = select_default(device);
        ASSERT_NE(preset, nullptr);
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree, item);
        tree->GetEventHandler()->ProcessEvent(event);
        auto windows = open_windows<dcfeedToolUI>(closed_windows::pending_delete);
        ASSERT_EQ(windows.size(), 1u);
        // The window works on a copy, yet still knows the tree's object it was opened for; that
        // link is what lets the tree find and close the editor of a deleted preset.
        EXPECT_NE(windows[0]->GetPreset(), preset);
        EXPECT_EQ(windows[0]->GetParent(), tree);
        EXPECT_TRUE(windows[0]->IsShown());
        EXPECT_EQ(windows[0]->GetEditedObject(), preset);
        // Deleting the preset closes its editor first.
        tree->DeletePreset(item);
        run_idle();
        EXPECT_TRUE(open_windows<dcfeedToolUI>(closed_windows::pending_delete).empty());
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

// Each row changes one input of a default preset so that one rule breaks. On device 1, V_RFEED =
// 46 gives |46 - 48| V / 15 mA = 133 ohms, and V_ILIM = 42.5 gives |42.5 - 43| V / 5 mA = 100
// ohms, both below 160. V_ILIM = 41.4 gives 320 ohms and passes that rule, so the slope word is
// the one reported.
TEST_F(dcfeed_editor_test, apply_reports_each_broken_rule_with_its_labels_and_does_not_colour)
{
    struct row {
        int device;
        int input;
        const char* text;
        const char* message;
        std::vector<int> red_inputs;
        int red_readout; // -1: none
    };
    const row rows[] = {
        {1, DCF_I_ILIM, "50", "I_ILIM + V_ILIM/KDC must be less than 55mA", {DCF_I_ILIM, DCF_V_ILIM}, -1},
        {1, DCF_V_RFEED, "46", "|(V_RFEED - V_VLIM)/I_RFEED| must be greater than 160 ohms",
         {DCF_V_RFEED, DCF_V_VLIM, DCF_I_RFEED}, -1},
        {1, DCF_V_ILIM, "42.5", "|(V_ILIM - V_RFEED)/(I_ILIM - I_RFEED)| must be greater than 160 ohms",
         {DCF_V_ILIM, DCF_V_RFEED, DCF_I_RFEED, DCF_I_ILIM}, -1},
        {1, DCF_V_ILIM, "41.4", "SLOPE_DELTA1 OUT OF RANGE", {}, DCR_SLOPE_DELTA1},
        {1, DCF_I_RFEED, "1", "SLOPE_DELTA2 OUT OF RANGE", {}, DCR_SLOPE_DELTA2},
        {1, DCF_VOV_BAT, "3", "VOV_BAT OUT OF RANGE.  NEEDS TO be >= 4.0 Volts", {DCF_VOV_BAT}, -1},
        {2, DCF_VOV_BAT, "4.98", "VOV_BAT OUT OF RANGE.  NEEDS TO be >= 5.0 Volts", {DCF_VOV_BAT}, -1},
        {2, DCF_VOV_GND, "3.5", "VOV_GND OUT OF RANGE.  NEEDS TO be >= 4.0 Volts", {DCF_VOV_GND}, -1},
        // The broken rule is the verdict; the input outside its range follows.
        {0, DCF_VCM_OH, "1000000",
         "Invalid input: a value is out of the register range (VCM_OH (v)): "
         "VCM_OH (v): 1e+06 is out of range (0 to 100)",
         {DCF_VCM_OH}, -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.message);
        editor = open(r.device);
        ASSERT_NE(editor, nullptr);
        // Black before Apply, so that a colour set by Apply itself would show at the end of the
        // round.
        tree->SetItemTextColour(item, *wxBLACK);
        type(r.input, r.text);
        click(editor, wxID_APPLY);
        EXPECT_EQ(status(editor), r.message);
        // The verdict goes into the window's copy; the tree's preset keeps its old one until the
        // values are committed.
        EXPECT_EQ(copy()->valid, 0);
        EXPECT_EQ(preset->valid, 1); // until OK
        // All inputs are checked and not just the expected ones, so a label turned red without a
        // reason fails as well.
        for (int i = 0; i < DCF_INPUT_COUNT; ++i) {
            const bool expected = std::find(r.red_inputs.begin(), r.red_inputs.end(), i) != r.red_inputs.end();
            EXPECT_EQ(is_red(probe::label(editor, i)), expected) << i;
        }
        for (int i : {DCR_SLOPE_DELTA1, DCR_SLOPE_DELTA2})
            EXPECT_EQ(is_red(probe::ram_label(editor, i)), i == r.red_readout) << i;
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK); // Apply does not colour
        editor->Destroy();
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(dcfeed_editor_test, a_valid_apply_turns_the_labels_black_again)
{
    editor = open(1);
    type(DCF_I_ILIM, "50");
    click(editor, wxID_APPLY);
    ASSERT_TRUE(is_red(probe::label(editor, DCF_I_ILIM)));
    type(DCF_I_ILIM, "20");
    // One valid Apply clears both labels that the rule had marked, although only one of the two
    // entries was changed back.
    click(editor, wxID_APPLY);
    EXPECT_EQ(status(editor), "Inputs valid");
    EXPECT_FALSE(is_red(probe::label(editor, DCF_I_ILIM)));
    EXPECT_FALSE(is_red(probe::label(editor, DCF_V_ILIM)));
    EXPECT_EQ(copy()->valid, 1);
    // Entries held to their bound leave the rules holding: the verdict still
    // leads the status line, in front of the notices or their count.
    type(DCF_LCRDBI, "9000");
    type(DCF_LCRMASK, "99999999");
    click(editor, wxID_APPLY);
    // Finding the text at position 0 means that the line starts with it.
    EXPECT_EQ(status(editor).rfind("Inputs valid: ", 0), 0u) << status(editor);
    wxTextCtrl* box = status_notices::notice_box(editor);
    // Notices stand in the status line or, when there are too many for it, in a separate box, so
    // both are joined before the search.
    const std::string notices = status(editor) + "\n" + (box && box->IsShown() ? text(box) : "");
    for (const char* notice :
         {"LCRDBI (ms): 9000 is out of range, set to 8000", "LCRMASK (ms): 99999999 is out of range, set to 8000"})
        EXPECT_NE(notices.find(notice), std::string::npos) << notices;
    EXPECT_EQ(copy()->valid, 1);
}

// The keys of a form: Enter in an entry applies it, and Tab runs through the
// inputs, then OK, Cancel and Apply, before the words, which cannot be typed
// into.
TEST_F(dcfeed_editor_test, enter_applies_tab_reaches_the_buttons_first_and_words_are_read_only)
{
    editor = open(1);
    // Without this style a text control sends no event for Enter. Two entries stand for the rest.
    for (int input : {DCF_I_ILIM, DCF_LCRMASK_LINECAP}) {
        wxNumBounded* entry = probe::entry(editor, input);
        EXPECT_TRUE(entry->HasFlag(wxTE_PROCESS_ENTER)) << input;
    }
    type(DCF_I_ILIM, "50");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, probe::entry(editor, DCF_I_ILIM)->GetId());
    enter.SetEventObject(probe::entry(editor, DCF_I_ILIM));
    // The event is given to the entry and, being a command event, climbs to the editor, the way a
    // real key press would reach it.
    probe::entry(editor, DCF_I_ILIM)->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(status(editor), "I_ILIM + V_ILIM/KDC must be less than 55mA");
    EXPECT_EQ(copy()->i_ilim, 50.0);

    // The window's children in tab order.
    std::vector<wxWindow*> order(editor->GetChildren().begin(), editor->GetChildren().end());
    auto at = [&](wxWindow* w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
    const auto last_input = at(probe::entry(editor, DCF_INPUT_COUNT - 1));
    const auto ok = at(editor->FindWindow(dcfeedToolUI_iface::ID_OK));
    const auto cancel = at(editor->FindWindow(dcfeedToolUI_iface::ID_CANCEL));
    const auto apply = at(editor->FindWindow(dcfeedToolUI_iface::ID_APPLY));
    for (int i = 0; i < DCF_INPUT_COUNT; ++i)
        EXPECT_LT(at(probe::entry(editor, i)), ok) << i;
    EXPECT_EQ(ok, last_input + 1);
    EXPECT_EQ(cancel, ok + 1);
    EXPECT_EQ(apply, cancel + 1);
    for (int i = 0; i < DCR_READOUT_COUNT; ++i) {
        EXPECT_GT(at(probe::readout(editor, i)), apply) << i;
        EXPECT_FALSE(probe::readout(editor, i)->IsEditable()) << i;
        // Greyed and out of the focus chain: no caret invites typing.
        EXPECT_FALSE(probe::readout(editor, i)->IsEnabled()) << i;
        EXPECT_FALSE(probe::readout(editor, i)->CanAcceptFocus()) << i;
    }
}

// Everything is typed first and read by a single Apply. Text that starts with a number keeps that
// part, "47.5v" as 47.5; text without one gives 0; a value above the range is held to its upper
// bound, 9000 to 8000, and a negative one to 0.
TEST_F(dcfeed_editor_test, entries_are_read_by_their_own_rules)
{
    editor = open(1);
    struct row {
        int input;
        const char* typed;
        const char* shown;
        double stored;
    };
    // Every entry the reading names shows what it was set to; one taken as
    // typed keeps the user's text.
    const row rows[] = {
        {DCF_LCRDBI, "9000", "8000.000", 8000},  {DCF_LCRONHK, "abc", "0.000", 0},
        {DCF_LCRMASK, "-5", "0.000", 0},         {DCF_I_ILIM, "abc", "0.000", 0},
        {DCF_V_VLIM, "47.5v", "47.500", 47.5},   {DCF_VOV_BAT, "abc", "0.000", 0},
        {DCF_VCM_OH, "26x", "26.000", 26},       {DCF_LCRMASK_STATE, "123.4", "123.4", 123.4},
        {DCF_V_RFEED, "c5.xml", "0.000", 0},     {DCF_I_RFEED, "1e400", "0.000", 0},
        {DCF_LONGHITH, "1e400", "0.000", 0},
    };
    for (const row& r : rows)
        type(r.input, r.typed);
    click(editor, wxID_APPLY);
    // Runs in parallel to the rows: the n-th member belongs to the n-th row, so a new row needs
    // its member at the same place.
    const double secondgen_dcfeed::*field[] = {&secondgen_dcfeed::lcrdbi, &secondgen_dcfeed::lcronhk,
                                              &secondgen_dcfeed::lcrmask, &secondgen_dcfeed::i_ilim,
                                              &secondgen_dcfeed::v_vlim, &secondgen_dcfeed::vov_bat,
                                              &secondgen_dcfeed::vcm_oh, &secondgen_dcfeed::lcrmask_state,
                                              &secondgen_dcfeed::v_rfeed, &secondgen_dcfeed::i_rfeed,
                                              &secondgen_dcfeed::longhith};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].typed);
        EXPECT_EQ(shown(rows[i].input), rows[i].shown);
        EXPECT_DOUBLE_EQ(copy()->*field[i], rows[i].stored);
    }
    // Each entry is named in the user's own text, in the order of the
    // entries, whatever its rule showed afterwards; 123.4 is taken as typed.
    wxTextCtrl* box = status_notices::notice_box(editor);
    const std::string notices = status(editor) + "\n" + (box ? text(box) : "");
    const char* const expected[] = {
        "V_VLIM (v): \"47.5v\" is no number, set to 47.5",
        "VOV_BAT (v): \"abc\" is no number, set to 0",
        "V_RFEED (v): \"c5.xml\" is no number, set to 0",
        // A number beyond what a double holds is out of range, whatever
        // rule then gave the value.
        "I_RFEED (mA): 1e400 is out of range, set to 0",
        "I_ILIM (mA): \"abc\" is no number, set to 0",
        "VCM_OH (v): \"26x\" is no number, set to 26",
        "LCRONHK (mA): \"abc\" is no number, set to 0",
        "LCRDBI (ms): 9000 is out of range, set to 8000",
        "LONGHITH (mA): 1e400 is out of range, set to 0",
        "LCRMASK (ms): -5 is out of range, set to 0",
    };
    std::size_t at = 0;
    for (const char* notice : expected) {
        // Each search starts where the previous notice was found, which checks the order as well
        // as the presence. A missing notice leaves the start where it was, so the ones after it
        // are still checked.
        const std::size_t found = notices.find(notice, at);
        EXPECT_NE(found, std::string::npos) << notice << " in\n" << notices;
        if (found != std::string::npos)
            at = found;
    }
    // The one entry taken as typed must not be mentioned.
    EXPECT_EQ(notices.find("LCRMASK_STATE"), std::string::npos) << notices;
}

// OK commits even when a rule is broken: 3.5 V is below the 4.0 V minimum, yet it is stored in the
// preset, which is then marked invalid and turns red in the tree. Unlike Apply, OK does both the
// commit and the colouring.
TEST_F(dcfeed_editor_test, ok_commits_colours_and_closes)
{
    const struct {
        const char* vov_gnd;
        wxColour colour;
        uint8_t valid;
    } rows[] = {{"3.5", *wxRED, 0}, {"4.5", *wxBLACK, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.vov_gnd);
        editor = open(1);
        type(DCF_VOV_GND, r.vov_gnd);
        click(editor, wxID_OK);
        EXPECT_EQ(tree->GetItemTextColour(item), r.colour);
        EXPECT_EQ(preset->valid, r.valid);
        EXPECT_DOUBLE_EQ(preset->vov_gnd, std::stod(r.vov_gnd));
        // Checked before idle time, so the editor must already be closed or waiting for deletion
        // when the click returns.
        EXPECT_TRUE(open_windows<dcfeedToolUI>(closed_windows::pending_delete).empty());
        run_idle();
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(dcfeed_editor_test, cancel_and_the_close_box_after_apply_leave_the_preset_as_it_was)
{
    for (const bool close_box : {false, true}) {
        SCOPED_TRACE(close_box ? "close box" : "Cancel");
        preset = select_default(2);
        // The entry shows 43.000. If opening or Apply read every entry back from its text, the
        // digits beyond the third would be lost without the user having edited anything.
        preset->v_rfeed = 43.00012345; // more decimals than the entries show
        preset->vcm_oh = 25.5;
        // Taken after the two changes above, so it holds what Cancel has to leave in place.
        const secondgen_dcfeed before = *preset;
        tree->SetItemTextColour(item, *wxBLACK);
        editor = new dcfeedToolUI(tree, wxID_ANY, "DEFAULT_DCFEED", preset);
        EXPECT_EQ(shown(DCF_VCM_OH), "25.500");
        EXPECT_EQ(copy()->v_rfeed, 43.00012345); // an entry the user did not edit keeps the preset's value
        type(DCF_VOV_GND, "3");
        type(DCF_V_VLIM, "50");
        click(editor, wxID_APPLY);
        // Apply changed the window's copy, which the curve shows, and not the tree's preset.
        EXPECT_EQ(copy()->valid, 0);
        EXPECT_EQ(copy()->vov_gnd, 3.0);
        ASSERT_NE(editor->GetCurve(), nullptr);
        EXPECT_EQ(editor->GetCurve()->v_vlim, 50.0);
        EXPECT_EQ(preset->v_vlim, before.v_vlim);
        EXPECT_EQ(preset->vov_gnd, before.vov_gnd);
        // True after Apply, because the copy differs from the tree's preset until OK.
        EXPECT_TRUE(editor->HoldsUncommittedChanges());
        if (close_box)
            editor->Close();
        else
            click(editor, wxID_CANCEL);
        EXPECT_TRUE(open_windows<dcfeedToolUI>(closed_windows::pending_delete).empty());
        // Goes through the table of input ranges, so each setting listed there is compared,
        // including those the test did not touch.
        for (const dcfeed_input_range& range : dcfeed_input_ranges)
            EXPECT_EQ(preset->*range.setting, before.*range.setting) << range.min << " to " << range.max;
        EXPECT_EQ(preset->valid, before.valid);
        EXPECT_EQ(tree->GetItemTextColour(item), *wxBLACK);
        run_idle();
        frame->Destroy();
        frame = nullptr;
        run_idle();
    }
}

TEST_F(dcfeed_editor_test, the_curve_is_rebuilt_from_the_preset_at_every_check)
{
    editor = open(1);
    wxPlotWindow* plot = probe::plot(editor);
    MyPlotCurve* curve = editor->GetCurve();
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(plot->GetCount(), 1u);
    EXPECT_EQ(plot->GetCurrentCurve(), curve);
    // The zoom fits about 55 mA divided by the current limit: 55 / 20 = 2.75 here and 55 / 25 =
    // 2.2 after the limit is raised to 25 mA.
    EXPECT_DOUBLE_EQ(plot->GetZoom(), 55 / 20.0);
    EXPECT_DOUBLE_EQ(plot->GetUnitsPerValue(), 0.1);
    ASSERT_NE(plot->GetTitleText(), nullptr);
    EXPECT_EQ(plot->GetTitleText()->GetLabel(), "DC Feed Curve");

    type(DCF_V_VLIM, "50");
    type(DCF_I_VLIM, "1");
    type(DCF_V_RFEED, "44");
    type(DCF_I_RFEED, "16");
    type(DCF_V_ILIM, "30");
    type(DCF_I_ILIM, "25");
    click(editor, wxID_APPLY);
    // Each check builds a new curve, so the pointer has to be fetched again after every Apply; the
    // old one must not be used. The count of 1 shows that the former curve left the plot.
    curve = editor->GetCurve();
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(plot->GetCount(), 1u);
    EXPECT_EQ(plot->GetAt(0), curve);
    EXPECT_EQ(plot->GetCurrentCurve(), curve);
    EXPECT_EQ(curve->GetStartY(), -1.5);
    // V_VLIM + 5 V: 50 + 5.
    EXPECT_EQ(curve->GetEndY(), 55.0);
    EXPECT_EQ(curve->GetOffsetY(), 0);
    const double fields[] = {curve->v_vlim, curve->i_vlim, curve->v_rfeed, curve->i_rfeed, curve->v_ilim, curve->i_ilim};
    const double expected[] = {50, 1, 44, 16, 30, 25};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fields[i], expected[i]) << i;
    // Half a mA beyond the limit in tenths of a mA: (25 + 0.5) x 10.
    EXPECT_EQ(curve->GetEndX(), 255);
    EXPECT_DOUBLE_EQ(plot->GetZoom(), 55 / 25.0);

    // A V_VLIM of -20 V would turn the range upside down: the curve's
    // corners decide instead.
    type(DCF_V_VLIM, "-20");
    click(editor, wxID_APPLY);
    curve = editor->GetCurve();
    ASSERT_NE(curve, nullptr);
    // The lowest corner gives -20 - 1.5 and the highest, V_RFEED at 44 V, gives 44 + 5 = 49.
    EXPECT_EQ(curve->GetStartY(), -21.5);
    EXPECT_EQ(curve->GetEndY(), 49.0);
    type(DCF_V_VLIM, "50");

    // No positive current limit: the zoom stays and nothing asserts.
    type(DCF_I_ILIM, "0");
    click(editor, wxID_APPLY);
    // A limit of 0 would make 55 / I_ILIM infinite, so the zoom of the previous check is kept.
    EXPECT_DOUBLE_EQ(plot->GetZoom(), 55 / 25.0);
    EXPECT_EQ(plot->GetCount(), 1u);
    wxBitmap bitmap(plot->GetArea()->GetClientSize());
    wxMemoryDC dc(bitmap);
    // Nothing is compared here: painting is done to provoke a toolkit assertion, which the handler
    // set in main() would turn into a failure.
    plot->GetArea()->PaintCurves(dc, 0, bitmap.GetWidth());
}

TEST_F(dcfeed_editor_test, the_drawn_feed_curve_passes_its_corners)
{
    editor = open(1);
    editor->Show();
    // Forces the layout, as the plot area's size enters every row computed below.
    editor->SendSizeEvent();
    run_idle();
    wxPlotArea* area = probe::plot(editor)->GetArea();
    const wxSize size = area->GetClientSize();
    ASSERT_GT(size.x, 300);
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    area->PaintCurves(dc, 0, size.x);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    // zoom 55 / 20 pixels per tenth of a mA; values -1.5 (bottom) to 53 (top).
    auto row_of = [&](double volts) { return static_cast<int>(std::trunc((53 - volts) / 54.5 * size.y)) - 1; };
    auto dark_near = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            if (y + dy >= 0 && y + dy < size.y && image.GetRed(x, y + dy) < 160)
                return true;
        return false;
    };
    const double zoom = 55 / 20.0;
    EXPECT_TRUE(dark_near(1, row_of(48)));
    EXPECT_TRUE(dark_near(static_cast<int>(150 * zoom), row_of(43)));
    EXPECT_TRUE(dark_near(static_cast<int>(200 * zoom), row_of(34)));
    // At 10 mA the first line has already dropped to 48 - 5 x 10 / 15 = 44.7 V, so the row of 48 V
    // must be white there; a flat line would fail this.
    EXPECT_FALSE(dark_near(static_cast<int>(100 * zoom), row_of(48)));
}

// ---- pictures ---------------------------------------------------------------------

// Saves the editor as PNG files into the folder named by DCFEED_EDITOR_SHOTS,
// for looking at it; no checks.
TEST_F(dcfeed_editor_test, pictures)
{
    // An ordinary run leaves the variable unset and is reported as skipped, so no picture tool is
    // needed for it.
    const char* folder = std::getenv("DCFEED_EDITOR_SHOTS");
    if (!folder)
        GTEST_SKIP() << "set DCFEED_EDITOR_SHOTS to a folder to save the pictures";
    editor = open(1);
    // save_shot() is called with its default setup, which neither moves nor shows the window, so
    // both are done here.
    editor->Move(0, 0);
    editor->Show();
    save_shot(editor, std::string(folder) + "/dcfeed.png");
    // Breaks the first rule, so the second picture shows the red labels and the message, with the
    // curve zoomed out.
    type(DCF_I_ILIM, "50");
    click(editor, wxID_APPLY);
    click(probe::plot(editor), ID_PLOT_ZOOM_OUT);
    save_shot(editor, std::string(folder) + "/dcfeed_rule1.png");
    type(DCF_I_ILIM, "20");
    type(DCF_V_VLIM, "-20");
    click(editor, wxID_APPLY);
    save_shot(editor, std::string(folder) + "/dcfeed_negative_vlim.png");
}

} // namespace
