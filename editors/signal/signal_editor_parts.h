// Small pieces the FSK, PCM, pulse metering, tone generator and generic
// preset name windows share: colours, fonts, sizes and checked list access.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>

#include <cstddef>
#include <initializer_list>

class wxComboBox;
class wxHexNum;
class wxSpinCtrl;
class wxWindow;

namespace signal_editor {

// Window backgrounds.
const wxColour& grey_192();
const wxColour& grey_204();

wxFont font(int points, wxFontStyle style = wxFONTSTYLE_NORMAL, wxFontWeight weight = wxFONTWEIGHT_NORMAL);
inline wxFont bold(int points) { return font(points, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD); }
inline wxFont italic(int points) { return font(points, wxFONTSTYLE_ITALIC); }

// Gives the window at least this size but never less than its text and font
// need (GTK controls cannot draw in less); -1 leaves that direction alone.
void set_min_size(wxWindow* window, int width, int height = -1);

// Gives the windows one common minimum width: the widest of `width` and
// their own needs, so that a column of mixed controls lines up.
void same_width(std::initializer_list<wxWindow*> windows, int width, int height = -1);

// The read-only look of an enabled readout: grey box, grey text.
void grey_readout(wxHexNum* readout);

// Selects `index` when the list has it, else the first entry: a stored value
// outside the list is never shown as if it were chosen.
void select_checked(wxComboBox* list, long long index);
// The selected entry's index, or `previous` when none is selected.
int selection_or(const wxComboBox* list, int previous);

// The value a spin control can show for `value`: truncated toward zero and
// brought into the control's range (NaN gives the minimum).
int spin_value(double value, int min, int max);
// Sets the spin control to spin_value of `value` within its own range.
void set_spin(wxSpinCtrl* spin, double value);

} // namespace signal_editor
