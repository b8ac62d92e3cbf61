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
