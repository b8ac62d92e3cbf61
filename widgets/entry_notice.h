// How every editor says what it did to a value the user entered: the field
// is named by its label, then the reason, then what became of the value
// ("LOOP LENGTH: 9000 is out of range, set to 5490"). One wording for all
// windows, so a notice reads the same wherever the user meets it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace entry_notice {

// A value as the notices write it, with a decimal point whatever the locale:
// six significant digits ("9000", "0.0436", "1e+06", "1.41421"), or nine
// where six would round a value that nine give exactly ("99999999").
std::string number(double value);

// The calculation or the window stored `stored` in place of `read`: "LABEL:
// 9000 is out of range, set to 5490", or "LABEL: no number, set to 136" when
// `read` is not a finite number.
std::string replaced(const std::string& label, double read, double stored);
// The entry is kept as typed although it lies outside `min`..`max`.
std::string outside(const std::string& label, double read, double min, double max);
// A value of the preset that its control shows as another, which the next
// reading stores: "LABEL: 2.7 from the preset is shown and taken as 2".
std::string taken_as(const std::string& label, double value, double shown);
// The text typed into a list names none of its entries; `outcome` says what
// was used instead ("first entry used").
std::string not_listed(const std::string& label, const std::string& typed, const std::string& outcome);

// A pair of limits that no reading can pass: "ITIP OFF-HOOK: MIN 99999 is
// above MAX 20, no reading can pass".
std::string crossed(const std::string& row, double min, double max);

// A whole number below 2^53 written out in full ("2147483647"); any other
// value as number() writes it.
std::string whole(double value);

// What became of an entry, named in the user's own text `typed`: "LABEL:
// 99999999 is out of range, set to 2100", and "LABEL: 1e400 is out of range,
// set to 80" for a number beyond what a double holds. `stored` as number()
// or whole() writes it.
std::string typed_replaced(const std::string& label, const std::string& typed, double stored);
std::string typed_replaced(const std::string& label, const std::string& typed, const std::string& stored);
// The text the user typed is no number ("abc", "12abc", ""): "LABEL: "abc"
// is no number, set to 0".
std::string typed_no_number(const std::string& label, const std::string& typed, double stored);
// A number between the steps an entry takes, cut to the step toward zero:
// "LABEL: 2.7 is no whole number, set to 2" for whole numbers, "LABEL: 1.15
// is finer than steps of 0.1, set to 1.1" for finer steps.
std::string typed_between_steps(const std::string& label, const std::string& typed, int steps_per_unit,
                                double stored);
// A maximum the calculation raised because it lay below the minimum: "LABEL:
// 30 is below the minimum of 40, set to 65".
std::string typed_below_minimum(const std::string& label, const std::string& typed, double minimum,
                                double stored);
std::string typed_no_number(const std::string& label, const std::string& typed, const std::string& stored);
// A typed entry that the window does not read, and why: "LABEL: 2000 is not
// used while the engineering overrides are off" (a text that is no number in
// quotes).
std::string typed_not_used(const std::string& label, const std::string& typed, const std::string& why);
// The typed number has more decimals than the setting holds and was cut to
// `stored`: "LABEL: 12.5 is no whole number, set to 12" (`decimals` 0), or
// "LABEL: 8.0005 has more than 3 decimals, set to 8".
std::string typed_cut(const std::string& label, const std::string& typed, int decimals, double stored);

} // namespace entry_notice

// What an entry held when the window read it: the text the user typed (none
// while the entry shows what the window gave it) and the number read.
struct typed_reading {
    std::optional<std::string> typed;
    double read = 0.0;
};

// The notices of one Apply, in the order of the fields.
class entry_report {
public:
    void add(std::string notice) { notices_.push_back(std::move(notice)); }
    // Adds entry_notice::replaced when `stored` is not what was read (two
    // NaNs count as the same).
    void compare(const std::string& label, double read, double stored);
    // The same for an entry the user may have typed into: `typed` is the
    // text the user left in it, or none when the entry still shows what the
    // window gave it. A typed text that is no number is always named, even
    // when the value it gave was kept, and so is a number beyond what a
    // double holds (as out of range); a replaced value is named by the text
    // typed. True when it added a notice.
    bool compare_typed(const std::string& label, const std::optional<std::string>& typed, double read,
                       double stored);
    // compare_typed for an entry that takes steps of 1 / `steps_per_unit`
    // (1: whole numbers): a typed number that became its step toward zero
    // is named as between steps, not as out of range.
    bool compare_typed_steps(const std::string& label, const std::optional<std::string>& typed, double read,
                             double stored, int steps_per_unit = 1);
    // compare_typed for a whole-number setting, whose value a notice writes
    // out in full: a typed number with a fraction is named as such
    // (typed_between_steps) when the setting took it without its fraction.
    bool compare_typed_whole(const std::string& label, const std::optional<std::string>& typed, double read,
                             double stored);
    bool compare_typed(const std::string& label, const typed_reading& entry, double stored)
    {
        return compare_typed(label, entry.typed, entry.read, stored);
    }
    // compare_typed for a setting that holds `decimals` decimals (0: whole
    // numbers): a typed number whose only change was the cut to them is
    // named as such (typed_cut), not as out of range.
    bool compare_typed_cut(const std::string& label, const typed_reading& entry, double stored, int decimals);

    bool empty() const { return notices_.empty(); }
    std::size_t size() const { return notices_.size(); }
    const std::vector<std::string>& notices() const { return notices_; }
    // The notices joined by `separator`.
    std::string joined(const char* separator = "; ") const;

private:
    std::vector<std::string> notices_;
};
