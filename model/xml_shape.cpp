#include "model/xml_shape.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// TinyXML reads the text byte by byte until a declaration (or a byte order
// mark) says it is UTF-8; from then on a character's first byte says how many
// bytes it takes, whatever they are.
enum class encoding { unknown, utf8, legacy };

std::size_t utf8_length(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 1;
}

// A character reference's value as TinyXML appends it to a UTF-8 text: its
// UTF-8 bytes, for values up to 0x1FFFFF (surrogates too), else nothing.
void append_utf8(unsigned long code, std::string& out)
{
    const std::size_t length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : code < 0x200000 ? 4 : 0;
    static const unsigned char first_byte_marks[] = {0x00, 0x00, 0xC0, 0xE0, 0xF0};
    char bytes[4];
    for (std::size_t k = length; k > 1; --k) {
        bytes[k - 1] = static_cast<char>(0x80 | (code & 0x3F));
        code >>= 6;
    }
    if (length > 0)
        bytes[0] = static_cast<char>(code | first_byte_marks[length]);
    out.append(bytes, length);
}

// Byte classes as TinyXML's own: the C library's (in the process's locale)
// below 127, a letter from 127 up. Looked up in a table made once per scan.
enum : unsigned char { space_class = 1, name_start_class = 2, name_class = 4 };

std::array<unsigned char, 256> byte_classes()
{
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const bool letter = c >= 127 || std::isalpha(c);
        const bool name = c >= 127 || std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':';
        classes[static_cast<std::size_t>(c)] = static_cast<unsigned char>(
            (std::isspace(c) ? space_class : 0) | (letter || c == '_' ? name_start_class : 0) | (name ? name_class : 0));
    }
    return classes;
}

struct open_element {
    std::size_t name_at, name_length;
};

class scanner {
public:
    scanner(const std::string& text, const xml_shape_limits& limits)
        : text_(text), size_(std::min(text.size(), text.find('\0'))), limits_(limits), classes_(byte_classes())
    {
    }

    xml_shape run()
    {
        std::size_t i = 0;
        if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF)
            encoding_ = encoding::utf8;
        i = skip_space(i);
        while (i < size_) {
            bool go_on = false;
            if (open_.empty())
                go_on = at(i) == '<' && node(i, true); // the document stops at text
            else if (at(i) != '<')
                go_on = text(i);
            else if (starts(i, "</"))
                go_on = end_tag(i);
            else
                go_on = node(i, false);
            if (!go_on)
                break;
            i = skip_space(i);
        }
        return shape_;
    }

