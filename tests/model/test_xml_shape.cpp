// The shape scan against TinyXML itself: on each text the scan measures the
// elements, attributes, name lengths and nesting of the document TinyXML
// builds (no less where TinyXML stops at an error).
#include "fuzz/xml_shape_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(xml_shape, measures_what_tinyxml_builds)
{
    const char* const texts[] = {
        "<?xml version=\"1.0\" ?>\n<P a=\"1\" b='2'><S><E c=\"x\"/></S><S/></P>",
        // Quotes, ">" and "=" inside values; comments, CDATA, DOCTYPE, text.
        "<P a=\"x>y=z\" b='\"'><!-- <Q d=\"1\"/> --><![CDATA[<Q e=\"1\"/>]]>text &amp; &lt;Q/&gt;</P>",
        "<!DOCTYPE P><P a=1 b=2/>",
        "<?pi <Q a=\"1\"/> ?><P/>",
        // Unknown markup ends at ">", a declaration at ">" outside its values.
        "<P><1 x=\"><Q a='1' b='2'/>\"</P>",
        "<?xml version=\"a>b\" ?><P a=\"1\"/>",
        // White space as TinyXML has it; a byte order mark once in UTF-8.
        "<P\va=\"1\"\fb=\"2\"/>",
        "\xEF\xBB\xBF<P a=\"1\"\xEF\xBB\xBF b=\"2\"/>",
        // Entities that step over a quote or a "<".
        "<P a=\"&#x\" b=\"x41;\" c=\"1\"/>",
        "<P>&#<Q a=\"1\"/>#65;</P>",
        // UTF-8 (declared, by default or not at all) against another encoding.
        "<?xml version=\"1.0\" ?><P a=\"\xE0\"_\" b=\"1\" c=\"2\"/>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><P a=\"\xE0\"_\" b=\"1\" c=\"2\"/>",
        "<?xml encoding=\"&#85;TF-8\" ?><P a=\"\xE0\"_\" b=\"1\" c=\"2\"/>",
        // An "&" TinyXML does not know adds nothing to a value: this encoding
        // is empty, so UTF-8.
        "<?xml encoding=\"&\" ?><P a=\"\xE0\"_\" b=\"1\" c=\"2\"/>",
        "<P a=\"\xE0\"_\" b=\"1\"/>",
        // Names: bytes from 127 up are letters; TinyXML's punctuation.
        "<\x7F\xC3\xA9:a.b-c_d e=\"1\"/>",
        // Every kind of node counts, at the top too ("</x>" there is
        // unknown markup); a text of white space only does not.
        "<!--a--><?p?><!X></x><P><![CDATA[]]>t<?xml?><!--b--></P><![CDATA[x]]>",
        "<P> \t<Q/>\n</P>",
        // Entities that stand for white space, or for nothing (an unknown
        // "&", a value beyond what TinyXML converts), leave a text blank;
        // "&amp;" and "&#0;" do not. Without UTF-8 a reference is its low
        // byte: 0x120 is a blank.
        "<?xml version=\"1.0\" ?><P> &#32;&#x0A;& <Q/>&#9;&#x200000;</P><R>&amp;</R><S>&#0;</S><T>&#x120;</T>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><P>&#x120;</P><Q>&#xE9;</Q>",
        // A multi-byte character's bytes, read past the text's end.
        "<?xml version=\"1.0\" ?><P>\xE0",
        // Errors: a wrong end tag, an unquoted value with a quote, a
        // duplicate, a text that ends inside a tag.
        "<P><Q a=\"1\"></P><R b=\"1\" c=\"2\"/>",
        "<P a=x\"y b=\"1\"/>",
        "<P a=\"1\" a=\"2\" b=\"3\"/>",
        "<P><Q a=\"1\" b=",
    };
    for (const char* text : texts) {
        std::string why;
        EXPECT_TRUE(shape_scan_agrees(text, &why)) << text << "\n" << why;
    }
}

// The scan stops at the first node beyond a limit and says where; beyond
// the node limit, also where the node's own markup ends.
TEST(xml_shape, names_the_first_element_beyond_a_limit)
{
    const std::string text = "<P>\n<A a=\"1\" b=\"2\"/><B a=\"1\" b=\"2\" c=\"3\"/><C a=\"1\" b=\"2\" c=\"3\" d=\"4\"/></P>";
    xml_shape_limits limits;
    limits.attributes = 2;
    const xml_shape shape = measure_xml_shape(text, limits);
    EXPECT_EQ(shape.breach, xml_shape_breach::attributes);
    EXPECT_EQ(shape.breach_at, text.find("<B"));
    EXPECT_EQ(shape.most_attributes, 3u);
    EXPECT_EQ(shape.elements, 3u);

    xml_shape_limits nodes;
    nodes.nodes = 2;
    const xml_shape third = measure_xml_shape(text, nodes);
    EXPECT_EQ(third.breach, xml_shape_breach::nodes);
    EXPECT_EQ(third.breach_at, text.find("<B"));
    EXPECT_EQ(third.breach_end, text.find("<C"));
    const std::string texts = "<P>\n <!-- c --> text &amp; more <Q/></P>";
    const xml_shape text_node = measure_xml_shape(texts, nodes);
    EXPECT_EQ(text_node.breach, xml_shape_breach::nodes);
    EXPECT_EQ(text_node.breach_at, texts.find("text"));
    EXPECT_EQ(text_node.breach_end, texts.find("<Q"));
}

} // namespace
