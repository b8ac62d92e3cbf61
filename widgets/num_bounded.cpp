/*
 * Keeps a number beside the text that shows it, so that rounding for display does not reach the
 * value read back. The calls that show a value end in ShowValue, which records both; IsEdited
 * compares the present text with the recorded one, and the getters return the kept value or parse
 * the text accordingly. The real bounds serve CheckRange, the integer bounds the clamped displays.
 */
#include "widgets/num_bounded.h"

#include "model/num_entry.h"
#include "model/num_util.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Rounds to single precision; values a float cannot hold are shown as they are.
double to_single(double value)
{
    // Converting a finite double beyond the float range is undefined in C++, so the size is tested
    // first.
    if (std::isfinite(value) && std::fabs(value) <= FLT_MAX)
        return static_cast<float>(value);
    return value;
}

} // namespace

wxNumBounded::wxNumBounded(wxWindow* parent, wxWindowID id, const wxString& value, double min, double max,
                           const wxPoint&, const wxSize&)
    : wxTextCtrl(parent, id, value, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "text"),
      min_value(min), max_value(max)
{
}

wxNumBounded::wxNumBounded(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint&,
                           const wxSize&)
    : wxTextCtrl(parent, id, value, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "text")
{
}

wxNumBounded::~wxNumBounded() = default;

double wxNumBounded::GetDoubleValue()
{
    if (!IsEdited())
        return kept_value;
    return entry_leading_real(GetValue().utf8_string());
}

int32_t wxNumBounded::GetLongValue()
{
    if (!IsEdited()) {
        int32_t whole = 0;
        // The self-comparison is false only for NaN, which therefore takes neither limit. A kept
        // 3e9 gives INT32_MAX, and -2.7 gives -2.
        if (!checked_int32(std::trunc(kept_value), whole) && kept_value == kept_value)
            whole = kept_value < 0 ? INT32_MIN : INT32_MAX;
        return whole;
    }
    return entry_leading_integer(GetValue().utf8_string());
}

void wxNumBounded::ShowValue(double value, const wxString& text)
{
    SetValue(text);
    // SetValue may pass through the toolkit: compare with what it holds.
    shown_text = GetValue();
    kept_value = value;
    has_kept = true;
}

// Until a first value is shown the entry counts as edited, so text passed to the constructor is
// parsed instead of reading as 0.
bool wxNumBounded::IsEdited() const { return !has_kept || GetValue() != shown_text; }

std::optional<std::string> wxNumBounded::TypedText() const
{
    if (!IsEdited())
        return std::nullopt;
    wxString text = GetValue();
    text.Trim(true).Trim(false);
    return text.utf8_string();
}

void wxNumBounded::SetDoubleValue(double value) { SetDoubleValue(value, value); }

void wxNumBounded::SetDoubleValue(double value, double shown)
{
    ShowValue(value, wxString::FromUTF8(strfmt("%.3f", to_single(shown))));
}

// The clamps are the display's: the entry keeps the value it was given.
void wxNumBounded::SetClampedValue(double value, const char* format)
{
    double shown = value;
    if (shown > max_int)
        shown = max_int;
    if (shown < min_int)
        shown = min_int;
    ShowValue(value, wxString::FromUTF8(strfmt(format, to_single(shown))));
}

void wxNumBounded::SetIntValue(int32_t value)
{
    int32_t shown = value;
    if (shown > max_int)
        shown = max_int;
    if (shown < min_int)
        shown = min_int;
    // With a maximum of 100, 250 is displayed as 100 but still reads back as 250.
    ShowValue(value, wxString::FromUTF8(strfmt("%d", shown)));
}

bool wxNumBounded::CheckRange()
{
    const entry_check check = check_bounded_entry(GetValue().utf8_string(), min_value, max_value);
    if (check.verdict == entry_verdict::in_range)
        return true;
    // A violated bound becomes the kept value: 1.23456 shows as 1.235 yet reads back unrounded.
    if (check.verdict == entry_verdict::not_a_number)
        SetValue("0.000");
    else
        SetDoubleValue(check.value);
    return false;
}
