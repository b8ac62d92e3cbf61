/*
 * Reads number fields in two ways: the leading-number readers take what they find at the start of
 * the text, while check_bounded_entry wants the whole text to be one number and returns a verdict
 * with the value to show. Both read reals through parse_real, so the process locale does not
 * change the result.
 */
#include "model/num_entry.h"

#include "model/num_util.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

double entry_leading_real(const std::string& text) { return parse_real(text.c_str()); }

int32_t entry_leading_integer(const std::string& text)
{
    // strtoll saturates at its own limits, so the comparison below sees any
    // overflow.
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t entry_whole(double value)
{
    if (!(value == value))
        return 0;
    // Tested before the cast, because converting a double outside the int32_t range is undefined.
    if (value >= 2147483647.0)
        return INT32_MAX;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(value); // truncates toward zero
}

bool entry_is_number(const std::string& text)
{
    return check_bounded_entry(text, -DBL_MAX, DBL_MAX).verdict == entry_verdict::in_range;
}

entry_check check_bounded_entry(const std::string& text, double min_value, double max_value)
{
    entry_check check;
    std::size_t used = 0;
    // The parser sets errno only on an error, so an ERANGE left from earlier would reject a good
    // entry.
    errno = 0;
    double value = parse_real(text.c_str(), &used);
    if (used == 0 || used != text.size() || errno == ERANGE)
        return check;
    if (value >= min_value && value <= max_value) {
        check.verdict = entry_verdict::in_range;
        check.value = value;
    } else if (value > max_value) {
        check.verdict = entry_verdict::above;
        check.value = max_value;
    } else {
        // NaN fails both comparisons above and ends here, with the lower bound.
        check.verdict = entry_verdict::below;
        check.value = min_value;
    }
    return check;
}

double entry_whole_within(double value, double min, double max)
{
    if (!(value >= min)) // also NaN
        return min;
    if (value > max)
        return max;
    return std::trunc(value);
}
