/*
 * Words the notices about entered values and decides which one a value earns. The functions in
 * entry_notice only build text; entry_report compares the number read with the number stored and
 * appends at most one notice per comparison, in call order. compare_typed_steps and
 * compare_typed_cut look for their own case first and hand the rest to compare_typed, which passes
 * an entry without typed text on to compare. joined then runs the collected notices together.
 */
#include "widgets/entry_notice.h"

#include "model/num_entry.h"
#include "model/num_util.h"

#include <cerrno>
#include <cmath>

namespace {

// A text written wholly as a number whose value no double holds ("1e400"):
// it is a number out of range, not a text that is no number.
bool beyond_double(const std::string& text)
{
    std::size_t used = 0;
    // Library calls set errno on failure but do not reset it, so a leftover ERANGE would make a
    // good number look out of range.
    errno = 0;
    const double value = parse_real(text.c_str(), &used);
    // The text must be consumed to its last character. ERANGE can also mark an underflow such as
    // 1e-400, whose result is finite; the last test leaves that out.
    return used != 0 && used == text.size() && errno == ERANGE && !std::isfinite(value);
}

// Typed text the notices write as a number, without quotes.
bool written_as_number(const std::string& text) { return entry_is_number(text) || beyond_double(text); }

} // namespace

namespace entry_notice {

std::string number(double value)
{
    // strfmt and parse_real keep the decimal point whatever the locale. Six
    // significant digits keep a calculated value short; a typed value that
    // six would round but nine hold exactly is given whole (99999999, not
    // 1e+08), so the notice names what the user typed.
    const std::string six = strfmt("%.6g", value);
    // NaN never equals itself and would fail the round trip, so values that are not finite leave
    // here.
    if (!std::isfinite(value) || parse_real(six.c_str()) == value)
        return six;
    const std::string nine = strfmt("%.9g", value);
    // 1234567 comes back from six digits as 1234570, but nine return it exactly and win. The
    // square root of 2 survives neither, so it stays short as 1.41421.
    return parse_real(nine.c_str()) == value ? nine : six;
}

std::string replaced(const std::string& label, double read, double stored)
{
    if (!std::isfinite(read))
        return label + ": no number, set to " + number(stored);
    return label + ": " + number(read) + " is out of range, set to " + number(stored);
}

std::string outside(const std::string& label, double read, double min, double max)
{
    return label + ": " + number(read) + " is out of range (" + number(min) + " to " + number(max) + ")";
}

std::string taken_as(const std::string& label, double value, double shown)
{
    return label + ": " + number(value) + " from the preset is shown and taken as " + number(shown);
}

std::string not_listed(const std::string& label, const std::string& typed, const std::string& outcome)
{
    return label + ": \"" + typed + "\" is not in the list, " + outcome;
}

std::string crossed(const std::string& row, double min, double max)
{
    return row + ": MIN " + number(min) + " is above MAX " + number(max) + ", no reading can pass";
}

std::string whole(double value)
{
    // Below 2^53 every whole number is exact and at most sixteen digits.
    const bool exact = std::fabs(value) < 9007199254740992.0 && value == std::trunc(value);
    // NaN and infinity fail the size test and 2.5 the trunc test, so all three go to number().
    // 2147483647 passes both; number() would shorten it to 2.14748e+09.
    return exact ? strfmt("%.0f", value) : number(value);
}

std::string typed_replaced(const std::string& label, const std::string& typed, const std::string& stored)
{
    return label + ": " + typed + " is out of range, set to " + stored;
}

std::string typed_replaced(const std::string& label, const std::string& typed, double stored)
{
    // number() yields a string, which selects the overload above. A caller that wants all digits
    // passes whole() to that one instead.
    return typed_replaced(label, typed, number(stored));
}

std::string typed_no_number(const std::string& label, const std::string& typed, const std::string& stored)
{
    return label + ": \"" + typed + "\" is no number, set to " + stored;
}

std::string typed_no_number(const std::string& label, const std::string& typed, double stored)
{
    return typed_no_number(label, typed, number(stored));
}

std::string typed_not_used(const std::string& label, const std::string& typed, const std::string& why)
{
    // 1e400 counts as a number here and stays bare, while abc gets quotes.
    const std::string shown = written_as_number(typed) ? typed : "\"" + typed + "\"";
    return label + ": " + shown + " is not used " + why;
}

std::string typed_between_steps(const std::string& label, const std::string& typed, int steps_per_unit,
                                double stored)
{
    // A count of zero or less is worded as whole numbers too, which keeps the division below from
    // meeting zero.
    if (steps_per_unit <= 1)
        return label + ": " + typed + " is no whole number, set to " + whole(stored);
    return label + ": " + typed + " is finer than steps of " + number(1.0 / steps_per_unit) + ", set to " +
           number(stored);
}

std::string typed_below_minimum(const std::string& label, const std::string& typed, double minimum, double stored)
{
    return label + ": " + typed + " is below the minimum of " + number(minimum) + ", set to " + number(stored);
}

std::string typed_cut(const std::string& label, const std::string& typed, int decimals, double stored)
{
    // With no decimals the whole-number wording is borrowed, so 12.5 is not said to have "more
    // than 0 decimals".
    if (decimals <= 0)
        return typed_between_steps(label, typed, 1, stored);
    return label + ": " + typed + " has more than " + std::to_string(decimals) + " decimals, set to " + number(stored);
}

} // namespace entry_notice

