#include "model/gen_preset_names.h"
#include "settings_fixture.h"
#include "xml_element_util.h"

#include <gtest/gtest.h>

namespace {

using gen_preset_names_test = device_settings_test;

TEST_F(gen_preset_names_test, default_object)
{
    use_device(2);
    gen_preset_config g;
    EXPECT_EQ(g.valid, 1);
    EXPECT_EQ(g.device_index, 2);
    EXPECT_TRUE(g.saved_copy.preset_names.empty());
    EXPECT_EQ(g.saved_copy.enable_preset_enum, 0);
    EXPECT_FALSE(g.check_strings("", ""));
    std::string text = "keep";
    g.gen_decl(text);
    g.gen_script_text(text);
    g.gen_header_defs(text);
    EXPECT_EQ(text, "keep");
    // An empty list gives no enumeration at all.
    g.gen_c_body(text);
    EXPECT_EQ(text, "");
    TiXmlElement e("e");
    g.save_xml(&e, "untitled");
    EXPECT_EQ(attribute_list(e), "enable_preset_enum=0;num_presets=0;");
}

TEST_F(gen_preset_names_test, enumeration_text)
{
    gen_preset_config g;
    g.saved_copy.preset_names = {"A", "B"};
    std::string text;
    g.gen_c_body(text);
    EXPECT_EQ(text, "\r\n/** Generic Preset Enumeration */\r\nenum {\r\n    A,\r\n    B\r\n};\r\n");
    g.saved_copy.preset_names = {"RING_US"};
    g.gen_c_body(text);
    EXPECT_EQ(text, "\r\n/** Generic Preset Enumeration */\r\nenum {\r\n    RING_US\r\n};\r\n");
    // Empty rows and names that are no identifiers never reach the header.
    g.saved_copy.preset_names = {"", "FIRST", "2nd", "", "x-y", "_last9"};
    g.gen_c_body(text);
    EXPECT_EQ(text, "\r\n/** Generic Preset Enumeration */\r\nenum {\r\n    FIRST,\r\n    _last9\r\n};\r\n");
    g.saved_copy.preset_names = {"", ""};
    g.gen_c_body(text);
    EXPECT_EQ(text, "");
}

TEST_F(gen_preset_names_test, old_files_carry_no_names)
{
    gen_preset_config g;
    g.saved_copy.preset_names = {"OLD"};
    TiXmlElement e = element_with({{"enable_preset_enum", "1"}, {"num_presets", "1"},
                                   {"gen_preset_0", "A"}});
    g.load_xml(&e, 1);
    EXPECT_EQ(g.valid, 1);
    EXPECT_TRUE(g.saved_copy.preset_names.empty());
    EXPECT_EQ(g.saved_copy.enable_preset_enum, 0);
}

TEST_F(gen_preset_names_test, enable_flag_range)
{
    struct flag_case {
        const char* value;
        int stored;
        uint8_t valid;
    };
    const flag_case cases[] = {{"0", 0, 1}, {"5", 5, 1}, {"31", 31, 1}, {"32", 0, 0},
                               {"40", 0, 0}, {"-1", 0, 0}, {"4294967301", 0, 0}};
    for (const flag_case& fc : cases) {
        gen_preset_config g;
        TiXmlElement e = element_with({{"enable_preset_enum", fc.value}, {"num_presets", "1"},
                                       {"gen_preset_0", "A"}});
        g.load_xml(&e, 7);
        EXPECT_EQ(g.saved_copy.enable_preset_enum, fc.stored) << fc.value;
        EXPECT_EQ(g.valid, fc.valid) << fc.value;
        ASSERT_EQ(g.saved_copy.preset_names.size(), 1u);
    }
}

TEST_F(gen_preset_names_test, missing_name_is_an_empty_row)
{
    gen_preset_config g;
    TiXmlElement e = element_with({{"enable_preset_enum", "1"}, {"num_presets", "3"},
                                   {"gen_preset_0", "A"}, {"gen_preset_2", "C"}});
    g.load_xml(&e, 2);
    EXPECT_EQ(g.valid, 1);
    EXPECT_EQ(g.saved_copy.preset_names, (std::vector<std::string>{"A", "", "C"}));
}

TEST_F(gen_preset_names_test, names_that_are_not_identifiers_are_refused)
{
    for (const char* bad : {"1ST", "two words", "a-b", "x;}", "\xc3\xa9t\xc3\xa9"}) {
        gen_preset_config g;
        TiXmlElement e = element_with({{"enable_preset_enum", "1"}, {"num_presets", "2"},
                                       {"gen_preset_0", bad}, {"gen_preset_1", "GOOD"}});
        g.load_xml(&e, 7);
        EXPECT_EQ(g.valid, 0) << bad;
        EXPECT_EQ(g.saved_copy.preset_names, (std::vector<std::string>{"", "GOOD"})) << bad;
        std::string text;
        g.gen_c_body(text);
        EXPECT_EQ(text, "\r\n/** Generic Preset Enumeration */\r\nenum {\r\n    GOOD\r\n};\r\n");
    }
}

TEST_F(gen_preset_names_test, at_most_32_names_are_read)
{
    TiXmlElement e = element_with({{"enable_preset_enum", "1"}, {"num_presets", "1000000"}});
    for (int i = 0; i < 40; ++i)
        e.SetAttribute(("gen_preset_" + std::to_string(i)).c_str(), ("N" + std::to_string(i)).c_str());
    gen_preset_config g;
    g.load_xml(&e, 7);
    EXPECT_EQ(g.valid, 0);
    ASSERT_EQ(g.saved_copy.preset_names.size(), 32u);
    EXPECT_EQ(g.saved_copy.preset_names[31], "N31");

    e.SetAttribute("num_presets", "-5");
    g.load_xml(&e, 7);
    EXPECT_EQ(g.valid, 0);
    EXPECT_TRUE(g.saved_copy.preset_names.empty());

    e.SetAttribute("num_presets", "32");
    g.load_xml(&e, 7);
    EXPECT_EQ(g.valid, 1);
    EXPECT_EQ(g.saved_copy.preset_names.size(), 32u);
}

TEST_F(gen_preset_names_test, save_load_round_trip)
{
    gen_preset_config a;
    a.saved_copy.enable_preset_enum = 1;
    a.saved_copy.preset_names = {"RING_US", "", "DC_LOW"};
    TiXmlElement saved("saved");
    a.save_xml(&saved, "untitled");
    EXPECT_EQ(attribute_list(saved), "enable_preset_enum=1;num_presets=3;gen_preset_0=RING_US;"
                                     "gen_preset_1=;gen_preset_2=DC_LOW;");
    gen_preset_config b;
    b.load_xml(&saved, 7);
    EXPECT_EQ(b.valid, 1);
    TiXmlElement again("again");
    b.save_xml(&again, "untitled");
    EXPECT_EQ(attribute_list(again), attribute_list(saved));
    std::string ta, tb;
    a.gen_c_body(ta);
    b.gen_c_body(tb);
    EXPECT_EQ(ta, tb);
    EXPECT_EQ(ta, "\r\n/** Generic Preset Enumeration */\r\nenum {\r\n    RING_US,\r\n    DC_LOW\r\n};\r\n");
}

TEST(preset_names, refusals_give_the_real_reason)
{
    const std::vector<std::string> used = {"DEFAULT_RINGING", "NEW_CONFIG", "RING_US"};
    struct refusal_case {
        const char* name;
        const char* refusal;
    };
    const refusal_case cases[] = {
        {"NEW_CONFIG_2", ""},
        {"new_config", ""}, // C names are case-sensitive
        {"NEW_CONFIG", "\"NEW_CONFIG\" is already the name of a preset: each name can be used once in a project"},
        {"int", "\"int\" is a C keyword and cannot name a preset"},
        {"_Bool", "\"_Bool\" is a C keyword and cannot name a preset"},
        {"9LIVES", "Label Must Follow C Variable Name Conventions"},
        {"", "Label Must Follow C Variable Name Conventions"},
        {"A-B", "Label Must Follow C Variable Name Conventions"},
    };
    for (const refusal_case& c : cases)
        EXPECT_EQ(preset_name_refusal(c.name, used), c.refusal) << c.name;
}

TEST(preset_names, a_new_name_is_one_the_project_does_not_use)
{
    EXPECT_EQ(unused_preset_name("NEW_CONFIG", {}), "NEW_CONFIG");
    EXPECT_EQ(unused_preset_name("NEW_CONFIG", {"DEFAULT_TONE"}), "NEW_CONFIG");
    EXPECT_EQ(unused_preset_name("NEW_CONFIG", {"NEW_CONFIG"}), "NEW_CONFIG_2");
    EXPECT_EQ(unused_preset_name("NEW_CONFIG", {"NEW_CONFIG", "NEW_CONFIG_2", "NEW_CONFIG_4"}), "NEW_CONFIG_3");
}

TEST(c_identifier, rules)
{
    for (const char* ok : {"A", "_", "a1", "DEFAULT_RINGING", "_9", "INT", "integer", "_Bool2"})
        EXPECT_TRUE(is_c_identifier(ok)) << ok;
    // Keywords cannot be enumerators.
    for (const char* bad : {"", "9a", "a b", "a.b", "a\tb", "\xff", "int", "enum", "while", "_Bool"})
        EXPECT_FALSE(is_c_identifier(bad)) << bad;
}

} // namespace
