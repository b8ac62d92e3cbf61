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
    return entry_leading_real(GetValue().utf8_string());
}

int32_t wxNumBounded::GetLongValue()
{
    return entry_leading_integer(GetValue().utf8_string());
}

void wxNumBounded::SetDoubleValue(double value)
{
    SetValue(wxString::FromUTF8(strfmt("%.3f", to_single(value))));
}

void wxNumBounded::SetClampedValue(double value, const char* format)
{
    if (value > max_int)
        value = max_int;
    if (value < min_int)
        value = min_int;
    SetValue(wxString::FromUTF8(strfmt(format, to_single(value))));
}

void wxNumBounded::SetIntValue(int32_t value)
{
    if (value > max_int)
        value = max_int;
    if (value < min_int)
        value = min_int;
    SetValue(wxString::FromUTF8(strfmt("%d", value)));
}

bool wxNumBounded::CheckRange()
{
    const entry_check check = check_bounded_entry(GetValue().utf8_string(), min_value, max_value);
    if (check.verdict == entry_verdict::in_range)
        return true;
    if (check.verdict == entry_verdict::not_a_number)
        SetValue("0.000");
    else
        SetDoubleValue(check.value);
    return false;
}
