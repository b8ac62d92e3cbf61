// Building XML elements for preset load tests, and listing what a preset
// wrote, so round trips can compare attribute for attribute.
#pragma once

#include <initializer_list>
#include <string>
#include <tinyxml.h>
#include <utility>

inline TiXmlElement element_with(std::initializer_list<std::pair<const char*, const char*>> attributes)
{
    TiXmlElement element("preset");
    for (const auto& a : attributes)
        element.SetAttribute(a.first, a.second);
    return element;
}

// "name=value;" for every attribute, in document order.
inline std::string attribute_list(const TiXmlElement& element)
{
    std::string text;
    for (const TiXmlAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next())
        text += std::string(a->Name()) + "=" + a->Value() + ";";
    return text;
}

// The element as TinyXML prints it.
inline std::string element_text(const TiXmlElement& element)
{
    TiXmlPrinter printer;
    element.Accept(&printer);
    return printer.CStr();
}
