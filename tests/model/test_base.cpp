/*
 * Checks the ground the presets stand on: what a new preset starts with, how XML attributes are
 * read, range-checked and written, and the rounding, conversion and formatting helpers. Tests that
 * depend on the current device run in the settings fixture, which saves and restores it, while the
 * others build what they need locally. The attribute tests write to an element in memory and look
 * at the stored attributes, or put a stream in front of the element and compare the text it
 * collects. The test that changes the numeric locale puts it back itself.
 */
#include "model/num_util.h"
#include "model/vantrel_config.h"
#include "model/xml_attr.h"
#include "settings_fixture.h"

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <tinyxml.h>
#include <utility>
#include <vector>

namespace {

// Adds no behaviour of its own, so what the tests see comes from the base class. gen_header_defs
// is not overridden, because its default is itself under test.
class plain_preset : public vantrel_config {
public:
    PRESET_EDITOR_COPY(plain_preset)
    void gen_decl(std::string& text) override { empty_text(text); }
    void gen_c_body(std::string&) override {}
    void gen_script_text(std::string&) override {}
    void save_xml(TiXmlElement*, const std::string&) override {}
    void load_xml(TiXmlElement*, unsigned) override {}
};

using base_test = device_settings_test;

TEST_F(base_test, new_preset_is_valid_and_takes_current_device)
{
    // Must come before the preset is built, as the device is taken at construction. The fixture
    // starts at device 1, so 2 shows that the current device was read.
    use_device(2);
    plain_preset preset;
    EXPECT_EQ(preset.valid, 1);
    EXPECT_EQ(preset.device_index, 2);
}

TEST_F(base_test, check_strings_is_true_when_either_is_empty)
{
    plain_preset preset;
    EXPECT_TRUE(preset.check_strings("", "b"));
    EXPECT_TRUE(preset.check_strings("a", ""));
    // Two different non-empty strings give false: the check is about emptiness, not equality.
    EXPECT_FALSE(preset.check_strings("a", "b"));
}

TEST_F(base_test, header_defs_leave_text_alone_by_default)
{
    plain_preset preset;
    // Starts non-empty so that clearing the text would show as well as adding to it.
    std::string text = "abc";
    preset.gen_header_defs(text);
    EXPECT_EQ(text, "abc");
}

TEST(preset_base, device_name_by_index)
{
    EXPECT_STREQ(vantrel_config::device_name(0), "Lv6430");
    EXPECT_STREQ(vantrel_config::device_name(1), "Lv6451x");
    EXPECT_STREQ(vantrel_config::device_name(2), "Lv6462x");
    // One past the last known index and one before the first: both ends get the fallback name.
    EXPECT_STREQ(vantrel_config::device_name(3), "Unknown");
    EXPECT_STREQ(vantrel_config::device_name(-1), "Unknown");
}

TEST(xml_readers, missing_and_unparsable_attributes_read_zero)
{
    TiXmlElement e("p");
    e.SetAttribute("i", "abc");
    e.SetAttribute("r", "x1.5");
    e.SetAttribute("n", "12abc");
    e.SetAttribute("big", "85536");
    e.SetAttribute("huge", "99999999999999999999");
    e.SetAttribute("neg", "-7");
    // The readers give no error sign, so a caller cannot tell an absent or unparsable attribute
    // from a stored 0. Leading digits do count: "12abc" reads 12, but "x1.5" reads 0.
    EXPECT_EQ(xml_read_real(&e, "absent"), 0.0);
    EXPECT_EQ(xml_read_real(&e, "r"), 0.0);
    EXPECT_EQ(xml_read_integer(&e, "absent"), 0);
    EXPECT_EQ(xml_read_integer(&e, "i"), 0);
    EXPECT_EQ(xml_read_integer(&e, "n"), 12);
    EXPECT_EQ(xml_read_integer(&e, "big"), 85536); // full width, not narrowed
    // The text exceeds 64 bits. The result must still lie above the 32-bit range, so that a later
    // range check refuses it instead of seeing a small wrapped number.
    EXPECT_GT(xml_read_integer(&e, "huge"), 4294967295LL);
    EXPECT_EQ(xml_read_integer(&e, "neg"), -7);
}

TEST(xml_readers, flag_is_exactly_y)
{
    TiXmlElement e("p");
    e.SetAttribute("a", "y");
    e.SetAttribute("b", "Y");
    e.SetAttribute("c", "yes");
    EXPECT_TRUE(xml_read_flag(&e, "a"));
    EXPECT_FALSE(xml_read_flag(&e, "b"));
    EXPECT_FALSE(xml_read_flag(&e, "c"));
    EXPECT_FALSE(xml_read_flag(&e, "absent"));
}

TEST(xml_readers, non_finite_reals_come_back_non_finite)
{
    TiXmlElement e("p");
    e.SetAttribute("nan", "nan");
    e.SetAttribute("inf", "1e999");
    EXPECT_TRUE(std::isnan(xml_read_real(&e, "nan")));
    EXPECT_TRUE(std::isinf(xml_read_real(&e, "inf")));
    // NaN compares false with everything, so the range check has to turn it away without a
    // separate test.
    EXPECT_FALSE(in_range(xml_read_real(&e, "nan"), 0.0, 1.0));
}

// A field's value is checked at full width and within what its type holds:
// a range wider than the type is cut to the type, so nothing ever wraps.
TEST(xml_readers, fields_are_checked_before_they_are_narrowed)
{
    TiXmlElement e("p");
    // Each attribute is named after its own text, such as "v256" or "v-1"; "absent" is not among
    // them and stands for a missing one.
    for (const char* text : {"0", "3", "4", "255", "256", "-1", "65535", "65536", "2147483647", "2147483648",
                             "-2147483649", "x"})
        e.SetAttribute((std::string("v") + text).c_str(), text);
    // The value is widened to long long, so a field that wrapped would show up as a wrong number
    // rather than match by chance.
    struct row {
        const char* name;
        std::function<long long(uint8_t&)> read;
        long long value;
        uint8_t valid;
    };
    // The short form takes a fallback and uses the type's whole range; the long form takes low,
    // high and fallback. A missing attribute reads as 0 and is then checked like any other: it is
    // valid for a byte, but in 1..3 it gives the fallback 2 and clears the flag.
    const row rows[] = {
        {"byte 255", [&](uint8_t& v) { return xml_read_field<uint8_t>(&e, "v255", 9, v); }, 255, 1},
        {"byte 256", [&](uint8_t& v) { return xml_read_field<uint8_t>(&e, "v256", 9, v); }, 9, 0},
        {"byte -1", [&](uint8_t& v) { return xml_read_field<uint8_t>(&e, "v-1", 9, v); }, 9, 0},
        {"byte, range wider than a byte",
         [&](uint8_t& v) { return xml_read_field<uint8_t>(&e, "v256", 0, 1000, 7, v); }, 7, 0},
        {"byte missing", [&](uint8_t& v) { return xml_read_field<uint8_t>(&e, "absent", 9, v); }, 0, 1},
        {"byte not a number", [&](uint8_t& v) { return xml_read_field<uint8_t>(&e, "vx", 9, v); }, 0, 1},
        {"choice 3 of 0..3", [&](uint8_t& v) { return xml_read_field<int32_t>(&e, "v3", 0, 3, 0, v); }, 3, 1},
        {"choice 4 of 0..3", [&](uint8_t& v) { return xml_read_field<int32_t>(&e, "v4", 0, 3, 0, v); }, 0, 0},
        {"missing, not in 1..3", [&](uint8_t& v) { return xml_read_field<int32_t>(&e, "absent", 1, 3, 2, v); }, 2, 0},
        {"16 bits 65535", [&](uint8_t& v) { return xml_read_field<uint16_t>(&e, "v65535", 0, 70000, 5, v); }, 65535, 1},
        {"16 bits 65536", [&](uint8_t& v) { return xml_read_field<uint16_t>(&e, "v65536", 0, 70000, 5, v); }, 5, 0},
        {"int32 max", [&](uint8_t& v) { return xml_read_field<int32_t>(&e, "v2147483647", -1, v); }, 2147483647, 1},
        {"int32 max + 1", [&](uint8_t& v) { return xml_read_field<int32_t>(&e, "v2147483648", -1, v); }, -1, 0},
        {"int32 min - 1", [&](uint8_t& v) { return xml_read_field<int32_t>(&e, "v-2147483649", -1, v); }, -1, 0},
    };
    for (const row& r : rows) {
        // Set afresh for each row, so one refused value cannot spoil the next; a good value must
        // leave it at 1.
        uint8_t valid = 1;
        EXPECT_EQ(r.read(valid), r.value) << r.name;
        EXPECT_EQ(valid, r.valid) << r.name;
    }
}

TEST(xml_writers, reals_round_trip_and_ignore_the_locale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the next setlocale call may overwrite the string behind the pointer.
    std::string saved = old ? old : "C";
    // German writes a decimal comma, so a writer that followed the locale would give "137,36".
    // Without this locale the checks below would pass without proving that, hence the last
    // expectation.
    bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    TiXmlElement e("p");
    xml_write_real(&e, "a", 136.0);
    xml_write_real(&e, "b", 137.36);
    xml_write_real(&e, "c", 0.1);
    xml_write_real(&e, "d", 123456789.123);
    xml_write_real(&e, "tiny", 1e-7);
    xml_write_real(&e, "huge", 1e300);
    xml_write_integer(&e, "i", -5);
    EXPECT_STREQ(e.Attribute("a"), "136");
    EXPECT_STREQ(e.Attribute("b"), "137.36");
    EXPECT_STREQ(e.Attribute("c"), "0.1");
    EXPECT_STREQ(e.Attribute("d"), "123456789.123");
    EXPECT_STREQ(e.Attribute("tiny"), "1e-07");
    EXPECT_STREQ(e.Attribute("huge"), "1e+300");
    EXPECT_STREQ(e.Attribute("i"), "-5");
    EXPECT_EQ(xml_read_real(&e, "b"), 137.36);
    EXPECT_EQ(strfmt("%0.2f", 2.5), "2.50");
    // The checks above are EXPECTs, which do not leave the test, so the locale is restored even
    // when one fails.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(german) << "the de_DE.UTF-8 locale is not installed (tools/test.sh builds it)";
}

namespace {

// Every writer once, with the values given as texts.
void write_all(TiXmlElement* e, const std::vector<std::pair<std::string, std::string>>& texts)
{
    // The order is fixed, because the stored and the streamed attributes are later compared as one
    // text.
    xml_write_integer(e, "i", -42);
    xml_write_real(e, "r", 137.36);
    xml_write_flag(e, "f", true);
    for (const auto& t : texts)
        xml_write_text(e, t.first.c_str(), t.second);
}

// The attributes as TinyXML's printer prints the element: " a=\"1\" b=...".
std::string printed_attributes(const TiXmlElement& e)
{
    TiXmlPrinter printer;
    e.Accept(&printer);
    std::string text = printer.Str();
    // Cuts from the first space to the closing " />": "<p i=\"-42\" />" gives " i=\"-42\"". An
    // element without attributes gives an empty text, as both positions are then the same.
    const std::size_t first = text.find(' ');
    const std::size_t end = text.rfind(" />");
    return first == std::string::npos || end == std::string::npos || end < first ? "" : text.substr(first, end - first);
}

} // namespace

// A stream prints what TinyXML prints for the element the writers would have
// filled: entities, character references, the quote chosen, a NUL ending a
// value; the element itself stays empty.
TEST(xml_attribute_stream, prints_what_tinyxml_prints)
{
    std::string every_byte;
    // Starts at 1 because a NUL would end the value there. The counter is an int, since an
    // unsigned char could not reach 256 and the loop would not end.
    for (int c = 1; c < 256; ++c)
        every_byte += static_cast<char>(c);
    // The names must differ from each other and from the "i", "r" and "f" of write_all, as a
    // repeated name makes the stream unfaithful. The explicit length 5 keeps the NUL inside
    // "ab\0cd".
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"plain", "lv6451x_coefs.txt"}, {"amp", "a&b"}, {"ref", "&#x41;x"}, {"lt_gt", "<x>"},
        {"dq", "say \"hi\""},         {"sq", "it's"}, {"both", "\"'"},     {"ctl", "a\tb\r\n\x01"},
        {"nul", std::string("ab\0cd", 5)}, {"utf8", "\xC3\xA9t\xC3\xA9"}, {"all", every_byte},
        {"odd&name", "v"}};
    TiXmlElement stored("p");
    write_all(&stored, texts);

    TiXmlElement streamed("p");
    std::string text;
    {
        // While it lives, the stream takes what the writers send to this element and puts it in
        // text.
        xml_attribute_stream stream(&streamed, text);
        write_all(&streamed, texts);
        EXPECT_TRUE(stream.faithful());
    }
    EXPECT_EQ(text, printed_attributes(stored));
    EXPECT_EQ(streamed.FirstAttribute(), nullptr);
}

