// Reading and writing preset attributes on TinyXML elements.
//
// Readers never fail: a missing attribute, or one that does not start with a
// number, reads as 0. Integers are returned at full width so that callers can
// range-check them before narrowing; reals may come back non-finite ("nan",
// "1e999"), which every range check treats as out of range.
#pragma once

#include <cstdint>
#include <string>

class TiXmlElement;

double xml_read_real(const TiXmlElement* element, const char* name);
long long xml_read_integer(const TiXmlElement* element, const char* name);
bool xml_read_flag(const TiXmlElement* element, const char* name);
// An integer attribute checked at full width before any narrowing: its value
// when it lies in low..high, else `fallback` with `valid` (or `ok`) cleared.
long long xml_read_checked(const TiXmlElement* element, const char* name, long long low, long long high,
                           long long fallback, uint8_t& valid);
long long xml_read_checked(const TiXmlElement* element, const char* name, long long low, long long high,
                           long long fallback, bool& ok);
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
