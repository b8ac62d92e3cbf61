// Where the editor windows open: on the main window's screen, beside the main
// window when there is room, so that neither hides the other.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

// The outer top-left corner for an editor of outer size `editor`, given the
// main window's outer rectangle and the work area of its screen (the screen
// less the desktop's panels):
// (1) to the right of the main window, `editor_gap` pixels from it, top edges
//     level, when the editor fits there; else to its left in the same way;
//     else centred on the main window;
// (2) always within the work area: moved up or left as far as needed, and to
//     the area's top or left edge when the editor is larger than the area.
wxPoint editor_position(const wxRect& main_window, const wxSize& editor, const wxRect& work_area);

inline constexpr int editor_gap = 8;

// Moves `editor` (not yet shown) to editor_position beside `main_window`
// within the work area of the main window's screen.
void place_editor(wxTopLevelWindow* editor, const wxWindow* main_window);

// Keeps the user from making the shown `window` smaller than its content:
// GTK cannot draw the controls in less and says so with a critical warning.
// After showing: GTK measures some controls anew then.
void keep_content_size(wxTopLevelWindow* window);
