// The name tables: sizes, order and texts that stored files, editors and the
// generated C depend on, and the checked lookups over them.
#include "model/name_table.h"
#include "model/vantrel_tables.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct count_case {
    const char* name;
    std::size_t count;
    std::size_t expected;
};

#define COUNT_CASE(table, n) count_case{#table, table_count(table), n}

TEST(name_tables, element_counts)
{
    const count_case cases[] = {
        COUNT_CASE(device_names, 4),
        COUNT_CASE(device_names_upper, 4),
        COUNT_CASE(lv643x_part_names, 3),
        COUNT_CASE(lv6451x_part_names, 5),
        COUNT_CASE(lv6462x_part_names, 7),
        COUNT_CASE(lv647x_part_names_upper, 3),
        COUNT_CASE(lv647x_part_names, 2),
        COUNT_CASE(lv648x_part_names, 3),
        COUNT_CASE(lv643x_dcdc_bom_names, 2),
        COUNT_CASE(lv643x_dcdc_bom_labels, 3),
        COUNT_CASE(lv6451x_dcdc_bom_names, 3),
        COUNT_CASE(lv6451x_dcdc_bom_labels, 4),
        COUNT_CASE(lv6462x_dcdc_bom_names, 5),
        COUNT_CASE(lv6462x_dcdc_bom_labels, 6),
        COUNT_CASE(dcdc_bom_names, 8),
        COUNT_CASE(lv643x_vdc_range_labels, 9),
        COUNT_CASE(lv643x_vdc_range_names, 9),
        COUNT_CASE(lv6451x_vdc_range_labels, 12),
        COUNT_CASE(lv6451x_vdc_range_names, 12),
        COUNT_CASE(lv6462x_vdc_range_labels, 18),
        COUNT_CASE(lv6462x_vdc_range_names, 18),
        COUNT_CASE(lv6462x_vdc_alt_labels, 2),
        COUNT_CASE(lv6462x_vdc_alt_names, 2),
        COUNT_CASE(lv6462x_rail_type_names, 4),
        COUNT_CASE(lv6462x_rail_type_labels, 5),
        COUNT_CASE(tracking_rail_labels, 2),
        COUNT_CASE(tracking_rail_labels_2, 2),
        COUNT_CASE(gate_driver_names, 2),
        COUNT_CASE(gate_driver_labels, 2),
        COUNT_CASE(vdaa_enable_names, 2),
        COUNT_CASE(vdaa_enable_labels, 2),
        COUNT_CASE(bom_option_names, 2),
        COUNT_CASE(bom_option_labels, 2),
        COUNT_CASE(auto_zcal_names, 2),
        COUNT_CASE(auto_zcal_labels, 2),
        COUNT_CASE(enable_names, 2),
        COUNT_CASE(vdaa_inte_names, 2),
        COUNT_CASE(vdaa_intp_names, 2),
        COUNT_CASE(vdaa_rcal_names, 2),
        COUNT_CASE(vdaa_fs_names, 2),
        COUNT_CASE(vdaa_foh_names, 4),
        COUNT_CASE(vdaa_lvs_force_names, 2),
        COUNT_CASE(vdaa_cvs_names, 2),
        COUNT_CASE(vdaa_cvp_names, 2),
        COUNT_CASE(vdaa_gce_names, 2),
        COUNT_CASE(vdaa_iir_names, 2),
        COUNT_CASE(vdaa_full2_names, 2),
        COUNT_CASE(vdaa_full_names, 2),
        COUNT_CASE(vdaa_hpf_names, 2),
        COUNT_CASE(vdaa_rg1_names, 2),
        COUNT_CASE(vdaa_pwm_mode_names, 3),
        COUNT_CASE(vdaa_pwm_enable_names, 2),
        COUNT_CASE(vdaa_spim_names, 2),
        COUNT_CASE(vdaa_rz_names, 2),
        COUNT_CASE(vdaa_dcv_names, 4),
        COUNT_CASE(vdaa_mini_names, 4),
        COUNT_CASE(vdaa_ilim_names, 2),
        COUNT_CASE(vdaa_ohs_names, 3),
        COUNT_CASE(vdaa_hybrid_names, 2),
        COUNT_CASE(vdaa_acim_names, 16),
        COUNT_CASE(vdaa_dcr_names, 2),
        COUNT_CASE(vdaa_country_names, 71),
        COUNT_CASE(vdaa_coarse_gain_labels, 16),
        COUNT_CASE(vdaa_fine_gain_labels, 16),
        COUNT_CASE(vdaa_total_gain_labels, 256),
        COUNT_CASE(vdaa_xga_names, 2),
        COUNT_CASE(vdaa_pcm_format_names, 4),
        COUNT_CASE(vdaa_pclk_names, 2),
        COUNT_CASE(vdaa_tri_names, 2),
        COUNT_CASE(vdaa_rdly_names, 8),
        COUNT_CASE(vdaa_rto_names, 16),
        COUNT_CASE(vdaa_rcc_names, 8),
        COUNT_CASE(vdaa_rngv_names, 2),
        COUNT_CASE(vdaa_rfwe_names, 4),
        COUNT_CASE(vdaa_rt_names, 3),
        COUNT_CASE(vdaa_rgdt_names, 2),
        COUNT_CASE(vdaa_rdi_names, 2),
        COUNT_CASE(tstin_results_names, 2),
        COUNT_CASE(tstin_pcm_width_names, 2),
        COUNT_CASE(tstin_abort_liu_names, 2),
        COUNT_CASE(tstin_lcr_check_names, 2),
        COUNT_CASE(tstin_rtp_check_names, 2),
        COUNT_CASE(ring_waveform_names, 2),
        COUNT_CASE(ring_type_names, 3),
        COUNT_CASE(pm_freq_labels, 2),
        COUNT_CASE(pm_ramp_labels, 8),
        COUNT_CASE(pm_auto_labels, 2),
        COUNT_CASE(on_off_labels, 2),
        COUNT_CASE(pm_ramp_choice_labels, 15),
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.count, c.expected) << c.name;
}

