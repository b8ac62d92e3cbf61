#include "model/vdaa_country.h"
#include "xml_element_util.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The distinct country settings, each with the countries that use it:
// acim, mini, dcv, ilim, rz, ohs2, ohs, sq0, sq1, dcr, then box value and ohs_sq.
struct country_group {
    uint8_t f[10];
    uint8_t box, ohs_sq;
    std::vector<int> countries;
};

const country_group groups[] = {
    {{0, 0, 3, 0, 0, 0, 0, 0, 0, 0}, 0, 0,
     {0, 5, 7, 8, 10, 15, 17, 22, 23, 26, 27, 33, 34, 38, 41, 49, 54, 55, 56, 64, 67, 69, 70}},
    {{3, 1, 1, 0, 0, 0, 1, 1, 1, 0}, 2, 14, {1}},
    {{2, 0, 3, 1, 0, 1, 0, 0, 0, 0}, 1, 1,
     {2, 3, 4, 12, 13, 14, 16, 18, 19, 20, 21, 24, 25, 28, 29, 30,
      35, 36, 37, 40, 42, 43, 45, 46, 51, 52, 53, 57, 58, 61, 62, 63}},
    {{3, 0, 3, 1, 0, 1, 0, 0, 0, 0}, 1, 1, {6}},
    {{10, 0, 3, 0, 0, 0, 0, 0, 0, 0}, 0, 0, {9}},
    {{2, 0, 3, 1, 0, 0, 0, 0, 0, 0}, 0, 0, {11, 65}},
    {{0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 0, 0, {31, 32, 39, 47, 48, 50, 66}},
    {{4, 0, 3, 0, 0, 0, 0, 0, 0, 0}, 0, 0, {44}},
    {{3, 0, 3, 0, 1, 0, 0, 0, 0, 0}, 0, 0, {59}},
    {{0, 0, 3, 0, 1, 0, 0, 0, 0, 0}, 0, 0, {60}},
    {{5, 0, 3, 1, 0, 1, 0, 0, 0, 0}, 1, 1, {68}},
};

void expect_fields(const vdaa_country_settings& s, const country_group& g, int index)
{
    const uint8_t got[10] = {s.acim, s.mini, s.dcv, s.ilim, s.rz, s.ohs2, s.ohs, s.sq0, s.sq1, s.dcr};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(got[i], g.f[i]) << "country " << index << " field " << i;
    EXPECT_EQ(s.ohs_sq_box_val, g.box) << index;
    EXPECT_EQ(s.ohs_sq, g.ohs_sq) << index;
    EXPECT_EQ(s.country_select, index);
    EXPECT_EQ(s.custom_enabled, 0);
}

std::string body(const char* rz, const char* dcr, const char* acim, const char* dcv,
                 const char* mini, const char* ilim, const char* ohs, const char* hbe)
{
    std::string t = "    {\r\n";
    for (const char* n : {rz, dcr, acim, dcv, mini, ilim, ohs})
        t += std::string("    ") + n + ",\r\n";
    return t + "    " + hbe + "\r\n    }";
}

TEST(vdaa_country, default_preset)
{
    vdaa_country_config c;
    EXPECT_EQ(c.valid, 1);
    EXPECT_EQ(c.working_copy.country_select, 69);
    EXPECT_EQ(c.saved_copy.dcv, 3);
    EXPECT_EQ(c.saved_copy.hbe, 1);
    std::string text = "x";
    c.gen_decl(text);
    EXPECT_EQ(text, "vdaa_Country_Cfg Vdaa_Country_Presets[] =");
    c.gen_c_body(text);
    EXPECT_EQ(text, body("RZ_MAX", "DC_50", "AC_600", "DCV3_5", "MINI_10MA", "ILIM_DISABLED",
                         "OHS_LESS_THAN_0_5MS", "HYBRID_ENABLED"));
    TiXmlElement e("e");
    c.save_xml(&e);
    EXPECT_EQ(attribute_list(e), "custom_enabled=0;country_select=69;");
}

TEST(vdaa_country, every_country_unpacks_its_settings)
{
    int seen = 0;
    for (const country_group& g : groups) {
        for (int index : g.countries) {
            vdaa_country_config c;
            c.working_copy.hbe = 0;
            c.working_copy.custom_enabled = 1;
            c.select_country(index);
            expect_fields(c.working_copy, g, index);
            EXPECT_EQ(c.working_copy.hbe, 0); // kept
            EXPECT_EQ(c.valid, 1);
            ++seen;
        }
    }
    EXPECT_EQ(seen, 71);
}

TEST(vdaa_country, australia_from_a_file)
{
    vdaa_country_config c;
    TiXmlElement e = element_with({{"custom_enabled", "0"}, {"country_select", "1"}});
    c.load_xml(&e);
    EXPECT_EQ(c.valid, 1);
    expect_fields(c.saved_copy, groups[1], 1);
    EXPECT_EQ(c.saved_copy.hbe, 1);
    std::string text;
    c.gen_c_body(text);
    // acim 3 names the fourth entry of the AC termination table.
    EXPECT_EQ(text, body("RZ_MAX", "DC_50", "AC_220__820_120", "DCV3_2", "MINI_12MA",
                         "ILIM_DISABLED", "OHS_26MS", "HYBRID_ENABLED"));
}

TEST(vdaa_country, country_index_outside_the_table_gives_the_default_country)
{
    for (const char* index : {"71", "72", "-1", "4294967365", "1000"}) {
        vdaa_country_config c;
        c.select_country(9); // China in both copies first
        c.saved_copy = c.working_copy;
        c.saved_copy.hbe = 0;
        TiXmlElement e = element_with({{"custom_enabled", "0"}, {"country_select", index}});
        c.load_xml(&e);
        EXPECT_EQ(c.valid, 0) << index;
        expect_fields(c.saved_copy, groups[0], 69);
        EXPECT_EQ(c.saved_copy.hbe, 1);
    }
    // The editor path is guarded the same way.
    vdaa_country_config c;
    c.select_country(71);
    EXPECT_EQ(c.valid, 0);
    expect_fields(c.working_copy, groups[0], 69);
}

TEST(vdaa_country, custom_preset_from_a_file)
{
    vdaa_country_config c;
    TiXmlElement e = element_with({{"custom_enabled", "1"}, {"acim", "15"}, {"mini", "3"},
                                   {"dcv", "3"}, {"ilim", "1"}, {"rz", "1"}, {"ohs2", "0"},
                                   {"ohs", "1"}, {"sq0", "1"}, {"sq1", "1"}, {"dcr", "1"},
                                   {"hbe", "0"}, {"ohs_sq_box_val", "2"}});
    c.load_xml(&e);
    EXPECT_EQ(c.valid, 1);
    EXPECT_EQ(c.saved_copy.ohs_sq, 14);
    EXPECT_EQ(c.working_copy.ohs_sq, 14);
    std::string text;
    c.gen_c_body(text);
    EXPECT_EQ(text, body("RZ_SYNTH", "DC_800", "AC_Global_impedance", "DCV3_5", "MINI_16MA",
                         "ILIM_ENABLED", "OHS_26MS", "HYBRID_DISABLED"));
    TiXmlElement out("out");
    c.save_xml(&out);
    EXPECT_EQ(attribute_list(out), "custom_enabled=1;acim=15;mini=3;dcv=3;ilim=1;rz=1;ohs2=0;"
                                   "ohs=1;sq0=1;sq1=1;dcr=1;hbe=0;ohs_sq_box_val=2;");
}

TEST(vdaa_country, custom_values_out_of_range_become_zero)
{
    struct bad_case {
        const char *attribute, *value;
    };
    // 259 and 257 would pass as 3 and 1 if narrowed first.
    const bad_case cases[] = {{"acim", "16"}, {"mini", "4"}, {"dcv", "259"}, {"ilim", "2"},
                              {"rz", "257"},  {"ohs2", "-1"}, {"ohs", "2"}, {"sq0", "2"},
                              {"sq1", "2"},   {"dcr", "2"},   {"hbe", "2"}, {"ohs_sq_box_val", "3"}};
    for (const bad_case& bc : cases) {
        vdaa_country_config c;
        TiXmlElement e = element_with({{"custom_enabled", "1"}, {"acim", "1"}, {"mini", "1"},
                                       {"dcv", "1"}, {"ilim", "1"}, {"rz", "1"}, {"ohs2", "1"},
                                       {"ohs", "1"}, {"sq0", "1"}, {"sq1", "1"}, {"dcr", "1"},
                                       {"hbe", "1"}, {"ohs_sq_box_val", "1"}});
        e.SetAttribute(bc.attribute, bc.value);
        c.load_xml(&e);
        EXPECT_EQ(c.valid, 0) << bc.attribute << "=" << bc.value;
        TiXmlElement out("out");
        c.save_xml(&out);
        EXPECT_STREQ(out.Attribute(bc.attribute), "0") << bc.attribute;
    }
}

TEST(vdaa_country, custom_flag_out_of_range_is_country_mode_and_invalid)
{
    vdaa_country_config c;
    TiXmlElement e = element_with({{"custom_enabled", "257"}, {"country_select", "9"}});
    c.load_xml(&e);
    EXPECT_EQ(c.valid, 0);
    expect_fields(c.saved_copy, groups[4], 9);
}

// The working copy's flag decides, so the first Apply after ticking the
// customise box is checked although the saved copy is still in country mode.
TEST(vdaa_country, validate_custom_reads_the_working_flag)
{
    vdaa_country_config c;
    c.working_copy.custom_enabled = 1;
    c.working_copy.acim = 16;
    c.working_copy.sq1 = 1;
    c.working_copy.ohs2 = 1;
    c.validate_custom();
    EXPECT_EQ(c.valid, 0);
    EXPECT_EQ(c.working_copy.acim, 0);
    EXPECT_EQ(c.working_copy.ohs_sq, 9);

    c.working_copy.custom_enabled = 0;
    c.working_copy.acim = 16;
    c.saved_copy.custom_enabled = 1;
    c.validate_custom();
    EXPECT_EQ(c.valid, 1);
    EXPECT_EQ(c.working_copy.acim, 16);
}

TEST(vdaa_country, save_load_round_trip_in_both_modes)
{
    vdaa_country_config a;
    a.select_country(68);
    a.saved_copy = a.working_copy;
    vdaa_country_config custom;
    custom.saved_copy.custom_enabled = 1;
    custom.saved_copy.acim = 7;
    custom.saved_copy.mini = 2;
    custom.saved_copy.ohs2 = 1;
    custom.saved_copy.ohs_sq_box_val = 1;
    custom.saved_copy.ohs_sq = 1;
    custom.saved_copy.hbe = 0;
    for (vdaa_country_config* original : {&a, &custom}) {
        TiXmlElement saved("saved");
        original->save_xml(&saved);
        vdaa_country_config b;
        b.load_xml(&saved);
        EXPECT_EQ(b.valid, 1);
        TiXmlElement again("again");
        b.save_xml(&again);
        EXPECT_EQ(attribute_list(again), attribute_list(saved));
        std::string ta, tb;
        original->gen_c_body(ta);
        b.gen_c_body(tb);
        EXPECT_EQ(ta, tb);
    }
    std::string text;
    a.gen_c_body(text);
    EXPECT_EQ(text, body("RZ_MAX", "DC_50", "AC_320__1050_230", "DCV3_5", "MINI_10MA",
                         "ILIM_ENABLED", "OHS_3MS", "HYBRID_ENABLED"));
}

} // namespace

TEST(vdaa_country, off_hook_speed_entry_sets_its_bits)
{
    // entry: ohs, ohs2, sq0, sq1
    struct { uint8_t entry, ohs, ohs2, sq0, sq1; } cases[] = {
        {0, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {2, 1, 0, 1, 1}, {3, 0, 0, 0, 0}, {255, 0, 0, 0, 0},
    };
    for (auto& c : cases) {
        vdaa_country_config config;
        config.working_copy.ohs = config.working_copy.ohs2 = 1;
        config.working_copy.sq0 = config.working_copy.sq1 = 1;
        config.working_copy.ohs_sq_box_val = c.entry;
        config.apply_off_hook_speed();
        const vdaa_country_settings& s = config.working_copy;
        EXPECT_EQ(s.ohs, c.ohs) << int(c.entry);
        EXPECT_EQ(s.ohs2, c.ohs2) << int(c.entry);
        EXPECT_EQ(s.sq0, c.sq0) << int(c.entry);
        EXPECT_EQ(s.sq1, c.sq1) << int(c.entry);
    }
}
