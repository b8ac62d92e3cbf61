// Small pieces the ringing and pulse-metering calculator windows share:
// fonts, checked list selections, spin values and the tree item's colour.
#pragma once

#include <cstdint>

class wxComboBox;
class wxFont;
class wxSpinCtrl;
class wxWindow;
class xml_config;

namespace calc_window {

// The toolkit's default family at `points`, not underlined, no face name.
wxFont font(int points, bool bold, bool slanted);

// Selects `index` when the list has it; a stored index outside the list (or
// not a number) selects the nearest end instead, so no list is ever indexed
// past its entries.
void select_clamped(wxComboBox* list, double index);

// Shows `value` truncated toward zero, within the control's range (a value
// that is not a number shows the minimum).
void set_spin(wxSpinCtrl* spin, double value);

// Colours the tree item that holds `object` "BLACK" when `flag` is 1 and "RED"
// otherwise. The item is found by its object, not by the selection, which the
// user may have moved to another preset while the window was open. Nothing
// happens when the window has no tree or the object is in none of its items.
void colour_item_of(wxWindow* window, const xml_config* object, uint8_t flag);

} // namespace calc_window