// The elements an editor shows: those before the first empty entry.
template <std::size_t N>
std::vector<std::string> choices(const char* const (&table)[N])
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < N && table[i][0] != '\0'; ++i)
        out.emplace_back(table[i]);
    return out;
}

using strings = std::vector<std::string>;

TEST(name_tables, choice_lists_stop_at_end_marker)
{
    EXPECT_EQ(choices(lv643x_part_names), (strings{"LV6430", "LV6431"}));
    EXPECT_EQ(choices(lv6451x_part_names), (strings{"LV64511", "LV64512", "LV64513", "LV64514"}));
    EXPECT_EQ(choices(lv6462x_part_names),
              (strings{"LV64620", "LV64621", "LV64622", "LV64623", "LV64624", "LV64625"}));
    EXPECT_EQ(choices(lv647x_part_names_upper), (strings{"LV6470", "LV6471"}));
    EXPECT_EQ(choices(lv643x_dcdc_bom_labels), (strings{"FLYBACK", "QCUK"}));
    EXPECT_EQ(choices(lv6451x_dcdc_bom_labels), (strings{"FLYBACK", "BUCK-BOOST", "PMOS BUCK-BOOST"}));
    EXPECT_EQ(choices(lv6462x_dcdc_bom_labels),
              (strings{"FLYBACK", "QCUK", "LCQCUK", "CUK", "PMOS BUCK-BOOST"}));
    EXPECT_EQ(choices(lv6462x_rail_type_labels), (strings{"TRACKING", "TSS", "TSS(Isolated)", "EXTERNAL"}));
    EXPECT_EQ(choices(lv6462x_vdc_alt_labels), (strings{"VDC 10.8v-20v"}));
    EXPECT_EQ(choices(lv6462x_vdc_alt_names), (strings{"VDC_10P8_20P0"}));
    EXPECT_EQ(choices(tracking_rail_labels), (strings{"TRACKING"}));
    EXPECT_EQ(choices(tracking_rail_labels_2), (strings{"TRACKING"}));

    // Every list of choices ends with exactly one marker, as its last entry.
    EXPECT_STREQ(lv6451x_part_names[4], "");
    EXPECT_STREQ(lv6462x_part_names[6], "");
    EXPECT_STREQ(lv6462x_dcdc_bom_labels[5], "");
    EXPECT_STREQ(lv6462x_rail_type_labels[4], "");
}