TEST(xml_attribute_stream, a_repeated_name_or_an_interruption_is_not_faithful)
{
    TiXmlElement e("p"), other("q");
    std::string text;
    {
        xml_attribute_stream stream(&e, text);
        xml_write_integer(&e, "a", 1);
        xml_write_integer(&other, "b", 2); // stored on its own element
        xml_write_integer(&e, "c", 3);
        EXPECT_TRUE(stream.faithful());
        // A stored element would replace the first "a", but the stream has already printed it, so
        // the text ends up with both.
        xml_write_integer(&e, "a", 4);
        EXPECT_FALSE(stream.faithful());
    }
    EXPECT_EQ(text, " a=\"1\" c=\"3\" a=\"4\"");
    EXPECT_STREQ(other.Attribute("b"), "2");

    std::string outer_text, inner_text;
    xml_attribute_stream outer(&e, outer_text);
    {
        xml_attribute_stream inner(&other, inner_text);
        // The inner stream is now the newest, so this write bypasses the outer one and lands in
        // the element. The outer text lacks it, which is why outer is no longer faithful.
        xml_write_integer(&e, "x", 5); // not the newest stream's element: stored
        xml_write_integer(&other, "y", 6);
    }
    EXPECT_STREQ(e.Attribute("x"), "5");
    EXPECT_EQ(inner_text, " y=\"6\"");
    EXPECT_FALSE(outer.faithful());
    // Once the inner stream has ended, the outer one is found for its element again.
    EXPECT_EQ(xml_attribute_stream::of(&e), &outer);
}

