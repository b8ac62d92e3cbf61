#include "widgets/num_bounded.h"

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
    const std::string text = GetValue().utf8_string();
    return parse_real(text.c_str());
}

int32_t wxNumBounded::GetLongValue()
{
    const std::string text = GetValue().utf8_string();
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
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
    const std::string text = GetValue().utf8_string();
    std::size_t used = 0;
    errno = 0;
    double value = parse_real(text.c_str(), &used);
    if (used == 0 || used != text.size() || errno == ERANGE) {
        SetValue("0.000");
        return false;
    }
    if (value >= min_value && value <= max_value)
        return true;
    value = value > max_value ? max_value : min_value;
    SetDoubleValue(value);
    return false;
}
