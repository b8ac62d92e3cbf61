#include "model/vdaa_general.h"
#include "xml_element_util.h"

#include <gtest/gtest.h>

namespace {

const char* const default_text = "\r\n#include \"vdaa.h\"\r\n\r\n"
                                 "vdaa_General_Cfg Vdaa_General_Configuration  = {\r\n"
                                 "    INTE_DISABLED,\r\n"
                                 "    INTE_ACTIVE_LOW,\r\n"
                                 "    RES_CAL_ENABLED,\r\n"
                                 "    FS_8KHZ,\r\n"
                                 "    FOH_128,\r\n"
                                 "    LVS_FORCE_ENABLED,\r\n"
                                 "    CVS_CURRENT,\r\n"
                                 "    CVP_ABOVE,\r\n"
                                 "    GCE_DISABLED,\r\n"
                                 "    IIR_DISABLED,\r\n"
                                 "    FULL2_DISABLED,\r\n"
                                 "    FULL_DISABLED,\r\n"
                                 "    FILT_HPF_200HZ,\r\n"
                                 "    RG1_DISABLED,\r\n"
                                 "    PWM_DELTA_SIGMA,\r\n"
                                 "    PWM_DISABLED,\r\n"
                                 "    SPIM_TRI_CS\r\n"
                                 "};\r\n";

const char* const default_attributes = "inte=0;intp=0;rcald=0;hssm=0;foh=1;lvfd=0;cvs=0;cvp=1;"
                                       "gce=0;iire=0;full=0;full2=0;filt=1;rg1=0;pwmm=0;pwme=0;"
                                       "spim=0;";

TEST(vdaa_general, default_object)
{
    vdaa_gen_config g;
    EXPECT_EQ(g.valid, 1);
    EXPECT_EQ(g.working_copy.foh, 1);
    EXPECT_EQ(g.working_copy.cvp, 1);
    EXPECT_EQ(g.working_copy.filt, 1);
    std::string text = "x";
    g.gen_decl(text);
    EXPECT_EQ(text, "");
    g.gen_c_body(text);
    EXPECT_EQ(text, default_text);
    TiXmlElement e("e");
    g.save_xml(&e);
    EXPECT_EQ(attribute_list(e), default_attributes);
}

TEST(vdaa_general, every_field_at_its_top_value)
{
    TiXmlElement e = element_with({{"inte", "1"}, {"intp", "1"}, {"rcald", "1"}, {"hssm", "1"},
                                   {"foh", "3"}, {"lvfd", "1"}, {"cvs", "1"}, {"cvp", "0"},
                                   {"gce", "1"}, {"iire", "1"}, {"full", "0"}, {"full2", "1"},
                                   {"filt", "0"}, {"rg1", "1"}, {"pwmm", "2"}, {"pwme", "1"},
                                   {"spim", "1"}});
    vdaa_gen_config g;
    g.load_xml(&e);
    EXPECT_EQ(g.valid, 1);
    std::string text;
    g.gen_c_body(text);
    EXPECT_EQ(text, "\r\n#include \"vdaa.h\"\r\n\r\n"
                    "vdaa_General_Cfg Vdaa_General_Configuration  = {\r\n"
                    "    INTE_ENABLED,\r\n"
                    "    INTE_ACTIVE_HIGH,\r\n"
                    "    RES_CAL_DISABLED,\r\n"
                    "    FS_16KHZ,\r\n"
                    "    FOH_8,\r\n"
                    "    LVS_FORCE_DISABLED,\r\n"
                    "    CVS_VOLTAGE,\r\n"
                    "    CVP_BELOW,\r\n"
                    "    GCE_ENABLED,\r\n"
                    "    IIR_ENABLED,\r\n"
                    "    FULL2_ENABLED,\r\n"
                    "    FULL_DISABLED,\r\n"
                    "    FILT_HPF_5HZ,\r\n"
                    "    RG1_ENABLED,\r\n"
                    "    PWM_CONVENTIONAL_32KHz,\r\n"
                    "    PWM_ENABLED,\r\n"
                    "    SPIM_TRI_SCLK\r\n"
                    "};\r\n");
    // Loading fills only the saved copy.
    EXPECT_EQ(g.working_copy.foh, 1);
}

TEST(vdaa_general, out_of_range_values_become_zero)
{
    struct bad_case {
        const char *attribute, *value;
    };
    // 257 is out of range, not its low byte 1.
    const bad_case cases[] = {{"foh", "4"},  {"pwmm", "3"}, {"inte", "2"},  {"spim", "257"},
                              {"cvp", "-1"}, {"filt", "2"}, {"full", "256"}, {"foh", "259"}};
    for (const bad_case& bc : cases) {
        TiXmlElement e = element_with({{"foh", "2"}, {"cvp", "1"}, {"filt", "1"}, {"pwmm", "1"},
                                       {"inte", "1"}, {"spim", "1"}, {"full", "1"}});
        e.SetAttribute(bc.attribute, bc.value);
        vdaa_gen_config g;
        g.load_xml(&e);
        EXPECT_EQ(g.valid, 0) << bc.attribute << "=" << bc.value;
        TiXmlElement out("out");
        g.save_xml(&out);
        EXPECT_STREQ(out.Attribute(bc.attribute), "0") << bc.attribute;
    }
}

TEST(vdaa_general, missing_attributes_load_as_zero_and_valid)
{
    vdaa_gen_config g;
    TiXmlElement e("e");
    g.load_xml(&e);
    EXPECT_EQ(g.valid, 1);
    EXPECT_EQ(g.saved_copy.foh, 0);
    EXPECT_EQ(g.saved_copy.cvp, 0);
    EXPECT_EQ(g.saved_copy.filt, 0);
}

TEST(vdaa_general, save_load_round_trip)
{
    vdaa_gen_config a;
    a.saved_copy.full = 1; // full and full2 are written in swapped order
    a.saved_copy.pwmm = 2;
    a.saved_copy.foh = 3;
    TiXmlElement saved("saved");
    a.save_xml(&saved);
    vdaa_gen_config b;
    b.load_xml(&saved);
    EXPECT_EQ(b.valid, 1);
    TiXmlElement again("again");
    b.save_xml(&again);
    EXPECT_EQ(attribute_list(again), attribute_list(saved));
    std::string ta, tb;
    a.gen_c_body(ta);
    b.gen_c_body(tb);
    EXPECT_EQ(ta, tb);
    EXPECT_NE(ta.find("    FULL2_DISABLED,\r\n    FULL_ENABLED,\r\n"), std::string::npos);
}

} // namespace
