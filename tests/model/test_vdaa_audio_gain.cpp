/*
 * Checks how vdaa_audio_gain_config limits its gain settings, adds them up and moves them to and
 * from XML attributes and C initializer text. Two switches give the coarse and fine steps their
 * signs, and the coarse limit depends on the first switch. calc_total_gain works on the working
 * copy, while a load also brings the saved copy and its total up to date, and saving and
 * generating use the saved copy. Values outside their range are replaced and clear the valid flag,
 * but loading carries on with the remaining fields.
 */
#include "model/vdaa_audio_gain.h"
#include "xml_element_util.h"

#include <gtest/gtest.h>

namespace {

// Builds the expected initializer for one preset. The order differs from the attributes: each
// switch is followed directly by its step. The last field has a space where the others have a
// comma, and nothing follows the closing brace, not even a line end.
std::string body(int mute, const char* xga2, int coarse, const char* xga3, int fine, int aout,
                 int cp)
{
    return "    {\r\n"
           "    " + std::to_string(mute) + ",    /* mute */\r\n"
           "    " + xga2 + ",    /* xXGA2 */\r\n"
           "    " + std::to_string(coarse) + ",    /* xXG2 */\r\n"
           "    " + xga3 + ",    /* xXGA3 */\r\n"
           "    " + std::to_string(fine) + ",    /* xXG3 */\r\n"
           "    " + std::to_string(aout) + ",    /* AxM */\r\n"
           "    " + std::to_string(cp) + "     /* cpEn */\r\n"
           "    }";
}

// The default text is spelled out in full here instead of using body(), so the layout is also
// pinned independently of that helper.
TEST(vdaa_audio_gain, default_preset)
{
    vdaa_audio_gain_config g;
    EXPECT_EQ(g.valid, 1);
    std::string text = "x";
    g.gen_decl(text);
    EXPECT_EQ(text, "vdaa_audioGain_Cfg Vdaa_audioGain_Presets[] =");
    g.gen_c_body(text);
    EXPECT_EQ(text, "    {\r\n"
                    "    0,    /* mute */\r\n"
                    "    XGA_GAIN,    /* xXGA2 */\r\n"
                    "    0,    /* xXG2 */\r\n"
                    "    XGA_GAIN,    /* xXGA3 */\r\n"
                    "    0,    /* xXG3 */\r\n"
                    "    64,    /* AxM */\r\n"
                    "    0     /* cpEn */\r\n"
                    "    }");
    TiXmlElement e("e");
    g.save_xml(&e);
    EXPECT_EQ(attribute_list(e), "mute=0;xga2=0;xga3=0;cpEn=0;coarseGainSelect=0;"
                                 "fineGainSelect=0;aoutGainSelect=64;");
}

// The total is the coarse step in whole dB plus the fine step in tenths, each negative when its
// switch is 1. With {1, 6, 0, 5} that is -6 + 0.5 = -5.5. The fine step stops at 15 tenths.
TEST(vdaa_audio_gain, total_gain_and_limits)
{
    struct gain_case {
        uint8_t xga2, coarse, xga3, fine;
        double total;
        uint8_t coarse_after, fine_after, valid;
    };
    const gain_case cases[] = {
        {0, 6, 0, 5, 6.5, 6, 5, 1},
        {1, 6, 0, 5, -5.5, 6, 5, 1},
        {1, 6, 1, 5, -6.5, 6, 5, 1},
        {0, 6, 1, 5, 5.5, 6, 5, 1},
        {0, 12, 0, 15, 13.5, 12, 15, 1},
        {0, 13, 0, 0, 12.0, 12, 0, 0},   // gain stops at 12 dB
        {1, 15, 1, 15, -16.5, 15, 15, 1}, // attenuation goes to 15 dB
        {1, 16, 0, 0, -15.0, 15, 0, 0},
        {0, 0, 0, 16, 1.5, 0, 15, 0},
    };
    for (const gain_case& gc : cases) {
        // A new object starts out valid, so a 0 in the flag comes from this calculation and not
        // from the case before.
        vdaa_audio_gain_config g;
        g.working_copy.xga2 = gc.xga2;
        g.working_copy.coarseGainSelect = gc.coarse;
        g.working_copy.xga3 = gc.xga3;
        g.working_copy.fineGainSelect = gc.fine;
        g.calc_total_gain();
        // The total is summed after clamping: coarse 13 counts as 12. The cast to int is for the
        // message, because a uint8_t would be printed as a character.
        EXPECT_DOUBLE_EQ(g.working_copy.total_gain, gc.total) << int(gc.coarse);
        EXPECT_EQ(g.working_copy.coarseGainSelect, gc.coarse_after);
        EXPECT_EQ(g.working_copy.fineGainSelect, gc.fine_after);
        EXPECT_EQ(g.valid, gc.valid) << int(gc.coarse) << " " << int(gc.fine);
        EXPECT_EQ(g.saved_copy.total_gain, 0.0); // only the working copy
    }
}

TEST(vdaa_audio_gain, gains_of_both_signs_generate_their_text)
{
    vdaa_audio_gain_config up;
    TiXmlElement e1 = element_with({{"mute", "0"}, {"xga2", "0"}, {"xga3", "0"}, {"cpEn", "1"},
                                    {"coarseGainSelect", "6"}, {"fineGainSelect", "5"},
                                    {"aoutGainSelect", "128"}});
    up.load_xml(&e1);
    EXPECT_EQ(up.valid, 1);
    // The total is not an attribute; the load has to work it out from the steps, here 6 + 0.5.
    EXPECT_DOUBLE_EQ(up.saved_copy.total_gain, 6.5);
    std::string text;
    up.gen_c_body(text);
    EXPECT_EQ(text, body(0, "XGA_GAIN", 6, "XGA_GAIN", 5, 128, 1));

    vdaa_audio_gain_config down;
    // cpEn is left out, so it reads as zero and the expected text ends with 0. The coarse step of
    // 14 is allowed because xga2 is 1; in gain it would be cut to 12.
    TiXmlElement e2 = element_with({{"mute", "1"}, {"xga2", "1"}, {"xga3", "1"},
                                    {"coarseGainSelect", "14"}, {"fineGainSelect", "3"},
                                    {"aoutGainSelect", "10"}});
    down.load_xml(&e2);
    EXPECT_EQ(down.valid, 1);
    EXPECT_DOUBLE_EQ(down.saved_copy.total_gain, -14.3);
    down.gen_c_body(text);
    EXPECT_EQ(text, body(1, "XGA_ATTEN", 14, "XGA_ATTEN", 3, 10, 0));
}

// Steps that are too large drop to their limit and negative ones go to 0. An output gain of 256
// becomes 64, while -3 becomes 0. The rows for mute, xga3 and cpEn check that a bad switch clears
// the flag without disturbing the other fields. 257 and 256 have the low bytes 1 and 0, which
// would look legal if narrowed before the check.
TEST(vdaa_audio_gain, load_checks_and_clamps)
{
    struct load_case {
        const char *attribute, *value;
        uint8_t coarse, fine, aout, xga2;
    };
    // Base: gain stage, coarse 5, fine 5, aout 64.
    const load_case cases[] = {
        {"coarseGainSelect", "13", 12, 5, 64, 0},
        {"coarseGainSelect", "269", 12, 5, 64, 0}, // not its low byte 13
        {"coarseGainSelect", "-1", 0, 5, 64, 0},
        {"fineGainSelect", "16", 5, 15, 64, 0},
        {"fineGainSelect", "1000", 5, 15, 64, 0},
        {"aoutGainSelect", "256", 5, 5, 64, 0},
        {"aoutGainSelect", "-3", 5, 5, 0, 0},
        {"mute", "2", 5, 5, 64, 0},
        {"xga3", "257", 5, 5, 64, 0},
        {"cpEn", "256", 5, 5, 64, 0},
        {"xga2", "2", 5, 5, 64, 0},
    };
    for (const load_case& lc : cases) {
        vdaa_audio_gain_config g;
        TiXmlElement e = element_with({{"mute", "1"}, {"xga2", "0"}, {"xga3", "1"}, {"cpEn", "1"},
                                       {"coarseGainSelect", "5"}, {"fineGainSelect", "5"},
                                       {"aoutGainSelect", "64"}});
        e.SetAttribute(lc.attribute, lc.value);
        g.load_xml(&e);
        EXPECT_EQ(g.valid, 0) << lc.attribute << "=" << lc.value;
        EXPECT_EQ(g.saved_copy.coarseGainSelect, lc.coarse) << lc.attribute << "=" << lc.value;
        EXPECT_EQ(g.saved_copy.fineGainSelect, lc.fine) << lc.attribute;
        EXPECT_EQ(g.saved_copy.aoutGainSelect, lc.aout) << lc.attribute;
        EXPECT_EQ(g.saved_copy.xga2, lc.xga2);
    }
}

// An earlier failed field no longer skips the clamps.
TEST(vdaa_audio_gain, clamps_run_after_an_earlier_failure)
{
    vdaa_audio_gain_config g;
    // The order of the checks shows here. xga2 = 2 is first replaced by 0, meaning gain, so the
    // coarse limit is 12 and 14 is cut. Had the bad value counted as attenuation, 14 would have
    // stayed. The total is then 12 + 1.5.
    TiXmlElement e = element_with({{"xga2", "2"}, {"coarseGainSelect", "14"},
                                   {"fineGainSelect", "200"}});
    g.load_xml(&e);
    EXPECT_EQ(g.valid, 0);
    EXPECT_EQ(g.saved_copy.xga2, 0);
    EXPECT_EQ(g.saved_copy.coarseGainSelect, 12);
    EXPECT_EQ(g.saved_copy.fineGainSelect, 15);
    EXPECT_DOUBLE_EQ(g.saved_copy.total_gain, 13.5);
}

// An absent output gain becomes 0 and not the default of 64, and the object still counts as valid.
TEST(vdaa_audio_gain, missing_output_gain_reads_zero)
{
    vdaa_audio_gain_config g;
    TiXmlElement e("e");
    g.load_xml(&e);
    EXPECT_EQ(g.valid, 1);
    std::string text;
    g.gen_c_body(text);
    EXPECT_NE(text.find("    0,    /* AxM */\r\n"), std::string::npos);
}

TEST(vdaa_audio_gain, save_load_round_trip)
{
    vdaa_audio_gain_config a;
    // Filled by position, in the order of the attributes below with the total last, so reordering
    // the members would shift these values. The total is left at 0.0 on purpose of no field: it is
    // not saved.
    a.saved_copy = {1, 1, 0, 1, 15, 9, 200, 0.0};
    TiXmlElement saved("saved");
    a.save_xml(&saved);
    EXPECT_EQ(attribute_list(saved), "mute=1;xga2=1;xga3=0;cpEn=1;coarseGainSelect=15;"
                                     "fineGainSelect=9;aoutGainSelect=200;");
    vdaa_audio_gain_config b;
    b.load_xml(&saved);
    EXPECT_EQ(b.valid, 1);
    // Worked out anew by the load: -15 + 0.9, although the object that was saved held 0.0.
    EXPECT_DOUBLE_EQ(b.saved_copy.total_gain, -14.1);
    TiXmlElement again("again");
    b.save_xml(&again);
    EXPECT_EQ(attribute_list(again), attribute_list(saved));
    std::string ta, tb;
    a.gen_c_body(ta);
    b.gen_c_body(tb);
    // The texts agree even though the two totals differ, because the initializer holds the steps
    // and not their sum.
    EXPECT_EQ(ta, tb);
}

} // namespace
