// The shape of an XML text as TinyXML 2.6 would build it (elements, their
// attributes, name lengths, nesting), measured in one pass, in time linear in
// the text's length, without building anything.
//
// TinyXML costs time quadratic in the attributes of one element and stack
// linear in the nesting, so a loader measures a file from outside before it
// hands it over. Measuring the markup as a plain XML reader would see it is
// not enough: TinyXML ends a "<?xml" declaration, a processing instruction
// and any "<" it does not know at the first ">", takes "\v" and "\f" for
// white space, lets an entity such as "&#x...x41;" or a multi-byte
// character's first byte (once the text is UTF-8) step over a quote or a
// "<", and stops at its first error. The scan follows those rules, so:
// (1) where TinyXML reads the text without error, the measures are those of
//     the document it builds;
// (2) where it stops at an error, they are no smaller than those of what it
//     built up to there.
// Both are checked against TinyXML itself (the model tests and the
// fuzz_xml_shape target).
#pragma once

#include <cstddef>
#include <limits>
#include <string>

struct xml_shape_limits {
    std::size_t attributes = std::numeric_limits<std::size_t>::max(); // of one element
    std::size_t name_length = std::numeric_limits<std::size_t>::max();
    std::size_t elements = std::numeric_limits<std::size_t>::max();
    std::size_t depth = std::numeric_limits<std::size_t>::max(); // the root element is at depth 1
};

enum class xml_shape_breach { none, attributes, name_length, elements, depth };

struct xml_shape {
    std::size_t elements = 0;
    std::size_t most_attributes = 0;
    std::size_t longest_name = 0;
    std::size_t deepest = 0;
    // The first element, in the text's order, beyond a limit; the scan stops
    // there. `breach_at` is the offset of its "<".
    xml_shape_breach breach = xml_shape_breach::none;
    std::size_t breach_at = 0;
};

// `text` as TinyXML's Parse gets it (its first NUL ends it), parsed with
// TIXML_DEFAULT_ENCODING.
xml_shape measure_xml_shape(const std::string& text, const xml_shape_limits& limits = {});
