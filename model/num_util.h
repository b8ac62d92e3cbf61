// Numeric and text helpers shared by the preset calculations and C-text writers.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

// printf-style formatting that always uses the "C" locale, so generated C and
// XML carry a decimal point whatever locale the process runs in.
std::string strfmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
void strappendf(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Reads the leading decimal floating-point number of `text` under the "C"
// locale. `end` (optional) receives the number of characters used; 0 means no
// number was found and the result is 0.0.
double parse_real(const char* text, std::size_t* end = nullptr);

// False for NaN, so a non-finite input always counts as out of range.
inline bool in_range(double x, double low, double high) { return x >= low && x <= high; }
template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
inline bool in_range(T x, long long low, long long high)
{
    return static_cast<long long>(x) >= low && static_cast<long long>(x) <= high;
}

// The single checked conversion from a computed real to a 32-bit register
// word. The value is truncated toward zero; anything non-finite or outside
// [-2^31, 2^32) fails, leaves `word` 0 and returns false. Negative values give
// their two's complement, as the chip's signed RAM words expect.
bool checked_word(double value, uint32_t& word);

// The same for signed 32-bit results: [-2^31, 2^31).
bool checked_int32(double value, int32_t& result);
// And for signed 64-bit intermediate results: [-2^63, 2^63).
bool checked_int64(double value, int64_t& result);

// A signed register word as "%X" prints it: its two's complement bits.
inline uint32_t word_bits(int32_t word) { return static_cast<uint32_t>(word); }

// Rounds by the first decimal: the tenths digit (trunc(10 x) mod 10) below 5
// gives floor(x), otherwise ceil(x).
double round_first_decimal(double x);

// Adds 0x20000000 when bit 27 of a 28-bit value is set.
uint32_t extend_28bit_sign(uint32_t value);

double abs_value(double x);

// num / den with the IEEE result of a zero divisor (an infinity signed by
// the operands, NaN for 0 / 0), but without dividing by zero, which C++
// leaves undefined. The callers' finiteness checks then reject it.
inline double quotient(double num, double den)
{
    if (den != 0.0 || den != den)
        return num / den;
    if (num == 0.0 || num != num)
        return std::numeric_limits<double>::quiet_NaN();
    const bool negative = (num < 0.0) != std::signbit(den);
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

// Appends "\t{name, 0xVALUEL, /*real*/\r\n".
void append_register_line(std::string& text, const char* name, uint32_t value, double real);

// Upper-cases ASCII letters in place.
void to_upper_ascii(std::string& text);
