#include "model/xml_attr.h"

#include "model/num_util.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <tinyxml.h>

double xml_read_real(const TiXmlElement* element, const char* name)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? parse_real(text) : 0.0;
}

double xml_read_finite(const TiXmlElement* element, const char* name, double fallback, uint8_t& valid)
{
    const double value = xml_read_real(element, name);
    if (std::isfinite(value))
        return value;
    valid = 0;
    return fallback;
}

long long xml_read_integer(const TiXmlElement* element, const char* name)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    if (!text)
        return 0;
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text, &end, 10);
    if (end == text)
        return 0;
    // strtoll saturates on overflow, which stays out of every field's range.
    return value;
}

bool xml_read_flag(const TiXmlElement* element, const char* name)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    return text && std::string(text) == "y";
}

std::string xml_read_text(const TiXmlElement* element, const char* name)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? std::string(text) : std::string();
}

void xml_write_integer(TiXmlElement* element, const char* name, long long value)
{
    char buffer[24];
    std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    element->SetAttribute(name, buffer);
}

std::string real_to_text(double value)
{
    // Shortest text that reads back to the same double; plain decimals for
    // everyday magnitudes, an exponent only for very small or large ones.
    // to_chars never looks at the locale.
    double magnitude = std::fabs(value);
    std::chars_format format = magnitude >= 1e-4 && magnitude < 1e15 ? std::chars_format::fixed
                                                                      : std::chars_format::general;
    char buffer[512];
    std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    if (result.ec != std::errc())
        return strfmt("%.17g", value);
    return std::string(buffer, result.ptr);
}

void xml_write_real(TiXmlElement* element, const char* name, double value)
{
    element->SetAttribute(name, real_to_text(value).c_str());
}

void xml_write_flag(TiXmlElement* element, const char* name, bool value)
{
    element->SetAttribute(name, value ? "y" : "n");
}

void xml_write_text(TiXmlElement* element, const char* name, const std::string& value)
{
    element->SetAttribute(name, value.c_str());
}

long long xml_read_checked(const TiXmlElement* element, const char* name, long long low, long long high,
                           long long fallback, bool& ok)
{
    const long long value = xml_read_integer(element, name);
    if (value >= low && value <= high)
        return value;
    ok = false;
    return fallback;
}

long long xml_read_checked(const TiXmlElement* element, const char* name, long long low, long long high,
                           long long fallback, uint8_t& valid)
{
    bool ok = true;
    const long long value = xml_read_checked(element, name, low, high, fallback, ok);
    if (!ok)
        valid = 0;
    return value;
}
