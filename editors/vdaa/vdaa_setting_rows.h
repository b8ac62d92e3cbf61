// The rows the voice-DAA general settings and PCM windows are made of: a
// setting's name, its read-only list, its register name and a readout of the
// stored value.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

class wxChoice;
class wxHexNum;
class wxSizer;
class wxStaticText;
class wxWindow;

namespace vdaa_rows {

struct setting_row {
    wxStaticText* name = nullptr;
    wxChoice* list = nullptr;
    wxStaticText* register_name = nullptr;
    wxHexNum* value = nullptr;

    void create(wxWindow* parent, const char* row_name, std::initializer_list<const char*> entries,
                const char* register_text);
    // The four controls side by side, each centred in the row with a 5-pixel
    // border.
    // `gap`: the border above and below each control (5 at the sides).
    wxSizer* layout(int gap = 5);
};

// Gives each of the four columns of `rows` one common width, at least the
// given one and as wide as its widest control needs, so the rows line up; a
// readout is never narrower than its three digits need.
void align_columns(const std::vector<setting_row*>& rows, int name_width, int list_width, int register_width,
                   int value_width);

// A read-only readout as wide as `digits` digits need, and at least `width`.
void size_readout(wxHexNum* readout, int width, int digits = 3);

} // namespace vdaa_rows