void entry_report::compare(const std::string& label, double read, double stored)
{
    // NaN is unequal to itself, so the first test alone would report an entry that was NaN and
    // stayed NaN.
    if (read == stored || (std::isnan(read) && std::isnan(stored)))
        return;
    add(entry_notice::replaced(label, read, stored));
}

bool entry_report::compare_typed(const std::string& label, const std::optional<std::string>& typed, double read,
                                 double stored)
{
    // The branches below exclude each other, so a grown size means one notice was added. Their
    // order matters: a text beyond a double is tested before entry_is_number, so it is named out
    // of range whatever that function makes of it.
    const std::size_t before = size();
    if (!typed)
        compare(label, read, stored);
    else if (beyond_double(*typed))
        add(entry_notice::typed_replaced(label, *typed, stored));
    else if (!entry_is_number(*typed))
        add(entry_notice::typed_no_number(label, *typed, stored));
    else if (!(read == stored || (std::isnan(read) && std::isnan(stored))))
        add(entry_notice::typed_replaced(label, *typed, stored));
    return size() != before;
}

bool entry_report::compare_typed_steps(const std::string& label, const std::optional<std::string>& typed,
                                       double read, double stored, int steps_per_unit)
{
    // The step toward zero, counted as the calculations count it (10 x 1.15
    // gives 11 steps of 0.1), against the stored value in steps.
    const double per_unit = steps_per_unit > 1 ? steps_per_unit : 1;
    // The stored side is rounded, not truncated, because a step such as 1.1 is inexact in binary
    // and its product may fall just below the whole count. With ten steps per unit, 1.15 stored as
    // 1.1 gives 11 on both sides; 9.57 limited to 5 gives 95 against 50 and goes on to
    // compare_typed.
    if (typed && entry_is_number(*typed) && read != stored && std::isfinite(stored) &&
        std::trunc(read * per_unit) == std::round(stored * per_unit)) {
        add(entry_notice::typed_between_steps(label, *typed, steps_per_unit, stored));
        return true;
    }
    return compare_typed(label, typed, read, stored);
}

bool entry_report::compare_typed_whole(const std::string& label, const std::optional<std::string>& typed,
                                       double read, double stored)
{
    if (!typed)
        return compare_typed(label, typed, read, stored);
    const std::size_t before = size();
    // 2.7 stored as 2 is named as no whole number. 2.7 stored as 5 was changed by more than the
    // lost fraction, so it is out of range, and 2 stored as 2 adds nothing.
    if (beyond_double(*typed))
        add(entry_notice::typed_replaced(label, *typed, entry_notice::whole(stored)));
    else if (!entry_is_number(*typed))
        add(entry_notice::typed_no_number(label, *typed, entry_notice::whole(stored)));
    else if (read != std::trunc(read) && stored == std::trunc(read))
        add(entry_notice::typed_between_steps(label, *typed, 1, stored));
    else if (read != stored)
        add(entry_notice::typed_replaced(label, *typed, entry_notice::whole(stored)));
    return size() != before;
}

bool entry_report::compare_typed_cut(const std::string& label, const typed_reading& entry, double stored,
                                     int decimals)
{
    if (entry.typed && entry_is_number(*entry.typed) && entry.read != stored) {
        const double step = std::pow(10.0, decimals);
        // For 8.0005 and three decimals, 8000.5 is cut to 8000 and divided back to 8, which
        // matches a stored 8.
        if (std::trunc(entry.read * step) / step == stored) {
            add(entry_notice::typed_cut(label, *entry.typed, decimals, stored));
            return true;
        }
    }
    // A number that was limited as well as cut lands here: 20.0005 stored as 10 does not match its
    // cut value 20 and is named out of range.
    return compare_typed(label, entry, stored);
}

std::string entry_report::joined(const char* separator) const
{
    std::string text;
    for (const std::string& notice : notices_) {
        // Testing the text built so far keeps a separator from preceding the first notice; an
        // empty report gives an empty string.
        if (!text.empty())
            text += separator;
        text += notice;
    }
    return text;
}
