/*
 * Formats and parses numbers independently of the process locale, and converts computed reals to
 * integers with a range check before each cast. Both formatting functions go through vappendf,
 * which switches the thread to the shared "C" locale for the call; parse_real passes that same
 * locale directly. The checked conversions clear their result first, so a failed one leaves 0.
 */
#include "model/num_util.h"

#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace {

// Created on first use and kept for the life of the process, since later calls go on using the
// same object.
locale_t c_locale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

// Switches the calling thread to the "C" locale for one formatting call.
class c_locale_scope {
public:
    c_locale_scope() : previous_(uselocale(c_locale())) {}
    ~c_locale_scope() { uselocale(previous_); }
    c_locale_scope(const c_locale_scope&) = delete;
    c_locale_scope& operator=(const c_locale_scope&) = delete;

private:
    locale_t previous_;
};

void vappendf(std::string& text, const char* format, va_list args)
{
    c_locale_scope scope;
    // A va_list is used up by one formatting pass, so the first pass takes a copy and leaves args
    // for the second.
    va_list copy;
    va_copy(copy, args);
    char small[256];
    int needed = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (needed < 0)
        return;
    // A result of 255 characters still fits with its terminator; from 256 on it is formatted again
    // into a heap buffer of the exact size.
    if (static_cast<std::size_t>(needed) < sizeof small) {
        text.append(small, static_cast<std::size_t>(needed));
        return;
    }
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    text.append(buffer.data(), static_cast<std::size_t>(needed));
}

} // namespace

std::string strfmt(const char* format, ...)
{
    std::string text;
    va_list args;
    va_start(args, format);
    vappendf(text, format, args);
    va_end(args);
    return text;
}

void strappendf(std::string& text, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vappendf(text, format, args);
    va_end(args);
}

double parse_real(const char* text, std::size_t* end)
{
    if (end)
        *end = 0;
    if (!text)
        return 0.0;
    char* stop = nullptr;
    double value = strtod_l(text, &stop, c_locale());
    if (stop == text)
        return 0.0;
    if (end)
        *end = static_cast<std::size_t>(stop - text);
    return value;
}

bool checked_word(double value, uint32_t& word)
{
    word = 0;
    // NaN fails both comparisons, so the negated test rejects it as well.
    if (!(value >= -2147483648.0 && value < 4294967296.0))
        return false;
    // Goes through int64_t because casting a negative double straight to an unsigned type is
    // undefined; -1.0 becomes 0xFFFFFFFF.
    word = static_cast<uint32_t>(static_cast<int64_t>(value));
    return true;
}

bool checked_int32(double value, int32_t& result)
{
    result = 0;
    if (!(value >= -2147483648.0 && value < 2147483648.0))
        return false;
    result = static_cast<int32_t>(value);
    return true;
}

bool checked_int64(double value, int64_t& result)
{
    result = 0;
    // The upper bound is exclusive because 2^63 - 1 has no exact double; the nearest one is 2^63
    // itself, which would not fit.
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0))
        return false;
    result = static_cast<int64_t>(value);
    return true;
}

double round_first_decimal(double x)
{
    if (!std::isfinite(x))
        return x;
    // fmod keeps the sign of x, like the integer remainder of a truncated value.
    double tenths = std::fmod(std::trunc(x * 10.0), 10.0);
    // 2.4 has tenths 4 and gives 2; 2.5 has tenths 5 and gives 3. A negative x has tenths of 0 or
    // less and so takes floor: -2.3 gives -3.
    return tenths < 5.0 ? std::floor(x) : std::ceil(x);
}

uint32_t extend_28bit_sign(uint32_t value)
{
    return (value & 0x8000000u) ? value + 0x20000000u : value;
}

double abs_value(double x) { return std::fabs(x); }

void append_register_line(std::string& text, const char* name, uint32_t value, double real)
{
    strappendf(text, "\t{%s, 0x%XL, /*%f*/\r\n", name, value, real);
}

void to_upper_ascii(std::string& text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}
