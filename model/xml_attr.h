// Reading and writing preset attributes on TinyXML elements.
//
// Readers never fail: a missing attribute, or one that does not start with a
// number, reads as 0. Integers are returned at full width so that callers can
// range-check them before narrowing; reals may come back non-finite ("nan",
// "1e999"), which every range check treats as out of range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class TiXmlAttribute;
class TiXmlElement;

double xml_read_real(const TiXmlElement* element, const char* name);
long long xml_read_integer(const TiXmlElement* element, const char* name);
bool xml_read_flag(const TiXmlElement* element, const char* name);
// An integer attribute for a field of type T, checked at full width before it
// is narrowed: its value when it lies in low..high, else `fallback` with
// `valid` cleared. The range is first cut to what T holds, so a stored 256 is
// never byte 0 and a stored 2^32 never int 0. Every loader reads its integer
// fields through this.
template <typename T>
T xml_read_field(const TiXmlElement* element, const char* name, long long low, long long high, T fallback,
                 uint8_t& valid)
{
    static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(int32_t), "a field of at most 32 bits");
    low = std::max<long long>(low, std::numeric_limits<T>::min());
    high = std::min<long long>(high, std::numeric_limits<T>::max());
    const long long value = xml_read_integer(element, name);
    if (value >= low && value <= high)
        return static_cast<T>(value);
    valid = 0;
    return fallback;
}
// The same over the whole range of T.
template <typename T>
T xml_read_field(const TiXmlElement* element, const char* name, T fallback, uint8_t& valid)
{
    return xml_read_field<T>(element, name, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), fallback,
                             valid);
}
// A real attribute that must be finite: its value (0 when missing, as
// xml_read_real), or `fallback` with `valid` cleared for "nan", "inf" or a
// number beyond the range of a double.
double xml_read_finite(const TiXmlElement* element, const char* name, double fallback, uint8_t& valid);
// The attribute's text, or "" when it is missing.
std::string xml_read_text(const TiXmlElement* element, const char* name);

void xml_write_integer(TiXmlElement* element, const char* name, long long value);
// Writes the shortest text that reads back to the same double ("136",
// "137.36"), with a point as decimal separator whatever the locale.
void xml_write_real(TiXmlElement* element, const char* name, double value);
void xml_write_flag(TiXmlElement* element, const char* name, bool value);
void xml_write_text(TiXmlElement* element, const char* name, const std::string& value);

// The shortest text of `value` that parses back to it: "136", "137.36",
// "1e-07".
std::string real_to_text(double value);

// Printing while writing. While a stream is open on an element, the writers
// above do not store that element's attributes: they append each to the
// stream's text as TinyXML's printer prints it (" name=\"value\"", encoded
// as TinyXML encodes). The project save prints its presets this way instead
// of building and then printing the whole document.
//   (1) The text appended equals what TinyXML prints for the attributes the
//       element would hold, in the same order, unless faithful() is false.
//   (2) Writes to any other element are stored as usual, also to the
//       element of a stream that a newer one interrupted.
//   (3) Closing a stream reopens the one it interrupted, which is then no
//       longer faithful.
class xml_attribute_stream {
public:
    xml_attribute_stream(const TiXmlElement* element, std::string& text);
    ~xml_attribute_stream();
    xml_attribute_stream(const xml_attribute_stream&) = delete;
    xml_attribute_stream& operator=(const xml_attribute_stream&) = delete;

    // False once a name came twice (or seemed to): TinyXML would keep one
    // attribute with the last value, which the text does not show.
    bool faithful() const { return faithful_; }

    // The open (newest) stream when it is `element`'s, or null.
    static xml_attribute_stream* of(const TiXmlElement* element);
    // `value` ends at its first NUL, as TinyXML's attribute value does.
    void append(const char* name, const char* value);

private:
    const TiXmlElement* element_;
    std::string& text_;
    xml_attribute_stream* interrupted_;
    bool faithful_ = true;
};

// Two attribute texts that say the same: the same text, or the same finite
// number ("48" and "48.0").
bool same_attribute_text(const char* a, const char* b);

// Checking while writing. While a check is open on an element, the writers
// above do not store that element's attributes either: each is compared with
// the attribute of the same name in `reference`, the element the object was
// read from. A loader writes each object it read back this way to learn what
// the load replaced.
//   (1) An attribute that `reference` holds is a difference when its text
//       says another value (same_attribute_text).
//   (2) An attribute that `reference` lacks is a difference unless what is
//       written reads as a missing attribute does (0, "n" or ""): the load
//       then used another value than the file's silence means.
//   (3) Writes to any other element are stored as usual.
class xml_attribute_check {
public:
    struct difference {
        std::string name;
        bool in_reference = false; // false: the reference lacks the attribute
        std::string reference_text;
        std::string written;
    };

    xml_attribute_check(const TiXmlElement* element, const TiXmlElement* reference);
    ~xml_attribute_check();
    xml_attribute_check(const xml_attribute_check&) = delete;
    xml_attribute_check& operator=(const xml_attribute_check&) = delete;

    const std::vector<difference>& differences() const { return differences_; }
    std::vector<difference> take_differences() { return std::move(differences_); }

    // The open check when it is `element`'s, or null.
    static xml_attribute_check* of(const TiXmlElement* element);
    void compare(const char* name, const char* value);

private:
    const TiXmlElement* element_;
    const TiXmlElement* reference_;
    const TiXmlAttribute* next_; // of the reference: where the next name is looked for first
    xml_attribute_check* interrupted_;
    std::vector<difference> differences_;
};
