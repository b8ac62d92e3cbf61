// Text control for a number with lower and upper bounds.
//
// Invariant: an entry the user did not edit reads back the value it was
// given, at full precision, not the text it shows ("%.3f", a float, a
// clamped or truncated display). So opening an editor and pressing OK
// changes no value the window did not show changed.
#pragma once

#include <wx/textctrl.h>

#include <cfloat>
#include <cstdint>
#include <optional>
#include <string>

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

    // The leading number of the text (0 when there is none); no bound
    // applied. Unedited: the value the entry was given.
    double GetDoubleValue();
    // The leading base-10 integer of the text, limited to 32 bits. Unedited:
    // the value the entry was given, truncated and limited likewise.
    int32_t GetLongValue();
    // "%.3f" of the value rounded to single precision.
    void SetDoubleValue(double value);
    // Clamps to at most the integer maximum, then to at least the integer
    // minimum (the minimum wins when the bounds cross), rounds to single
    // precision and shows it with `format`, which takes one double.
    void SetClampedValue(double value, const char* format);
    // Clamps like SetClampedValue and shows "%d".
    void SetIntValue(int32_t value);
    // Shows "%.3f" of `shown` (a display of the caller's own, such as whole
    // feet) and reads back `value` until it is edited.
    void SetDoubleValue(double value, double shown);
    // True when the text differs from what the entry was last given to show:
    // the user (or CheckRange) changed it.
    bool IsEdited() const;
    // What the user typed, without the blanks around it, for notices in the
    // user's own words; none while the entry shows what it was given.
    std::optional<std::string> TypedText() const;
    // True when the text is one number within the real bounds. Otherwise the
    // entry is replaced by the violated bound ("%.3f"), or by "0.000" when it
    // is no number, and the result is false.
    bool CheckRange();

private:
    // Shows `text` and reads back `value` until the text is edited.
    void ShowValue(double value, const wxString& text);

    // The value behind the text last shown by a Set call, and that text.
    double kept_value = 0.0;
    wxString shown_text;
    bool has_kept = false;

    // Bounds no constructor sets start as wide as their type, so nothing is
    // clamped before the caller sets them.
    double min_value = -DBL_MAX;
    double max_value = DBL_MAX;
    int32_t min_int = INT32_MIN;
    int32_t max_int = INT32_MAX;
};
