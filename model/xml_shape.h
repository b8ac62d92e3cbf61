// The shape of an XML text as TinyXML 2.6 would build it (its nodes:
// elements, texts, comments, declarations and unknown markup; the elements'
// attributes, name lengths, nesting), measured in one pass, in time linear in
// the text's length, without building anything.
//
// TinyXML costs time quadratic in the attributes of one element, stack
// linear in the nesting and a few hundred bytes of memory for each node and
// each attribute however short its text, so a loader measures a file from
// outside before it hands it over. Measuring the markup as a plain XML reader would see it is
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
    std::size_t attributes = std::numeric_limits<std::size_t>::max();     // of one element
    std::size_t all_attributes = std::numeric_limits<std::size_t>::max(); // of all elements
    std::size_t name_length = std::numeric_limits<std::size_t>::max();
    std::size_t nodes = std::numeric_limits<std::size_t>::max();
    std::size_t depth = std::numeric_limits<std::size_t>::max(); // the root element is at depth 1
};

enum class xml_shape_breach { none, attributes, all_attributes, name_length, nodes, depth };

struct xml_shape {
    // Every node TinyXML keeps in the document: elements, texts (CDATA
    // sections too; not a text that is only white space, which it drops),
    // comments, declarations and unknown markup ("<!DOCTYPE ...>", "<?pi
    // ...?>").
    std::size_t nodes = 0;
    std::size_t elements = 0;
    std::size_t all_attributes = 0;
    std::size_t most_attributes = 0;
    std::size_t longest_name = 0;
    std::size_t deepest = 0;
    // The first node, in the text's order, beyond a limit; the scan stops
    // there. `breach_at` is the offset where it starts (its "<", or a text's
    // first character). Beyond the node limit, `breach_end` is the end of the
    // node's own markup: an element's start tag, any other node whole.
    xml_shape_breach breach = xml_shape_breach::none;
    std::size_t breach_at = 0;
    std::size_t breach_end = 0;
};

// `text` as TinyXML's Parse gets it (its first NUL ends it), parsed with
// TIXML_DEFAULT_ENCODING.
xml_shape measure_xml_shape(const std::string& text, const xml_shape_limits& limits = {});
