// Text control for a number with lower and upper bounds.
#pragma once

#include <wx/textctrl.h>

#include <cfloat>
#include <cstdint>

class wxNumBounded : public wxTextCtrl {
public:
    wxNumBounded() = default;
    // `pos` and `size` are accepted for the generated layouts but not used.
    wxNumBounded(wxWindow* parent, wxWindowID id, const wxString& value, double min, double max,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    wxNumBounded(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~wxNumBounded() override;

    void SetMinDouble(double value) { min_value = value; }
    void SetMaxDouble(double value) { max_value = value; }
    void SetMinInt(int32_t value) { min_int = value; }
    void SetMaxInt(int32_t value) { max_int = value; }

    // The leading number of the text (0 when there is none); no bound applied.
    double GetDoubleValue();
    // The leading base-10 integer of the text, limited to 32 bits.
    int32_t GetLongValue();
    // "%.3f" of the value rounded to single precision.
    void SetDoubleValue(double value);
    // Clamps to at most the integer maximum, then to at least the integer
    // minimum (the minimum wins when the bounds cross), rounds to single
    // precision and shows it with `format`, which takes one double.
    void SetClampedValue(double value, const char* format);
    // Clamps like SetClampedValue and shows "%d".
    void SetIntValue(int32_t value);
    // True when the text is one number within the real bounds. Otherwise the
    // entry is replaced by the violated bound ("%.3f"), or by "0.000" when it
    // is no number, and the result is false.
    bool CheckRange();

private:
    // Bounds no constructor sets start as wide as their type, so nothing is
    // clamped before the caller sets them.
    double min_value = -DBL_MAX;
    double max_value = DBL_MAX;
    int32_t min_int = INT32_MIN;
    int32_t max_int = INT32_MAX;
};