TEST(name_tables, enumerator_tables_first_and_last)
{
    struct edge {
        const char* first;
        const char* last;
        const char* want_first;
        const char* want_last;
    };
#define EDGE(t, a, b) edge{t[0], t[table_count(t) - 1], a, b}
    const edge cases[] = {
        EDGE(device_names, "Lv643x", "Lv2200"),
        EDGE(device_names_upper, "LV643X", "LV2200"),
        EDGE(lv647x_part_names, "Lv6470", "Lv6471"),
        EDGE(lv648x_part_names, "LV6480B", "LV6480C"),
        EDGE(lv643x_dcdc_bom_names, "BO_DCDC_FLYBACK", "BO_DCDC_QCUK"),
        EDGE(lv6451x_dcdc_bom_names, "BO_DCDC_FLYBACK", "BO_DCDC_PMOS_BUCK_BOOST"),
        EDGE(lv6462x_dcdc_bom_names, "BO_DCDC_FLYBACK", "BO_DCDC_PMOS_BUCK_BOOST"),
        EDGE(dcdc_bom_names, "BO_DCDC_FLYBACK", "BO_DCDC_CUK"),
        EDGE(lv6462x_rail_type_names, "BO_DCDC_TRACKING", "BO_DCDC_EXTERNAL"),
        EDGE(gate_driver_names, "BO_GDRV_NOT_INSTALLED", "BO_GDRV_INSTALLED"),
        EDGE(gate_driver_labels, "Gate Driver NOT Installed", "Gate Driver Installed"),
        EDGE(vdaa_enable_names, "VDAA_DISABLED", "VDAA_ENABLED"),
        EDGE(bom_option_names, "BO_STD_BOM", "BO_PM_BOM"),
        EDGE(bom_option_labels, "Standard BOM", "Pulse Metering BOM"),
        EDGE(auto_zcal_names, "AUTO_ZCAL_DISABLED", "AUTO_ZCAL_ENABLED"),
        EDGE(enable_names, "DISABLED", "ENABLED"),
        // The two tables that put the enabled state first.
        EDGE(vdaa_rcal_names, "RES_CAL_ENABLED", "RES_CAL_DISABLED"),
        EDGE(vdaa_lvs_force_names, "LVS_FORCE_ENABLED", "LVS_FORCE_DISABLED"),
        EDGE(vdaa_inte_names, "INTE_DISABLED", "INTE_ENABLED"),
        EDGE(vdaa_foh_names, "FOH_512", "FOH_8"),
        EDGE(vdaa_pwm_mode_names, "PWM_DELTA_SIGMA", "PWM_CONVENTIONAL_32KHz"),
        EDGE(vdaa_spim_names, "SPIM_TRI_CS", "SPIM_TRI_SCLK"),
        EDGE(vdaa_ohs_names, "OHS_LESS_THAN_0_5MS", "OHS_26MS"),
        EDGE(vdaa_acim_names, "AC_600", "AC_Global_impedance"),
        EDGE(vdaa_dcr_names, "DC_50", "DC_800"),
        EDGE(vdaa_coarse_gain_labels, "0dB", "15dB"),
        EDGE(vdaa_fine_gain_labels, "0.0dB", "1.5dB"),
        EDGE(vdaa_xga_names, "XGA_GAIN", "XGA_ATTEN"),
        EDGE(vdaa_pcm_format_names, "A_LAW", "LINEAR_16_BIT"),
        EDGE(vdaa_rdly_names, "RDLY_0MS", "RDLY_1792MS"),
        EDGE(vdaa_rto_names, "INVALID", "RTO_1920MS"),
        EDGE(vdaa_rcc_names, "RCC_100MS", "RCC_1024MS"),
        EDGE(vdaa_rfwe_names, "RFWE_HALF_WAVE", "RFWE_RNGV_THRESH_CROSS"),
        EDGE(vdaa_rt_names, "RT__13_5VRMS_16_5VRMS", "RT__40_5VRMS_49_5VRMS"),
        EDGE(vdaa_rgdt_names, "RGDT_ACTIVE_LOW", "RGDT_ACTIVE_HI"),
        EDGE(vdaa_rdi_names, "RDI_BEG_BURST", "RDI_BEG_END_BURST"),
        EDGE(tstin_results_names, "TSTIN_RESULTS_INVALID", "TSTIN_RESULTS_VALID"),
        EDGE(tstin_pcm_width_names, "PCM_8BIT", "PCM_16BIT"),
        EDGE(tstin_rtp_check_names, "RTP_CHECK_DISABLED", "RTP_CHECK_ENABLED"),
        EDGE(ring_waveform_names, "SINE", "TRAP"),
        EDGE(ring_type_names, "BALANCED", "LPR"),
        EDGE(pm_freq_labels, "12kHz", "16kHz"),
        EDGE(pm_auto_labels, "First", "Every"),
        EDGE(on_off_labels, "off", "on"),
        EDGE(vdaa_country_names, "ARGENTINA", "YEMEN"),
    };
#undef EDGE
    for (const auto& c : cases) {
        EXPECT_STREQ(c.first, c.want_first);
        EXPECT_STREQ(c.last, c.want_last);
    }
    // Index-dependent entries in the middle of the tables.
    EXPECT_STREQ(vdaa_pcm_format_names[2], "INVALID");
    EXPECT_STREQ(vdaa_acim_names[2], "AC_270__750_150");
    EXPECT_STREQ(vdaa_acim_names[11], "AC_600__2160");
    EXPECT_STREQ(vdaa_pwm_mode_names[1], "PWM_CONVENTIONAL_16KHz");
    EXPECT_STREQ(vdaa_dcv_names[2], "DCV3_35");
    EXPECT_STREQ(vdaa_mini_names[3], "MINI_16MA");
    EXPECT_STREQ(vdaa_fine_gain_labels[10], "1.0dB");
    EXPECT_STREQ(ring_type_names[1], "UNBALANCED");
}