private:
    unsigned char at(std::size_t i) const { return i < size_ ? static_cast<unsigned char>(text_[i]) : 0; }
    bool is_space(unsigned char c) const { return classes_[c] & space_class; }
    bool is_name_start(unsigned char c) const { return classes_[c] & name_start_class; }
    bool is_name_char(unsigned char c) const { return classes_[c] & name_class; }

    bool starts(std::size_t i, const char* tag) const
    {
        const std::size_t length = std::strlen(tag);
        return i + length <= size_ && text_.compare(i, length, tag) == 0;
    }

    unsigned char lower(unsigned char c) const
    {
        return encoding_ == encoding::utf8 && c >= 128 ? c : static_cast<unsigned char>(std::tolower(c));
    }

    bool starts_ignoring_case(std::size_t i, const char* tag) const
    {
        for (; *tag; ++tag, ++i)
            if (i >= size_ || lower(at(i)) != lower(static_cast<unsigned char>(*tag)))
                return false;
        return true;
    }

    // Once the text is UTF-8, byte order marks (and two other sequences) are
    // white space as well.
    std::size_t skip_space(std::size_t i) const
    {
        for (;;) {
            if (encoding_ == encoding::utf8 && at(i) == 0xEF &&
                ((at(i + 1) == 0xBB && at(i + 2) == 0xBF) || (at(i + 1) == 0xBF && (at(i + 2) | 1) == 0xBF))) {
                i += 3;
            } else if (i < size_ && is_space(at(i))) {
                ++i;
            } else {
                return i;
            }
        }
    }

    bool read_name(std::size_t& i) const
    {
        if (!is_name_start(at(i)))
            return false;
        while (i < size_ && is_name_char(at(i)))
            ++i;
        return true;
    }

    // An entity at `i`: "&#x" hex digits ";" and "&#" decimal digits ";" run
    // to the first ";" after them, and are valid when the digits before it
    // reach back to an "x" (or "#"), whatever lies between; that is how one
    // steps over a quote. False where TinyXML gives up.
    bool entity(std::size_t i, std::size_t& step, std::string* value) const
    {
        if (at(i + 1) == '#' && at(i + 2) != 0) {
            const bool hex = at(i + 2) == 'x';
            if (hex && at(i + 3) == 0)
                return false;
            const std::size_t end = text_.find(';', i + (hex ? 3 : 2));
            if (end == std::string::npos || end >= size_)
                return false;
            unsigned long code = 0;
            unsigned factor = 1;
            for (std::size_t k = end - 1; at(k) != (hex ? 'x' : '#'); --k) {
                const unsigned char c = at(k);
                unsigned digit = 0;
                if (c >= '0' && c <= '9')
                    digit = c - '0';
                else if (hex && c >= 'a' && c <= 'f')
                    digit = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F')
                    digit = c - 'A' + 10;
                else
                    return false;
                code += factor * digit;
                factor *= hex ? 16 : 10;
            }
            step = end - i + 1;
            if (value) {
                if (encoding_ == encoding::utf8)
                    append_utf8(code, *value);
                else
                    value->push_back(static_cast<char>(code));
            }
            return true;
        }
        static const std::pair<const char*, char> named[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& [name, c] : named)
            if (starts(i, name)) {
                step = std::strlen(name);
                if (value)
                    value->push_back(c);
                return true;
            }
        // TinyXML steps over an "&" it does not know and keeps nothing of
        // it: an encoding "&" is read as none, which means UTF-8.
        step = 1;
        return true;
    }

    // Steps character by character (entities and multi-byte characters
    // whole) to the next `end`; false when the text ends first or a
    // character is no text.
    bool read_to(std::size_t& i, char end, std::string* value) const
    {
        const unsigned char stop = static_cast<unsigned char>(end);
        while (i < size_) {
            const unsigned char c = at(i);
            if (c == stop)
                return true;
            std::size_t step = encoding_ == encoding::utf8 ? utf8_length(c) : 1;
            if (step == 1 && c == '&') {
                if (!entity(i, step, value))
                    return false;
            } else if (value) {
                value->append(text_, i, step);
            }
            i += step;
        }
        return false;
    }

    // An attribute: name, "=", then a quoted value or one that runs to white
    // space, "/" or ">" and holds no quote.
    bool attribute(std::size_t& i, std::string* value) const
    {
        i = skip_space(i);
        if (!read_name(i) || i >= size_)
            return false;
        i = skip_space(i);
        if (at(i) != '=')
            return false;
        i = skip_space(i + 1);
        if (i >= size_)
            return false;
        const unsigned char quote = at(i);
        if (quote == '"' || quote == '\'') {
            ++i;
            if (!read_to(i, static_cast<char>(quote), value))
                return false;
            ++i;
            return i < size_;
        }
        for (; i < size_ && !is_space(at(i)) && at(i) != '/' && at(i) != '>'; ++i) {
            if (at(i) == '"' || at(i) == '\'')
                return false;
            if (value)
                value->push_back(static_cast<char>(at(i)));
        }
        return true;
    }

    // "<?xml" up to the first ">" outside the values of its version,
    // encoding and standalone attributes. The first one of the document
    // whose encoding is empty or UTF-8 makes the rest of the text UTF-8.
    bool declaration(std::size_t& i, bool top)
    {
        std::string encoding_value;
        i += 5;
        while (i < size_) {
            if (at(i) == '>') {
                ++i;
                if (top && encoding_ == encoding::unknown) {
                    encoding_value.resize(std::min(encoding_value.size(), encoding_value.find('\0')));
                    const bool utf8 = encoding_value.empty() || starts_of(encoding_value, "utf-8") ||
                                      starts_of(encoding_value, "utf8");
                    encoding_ = utf8 ? encoding::utf8 : encoding::legacy;
                }
                return true;
            }
            i = skip_space(i);
            if (starts_ignoring_case(i, "encoding")) {
                encoding_value.clear();
                if (!attribute(i, &encoding_value))
                    return false;
            } else if (starts_ignoring_case(i, "version") || starts_ignoring_case(i, "standalone")) {
                if (!attribute(i, nullptr))
                    return false;
            } else {
                while (i < size_ && at(i) != '>' && !is_space(at(i)))
                    ++i;
            }
        }
        return false;
    }

    bool starts_of(const std::string& value, const char* tag) const
    {
        std::size_t k = 0;
        for (; tag[k]; ++k)
            if (k >= value.size() ||
                std::tolower(static_cast<unsigned char>(value[k])) != static_cast<unsigned char>(tag[k]))
                return false;
        return true;
    }

    bool beyond(xml_shape_breach breach, std::size_t at, std::size_t end = 0)
    {
        shape_.breach = breach;
        shape_.breach_at = at;
        shape_.breach_end = end;
        return false;
    }

    // One more node, which started at `start` and whose own markup ends at
    // `end`; false when it is one beyond the limit.
    bool count_node(std::size_t start, std::size_t end)
    {
        ++shape_.nodes;
        return shape_.nodes <= limits_.nodes ||
               beyond(xml_shape_breach::nodes, start, std::min(std::max(start, end), size_));
    }

    // A start tag, counted as soon as it starts, as TinyXML keeps an element
    // whose tag it could not read.
    bool element(std::size_t& i)
    {
        const std::size_t start = i;
        const std::size_t depth = open_.size() + 1;
        ++shape_.elements;
        shape_.deepest = std::max(shape_.deepest, depth);
        if (depth > limits_.depth)
            return beyond(xml_shape_breach::depth, start);
        i = skip_space(i + 1);
        const std::size_t name_at = i;
        const bool named = read_name(i);
        const std::size_t name_length = i - name_at;
        shape_.longest_name = std::max(shape_.longest_name, name_length);
        if (name_length > limits_.name_length)
            return beyond(xml_shape_breach::name_length, start);
        if (!named || i >= size_)
            return false;
        std::size_t attributes = 0;
        for (;;) {
            i = skip_space(i);
            if (at(i) == '/') {
                if (at(i + 1) != '>')
                    return false;
                i += 2;
                return true;
            }
            if (at(i) == '>') {
                ++i;
                open_.push_back({name_at, name_length});
                return true;
            }
            if (!attribute(i, nullptr) || i >= size_)
                return false;
            shape_.most_attributes = std::max(shape_.most_attributes, ++attributes);
            if (attributes > limits_.attributes)
                return beyond(xml_shape_breach::attributes, start);
            if (++shape_.all_attributes > limits_.all_attributes)
                return beyond(xml_shape_breach::all_attributes, start);
        }
    }

    // "</" and the innermost open element's name, white space, ">".
    bool end_tag(std::size_t& i)
    {
        const open_element& e = open_.back();
        if (i + 2 + e.name_length > size_ || text_.compare(i + 2, e.name_length, text_, e.name_at, e.name_length) != 0)
            return false;
        i = skip_space(i + 2 + e.name_length);
        if (at(i) != '>')
            return false;
        ++i;
        open_.pop_back();
        return true;
    }

    // Text inside an element, to the next "<", which must not end the text.
    // TinyXML keeps it as a node unless what it read is all white space: raw
    // white space (one byte at a time, before anything else), entities that
    // stand for it, and "&"s it does not know (which add nothing). Any other
    // character starts with a byte that is no white space.
    bool text(std::size_t& i)
    {
        const std::size_t start = i;
        bool blank = true;
        std::string character;
        while (blank && i < size_ && at(i) != '<') {
            const unsigned char c = at(i);
            std::size_t step = encoding_ == encoding::utf8 ? utf8_length(c) : 1;
            if (is_space(c)) {
                step = 1;
            } else if (step == 1 && c == '&') {
                character.clear();
                if (!entity(i, step, &character))
                    break;
                for (char byte : character)
                    blank = blank && is_space(static_cast<unsigned char>(byte));
            } else {
                blank = false;
            }
            i += step;
        }
        const bool ended = (blank ? at(i) == '<' && i < size_ : read_to(i, '<', nullptr)) && i + 1 < size_;
        if (!blank && !count_node(start, i))
            return false;
        return ended;
    }

    // Past `end`, searched from `from`; false when the text ends first.
    bool skip_to(std::size_t& i, std::size_t from, const char* end) const
    {
        const std::size_t found = text_.find(end, from);
        if (found == std::string::npos || found >= size_)
            return false;
        i = found + std::strlen(end);
        return true;
    }

    // The node the "<" at `i` starts, counted whether it can be read or not,
    // as TinyXML keeps it either way.
    bool node(std::size_t& i, bool top)
    {
        const std::size_t start = i;
        const bool read = node_markup(i, top);
        if (shape_.breach != xml_shape_breach::none || !count_node(start, i))
            return false;
        return read;
    }

    // Comments and CDATA run to their end marks byte by byte; "<!", "<?"
    // other than "<?xml" and anything but a name after "<" run to the first
    // ">", quotes or not.
    bool node_markup(std::size_t& i, bool top)
    {
        if (starts_ignoring_case(i, "<?xml"))
            return declaration(i, top);
        if (starts(i, "<!--"))
            return skip_to(i, i + 4, "-->");
        if (starts(i, "<![CDATA["))
            return skip_to(i, i + 9, "]]>") && i < size_;
        if (is_name_start(at(i + 1)))
            return element(i);
        return skip_to(i, i + 1, ">");
    }

    const std::string& text_;
    const std::size_t size_;
    const xml_shape_limits limits_;
    const std::array<unsigned char, 256> classes_;
    encoding encoding_ = encoding::unknown;
    std::vector<open_element> open_;
    xml_shape shape_;
};

} // namespace

xml_shape measure_xml_shape(const std::string& text, const xml_shape_limits& limits)
{
    return scanner(text, limits).run();
}
