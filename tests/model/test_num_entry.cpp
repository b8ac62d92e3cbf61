// The reading rules of the editors' number fields.
#include "model/num_entry.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Both bounds belong to the range: "0" and "10" pass for 0 to 10. Leading blanks are skipped and
// an exponent is read, so "1e1" is 10.
TEST(num_entry, a_whole_number_within_the_bounds_is_accepted_as_it_reads)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"5", 5.0}, {"0", 0.0}, {"10", 10.0}, {"2.5", 2.5}, {"1e1", 10.0}, {"  7", 7.0}};
    for (const auto& c : cases) {
        const entry_check check = check_bounded_entry(c.text, 0, 10);
        EXPECT_EQ(check.verdict, entry_verdict::in_range) << c.text;
        EXPECT_EQ(check.value, c.value) << c.text;
    }
}

// The value returned with above or below is the bound, not the reading: "12" in 0 to 10 gives 10,
// and "10.0001" gives exactly 10.
TEST(num_entry, a_number_outside_the_bounds_gives_the_violated_bound)
{
    EXPECT_EQ(check_bounded_entry("12", 0, 10).verdict, entry_verdict::above);
    EXPECT_EQ(check_bounded_entry("12", 0, 10).value, 10.0);
    EXPECT_EQ(check_bounded_entry("-1", 0, 10).verdict, entry_verdict::below);
    EXPECT_EQ(check_bounded_entry("-1", 0, 10).value, 0.0);
    EXPECT_EQ(check_bounded_entry("10.0001", -5, 10).value, 10.0);
}

TEST(num_entry, a_non_finite_number_is_out_of_range_and_gives_the_lower_bound)
{
    // NaN compares false with every number, so a plain pair of less-than and greater-than tests
    // would let it through as in range. The lower bound is -3 here so that the result differs from
    // the zero given for refused text.
    for (const char* text : {"nan", "-nan", "NAN"}) {
        const entry_check check = check_bounded_entry(text, -3, 10);
        EXPECT_EQ(check.verdict, entry_verdict::below) << text;
        EXPECT_EQ(check.value, -3.0) << text;
    }
    // Even with the widest finite bounds an infinity lies outside them, and the value handed back
    // is finite.
    EXPECT_EQ(check_bounded_entry("inf", -DBL_MAX, DBL_MAX).verdict, entry_verdict::above);
    EXPECT_EQ(check_bounded_entry("inf", -DBL_MAX, DBL_MAX).value, DBL_MAX);
    EXPECT_EQ(check_bounded_entry("-infinity", -DBL_MAX, DBL_MAX).value, -DBL_MAX);
}

TEST(num_entry, text_that_is_not_one_number_is_refused_with_zero)
{
    // "1e999" overflows and is refused as text, whereas "inf" above counts as a number out of
    // range. A trailing blank is refused although leading ones are accepted, and "1,5" fails at
    // the comma.
    for (const char* text : {"", "abc", "5abc", "5 ", "1e999", "-1e999", "1,5", "."}) {
        const entry_check check = check_bounded_entry(text, 0, 10);
        EXPECT_EQ(check.verdict, entry_verdict::not_a_number) << text;
        EXPECT_EQ(check.value, 0.0) << text;
    }
    // A NUL inside the text is not the end of the entry.
    EXPECT_EQ(check_bounded_entry(std::string("5\0" "9", 3), 0, 10).verdict, entry_verdict::not_a_number);
}

// Stricter than check_bounded_entry: with no bounds to fall back on, "nan" and "inf" are refused
// here too.
TEST(num_entry, a_number_is_one_finite_number_and_nothing_else)
{
    for (const char* text : {"5", "-1.25", "1e3", "  7"})
        EXPECT_TRUE(entry_is_number(text)) << text;
    for (const char* text : {"", "nan", "inf", "-infinity", "12abc", "5 ", "1e999", "1,5"})
        EXPECT_FALSE(entry_is_number(text)) << text;
}

TEST(num_entry, leading_readers_take_the_leading_number)
{
    EXPECT_EQ(entry_leading_real("3.25 volts"), 3.25);
    EXPECT_EQ(entry_leading_real("volts"), 0.0);
    EXPECT_EQ(entry_leading_integer("3.25 volts"), 3);
    EXPECT_EQ(entry_leading_integer("volts"), 0);
    EXPECT_EQ(entry_leading_integer("99999999999"), INT32_MAX);
    // This number exceeds 64 bits as well, so the limit has to hold however far the reading is out
    // of range, not just after a wider integer conversion.
    EXPECT_EQ(entry_leading_integer("-99999999999999999999999"), INT32_MIN);
    EXPECT_EQ(entry_leading_integer("-2147483648"), INT32_MIN);
}

// The cut and the limits work together: 20000.7 becomes 20000, 12.9 in 13 to 68 is raised to 13,
// and 68.9 becomes 68. NaN gives 0, which is also the lower bound in these rows.
TEST(num_entry, a_whole_number_field_takes_the_reading_cut_toward_zero_within_its_range)
{
    struct row {
        double read, taken;
    };
    const row rows[] = {{5, 5},       {5.9, 5},   {-0.5, 0},     {13.2, 13},          {20000, 20000},
                        {20000.7, 20000}, {1e300, 20000}, {-3, 0}, {HUGE_VAL, 20000}, {-HUGE_VAL, 0},
                        {NAN, 0}};
    for (const row& r : rows)
        EXPECT_EQ(entry_whole_within(r.read, 0, 20000), r.taken) << r.read;
    EXPECT_EQ(entry_whole_within(12.9, 13, 68), 13);
    EXPECT_EQ(entry_whole_within(68.9, 13, 68), 68);
}

// Converting a double to int32_t is undefined when the cut value does not fit, so large readings
// must be limited before the cast. 2147483647.5 still fits once cut, and NaN has to be handled
// apart because it fails every comparison.
TEST(num_entry, a_whole_number_is_the_reading_truncated_into_32_bits)
{
    const struct {
        double read;
        int32_t whole;
    } cases[] = {{1000, 1000},       {12.9, 12},          {-2.5, -2},         {-0.5, 0},
                 {1e11, INT32_MAX},  {-1e11, INT32_MIN},  {2147483647.5, INT32_MAX},
                 {-2147483648.0, INT32_MIN}, {INFINITY, INT32_MAX}, {-INFINITY, INT32_MIN}, {NAN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(entry_whole(c.read), c.whole) << c.read;
}

} // namespace