TEST(name_tables, countries)
{
    ASSERT_EQ(table_count(vdaa_country_names), 71u);
    EXPECT_STREQ(vdaa_country_names[69], "USA");
    EXPECT_STREQ(vdaa_country_names[13], "CZECH_REPUBLIC");
    EXPECT_STREQ(vdaa_country_names[31], "JAPAN");
    EXPECT_STREQ(vdaa_country_names[65], "TBR212");
    EXPECT_STREQ(vdaa_country_names[68], "UNITED_KINGDOM");
}

// Row `r` of a table of three columns.
template <std::size_t N>
strings row3(const char* const (&table)[N], std::size_t r)
{
    return strings{table[r * 3], table[r * 3 + 1], table[r * 3 + 2]};
}

TEST(name_tables, input_range_rows)
{
    const strings none{"", "", ""};
    EXPECT_EQ(row3(lv643x_vdc_range_labels, 0), (strings{"VDC 7v-20v", "", ""}));
    EXPECT_EQ(row3(lv643x_vdc_range_labels, 1), (strings{"VDC 9v-16v", "", ""}));
    EXPECT_EQ(row3(lv643x_vdc_range_labels, 2), none);
    EXPECT_EQ(row3(lv643x_vdc_range_names, 0), (strings{"VDC_7P0_20P0", "", ""}));
    EXPECT_EQ(row3(lv643x_vdc_range_names, 1), (strings{"VDC_9P0_16P0", "", ""}));
    EXPECT_EQ(row3(lv643x_vdc_range_names, 2), none);

    EXPECT_EQ(row3(lv6451x_vdc_range_labels, 0), (strings{"VDC 7v-20v", "", ""}));
    EXPECT_EQ(row3(lv6451x_vdc_range_labels, 1), (strings{"VDC 8v-16v", "", ""}));
    EXPECT_EQ(row3(lv6451x_vdc_range_labels, 2), (strings{"VDC 3v-6v", "VDC 9v-24v", ""}));
    EXPECT_EQ(row3(lv6451x_vdc_range_labels, 3), none);
    EXPECT_EQ(row3(lv6451x_vdc_range_names, 0), (strings{"VDC_7P0_20P0", "", ""}));
    EXPECT_EQ(row3(lv6451x_vdc_range_names, 1), (strings{"VDC_8P0_16P0", "", ""}));
    EXPECT_EQ(row3(lv6451x_vdc_range_names, 2), (strings{"VDC_3P0_6P0", "VDC_9P0_24P0", ""}));
    EXPECT_EQ(row3(lv6451x_vdc_range_names, 3), none);

    const char* const lv6462x_labels[] = {"VDC 4.5v-27v", "VDC 4.5v-16v", "VDC 4.5v-16v", "VDC 27v-42v",
                                          "VDC 4.5v-16v"};
    const char* const lv6462x_names[] = {"VDC_4P5_27P0", "VDC_4P5_16P0", "VDC_4P5_16P0", "VDC_27P0_42P0",
                                         "VDC_4P5_16P0"};
    for (std::size_t r = 0; r < 5; ++r) {
        EXPECT_EQ(row3(lv6462x_vdc_range_labels, r), (strings{lv6462x_labels[r], "", ""})) << r;
        EXPECT_EQ(row3(lv6462x_vdc_range_names, r), (strings{lv6462x_names[r], "", ""})) << r;
    }
    EXPECT_EQ(row3(lv6462x_vdc_range_labels, 5), none);
    EXPECT_EQ(row3(lv6462x_vdc_range_names, 5), none);
}

