// How the shape scan is judged: against the document TinyXML itself builds
// from the same bytes. Header only and free of libFuzzer, so that the model
// tests judge their cases with the same code.
#pragma once

#include "model/xml_shape.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <tinyxml.h>

// The measures of what TinyXML built (all of it, also when it stopped at an
// error), and whether it reported one.
struct tinyxml_shape {
    xml_shape shape;
    bool error = false;
};

inline void add_tinyxml_shape(const TiXmlNode* node, std::size_t depth, xml_shape& shape)
{
    for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
        ++shape.nodes;
        const TiXmlElement* element = child->ToElement();
        if (!element)
            continue;
        std::size_t attributes = 0;
        for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
            ++attributes;
        ++shape.elements;
        shape.all_attributes += attributes;
        shape.most_attributes = std::max(shape.most_attributes, attributes);
        shape.longest_name = std::max(shape.longest_name, std::strlen(element->Value()));
        shape.deepest = std::max(shape.deepest, depth);
        add_tinyxml_shape(element, depth + 1, shape);
    }
}

// Parsed as the loaders parse: the text ends at its first NUL, and NULs
// after it stop a multi-byte step inside the buffer.
inline tinyxml_shape shape_of_tinyxml_parse(const std::string& text)
{
    std::string bounded = text.substr(0, text.find('\0'));
    bounded.append(8, '\0');
    TiXmlDocument doc;
    doc.Parse(bounded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    tinyxml_shape result;
    result.error = doc.Error();
    add_tinyxml_shape(&doc, 1, result.shape);
    return result;
}

// The measures side by side, for a message.
inline std::string shape_text(const xml_shape& s)
{
    return std::to_string(s.nodes) + " nodes, " + std::to_string(s.elements) + " elements, " +
           std::to_string(s.all_attributes) + " attributes, at most " + std::to_string(s.most_attributes) +
           " in one, name " + std::to_string(s.longest_name) + ", depth " + std::to_string(s.deepest);
}

// True when the scan measures what TinyXML builds: the same where TinyXML
// reads the text without error, no less where it stops at one. Without
// limits, so nothing stops the scan early.
inline bool shape_scan_agrees(const std::string& text, std::string* why = nullptr)
{
    const xml_shape scanned = measure_xml_shape(text);
    const tinyxml_shape built = shape_of_tinyxml_parse(text);
    const xml_shape& b = built.shape;
    const bool same = scanned.nodes == b.nodes && scanned.elements == b.elements &&
                      scanned.all_attributes == b.all_attributes && scanned.most_attributes == b.most_attributes &&
                      scanned.longest_name == b.longest_name && scanned.deepest == b.deepest;
    const bool no_less = scanned.nodes >= b.nodes && scanned.elements >= b.elements &&
                         scanned.all_attributes >= b.all_attributes && scanned.most_attributes >= b.most_attributes &&
                         scanned.longest_name >= b.longest_name && scanned.deepest >= b.deepest;
    if (why)
        *why = "scan " + shape_text(scanned) + "; TinyXML " + shape_text(b) + (built.error ? " (stopped at an error)" : "");
    return built.error ? no_less : same;
}
