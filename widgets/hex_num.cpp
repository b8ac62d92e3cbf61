/*
 * Shows register values as hexadecimal or decimal text, for display only.
 */
#include "widgets/hex_num.h"

#include "model/num_util.h"

wxHexNum::wxHexNum(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint&, const wxSize&)
    : wxTextCtrl(parent, id, value, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "text")
{
}

wxHexNum::~wxHexNum() = default;

void wxHexNum::SetHexValue(double value)
{
    // The result of checked_word is not tested; this starting 0 stands behind the 0x0 display.
    uint32_t word = 0;
    checked_word(value, word);
    SetValue(wxString::FromUTF8(strfmt("0x%X", word)));
}

void wxHexNum::SetDecValue(int32_t value) { SetValue(wxString::FromUTF8(strfmt("%d", value))); }

double wxHexNum::GetHexValue() { return 0.0; }
