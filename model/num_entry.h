// The reading rules of the editors' number fields, kept apart from the window
// so that they can be tested and fuzzed on plain text.
#pragma once

#include <cstdint>
#include <string>

// The leading number of an entry, 0 when there is none; no bound applied.
double entry_leading_real(const std::string& text);

// The leading base-10 integer of an entry, limited to 32 bits (0 when none).
int32_t entry_leading_integer(const std::string& text);

// The whole number a whole-number entry takes from the number read from it:
// truncated toward zero and held to 32 bits; NaN gives 0. Reading the full
// number first keeps "1e3" at 1000 and lets the caller name a fraction.
int32_t entry_whole(double value);

enum class entry_verdict {
    in_range,     // the whole text is one number within the bounds
    below,        // a number below the lower bound, or not finite
    above,        // a number above the upper bound
    not_a_number, // empty, trailing text, or too large or too small for a double
};

struct entry_check {
    entry_verdict verdict = entry_verdict::not_a_number;
    // in_range: the number; below or above: the violated bound, which the
    // field then shows; not_a_number: 0.
    double value = 0.0;
};

// True when the whole text is one finite number (what the editors call a
// number; "nan", "12abc" and "" are not).
bool entry_is_number(const std::string& text);

// The check a bounded field makes when its editor's OK is pressed. A number
// that is not finite is out of range and gives the lower bound.
entry_check check_bounded_entry(const std::string& text, double min_value, double max_value);

// A reading as a whole-number field takes it: truncated toward zero and
// brought into `min`..`max`; a reading that is not a number gives `min`.
double entry_whole_within(double value, double min, double max);
