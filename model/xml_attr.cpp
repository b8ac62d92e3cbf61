#include "model/xml_attr.h"

#include "model/num_util.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <tinyxml.h>
#include <utility>
#include <vector>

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

namespace {

thread_local xml_attribute_stream* open_stream = nullptr;
thread_local xml_attribute_check* open_check = nullptr;

// Stores the attribute, or prints it when the element has an open stream,
// or compares it when the element has an open check.
void store(TiXmlElement* element, const char* name, const char* value)
{
    if (xml_attribute_stream* stream = xml_attribute_stream::of(element))
        stream->append(name, value);
    else if (xml_attribute_check* check = xml_attribute_check::of(element))
        check->compare(name, value);
    else
        element->SetAttribute(name, value);
}

// True when `text` reads as a missing attribute does: as 0, false or "".
bool reads_as_missing(const char* text)
{
    if (*text == '\0' || std::strcmp(text, "n") == 0)
        return true;
    std::size_t used = 0;
    const double value = parse_real(text, &used);
    return used > 0 && text[used] == '\0' && value == 0.0;
}

// Bytes TinyXML's encoder writes as an entity or a character reference.
bool needs_encoding(const char* text)
{
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
        if (*c < 32 || *c == '&' || *c == '<' || *c == '>' || *c == '"' || *c == '\'')
            return true;
    return false;
}

// Names seen in the element of the open stream, by a 64-bit hash: equal
// names always collide, so no repeat goes unseen; a chance collision of two
// different names only costs the slower way. One table serves every stream
// of a thread: a slot counts only when it carries the current round.
class seen_names {
public:
    void start()
    {
        ++round_;
        used_ = 0;
    }
    // False when the name was seen in this round.
    bool add(const char* name)
    {
        if (2 * (used_ + 1) > slots_.size())
            grow();
        const uint64_t hash = hash_of(name);
        for (std::size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            slot& s = slots_[i];
            if (s.round != round_) {
                s = slot{hash, round_};
                ++used_;
                return true;
            }
            if (s.hash == hash)
                return false;
        }
    }

private:
    struct slot {
        uint64_t hash = 0;
        uint64_t round = 0;
    };

    static uint64_t hash_of(const char* name)
    {
        uint64_t h = 14695981039346656037ull; // FNV-1a
        for (const unsigned char* c = reinterpret_cast<const unsigned char*>(name); *c; ++c)
            h = (h ^ *c) * 1099511628211ull;
        return h;
    }
    void grow()
    {
        std::vector<slot> old(std::max<std::size_t>(256, slots_.size() * 2));
        old.swap(slots_);
        used_ = 0;
        for (const slot& s : old)
            if (s.round == round_) {
                std::size_t i = s.hash & (slots_.size() - 1);
                while (slots_[i].round == round_)
                    i = (i + 1) & (slots_.size() - 1);
                slots_[i] = s;
                ++used_;
            }
    }

    std::vector<slot> slots_;
    uint64_t round_ = 0;
    std::size_t used_ = 0;
};

thread_local seen_names stream_names;

} // namespace

xml_attribute_stream::xml_attribute_stream(const TiXmlElement* element, std::string& text)
    : element_(element), text_(text), interrupted_(open_stream)
{
    open_stream = this;
    stream_names.start();
}

xml_attribute_stream::~xml_attribute_stream()
{
    open_stream = interrupted_;
    // The interrupted stream's names were lost with the table's round.
    if (interrupted_)
        interrupted_->faithful_ = false;
}

xml_attribute_stream* xml_attribute_stream::of(const TiXmlElement* element)
{
    return open_stream && open_stream->element_ == element ? open_stream : nullptr;
}

void xml_attribute_stream::append(const char* name, const char* value)
{
    if (!stream_names.add(name))
        faithful_ = false;
    if (needs_encoding(name) || needs_encoding(value)) {
        // TinyXML's own printing of an attribute, entities and quotes alike.
        const TiXmlAttribute attribute(name, value);
        text_ += ' ';
        attribute.Print(nullptr, 0, &text_);
        return;
    }
    text_ += ' ';
    text_ += name;
    text_ += "=\"";
    text_ += value;
    text_ += '"';
}

void xml_write_integer(TiXmlElement* element, const char* name, long long value)
{
    char buffer[24];
    std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    store(element, name, buffer);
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
    store(element, name, real_to_text(value).c_str());
}

void xml_write_flag(TiXmlElement* element, const char* name, bool value)
{
    store(element, name, value ? "y" : "n");
}

void xml_write_text(TiXmlElement* element, const char* name, const std::string& value)
{
    store(element, name, value.c_str());
}

bool same_attribute_text(const char* a, const char* b)
{
    if (std::strcmp(a, b) == 0)
        return true;
    std::size_t used_a = 0, used_b = 0;
    const double x = parse_real(a, &used_a);
    const double y = parse_real(b, &used_b);
    return used_a > 0 && a[used_a] == '\0' && used_b > 0 && b[used_b] == '\0' && std::isfinite(x) && x == y;
}

xml_attribute_check::xml_attribute_check(const TiXmlElement* element, const TiXmlElement* reference)
    : element_(element), reference_(reference), next_(reference ? reference->FirstAttribute() : nullptr),
      interrupted_(open_check)
{
    open_check = this;
}

xml_attribute_check::~xml_attribute_check() { open_check = interrupted_; }

xml_attribute_check* xml_attribute_check::of(const TiXmlElement* element)
{
    return open_check && open_check->element_ == element ? open_check : nullptr;
}

void xml_attribute_check::compare(const char* name, const char* value)
{
    // An object writes its attributes in the order it read them, so the one
    // after the last found is tried first.
    const TiXmlAttribute* found = nullptr;
    if (next_ && std::strcmp(next_->Name(), name) == 0)
        found = next_;
    else if (reference_)
        for (const TiXmlAttribute* a = reference_->FirstAttribute(); a && !found; a = a->Next())
            if (std::strcmp(a->Name(), name) == 0)
                found = a;
    if (found)
        next_ = found->Next();
    const char* in_reference = found ? found->Value() : nullptr;
    if (in_reference ? same_attribute_text(in_reference, value) : reads_as_missing(value))
        return;
    difference d;
    d.name = name;
    d.in_reference = in_reference != nullptr;
    if (in_reference)
        d.reference_text = in_reference;
    d.written = value;
    differences_.push_back(std::move(d));
}