TEST(name_tables, pulse_metering_rows)
{
    const strings ramp{pm_ramp_labels, pm_ramp_labels + 8};
    EXPECT_EQ(ramp, (strings{"24kHz", "12kHz", "6kHz", "3kHz", "32kHz", "16kHz", "8kHz", "4kHz"}));
    const strings choice{pm_ramp_choice_labels, pm_ramp_choice_labels + 15};
    EXPECT_EQ(choice, (strings{"24", "12", "6", "3", "", "32", "16", "8", "4", "", "", "", "", "", ""}));
}

// Independent formatting of the gain rule, fixed to the C locale.
std::string gain_text(int i)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed);
    out.precision(2);
    out << 20.0 * std::log10(i / 64.0);
    return out.str();
}

TEST(name_tables, total_gain_labels)
{
    ASSERT_EQ(table_count(vdaa_total_gain_labels), 256u);
    EXPECT_STREQ(vdaa_total_gain_labels[0], "MUTE");
    for (int i = 1; i <= 254; ++i)
        EXPECT_EQ(vdaa_total_gain_labels[i], gain_text(i)) << "step " << i;
    // The top step keeps its historic text rather than the rule's "12.01".
    EXPECT_STREQ(vdaa_total_gain_labels[255], "12.00");

    // Hand-checked points, and never a negative zero.
    EXPECT_STREQ(vdaa_total_gain_labels[1], "-36.12");
    EXPECT_STREQ(vdaa_total_gain_labels[2], "-30.10");
    EXPECT_STREQ(vdaa_total_gain_labels[32], "-6.02");
    EXPECT_STREQ(vdaa_total_gain_labels[64], "0.00");
    EXPECT_STREQ(vdaa_total_gain_labels[65], "0.13");
    EXPECT_STREQ(vdaa_total_gain_labels[128], "6.02");
    EXPECT_STREQ(vdaa_total_gain_labels[254], "11.97");
    for (std::size_t i = 0; i < table_count(vdaa_total_gain_labels); ++i)
        EXPECT_NE(std::string(vdaa_total_gain_labels[i]), "-0.00") << i;
}

