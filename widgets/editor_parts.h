// Helpers every editor window uses: its background greys and fonts, minimum
// sizes that never clip a control, one width for a column of controls,
// checked list selections and the preset tree item's colour.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class entry_report;
class wxItemContainerImmutable;
class wxFrame;
class wxHexNum;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;
class xml_config;

namespace editor_parts {

// Runs `calculate`, and once more when it replaced an input that `inputs`
// reads (a NaN read counts as replaced). A calculation clears `valid` when it
// replaces an input, which judges what was typed, not what the window now
// shows and the next OK commits; the second run judges the values shown, so
// that an Apply straight after, on the same values, gives the same verdict.
template <class Calculate, class Inputs>
void calculate_as_shown(Calculate&& calculate, Inputs&& inputs)
{
    const std::vector<double> given = inputs();
    calculate();
    const std::vector<double> now = inputs();
    for (std::size_t i = 0; i < given.size(); ++i)
        if (!(given[i] == now[i])) {
            calculate();
            return;
        }
}

// Window backgrounds.
const wxColour& grey_192();
const wxColour& grey_204();

// The toolkit's default family at `points`.
wxFont font(int points, wxFontStyle style = wxFONTSTYLE_NORMAL, wxFontWeight weight = wxFONTWEIGHT_NORMAL);
inline wxFont plain_font(int points) { return font(points); }
inline wxFont bold_font(int points) { return font(points, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD); }
inline wxFont italic_font(int points) { return font(points, wxFONTSTYLE_ITALIC); }

// A label in the default font, its UTF-8 text aligned by `style`.
wxStaticText* make_label(wxWindow* parent, const char* text, long style = wxALIGN_RIGHT);

// A row for a window's heading: `indent` pixels of space, then the heading
// added with `flags` and `border`.
wxSizer* heading_row(wxWindow* heading, int indent, int flags, int border);

// The editors' status line: one field without a size grip that cuts a long
// text at its end and shows it whole as a tool tip; it starts with "Inputs
// Valid".
void create_status_line(wxFrame* frame);

// The text of a label as a notice names its field.
std::string label_text(const wxWindow* label);

// Gives the window at least this size, and never less than it needs for its
// own text and font: GTK controls cannot draw in less than their natural size.
// A -1 leaves that direction to the control.
void set_min_size(wxWindow* window, int width, int height = -1);

// Gives every label inside `window` at least the room its text needs in its
// own font. GTK measures a label with a font of its own as if it had the
// default font until the window is first shown, and windows are laid out
// before that: a heading would be cut by a pixel or two.
void fit_labels(wxWindow* window);

// Gives the windows one common minimum width (at least `width`), wide enough
// for each of them and for each of `texts` in any of them, so that a column
// of controls lines up: lists are refilled after the layout and read-only
// fields show names longer than their first text.
void same_width(const std::vector<wxWindow*>& windows, int width, int height = -1,
                std::initializer_list<const char*> texts = {});

// The width GTK gives a spin control of the range min..max, so that a number
// entry in a spin control's place keeps the layout's columns.
int spin_width(wxWindow* parent, int min, int max);

// The widest text a 32-bit register readout shows: "0x" and eight of the
// widest hex digit.
inline constexpr const char word_text[] = "0xDDDDDDDD";
// The width a text field needs to show `text` whole, with the toolkit's own
// frame and padding around it.
int text_field_width(wxTextCtrl* field, const wxString& text);
// Gives each readout at least `width` and room for any 32-bit word, so that
// no digit is cut (GTK scrolls a field's text rather than shrink it).
void fit_words(const std::vector<wxTextCtrl*>& readouts, int width);

// The read-only look of an enabled readout: grey box, grey text.
void grey_readout(wxHexNum* readout);

// Selects `index` when the list has it and the first entry otherwise (a stored
// index outside the list is never used).
void select_checked(wxItemContainerImmutable* list, long long index);
// Selects `index` when the list has it, and no entry otherwise: a value that
// names no entry is never looked up.
void select_entry(wxItemContainerImmutable* list, long long index);
// Selects `index` when the list has it; a stored index outside the list (or
// not a number) selects the nearest end instead.
void select_clamped(wxItemContainerImmutable* list, double index);

// The selected entry's index, or `previous` when none is selected.
int selection_or(const wxItemContainerImmutable* list, int previous);
// The selected entry as a byte, or `current` when none is selected (or the
// index does not fit a byte).
uint8_t selected_entry(const wxItemContainerImmutable* list, uint8_t current);

// `value` truncated toward zero and brought into min..max (NaN gives the
// minimum), as a list index or a control's whole number.
int spin_value(double value, int min, int max);

// The colour of a preset's tree item: "BLACK" when valid, "RED" otherwise.
const wxColour& item_colour(bool valid);
// Colours the tree item that holds `object` by item_colour(flag == 1). The
// item is found by its object, not by the selection, which the user may have
// moved to another preset while the window was open. Nothing happens when
// the window has no tree or the object is in none of its items.
void colour_item_of(wxWindow* window, const xml_config* object, uint8_t flag);

} // namespace editor_parts
