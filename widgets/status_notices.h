// Every notice of an editor can be read whole where it appears: the status
// line shows a text only when it fits the line's field; otherwise it shows a
// short count that sends the user to a box listing the notices one a line,
// which grows with them as far as the screen lets it and scrolls beyond. The
// box stands below the window's controls, or beside them in a window that
// asks for it (place_beside).
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <vector>

class wxFrame;
class wxTextCtrl;

namespace status_notices {

// Whether `text` shows whole in the first field of the frame's status line.
bool fits(const wxFrame* frame, const wxString& text);

// "1 notice: see NOTICES", "3 warnings: see WARNINGS".
std::string count_text(std::size_t count, const char* what, const char* where);

// Shows `text` in the status line when it fits, else `summary`.
void show_fitting(wxFrame* frame, const wxString& text, const wxString& summary);

// Shows "HEAD: A; B" (or "A; B" without a head, or the head alone without
// notices) when it fits. Otherwise the status line shows the head and the
// count ("Inputs Invalid: 3 notices: see NOTICES") and the window's notice box,
// made the first time it is needed below the window's controls (unless the
// window placed it beside them), lists the notices one a line. The box goes again when the notices fit or there are
// none.
void show(wxFrame* frame, const std::string& head, const std::vector<std::string>& notices);

// Makes the notice box of `frame`, hidden, beside the window's controls
// rather than below them: for a window about as high as a laptop screen,
// with room to its side. The box then takes the controls' height and widens
// the window while it shows. Call once the frame has its sizer.
void place_beside(wxFrame* frame);

// The notice box of `frame`, or null while it has none.
wxTextCtrl* notice_box(const wxFrame* frame);

// Gives `box` room for `lines` lines (at least `least`): the window grows or
// shrinks by the change, within the work area of its screen (moved up when its
// bottom would leave it); where the area has no more room the box gets what
// is left and scrolls.
void show_lines(wxFrame* frame, wxTextCtrl* box, int lines, int least);

} // namespace status_notices