TEST(name_table_lookup, one_dimensional)
{
    // lv6451x_part_names: four parts and the end marker at 4.
    EXPECT_FALSE(table_has(lv6451x_part_names, -1));
    EXPECT_STREQ(table_at(lv6451x_part_names, -1), "");
    EXPECT_TRUE(table_has(lv6451x_part_names, 0));
    EXPECT_STREQ(table_at(lv6451x_part_names, 0), "LV64511");
    EXPECT_STREQ(table_at(lv6451x_part_names, 3), "LV64514");
    EXPECT_FALSE(table_has(lv6451x_part_names, 4));  // end marker
    EXPECT_STREQ(table_at(lv6451x_part_names, 4), "");
    EXPECT_FALSE(table_has(lv6451x_part_names, 5));  // == count
    EXPECT_STREQ(table_at(lv6451x_part_names, 5), "");
    EXPECT_FALSE(table_has(lv6451x_part_names, LLONG_MIN));
    EXPECT_FALSE(table_has(lv6451x_part_names, LLONG_MAX));

    // A table without a marker: its last entry is valid, count is not.
    EXPECT_STREQ(table_at(vdaa_country_names, 69), "USA");
    EXPECT_STREQ(table_at(vdaa_country_names, 70), "YEMEN");
    EXPECT_FALSE(table_has(vdaa_country_names, 71));
    EXPECT_STREQ(table_at(vdaa_country_names, 71), "");
    EXPECT_STREQ(table_at(vdaa_total_gain_labels, 255), "12.00");
    EXPECT_STREQ(table_at(vdaa_total_gain_labels, 256), "");

    static_assert(table_has(device_names, 3), "usable in constant expressions");
    static_assert(!table_has(device_names, 4), "usable in constant expressions");
}

TEST(name_table_lookup, two_dimensional)
{
    // Valid entries, including the second range of the PMOS BUCK-BOOST row.
    EXPECT_TRUE(table_has2(lv6451x_vdc_range_labels, 0, 0));
    EXPECT_STREQ(table_at2(lv6451x_vdc_range_labels, 2, 0), "VDC 3v-6v");
    EXPECT_STREQ(table_at2(lv6451x_vdc_range_labels, 2, 1), "VDC 9v-24v");
    EXPECT_STREQ(table_at2(lv6451x_vdc_range_names, 2, 1), "VDC_9P0_24P0");
    EXPECT_STREQ(table_at2(lv6462x_vdc_range_names, 3, 0), "VDC_27P0_42P0");

    // Combinations that do not exist.
    EXPECT_FALSE(table_has2(lv6451x_vdc_range_labels, 2, 2));
    EXPECT_STREQ(table_at2(lv6451x_vdc_range_labels, 2, 2), "");
    EXPECT_FALSE(table_has2(lv6451x_vdc_range_labels, 0, 1));
    EXPECT_FALSE(table_has2(lv6451x_vdc_range_labels, 3, 0));  // marker row
    EXPECT_STREQ(table_at2(lv6451x_vdc_range_labels, 3, 0), "");

    // Out of range rows and columns; a column past 2 must not reach into
    // the next row ("VDC 8v-16v" sits at 0 * 3 + 3).
    EXPECT_FALSE(table_has2(lv6451x_vdc_range_labels, -1, 0));
    EXPECT_FALSE(table_has2(lv6451x_vdc_range_labels, 0, -1));
    EXPECT_FALSE(table_has2(lv6451x_vdc_range_labels, 0, 3));
    EXPECT_STREQ(table_at2(lv6451x_vdc_range_labels, 0, 3), "");
    EXPECT_FALSE(table_has2(lv6451x_vdc_range_labels, 4, 0));  // row == rows
    EXPECT_STREQ(table_at2(lv6451x_vdc_range_labels, 4, 0), "");
    EXPECT_FALSE(table_has2(lv6451x_vdc_range_labels, LLONG_MAX, 0));
    // A row whose product with 3 wraps round to 2, so that column 1 would
    // land on "VDC 8v-16v" at index 3: (2^64 + 2) / 3.
    const long long wrapping_row = 6148914691236517206LL;
    EXPECT_FALSE(table_has2(lv6451x_vdc_range_labels, wrapping_row, 1));
    EXPECT_STREQ(table_at2(lv6451x_vdc_range_labels, wrapping_row, 1), "");
}

}  // namespace
