// The editors' number fields: any text against any finite bounds.
#include "fuzz_support.h"
#include "model/num_entry.h"
#include "model/num_util.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

// The bounds the editors use are ordinary numbers; fuzzed ones are kept
// finite and ordered.
double finite_bound(FuzzedDataProvider& in)
{
    // Extreme bounds get cases of their own. Case 2 gives eighths from -12500 to 12500, which a
    // double holds exactly: 5 becomes 0.625. In the last case an infinity or NaN becomes 0, since
    // a NaN bound could not be ordered by the caller.
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return -DBL_MAX;
    case 1: return DBL_MAX;
    case 2: return static_cast<double>(in.ConsumeIntegralInRange<int32_t>(-100000, 100000)) / 8.0;
    default: {
        double v = in.ConsumeFloatingPoint<double>();
        return std::isfinite(v) ? v : 0.0;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    double low = finite_bound(in), high = finite_bound(in);
    if (low > high)
        std::swap(low, high);
    const std::string text = in.ConsumeRemainingBytesAsString();

    const entry_check check = check_bounded_entry(text, low, high);
    std::size_t used = 0;
    // The reader stops at a NUL byte inside the text, so used then stays below text.size() and the
    // text must not be judged in_range.
    const double read = parse_real(text.c_str(), &used);
    switch (check.verdict) {
    case entry_verdict::in_range:
        // One whole finite number within the bounds, and exactly that one.
        FUZZ_CHECK(used == text.size() && used > 0, "a partial number was accepted");
        FUZZ_CHECK(std::isfinite(check.value), "a non-finite number was accepted");
        FUZZ_CHECK(check.value >= low && check.value <= high, "an accepted number is out of bounds");
        // Compares the bytes, because == would let 0.0 pass for -0.0.
        FUZZ_CHECK(std::memcmp(&check.value, &read, sizeof read) == 0, "the accepted number changed");
        break;
    case entry_verdict::below:
        FUZZ_CHECK(check.value == low, "a low entry is not replaced by the lower bound");
        // Written as a negation so that a NaN also passes here; the check for above does not let
        // one through.
        FUZZ_CHECK(!(read >= low), "an entry within the lower bound was refused");
        break;
    case entry_verdict::above:
        FUZZ_CHECK(check.value == high, "a high entry is not replaced by the upper bound");
        FUZZ_CHECK(read > high, "an entry within the upper bound was refused");
        break;
    case entry_verdict::not_a_number:
        FUZZ_CHECK(check.value == 0.0, "a refused text gives a value");
        break;
    }

    // A number printed in full is judged by its value alone.
    const double number = read;
    // Seventeen significant digits are enough to give the same double back, so the verdict must
    // follow from the bounds. Nonzero numbers smaller in magnitude than DBL_MIN, such as 1e-310,
    // are exempt.
    if (std::isfinite(number)) {
        const entry_check again = check_bounded_entry(strfmt("%.17g", number), low, high);
        const bool inside = number >= low && number <= high;
        FUZZ_CHECK((again.verdict == entry_verdict::in_range) == inside ||
                       (number != 0.0 && std::fabs(number) < DBL_MIN),
                   "a printed number is judged otherwise than its value");
    }

    // The leading readers never fail and stay within their types.
    const double leading = entry_leading_real(text);
    // Two NaNs may differ in their bytes, so they count as equal here.
    FUZZ_CHECK(std::memcmp(&leading, &read, sizeof read) == 0 || (std::isnan(leading) && std::isnan(read)),
               "the leading real differs from the reader's");
    const int32_t whole = entry_leading_integer(text);
    const long long wide = std::strtoll(text.c_str(), nullptr, 10);
    // With a 32-bit result, "3000000000" must give 2147483647. Longer digit strings clamp too, as
    // strtoll itself stops at the limits of long long, and a text without leading digits gives 0.
    FUZZ_CHECK(whole == (wide > INT32_MAX ? INT32_MAX : wide < INT32_MIN ? INT32_MIN : wide),
               "the leading integer is not the clamped value");
    return 0;
}
