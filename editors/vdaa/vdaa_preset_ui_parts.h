// Pieces the voice-DAA country, audio gain, hybrid and ring detection windows
// share: their colours and fonts, readouts, lists, the status line and the
// cells of their rows.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <cstddef>
#include <initializer_list>
#include <cstdint>

class wxComboBox;
class wxFrame;
class wxHexNum;
class wxSizer;
class wxStaticText;
class wxWindow;

namespace vdaa_editor {

// Background of these windows.
const wxColour& window_grey();
wxFont bold_font(int points);

// What the status line shows while the preset is valid.
extern const char* const inputs_valid_text;

// One field without a size grip, showing inputs_valid_text.
void create_status_line(wxFrame* frame);

// A label in the default font; `style` gives its alignment.
wxStaticText* make_label(wxWindow* parent, const char* text, long style = wxALIGN_RIGHT);
// A read-only, right-aligned decimal readout.
wxHexNum* make_readout(wxWindow* parent, const wxString& text = wxString());
// A drop-down list: read-only when `entries_only`, else its text can be typed.
wxComboBox* make_list(wxWindow* parent, int id, bool entries_only, const wxArrayString& entries = {});

wxArrayString entries(const char* const* table, std::size_t count);
template <std::size_t N>
wxArrayString entries(const char* const (&table)[N])
{
    return entries(table, N);
}

// Selects `index` when the list has it, and no entry otherwise: a value that
// names no entry is never looked up.
void select_entry(wxComboBox* list, long long index);
// The selected index kept to 8 bits, as the presets store it (no selection
// gives 255, which the preset's range check refuses).
uint8_t selection_byte(const wxComboBox* list);

// At least `width` x `height` (-1: the control's own), and never less than
// the control needs for its text and font.
void set_min_size(wxWindow* window, int width, int height = -1);

// A readout at least `width` wide and wide enough for a 32-bit decimal
// register field ("-2147483648" is not expected: fields are 8 or 16 bits).
void set_readout_width(wxHexNum* readout, int width);

// Gives the windows one common minimum width: the widest of their own needs
// and `width`, so that rows of them line up.
void same_width(std::initializer_list<wxWindow*> windows, int width);

// Adds `window` to a row with a 5-pixel border, centred vertically.
void add_cell(wxSizer* row, wxWindow* window);

} // namespace vdaa_editor
