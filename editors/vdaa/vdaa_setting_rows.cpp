#include "editors/vdaa/vdaa_setting_rows.h"

#include "widgets/editor_parts.h"
#include "widgets/hex_num.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

namespace vdaa_rows {

void setting_row::create(wxWindow* parent, const char* row_name, std::initializer_list<const char*> entries,
                         const char* register_text)
{
    name = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(row_name), wxDefaultPosition, wxDefaultSize,
                            wxALIGN_RIGHT);
    wxArrayString choices;
    for (const char* entry : entries)
        choices.Add(wxString::FromUTF8(entry));
    list = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, choices);
    register_name = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(register_text));
    value = new wxHexNum(parent, wxID_ANY, wxEmptyString);
    // A readout is only looked at: it takes neither entries nor the focus,
    // and is greyed like every editor's outputs.
    value->SetEditable(false);
    value->Disable();
}

void align_columns(const std::vector<setting_row*>& rows, int name_width, int list_width, int register_width,
                   int value_width)
{
    std::vector<wxWindow*> names, lists, registers;
    for (setting_row* row : rows) {
        names.push_back(row->name);
        lists.push_back(row->list);
        registers.push_back(row->register_name);
        size_readout(row->value, value_width);
    }
    editor_parts::same_width(names, name_width, -1);
    editor_parts::same_width(lists, list_width, -1);
    editor_parts::same_width(registers, register_width, -1);
}

wxSizer* setting_row::layout(int gap)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* control : std::initializer_list<wxWindow*>{name, list, register_name, value}) {
        auto* cell = new wxBoxSizer(wxVERTICAL);
        cell->Add(control, 0, wxTOP | wxBOTTOM, gap);
        row->Add(cell, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    }
    return row;
}

void size_readout(wxHexNum* readout, int width, int digits)
{
    // GTK sizes an entry for a line of text by default; a readout of a few
    // digits needs only their width and the entry's frame.
    readout->SetMinSize(wxDefaultSize);
    const wxSize best = readout->GetBestSize();
    const int text = readout->GetTextExtent(wxString(wxUniChar('0'), digits)).x;
    readout->SetMinSize(wxSize(std::max(width, text + 24), best.y));
    readout->SetMaxSize(wxSize(std::max(width, text + 24), -1));
}

} // namespace vdaa_rows
