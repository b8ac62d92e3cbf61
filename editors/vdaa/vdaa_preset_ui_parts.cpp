#include "editors/vdaa/vdaa_preset_ui_parts.h"

#include "model/num_entry.h"
#include "model/num_util.h"
#include "widgets/hex_num.h"

#include <wx/combobox.h>
#include <wx/sizer.h>

#include <algorithm>

namespace vdaa_editor {

const char* const inputs_valid_text = "Inputs Valid";

const char* verdict_text(int valid) { return valid == 1 ? inputs_valid_text : "Inputs Invalid"; }

wxHexNum* make_readout(wxWindow* parent, const wxString& text)
{
    auto* readout = new wxHexNum(parent, wxID_ANY, text);
    // wxHexNum takes no style: read-only and right alignment are set afterwards.
    readout->SetWindowStyleFlag(readout->GetWindowStyleFlag() | wxTE_RIGHT);
    readout->SetEditable(false);
    // Grey and out of the focus chain, as every editor's outputs: no caret
    // invites typing into a value the window only shows.
    readout->Disable();
    return readout;
}

wxComboBox* make_list(wxWindow* parent, int id, bool entries_only, const wxArrayString& list_entries)
{
    return new wxComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, list_entries,
                          entries_only ? wxCB_DROPDOWN | wxCB_READONLY : wxCB_DROPDOWN);
}

wxArrayString entries(const char* const* table, std::size_t count)
{
    wxArrayString names;
    for (std::size_t i = 0; i < count; ++i)
        names.Add(wxString::FromUTF8(table[i]));
    return names;
}

uint8_t selection_byte(const wxComboBox* list)
{
    return static_cast<uint8_t>(static_cast<unsigned>(list->GetSelection()) & 0xFFu);
}

int named_entry(const wxComboBox* list)
{
    if (list->GetSelection() != wxNOT_FOUND)
        return list->GetSelection();
    wxString typed = list->GetValue();
    typed.Trim(true).Trim(false);
    const unsigned count = list->GetCount();
    for (unsigned i = 0; i < count; ++i)
        if (list->GetString(i).IsSameAs(typed, false))
            return static_cast<int>(i);
    const std::string text = typed.utf8_string();
    if (!entry_is_number(text))
        return wxNOT_FOUND;
    const double value = entry_leading_real(text);
    for (unsigned i = 0; i < count; ++i) {
        const std::string entry = list->GetString(i).utf8_string();
        std::size_t used = 0;
        const double leading = parse_real(entry.c_str(), &used);
        if (used > 0 && leading == value)
            return static_cast<int>(i);
    }
    return wxNOT_FOUND;
}

void set_readout_width(wxHexNum* readout, int width)
{
    // A text field's own best width is far wider than a register field needs.
    const int needed = readout->GetTextExtent("00000").x + 16;
    readout->SetMinSize(wxSize(std::max(width, needed), -1));
}

void add_cell(wxSizer* row, wxWindow* window)
{
    row->Add(window, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
}

} // namespace vdaa_editor
