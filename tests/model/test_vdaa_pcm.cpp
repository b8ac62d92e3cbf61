#include "model/vdaa_pcm.h"
#include "xml_element_util.h"

#include <gtest/gtest.h>

namespace {

std::string body(const char* format, const char* clock, const char* edge)
{
    return std::string("    {\r\n    ") + format + ",\r\n    " + clock + ",\r\n    " + edge +
           "\r\n    }";
}

TEST(vdaa_pcm, default_preset_text)
{
    vdaa_pcm_config p;
    EXPECT_EQ(p.valid, 1);
    std::string text = "x";
    p.gen_decl(text);
    EXPECT_EQ(text, "vdaa_PCM_Cfg Vdaa_PCM_Presets[] =");
    p.gen_c_body(text);
    EXPECT_EQ(text, "    {\r\n    A_LAW,\r\n    PCLK_1_PER_BIT,\r\n    TRI_POS_EDGE\r\n    }");
}

TEST(vdaa_pcm, every_format_loads_and_generates_its_name)
{
    struct format_case {
        const char *pcmf, *phcf, *pcmtri;
        uint8_t code;
        std::string text;
    };
    const format_case cases[] = {
        {"0", "0", "1", 0, body("A_LAW", "PCLK_1_PER_BIT", "TRI_NEG_EDGE")},
        {"1", "1", "0", 1, body("U_LAW", "PCLK_2_PER_BIT", "TRI_POS_EDGE")},
        {"2", "1", "0", 3, body("LINEAR_16_BIT", "PCLK_2_PER_BIT", "TRI_POS_EDGE")},
        {"3", "0", "1", 3, body("LINEAR_16_BIT", "PCLK_1_PER_BIT", "TRI_NEG_EDGE")},
    };
    for (const format_case& fc : cases) {
        vdaa_pcm_config p;
        TiXmlElement e = element_with({{"pcmf", fc.pcmf}, {"phcf", fc.phcf}, {"pcmtri", fc.pcmtri}});
        p.load_xml(&e);
        EXPECT_EQ(p.valid, 1);
        EXPECT_EQ(p.saved_copy.pcm_code, fc.code) << fc.pcmf;
        std::string text;
        p.gen_c_body(text);
        EXPECT_EQ(text, fc.text) << fc.pcmf;
        // Loading leaves the working copy to the editor.
        EXPECT_EQ(p.working_copy.pcmf, 0);
    }
}

TEST(vdaa_pcm, out_of_range_values_load_as_zero_and_generation_revalidates)
{
    struct bad_case {
        const char *attribute, *value;
    };
    const bad_case cases[] = {{"pcmf", "4"}, {"pcmf", "258"}, {"pcmf", "-1"},
                              {"phcf", "2"}, {"phcf", "257"}, {"pcmtri", "2"}};
    for (const bad_case& bc : cases) {
        vdaa_pcm_config p;
        p.saved_copy.pcm_code = 1; // kept until the next derivation
        TiXmlElement e = element_with({{"pcmf", "1"}, {"phcf", "1"}, {"pcmtri", "1"}});
        e.SetAttribute(bc.attribute, bc.value);
        p.load_xml(&e);
        EXPECT_EQ(p.valid, 0) << bc.attribute << "=" << bc.value;
        EXPECT_EQ(p.saved_copy.pcm_code, 1);
        TiXmlElement out("out");
        p.save_xml(&out);
        EXPECT_STREQ(out.Attribute(bc.attribute), "0");
        std::string text;
        p.gen_c_body(text);
        EXPECT_EQ(p.valid, 1);
    }
    vdaa_pcm_config p;
    TiXmlElement e = element_with({{"pcmf", "4"}});
    p.load_xml(&e);
    std::string text;
    p.gen_c_body(text);
    EXPECT_EQ(text, body("A_LAW", "PCLK_1_PER_BIT", "TRI_POS_EDGE"));
}

TEST(vdaa_pcm, derivation_works_on_the_saved_copy)
{
    vdaa_pcm_config p;
    p.working_copy.pcmf = 2;
    p.saved_copy.pcmf = 1;
    p.valid = 0;
    p.derive_pcm_code();
    EXPECT_EQ(p.valid, 1);
    EXPECT_EQ(p.saved_copy.pcm_code, 1);
    EXPECT_EQ(p.working_copy.pcm_code, 0);
}

TEST(vdaa_pcm, save_load_round_trip)
{
    vdaa_pcm_config a;
    a.saved_copy.pcmf = 2;
    a.saved_copy.phcf = 1;
    a.saved_copy.pcmtri = 1;
    TiXmlElement saved("saved");
    a.save_xml(&saved);
    EXPECT_EQ(attribute_list(saved), "pcmf=2;phcf=1;pcmtri=1;");
    vdaa_pcm_config b;
    b.load_xml(&saved);
    EXPECT_EQ(b.valid, 1);
    TiXmlElement again("again");
    b.save_xml(&again);
    EXPECT_EQ(attribute_list(again), attribute_list(saved));
    std::string ta, tb;
    a.gen_c_body(ta);
    b.gen_c_body(tb);
    EXPECT_EQ(ta, tb);
    EXPECT_EQ(ta, body("LINEAR_16_BIT", "PCLK_2_PER_BIT", "TRI_NEG_EDGE"));
}

} // namespace
