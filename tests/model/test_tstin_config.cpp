/*
 * Checks how tstin_config turns its line test settings into C source and XML attributes and reads
 * them back. The object holds two sets of settings: edits go to working_copy, while generated text
 * comes from saved_copy, so a test that edits must assign one to the other before the change shows
 * in the output. Loading judges the attributes, replaces bad ones, clears the valid flag and
 * recalculates the hex threshold texts. Crossed limit pairs are reported by a separate function
 * and leave the flag alone. The expected strings are compared byte for byte, including tabs,
 * padding and CRLF line ends.
 */
#include "model/tstin_config.h"
#include "xml_element_util.h"

#include <gtest/gtest.h>

namespace {

// The C text for an untouched object. In the limit rows the minimum is padded to six characters
// and the maximum to eight, so a change of field width in the generator breaks the comparison. The
// two hex words are the RAM forms of 8000 and 6000 microamperes.
const char* const default_text =
    "\r\n#include \"vantrel_tstin.h\"\r\n\r\n"
    "vantrelPcmLpbkTest Vantrel_testIn_PcmLpbk_Test = {\r\n"
    "0,\t\t/* Enable/Disable (read only) */\r\n"
    "0,\t\t/* LPBK state (read only) */\r\n"
    "PCM_8BIT,   /* PCM Format */\r\n"
    "0,\t\t/* PCM MODE (read only) */\r\n"
    "0 \t\t/* Test Result (read only) */\r\n"
    "};\r\n\r\n"
    "vantrelDcFeedTest Vantrel_testIn_DcFeed_Test = {\r\n"
    "0,              /* Enable/Disable (read only) */\r\n"
    "TSTIN_RESULTS_INVALID,              /* Data Valid Status(read only) */\r\n"
    "ABORT_LIU_ENABLED,              /* Abort if Line-In-Use */\r\n"
    "LCR_CHECK_ENABLED,              /* LCR Check Enable/Disable */\r\n"
    "0x0048D595L,    /* Alt LCROFFHK for LCR Test */\r\n"
    "0x0036A030L,    /* Alt LCRONFHK for LCR Test */\r\n"
    "0,              /* LCR State(read only) */\r\n"
    "{  1000,    5000,  0,  0},\t/* vtip onhook */\r\n"
    "{ 45000,   58000,  0,  0},\t/* vring onhook */\r\n"
    "{ 43000,   52000,  0,  0},\t/* vloop onhook */\r\n"
    "{ 43000,   62000,  0,  0},\t/* vbat onhook */\r\n"
    "{ -2000,    2000,  0,  0},\t/* itip onhook */\r\n"
    "{ -2000,    2000,  0,  0},\t/* iring onhook */\r\n"
    "{ -1500,    1500,  0,  0},\t/* iloop onhook */\r\n"
    "{ -2000,    2000,  0,  0},\t/* ilong onhook */\r\n"
    "{  2000,   10000,  0,  0},\t/* vtip offhook */\r\n"
    "{ 44000,   51000,  0,  0},\t/* vring offhook */\r\n"
    "{ 34000,   46000,  0,  0},\t/* vloop offhook */\r\n"
    "{ 36000,   60000,  0,  0},\t/* vbat offhook */\r\n"
    "{  8000,   20000,  0,  0},\t/* itip offhook */\r\n"
    "{-20000,   -8000,  0,  0},\t/* iring offhook */\r\n"
    "{  8000,   20000,  0,  0},\t/* iloop offhook */\r\n"
    "{ -2000,    2000,  0,  0},\t/* ilong offhook */\r\n"
    "0              /* Cumulative Test Result(read only) */\r\n"
    "};\r\n\r\n"
    "vantrelRingingTest Vantrel_testIn_Ringing_Test = {\r\n"
    "0,              /* Enable/Disable (read only) */\r\n"
    "TSTIN_RESULTS_INVALID,       /* Data Valid Status(read only) */\r\n"
    "ABORT_LIU_ENABLED,       /* Abort if Line-In-Use */\r\n"
    "90,             /* Number of Samples */\r\n"
    "10,             /* Sample Interval (ms) */\r\n"
    "RTP_CHECK_ENABLED,      /* RTP Check Enable/Disable */\r\n"
    "0,              /* RTP State(read only) */\r\n"
    "{ 45000,   68000,  0,  0},\t/* VAC */\r\n"
    "{ -2000,    2000,  0,  0},\t/* VDC */\r\n"
    "0              /* Cumulative Test Result(read only) */\r\n"
    "};\r\n\r\n"
    "vantrelBatteryTest Vantrel_testIn_Battery_Test = {\r\n"
    "0,              /* Enable/Disable (read only) */\r\n"
    "TSTIN_RESULTS_INVALID,       /* Data Valid Status(read only) */\r\n"
    "{ 50000,   60000,  0,  0},\t/* VBAT */\r\n"
    "0              /* Cumulative Test Result(read only) */\r\n"
    "};\r\n\r\n"
    "vantrelAudioTest Vantrel_testIn_Audio_Test = {\r\n"
    "0,              /* Enable/Disable (read only) */\r\n"
    "TSTIN_RESULTS_INVALID,       /* Data Valid Status(read only) */\r\n"
    "ABORT_LIU_ENABLED,              /* Abort if Line-In-Use */\r\n"
    "1095,              /* 0dBm Voltage (mvpk) */\r\n"
    "{-11000,    1000,  0,  0},\t/* TX Path Gain */\r\n"
    "{-11000,    1000,  0,  0},\t/* RX Path Gain */\r\n"
    "0              /* Cumulative Test Result(read only) */\r\n"
    "};\r\n\r\n";

// The same defaults as attributes, in the order they are written. The thresholds are stored here
// in microamperes, not as hex, so the hex text has to be derived again after a load. Each DC feed
// reading has its on-hook and off-hook limits side by side, whereas the C text lists the on-hook
// rows first and then the off-hook rows.
const char* const default_attributes =
    "pcm_fmt=0;dcfeed_abort=1;dcfeed_lcr=1;dcfeed_lcroffhk=8000;dcfeed_lcronhk=6000;"
    "dcfeed_vtip_on_min=1000;dcfeed_vtip_on_max=5000;dcfeed_vtip_off_min=2000;dcfeed_vtip_off_max=10000;"
    "dcfeed_vring_on_min=45000;dcfeed_vring_on_max=58000;dcfeed_vring_off_min=44000;dcfeed_vring_off_max=51000;"
    "dcfeed_vloop_on_min=43000;dcfeed_vloop_on_max=52000;dcfeed_vloop_off_min=34000;dcfeed_vloop_off_max=46000;"
    "dcfeed_vbat_on_min=43000;dcfeed_vbat_on_max=62000;dcfeed_vbat_off_min=36000;dcfeed_vbat_off_max=60000;"
    "dcfeed_itip_on_min=-2000;dcfeed_itip_on_max=2000;dcfeed_itip_off_min=8000;dcfeed_itip_off_max=20000;"
    "dcfeed_iring_on_min=-2000;dcfeed_iring_on_max=2000;dcfeed_iring_off_min=-20000;dcfeed_iring_off_max=-8000;"
    "dcfeed_iloop_on_min=-1500;dcfeed_iloop_on_max=1500;dcfeed_iloop_off_min=8000;dcfeed_iloop_off_max=20000;"
    "dcfeed_ilong_on_min=-2000;dcfeed_ilong_on_max=2000;dcfeed_ilong_off_min=-2000;dcfeed_ilong_off_max=2000;"
    "ringing_abort=1;ringing_sample_size=90;ringing_sample_interval=10;ringing_rtp=1;"
    "ringing_vac_min=45000;ringing_vac_max=68000;ringing_vdc_min=-2000;ringing_vdc_max=2000;"
    "battery_vbat_min=50000;battery_vbat_max=60000;audio_abort=1;audio_zero_dBm_mvpk=1095;"
    "audio_tx_gain_min=-11000;audio_tx_gain_max=1000;audio_rx_gain_min=-11000;audio_rx_gain_max=1000;";

// Pins the state after construction: valid, with the threshold texts already worked out before any
// explicit calculation or load.
TEST(tstin_config, default_object)
{
    tstin_config t;
    EXPECT_EQ(t.valid, 1);
    EXPECT_EQ(t.saved_copy.lcroffhk_text, "0x0048D595L");
    EXPECT_EQ(t.saved_copy.lcronhk_text, "0x0036A030L");
    // The leftover character shows that gen_decl replaces the string instead of appending to it.
    // The same string is then passed to gen_c_body, which must drop the declarations in the same
    // way.
    std::string text = "x";
    t.gen_decl(text);
    EXPECT_EQ(text, "extern vantrelPcmLpbkTest Vantrel_testIn_PcmLpbk_Test;\r\n"
                    "extern vantrelDcFeedTest Vantrel_testIn_DcFeed_Test;\r\n"
                    "extern vantrelRingingTest Vantrel_testIn_Ringing_Test;\r\n"
                    "extern vantrelBatteryTest Vantrel_testIn_Battery_Test;\r\n"
                    "extern vantrelAudioTest Vantrel_testIn_Audio_Test;\r\n");
    t.gen_c_body(text);
    EXPECT_EQ(text, default_text);
    TiXmlElement e("e");
    t.save_xml(&e);
    EXPECT_EQ(attribute_list(e), default_attributes);
}

// RAM value = microamperes / 1e6 / 1.676e-9, truncated: -1000 gives -596658.
TEST(tstin_config, threshold_texts)
{
    struct t_case {
        int32_t microamperes;
        const char* text;
    };
    // For 8000, 0.008 / 1.676e-9 is 4773269.69, cut to 4773269, which is 0x0048D595. Negative
    // values appear in two's complement. 3599182 gives 2147483293, just 354 below the largest
    // signed 32-bit value, so it is the last whole microampere that still fits.
    const t_case cases[] = {{8000, "0x0048D595L"},  {6000, "0x0036A030L"}, {0, "0x00000000L"},
                            {-1000, "0xFFF6E54EL"}, {3599182, "0x7FFFFE9DL"}};
    for (const t_case& tc : cases) {
        tstin_config t;
        // Both thresholds get the same current, so each text is held to the same formula and a
        // mix-up in just one of them shows.
        t.working_copy.lcroffhk = tc.microamperes;
        t.working_copy.lcronhk = tc.microamperes;
        EXPECT_TRUE(t.calc_lcr_thresholds());
        EXPECT_EQ(t.working_copy.lcroffhk_text, tc.text) << tc.microamperes;
        EXPECT_EQ(t.working_copy.lcronhk_text, tc.text) << tc.microamperes;
    }
}

TEST(tstin_config, threshold_beyond_a_32_bit_ram_value_is_out_of_range)
{
    tstin_config t;
    t.working_copy.lcroffhk = 3599183; // 2147483890 RAM units
    // About -2147971360 RAM units, below the signed 32-bit minimum of -2147483648, so the negative
    // side is covered too.
    t.working_copy.lcronhk = -3600000;
    // One call deals with both fields. If it returned at the first failure, lcronhk would still
    // hold -3600000. Each bad current falls back to its own default, and the text is rebuilt from
    // that default, so number and text stay in step.
    EXPECT_FALSE(t.calc_lcr_thresholds());
    EXPECT_EQ(t.working_copy.lcroffhk, 8000);
    EXPECT_EQ(t.working_copy.lcronhk, 6000);
    EXPECT_EQ(t.working_copy.lcroffhk_text, "0x0048D595L");

    // 5000000 fits a 32-bit integer, but its RAM value, about 2.98e9, does not. The absent
    // attributes read as zero without failing and 1 is a legal pcm_fmt, so the cleared flag comes
    // from the threshold alone.
    TiXmlElement e = element_with({{"dcfeed_lcroffhk", "5000000"}, {"pcm_fmt", "1"}});
    t.load_xml(&e);
    EXPECT_EQ(t.valid, 0);
    EXPECT_EQ(t.saved_copy.lcroffhk, 8000);
}

// A bad attribute costs the object its valid flag and is replaced by that setting's default, which
// keeps the loaded settings usable.
TEST(tstin_config, load_checks_options_and_32_bit_range)
{
    struct bad_case {
        const char *attribute, *value, *replacement;
    };
    // Several values would pass if they were narrowed before being checked: the low byte of 257 is
    // 1, and 4294967297 is 2^32 + 1, whose low 32 bits are 1. As the replacement is also 1 there,
    // the valid flag is what tells a rejected value from a truncated one. 2147483648 and
    // -2147483649 lie one step outside the 32-bit range.
    const bad_case cases[] = {
        {"pcm_fmt", "2", "0"},           {"dcfeed_abort", "-1", "1"},
        {"dcfeed_lcr", "257", "1"},      {"ringing_abort", "2", "1"},
        {"ringing_rtp", "3", "1"},       {"audio_abort", "4294967297", "1"},
        {"dcfeed_vtip_on_min", "2147483648", "1000"},
        {"ringing_vac_max", "-2147483649", "68000"},
        {"audio_zero_dBm_mvpk", "99999999999", "1095"},
    };
    for (const bad_case& bc : cases) {
        tstin_config t;
        TiXmlElement in("in");
        // Starting from a full default save leaves one wrong attribute per case, so a failure can
        // be traced to it.
        t.save_xml(&in);
        in.SetAttribute(bc.attribute, bc.value);
        t.load_xml(&in);
        EXPECT_EQ(t.valid, 0) << bc.attribute << "=" << bc.value;
        TiXmlElement out("out");
        // Saving again checks the replacement where it matters, in the settings that would go back
        // to the file.
        t.save_xml(&out);
        EXPECT_STREQ(out.Attribute(bc.attribute), bc.replacement) << bc.attribute;
    }
    // The 32-bit extremes themselves are taken, and a clean load is valid again.
    tstin_config t;
    // Cleared by hand so that the load has to set the flag itself; a load that merely left it
    // alone would fail below.
    t.valid = 0;
    TiXmlElement in("in");
    t.save_xml(&in);
    in.SetAttribute("dcfeed_vtip_on_min", "-2147483648");
    in.SetAttribute("dcfeed_vtip_on_max", "2147483647");
    t.load_xml(&in);
    EXPECT_EQ(t.valid, 1);
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is
    // applied after the literal has been given its type.
    EXPECT_EQ(t.saved_copy.vtip_on_min, -2147483647 - 1);
    EXPECT_EQ(t.saved_copy.vtip_on_max, 2147483647);
}

// An absent attribute is not an error and does not keep the default: it reads as zero. The
// threshold text follows, becoming the form of 0 rather than staying at the one for 8000. Fields
// of both copies are looked at, since a load fills the two of them.
TEST(tstin_config, missing_attributes_read_zero)
{
    tstin_config t;
    TiXmlElement e("e");
    t.load_xml(&e);
    EXPECT_EQ(t.valid, 1);
    EXPECT_EQ(t.saved_copy.lcroffhk_text, "0x00000000L");
    EXPECT_EQ(t.working_copy.dcfeed_abort, 0);
    EXPECT_EQ(t.saved_copy.audio_zero_dbm_mvpk, 0);
}

// Generating must not act as a hidden commit: pending edits stay in the working copy and out of
// the C text until they are assigned across.
TEST(tstin_config, generation_writes_the_committed_limits_and_commits_nothing)
{
    tstin_config t;
    t.working_copy.vtip_on_min = 123;
    t.working_copy.pcm_fmt = 1;
    t.working_copy.ringing_sample_size = 7;
    std::string text;
    t.gen_c_body(text);
    // Both directions are checked: the edit has not leaked into the saved copy, and the saved
    // value has not overwritten the edit.
    EXPECT_EQ(t.saved_copy.vtip_on_min, 1000);
    EXPECT_EQ(t.working_copy.vtip_on_min, 123);
    EXPECT_NE(text.find("{  1000,    5000,  0,  0},\t/* vtip onhook */\r\n"), std::string::npos);
    EXPECT_NE(text.find("PCM_8BIT,   /* PCM Format */\r\n"), std::string::npos);
    EXPECT_NE(text.find("90,             /* Number of Samples */\r\n"), std::string::npos);
    t.saved_copy = t.working_copy; // committed, as the editor's OK does
    t.gen_c_body(text);
    // 123 is padded to six characters, so the columns stay aligned with the default rows.
    EXPECT_NE(text.find("{   123,    5000,  0,  0},\t/* vtip onhook */\r\n"), std::string::npos);
    EXPECT_NE(text.find("PCM_16BIT,   /* PCM Format */\r\n"), std::string::npos);
    EXPECT_NE(text.find("7,             /* Number of Samples */\r\n"), std::string::npos);
}

// Settings that differ from the defaults must survive save and load, judged both by the attributes
// and by the generated C.
TEST(tstin_config, save_load_round_trip)
{
    tstin_config a;
    a.working_copy.pcm_fmt = 1;
    a.working_copy.dcfeed_lcr = 0;
    a.working_copy.lcronhk = -1000;
    a.working_copy.iring_off_min = -30000;
    a.working_copy.audio_rx_gain_max = 2500;
    // The hex text does not follow an assignment to lcronhk by itself. Without this call the
    // commit would pair -1000 with the old text for 6000.
    a.calc_lcr_thresholds();
    a.saved_copy = a.working_copy; // committed, as the editor's OK does
    TiXmlElement saved("saved");
    a.save_xml(&saved);
    tstin_config b;
    b.load_xml(&saved);
    EXPECT_EQ(b.valid, 1);
    TiXmlElement again("again");
    b.save_xml(&again);
    EXPECT_EQ(attribute_list(again), attribute_list(saved));
    std::string ta, tb;
    a.gen_c_body(ta);
    b.gen_c_body(tb);
    EXPECT_EQ(ta, tb);
    // Equal texts could both be wrong in the same way, so the converted threshold is also checked
    // against a known value.
    EXPECT_NE(ta.find("0xFFF6E54EL,    /* Alt LCRONFHK for LCR Test */\r\n"), std::string::npos);
}

// Sixteen DC feed pairs (eight readings, on-hook and off-hook), VAC, VDC,
// the battery's VBAT and the two path gains: 21.
TEST(tstin_config, limit_pairs_name_each_minimum_and_its_maximum)
{
    // The order of the table matters as well as its size: indexes 0 to 15 are the DC feed pairs,
    // which puts VAC at 16 and the receive path gain last.
    const std::vector<tstin_limit_pair>& pairs = tstin_limit_pairs();
    ASSERT_EQ(pairs.size(), 21u);
    EXPECT_STREQ(pairs.front().min_name, "dcfeed_vtip_on_min");
    EXPECT_STREQ(pairs.front().max_name, "dcfeed_vtip_on_max");
    EXPECT_STREQ(pairs[16].min_name, "ringing_vac_min");
    EXPECT_STREQ(pairs.back().max_name, "audio_rx_gain_max");
    const tstin_settings defaults;
    EXPECT_TRUE(crossed_limits(defaults).empty());
}

// A minimum above its maximum is judged, not changed: the file keeps it, it
// loads valid as it stands, and the generated C holds it as written.
TEST(tstin_config, a_minimum_above_its_maximum_is_named_and_kept)
{
    tstin_settings s;
    s.itip_off_min = 99999000; // 99999 mA typed over a maximum of 20 mA
    s.audio_tx_gain_min = s.audio_tx_gain_max; // one reading passes: not crossed
    const std::vector<tstin_limit_pair> crossed = crossed_limits(s);
    ASSERT_EQ(crossed.size(), 1u);
    EXPECT_STREQ(crossed[0].min_name, "dcfeed_itip_off_min");
    EXPECT_STREQ(crossed[0].max_name, "dcfeed_itip_off_max");
    // A pair carries pointers to members besides the names, so a caller can reach the two values
    // in whichever tstin_settings it holds.
    EXPECT_EQ(crossed[0].min, &tstin_settings::itip_off_min);
    EXPECT_EQ(crossed[0].max, &tstin_settings::itip_off_max);

    tstin_config t;
    TiXmlElement e("e");
    t.save_xml(&e);
    // 99999000 is within the 32-bit range, so the load has no reason to replace it. Being above
    // the maximum of 20000 is a matter for crossed_limits, not for the valid flag.
    e.SetAttribute("dcfeed_itip_off_min", "99999000");
    t.load_xml(&e);
    EXPECT_EQ(t.valid, 1);
    EXPECT_EQ(t.saved_copy.itip_off_min, 99999000);
    EXPECT_EQ(crossed_limits(t.saved_copy).size(), 1u);
    std::string text;
    t.gen_c_body(text);
    // Eight characters overflow the six-character column; the row grows wider and no digit is cut.
    EXPECT_NE(text.find("{99999000,   20000,  0,  0},\t/* itip offhook */\r\n"), std::string::npos) << text;
}

} // namespace
