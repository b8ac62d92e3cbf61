/*
 * Computes where an editor window goes from plain rectangles, then applies the result to real
 * windows. The side is chosen by width alone; a final clamp on both axes then brings the place
 * into the work area.
 */
#include "widgets/window_place.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace {

// `start` moved so that [start, start + length) lies within [low, high), or
// to `low` when the length does not fit at all.
int within(int start, int length, int low, int high)
{
    // The outer max lets `low` win. In [0, 1000), length 300 moves a start of 800 to 700, while
    // length 1200 gives -200, raised to 0.
    return std::max(low, std::min(start, high - length));
}

} // namespace

wxPoint editor_position(const wxRect& main_window, const wxSize& editor, const wxRect& work_area)
{
    const int area_left = work_area.GetLeft();
    const int area_right = work_area.GetLeft() + work_area.GetWidth(); // one past the last column
    const int area_top = work_area.GetTop();
    const int area_bottom = work_area.GetTop() + work_area.GetHeight();

    const int right_x = main_window.GetLeft() + main_window.GetWidth() + editor_gap;
    const int left_x = main_window.GetLeft() - editor_gap - editor.GetWidth();
    wxPoint place;
    // A main window at 100, 800 wide, gives right_x 908; an editor 600 wide ends at 1508 and fits
    // an area ending at 1920.
    if (right_x >= area_left && right_x + editor.GetWidth() <= area_right) {
        place = wxPoint(right_x, main_window.GetTop());
    } else if (left_x >= area_left && left_x + editor.GetWidth() <= area_right) {
        place = wxPoint(left_x, main_window.GetTop());
    } else {
        // An editor larger than the main window gets a negative offset and overhangs it evenly.
        place = wxPoint(main_window.GetLeft() + (main_window.GetWidth() - editor.GetWidth()) / 2,
                        main_window.GetTop() + (main_window.GetHeight() - editor.GetHeight()) / 2);
    }
    place.x = within(place.x, editor.GetWidth(), area_left, area_right);
    place.y = within(place.y, editor.GetHeight(), area_top, area_bottom);
    return place;
}

void place_editor(wxTopLevelWindow* editor, const wxWindow* main_window)
{
    if (!editor || !main_window)
        return;
    const wxDisplay screen(main_window);
    editor->Move(editor_position(main_window->GetRect(), editor->GetSize(), screen.GetClientArea()));
}

void keep_content_size(wxTopLevelWindow* window)
{
    if (window)
        window->SetMinSize(window->GetBestSize());
}