TEST(num_util, round_by_first_decimal)
{
    // Not rounding to nearest: 2.45 gives 2 because its first decimal is 4, and -3.2 gives -4
    // where std::round would give -3.
    struct { double x, expected; } cases[] = {
        {3.49, 3}, {3.5, 4}, {-3.2, -4}, {2.45, 2}, {2.5, 3}, {7.0, 7}, {-2.0, -2},
    };
    for (auto& c : cases)
        EXPECT_EQ(round_first_decimal(c.x), c.expected) << c.x;
}

TEST(num_util, extend_28bit_sign)
{
    EXPECT_EQ(extend_28bit_sign(0x7FFFFFFu), 0x7FFFFFFu);
    // Bit 27 is the top bit of a 28-bit number. When it is set, bit 29 is added: 0x08000000
    // becomes 0x28000000, not the full extension 0xF8000000.
    EXPECT_EQ(extend_28bit_sign(0x8000000u), 0x28000000u);
    EXPECT_EQ(extend_28bit_sign(0u), 0u);
}

TEST(num_util, checked_word_refuses_what_a_cast_cannot_hold)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The accepted range joins the signed and unsigned 32-bit ranges, -2147483648 to 4294967295.
    // Fractions are cut off and negatives become two's complement, so -1 gives 0xFFFFFFFF.
    struct { double x; bool ok; uint32_t word; } cases[] = {
        {0.0, true, 0u},
        {12.9, true, 12u},
        {-1.0, true, 0xFFFFFFFFu},
        {-2147483648.0, true, 0x80000000u},
        {4294967295.0, true, 0xFFFFFFFFu},
        {4294967296.0, false, 0u},
        {-2147483649.0, false, 0u},
        {std::nan(""), false, 0u},
        {inf, false, 0u},
        {-inf, false, 0u},
    };
    for (auto& c : cases) {
        // Neither 0 nor an expected word, so a refusal that left the output untouched would be
        // noticed.
        uint32_t word = 77;
        EXPECT_EQ(checked_word(c.x, word), c.ok) << c.x;
        EXPECT_EQ(word, c.word) << c.x;
    }
    int32_t i = 5;
    EXPECT_FALSE(checked_int32(2147483648.0, i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(checked_int32(-2147483648.0, i));
    EXPECT_EQ(i, INT32_MIN);
}

// A zero divisor gives what IEEE division would, without dividing.
TEST(num_util, quotient_of_a_zero_divisor_is_non_finite)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(quotient(6.0, 3.0), 2.0);
    EXPECT_EQ(quotient(1.0, 0.0), inf);
    EXPECT_EQ(quotient(-1.0, 0.0), -inf);
    // The sign of the zero counts, so 1 over -0.0 is negative infinity and -2 over -0.0 is
    // positive.
    EXPECT_EQ(quotient(1.0, -0.0), -inf);
    EXPECT_EQ(quotient(-2.0, -0.0), inf);
    // NaN is unequal even to itself, so these cases need isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(quotient(0.0, 0.0)));
    EXPECT_TRUE(std::isnan(quotient(std::nan(""), 0.0)));
    EXPECT_TRUE(std::isnan(quotient(1.0, std::nan(""))));
}

TEST(num_util, register_line_and_long_formats)
{
    std::string text;
    append_register_line(text, "RINGFR", 0x7EFEu, 1.5);
    EXPECT_EQ(text, "\t{RINGFR, 0x7EFEL, /*1.500000*/\r\n");
    std::string big = strfmt("%f", 1e300); // longer than any small buffer
    // 1e300 has 301 digits before the point, and "%f" adds the point and six decimals, 308
    // characters in all.
    EXPECT_EQ(big.size(), 301u + 7u);
    std::string upper = "lv6451x";
    to_upper_ascii(upper);
    EXPECT_EQ(upper, "LV6451X");
}

TEST(general_settings_record, starts_at_zero)
{
    // The settings fixture assigns such a fresh record before each test, so these zeros are the
    // state its tests start from.
    general_settings fresh;
    EXPECT_EQ(fresh.bom_option, 0);
    EXPECT_EQ(fresh.hvic_option, 0);
    EXPECT_EQ(fresh.part_number, 0);
    EXPECT_EQ(fresh.max_vbat, 0);
    EXPECT_EQ(fresh.rail_type, 0);
}

} // namespace
