/*
 * Checks a PCM preset on its way from settings to register bytes, generated C text and project
 * XML, and back again. The tests edit working_copy, from which calc_regs packs the registers and
 * gen_c_body writes the text. An edit has to be copied to saved_copy before save_xml, as the round
 * trip does. After load_xml the settings can be read from saved_copy, and the registers in
 * working_copy are already calculated.
 */
#include "model/pcm.h"

#include "settings_fixture.h"

#include <tinyxml.h>

namespace {

using pcm_test = device_settings_test;

// The body for settings that are all zero, compared byte for byte: CR LF line ends, a blank and a
// tab before each comment, and no comma after the last value. It is the same for the three
// devices; just the declaration differs.
const char default_pcm_body[] =
    "\t{\r\n"
    "\t0x00, \t /* PCM_FMT - A-Law */\r\n"
    "\t0x00, \t /* WIDEBAND - DISABLED (3.4kHz BW) */\r\n"
    "\t0x00, \t /* PCM_TRI - PCLK RISING EDGE */\r\n"
    "\t0x00, \t /* TX_EDGE - PCLK RISING EDGE */\r\n"
    "\t0x00 \t /* A-LAW -  INVERT NONE */\r\n"
    "\t}";

TEST_F(pcm_test, default_preset_text_for_each_device)
{
    const char* decls[] = {"Lv6430_PCM_Cfg Lv6430_PCM_Presets[] =", "Lv6451x_PCM_Cfg Lv6451x_PCM_Presets[] =",
                           "Lv6462x_PCM_Cfg Lv6462x_PCM_Presets[] ="};
    for (int device = 0; device < 3; ++device) {
        SCOPED_TRACE(device);
        use_device(device);
        vantrel_pcm_config pcm;
        // Register bytes are defined before the first calculation.
        EXPECT_EQ(pcm.working_copy.PCMMODE | pcm.working_copy.ENHANCE | pcm.working_copy.PCMTXHI, 0);
        // The old content shows that gen_decl replaces the string instead of appending to it;
        // reusing the string below checks the same of gen_c_body.
        std::string text = "old";
        pcm.gen_decl(text);
        EXPECT_EQ(text, decls[device]);
        pcm.gen_c_body(text);
        EXPECT_EQ(text, default_pcm_body);
        EXPECT_EQ(pcm.working_copy.PCMMODE, 0);
        EXPECT_EQ(pcm.valid, 1);
    }
}

TEST_F(pcm_test, registers_pack_the_settings)
{
    vantrel_pcm_config pcm;
    pcm_settings& s = pcm.working_copy;
    s.format = 3;
    s.alaw = 2;
    s.tristate = 1;
    s.tx_edge = 1;
    s.widebandEn = 1;
    EXPECT_EQ(pcm.calc_regs(), 1);
    // Format 3 gives 0x03 and alaw 2, shifted left by two, gives 0x08; a flag adds 0x20, making
    // 0x2B.
    EXPECT_EQ(s.PCMMODE, 0x2B);
    EXPECT_EQ(s.PCMTXHI, 0x10);
    EXPECT_EQ(s.ENHANCE, 0x01);
    std::string text;
    pcm.gen_c_body(text);
    EXPECT_EQ(text,
              "\t{\r\n"
              "\t0x03, \t /* PCM_FMT - 16-bit Linear */\r\n"
              "\t0x01, \t /* WIDEBAND - ENABLED (7kHz BW) */\r\n"
              "\t0x01, \t /* PCM_TRI - PCLK FALLING EDGE */\r\n"
              "\t0x01, \t /* TX_EDGE - PCLK FALLING EDGE */\r\n"
              "\t0x02 \t /* A-LAW -  INVERT ODD */\r\n"
              "\t}");
}

// The flags en, tx_hwy and rx_hwy have no line in the generated C, so the XML is the place where
// their loss would show.
TEST_F(pcm_test, save_and_load_round_trip_keeps_the_unused_flags)
{
    vantrel_pcm_config pcm;
    pcm_settings& s = pcm.working_copy;
    s.format = 1;
    s.alaw = 3;
    s.tx_edge = 1;
    s.en = true;
    s.tx_hwy = 1;
    s.rx_hwy = 1;
    pcm.saved_copy = pcm.working_copy; // committed, as the editor's OK does
    TiXmlElement e("P");
    pcm.save_xml(&e, "untitled");
    // The loop walks the attributes in document order, so this order is part of the check. Modes
    // are written as numbers and flags as y or n.
    const char* keys[] = {"format", "alaw", "tristate", "en", "tx_edge", "tx_both", "tx_hwy", "rx_hwy", "widebandEn"};
    const char* values[] = {"1", "3", "n", "y", "y", "n", "y", "y", "n"};
    const TiXmlAttribute* attr = e.FirstAttribute();
    for (int i = 0; i < 9; ++i) {
        // An assertion, because the next lines dereference attr.
        ASSERT_NE(attr, nullptr);
        EXPECT_STREQ(attr->Name(), keys[i]);
        EXPECT_STREQ(attr->Value(), values[i]);
        attr = attr->Next();
    }
    // No tenth attribute may follow.
    EXPECT_EQ(attr, nullptr);

    std::string expected;
    pcm.gen_c_body(expected);
    vantrel_pcm_config loaded;
    loaded.load_xml(&e, 7);
    EXPECT_EQ(loaded.valid, 1);
    // Format 1 plus alaw 3 shifted left by two is 0x01 + 0x0C = 0x0D; the tx_edge that is also set
    // adds nothing to this register.
    EXPECT_EQ(loaded.working_copy.PCMMODE, 0x0D);
    EXPECT_EQ(loaded.saved_copy.tx_hwy, 1);
    EXPECT_TRUE(loaded.saved_copy.en);
    std::string text;
    loaded.gen_c_body(text);
    EXPECT_EQ(text, expected);
    TiXmlElement again("P");
    loaded.save_xml(&again, "untitled");
    std::string a, b;
    a << e;
    b << again;
    EXPECT_EQ(a, b);
}

TEST_F(pcm_test, modes_out_of_range_load_as_zero)
{
    // 4294967296 is 2 to the power 32, which cut to 32 bits would be a valid 0. The preset must
    // still be invalid, so the range has to be checked before narrowing.
    const char* cases[][2] = {{"format", "4"}, {"format", "-1"}, {"alaw", "4"}, {"alaw", "4294967296"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c[0]) + "=" + c[1]);
        TiXmlElement e("P");
        // Both modes start in range and not zero, then the case overwrites one. A zero found
        // afterwards thus comes from the refusal and not from a missing attribute.
        e.SetAttribute("format", "3");
        e.SetAttribute("alaw", "1");
        e.SetAttribute(c[0], c[1]);
        vantrel_pcm_config pcm;
        pcm.load_xml(&e, 7);
        EXPECT_EQ(pcm.valid, 0);
        const int32_t& field = std::string(c[0]) == "format" ? pcm.saved_copy.format : pcm.saved_copy.alaw;
        EXPECT_EQ(field, 0);
        // Generating recalculates and so marks the preset valid again.
        std::string text;
        pcm.gen_c_body(text);
        EXPECT_EQ(pcm.valid, 1);
    }
    TiXmlElement e("P");
    e.SetAttribute("format", "4");
    vantrel_pcm_config pcm;
    pcm.load_xml(&e, 7);
    std::string text;
    pcm.gen_c_body(text);
    EXPECT_EQ(text, default_pcm_body);
}

// Flags are matched exactly: neither a capital "Y" nor "1" switches one on.
TEST_F(pcm_test, only_y_sets_a_flag)
{
    TiXmlElement e("P");
    e.SetAttribute("tristate", "Y");
    e.SetAttribute("tx_edge", "1");
    e.SetAttribute("widebandEn", "y");
    vantrel_pcm_config pcm;
    pcm.load_xml(&e, 7);
    EXPECT_EQ(pcm.saved_copy.tristate, 0);
    EXPECT_EQ(pcm.saved_copy.tx_edge, 0);
    EXPECT_EQ(pcm.saved_copy.widebandEn, 1);
    EXPECT_EQ(pcm.working_copy.ENHANCE, 1);
}

} // namespace
