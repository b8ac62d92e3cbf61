// What the voice-DAA country, audio gain, hybrid and ring detection windows
// share: readouts, lists, the status line and the cells of their rows. The
// helpers of every editor are in widgets/editor_parts.h.
#pragma once

#include "widgets/editor_parts.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class wxComboBox;
class wxHexNum;
class wxSizer;
class wxWindow;

namespace vdaa_editor {

// What the status line shows while the preset is valid.
extern const char* const inputs_valid_text;
// The verdict that leads the status line: "Inputs Valid" or "Inputs Invalid"
// for the preset's valid flag.
const char* verdict_text(int valid);

using editor_parts::create_status_line;

// A read-only, right-aligned decimal readout, greyed and out of the focus chain.
wxHexNum* make_readout(wxWindow* parent, const wxString& text = wxString());
// A drop-down list: read-only when `entries_only`, else its text can be typed.
wxComboBox* make_list(wxWindow* parent, int id, bool entries_only, const wxArrayString& entries = {});

wxArrayString entries(const char* const* table, std::size_t count);
template <std::size_t N>
wxArrayString entries(const char* const (&table)[N])
{
    return entries(table, N);
}

// The selected index kept to 8 bits, as the presets store it (no selection
// gives 255, which the preset's range check refuses).
uint8_t selection_byte(const wxComboBox* list);

// The entry that the list's text names: the selected one; else, for a typed
// text, the entry that reads the same (letter case and the blanks around it
// aside), or, when the text is a number, the first entry that begins with
// that number ("0.5" names "0.5dB", "800" names "800 ohms"). wxNOT_FOUND when
// it names none.
int named_entry(const wxComboBox* list);

// A readout at least `width` wide and wide enough for a 32-bit decimal
// register field ("-2147483648" is not expected: fields are 8 or 16 bits).
void set_readout_width(wxHexNum* readout, int width);

// Adds `window` to a row with a 5-pixel border, centred vertically.
void add_cell(wxSizer* row, wxWindow* window);

} // namespace vdaa_editor
