// Text control that shows a register value.
#pragma once

#include <wx/textctrl.h>

#include <cstdint>

class wxHexNum : public wxTextCtrl {
public:
    // `pos` and `size` are accepted for the generated layouts but not used.
    wxHexNum(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~wxHexNum() override;

    // "0x%X" of the value truncated toward zero; negative values show their
    // 32-bit two's complement. A value no register word can hold shows 0x0.
    void SetHexValue(double value);
    void SetDecValue(int32_t value);
    // Always 0.0: register values are shown, never read back.
    double GetHexValue();
};
