// Constant name tables of the configuration tool.
//
// A stored setting is the index of its entry in one of these tables: the
// project file keeps the index, the generated C prints the enumerator name at
// that index and the editors fill their choices in table order. The order of
// every table is therefore part of the file formats; never reorder or insert.
// A trailing "" ends a list of choices (editors stop at the first empty entry);
// tables read only by the C text writers have no end marker.
// Read them through the checked helpers of model/name_table.h.
#pragma once

#include <cstddef>

// ---- Devices and parts --------------------------------------------------

// Indexed by the device index (0 Lv643x, 1 Lv6451x, 2 Lv6462x, 3 Lv2200).
inline constexpr const char* device_names[] = {"Lv643x", "Lv6451x", "Lv6462x", "Lv2200"};
inline constexpr const char* device_names_upper[] = {"LV643X", "LV6451X", "LV6462X", "LV2200"};

inline constexpr const char* lv643x_part_names[] = {"LV6430", "LV6431", ""};
// The index also forms the Lv6451x DEVICE_KEY.
inline constexpr const char* lv6451x_part_names[] = {"LV64511", "LV64512", "LV64513", "LV64514", ""};
// The index also forms the Lv6462x DEVICE_KEY.
inline constexpr const char* lv6462x_part_names[] = {"LV64620", "LV64621", "LV64622", "LV64623",
                                                     "LV64624", "LV64625", ""};
// Companion chip choice of the Lv643x.
inline constexpr const char* lv647x_part_names_upper[] = {"LV6470", "LV6471", ""};
inline constexpr const char* lv647x_part_names[] = {"Lv6470", "Lv6471"};
inline constexpr const char* lv648x_part_names[] = {"LV6480B", "LV6481B", "LV6480C"};

// ---- DC-DC converter (bill of materials) --------------------------------

inline constexpr const char* lv643x_dcdc_bom_names[] = {"BO_DCDC_FLYBACK", "BO_DCDC_QCUK"};
inline constexpr const char* lv643x_dcdc_bom_labels[] = {"FLYBACK", "QCUK", ""};
inline constexpr const char* lv6451x_dcdc_bom_names[] = {"BO_DCDC_FLYBACK", "BO_DCDC_BUCK_BOOST",
                                                         "BO_DCDC_PMOS_BUCK_BOOST"};
inline constexpr const char* lv6451x_dcdc_bom_labels[] = {"FLYBACK", "BUCK-BOOST", "PMOS BUCK-BOOST", ""};
inline constexpr const char* lv6462x_dcdc_bom_names[] = {"BO_DCDC_FLYBACK", "BO_DCDC_QCUK", "BO_DCDC_LCQCUK",
                                                         "BO_DCDC_CUK", "BO_DCDC_PMOS_BUCK_BOOST"};
inline constexpr const char* lv6462x_dcdc_bom_labels[] = {"FLYBACK", "QCUK", "LCQCUK", "CUK",
                                                          "PMOS BUCK-BOOST", ""};
inline constexpr const char* dcdc_bom_names[] = {
    "BO_DCDC_FLYBACK",         "BO_DCDC_BUCK_BOOST",       "BO_DCDC_QCUK",
    "BO_DCDC_LCQCUK",          "BO_DCDC_P_BUCK_BOOST_5V",  "BO_DCDC_P_BUCK_BOOST_12V",
    "BO_DCDC_P_BUCK_BOOST_12V_HV", "BO_DCDC_CUK"};

// ---- Input-voltage ranges -----------------------------------------------
// One row of three columns per converter (in converter-label order); the
// entry for converter c, range r is at c * 3 + r. "" marks a combination
// that does not exist and ends the row's choices.

inline constexpr const char* lv643x_vdc_range_labels[] = {
    "VDC 7v-20v", "", "",  // FLYBACK
    "VDC 9v-16v", "", "",  // QCUK
    "",           "", ""};
inline constexpr const char* lv643x_vdc_range_names[] = {
    "VDC_7P0_20P0", "", "",
    "VDC_9P0_16P0", "", "",
    "",             "", ""};

inline constexpr const char* lv6451x_vdc_range_labels[] = {
    "VDC 7v-20v", "",           "",  // FLYBACK
    "VDC 8v-16v", "",           "",  // BUCK-BOOST
    "VDC 3v-6v",  "VDC 9v-24v", "",  // PMOS BUCK-BOOST
    "",           "",           ""};
inline constexpr const char* lv6451x_vdc_range_names[] = {
    "VDC_7P0_20P0", "",             "",
    "VDC_8P0_16P0", "",             "",
    "VDC_3P0_6P0",  "VDC_9P0_24P0", "",
    "",             "",             ""};

inline constexpr const char* lv6462x_vdc_range_labels[] = {
    "VDC 4.5v-27v", "", "",  // FLYBACK
    "VDC 4.5v-16v", "", "",  // QCUK
    "VDC 4.5v-16v", "", "",  // LCQCUK
    "VDC 27v-42v",  "", "",  // CUK
    "VDC 4.5v-16v", "", "",  // PMOS BUCK-BOOST
    "",             "", ""};
inline constexpr const char* lv6462x_vdc_range_names[] = {
    "VDC_4P5_27P0",  "", "",
    "VDC_4P5_16P0",  "", "",
    "VDC_4P5_16P0",  "", "",
    "VDC_27P0_42P0", "", "",
    "VDC_4P5_16P0",  "", "",
    "",              "", ""};

// Lv6462x alternative range (one-dimensional).
inline constexpr const char* lv6462x_vdc_alt_labels[] = {"VDC 10.8v-20v", ""};
inline constexpr const char* lv6462x_vdc_alt_names[] = {"VDC_10P8_20P0", ""};

// ---- Other general parameters -------------------------------------------

inline constexpr const char* lv6462x_rail_type_names[] = {"BO_DCDC_TRACKING", "BO_DCDC_TSS", "BO_DCDC_TSS_ISO",
                                                          "BO_DCDC_EXTERNAL"};
inline constexpr const char* lv6462x_rail_type_labels[] = {"TRACKING", "TSS", "TSS(Isolated)", "EXTERNAL", ""};
inline constexpr const char* tracking_rail_labels[] = {"TRACKING", ""};
inline constexpr const char* tracking_rail_labels_2[] = {"TRACKING", ""};
inline constexpr const char* gate_driver_names[] = {"BO_GDRV_NOT_INSTALLED", "BO_GDRV_INSTALLED"};
inline constexpr const char* gate_driver_labels[] = {"Gate Driver NOT Installed", "Gate Driver Installed"};
inline constexpr const char* vdaa_enable_names[] = {"VDAA_DISABLED", "VDAA_ENABLED"};
inline constexpr const char* vdaa_enable_labels[] = {"Vdaa Disabled", "Vdaa Enabled"};
inline constexpr const char* bom_option_names[] = {"BO_STD_BOM", "BO_PM_BOM"};
inline constexpr const char* bom_option_labels[] = {"Standard BOM", "Pulse Metering BOM"};
inline constexpr const char* auto_zcal_names[] = {"AUTO_ZCAL_DISABLED", "AUTO_ZCAL_ENABLED"};
inline constexpr const char* auto_zcal_labels[] = {"Auto ZCAL Disabled", "Auto ZCAL Enabled"};
inline constexpr const char* enable_names[] = {"DISABLED", "ENABLED"};

// ---- Voice DAA general settings -----------------------------------------
// Note: rcal and lvs_force put the enabled state at index 0.

inline constexpr const char* vdaa_inte_names[] = {"INTE_DISABLED", "INTE_ENABLED"};
inline constexpr const char* vdaa_intp_names[] = {"INTE_ACTIVE_LOW", "INTE_ACTIVE_HIGH"};
inline constexpr const char* vdaa_rcal_names[] = {"RES_CAL_ENABLED", "RES_CAL_DISABLED"};
inline constexpr const char* vdaa_fs_names[] = {"FS_8KHZ", "FS_16KHZ"};
inline constexpr const char* vdaa_foh_names[] = {"FOH_512", "FOH_128", "FOH_64", "FOH_8"};
inline constexpr const char* vdaa_lvs_force_names[] = {"LVS_FORCE_ENABLED", "LVS_FORCE_DISABLED"};
inline constexpr const char* vdaa_cvs_names[] = {"CVS_CURRENT", "CVS_VOLTAGE"};
inline constexpr const char* vdaa_cvp_names[] = {"CVP_BELOW", "CVP_ABOVE"};
inline constexpr const char* vdaa_gce_names[] = {"GCE_DISABLED", "GCE_ENABLED"};
inline constexpr const char* vdaa_iir_names[] = {"IIR_DISABLED", "IIR_ENABLED"};
inline constexpr const char* vdaa_full2_names[] = {"FULL2_DISABLED", "FULL2_ENABLED"};
inline constexpr const char* vdaa_full_names[] = {"FULL_DISABLED", "FULL_ENABLED"};
inline constexpr const char* vdaa_hpf_names[] = {"FILT_HPF_5HZ", "FILT_HPF_200HZ"};
inline constexpr const char* vdaa_rg1_names[] = {"RG1_DISABLED", "RG1_ENABLED"};
inline constexpr const char* vdaa_pwm_mode_names[] = {"PWM_DELTA_SIGMA", "PWM_CONVENTIONAL_16KHz",
                                                      "PWM_CONVENTIONAL_32KHz"};
inline constexpr const char* vdaa_pwm_enable_names[] = {"PWM_DISABLED", "PWM_ENABLED"};
inline constexpr const char* vdaa_spim_names[] = {"SPIM_TRI_CS", "SPIM_TRI_SCLK"};

// ---- Voice DAA country preset -------------------------------------------

inline constexpr const char* vdaa_rz_names[] = {"RZ_MAX", "RZ_SYNTH"};
inline constexpr const char* vdaa_dcv_names[] = {"DCV3_1", "DCV3_2", "DCV3_35", "DCV3_5"};
inline constexpr const char* vdaa_mini_names[] = {"MINI_10MA", "MINI_12MA", "MINI_14MA", "MINI_16MA"};
inline constexpr const char* vdaa_ilim_names[] = {"ILIM_DISABLED", "ILIM_ENABLED"};
inline constexpr const char* vdaa_ohs_names[] = {"OHS_LESS_THAN_0_5MS", "OHS_3MS", "OHS_26MS"};
inline constexpr const char* vdaa_hybrid_names[] = {"HYBRID_DISABLED", "HYBRID_ENABLED"};
inline constexpr const char* vdaa_acim_names[] = {
    "AC_600",           "AC_900",           "AC_270__750_150",  "AC_220__820_120",
    "AC_370__620_310",  "AC_320__1050_230", "AC_370__820_110",  "AC_275__780_115",
    "AC_120__820_110",  "AC_350__1000_210", "AC_200__680_100",  "AC_600__2160",
    "AC_900__1000",     "AC_900__2160",     "AC_600__1000",     "AC_Global_impedance"};
inline constexpr const char* vdaa_dcr_names[] = {"DC_50", "DC_800"};

// The stored country index; the default country is 69, "USA".
inline constexpr const char* vdaa_country_names[] = {
    "ARGENTINA",      "AUSTRALIA",    "AUSTRIA",     "BAHRAIN",      "BELGIUM",         // 0
    "BRAZIL",         "BULGARIA",     "CANADA",      "CHILE",        "CHINA",           // 5
    "COLOMBIA",       "CROATIA",      "CYPRUS",      "CZECH_REPUBLIC", "DENMARK",       // 10
    "ECUADOR",        "EGYPT",        "EL_SALVADOR", "FINLAND",      "FRANCE",          // 15
    "GERMANY",        "GREECE",       "GUAM",        "HONG_KONG",    "HUNGARY",         // 20
    "ICELAND",        "INDIA",        "INDONESIA",   "IRELAND",      "ISRAEL",          // 25
    "ITALY",          "JAPAN",        "JORDAN",      "KAZAKHSTAN",   "KUWAIT",          // 30
    "LATVIA",         "LEBANON",      "LUXEMBOURG",  "MACAO",        "MALAYSIA",        // 35
    "MALTA",          "MEXICO",       "MOROCCO",     "NETHERLANDS",  "NEW_ZEALAND",     // 40
    "NIGERIA",        "NORWAY",       "OMAN",        "PAKISTAN",     "PERU",            // 45
    "PHILIPPINES",    "POLAND",       "PORTUGAL",    "ROMANIA",      "RUSSIA",          // 50
    "SAUDI_ARABIA",   "SINGAPORE",    "SLOVAKIA",    "SLOVENIA",     "SOUTH_AFRICA",    // 55
    "SOUTH_KOREA",    "SPAIN",        "SWEDEN",      "SWITZERLAND",  "TAIWAN",          // 60
    "TBR212",         "THAILAND",     "UAE",         "UNITED_KINGDOM", "USA",           // 65
    "YEMEN"};                                                                           // 70

// ---- Voice DAA audio gain preset ----------------------------------------

inline constexpr const char* vdaa_coarse_gain_labels[] = {
    "0dB", "1dB", "2dB",  "3dB",  "4dB",  "5dB",  "6dB",  "7dB",
    "8dB", "9dB", "10dB", "11dB", "12dB", "13dB", "14dB", "15dB"};
inline constexpr const char* vdaa_fine_gain_labels[] = {
    "0.0dB", "0.1dB", "0.2dB", "0.3dB", "0.4dB", "0.5dB", "0.6dB", "0.7dB",
    "0.8dB", "0.9dB", "1.0dB", "1.1dB", "1.2dB", "1.3dB", "1.4dB", "1.5dB"};

// Gain in dB of the linear step i (unity at 64): 20 * log10(i / 64) with two
// decimals; 0 is mute. The top step is shown as "12.00" (the exact value
// would print as 12.01) as the tool always has.
inline constexpr const char* vdaa_total_gain_labels[] = {
    "MUTE", "-36.12", "-30.10", "-26.58", "-24.08", "-22.14", "-20.56", "-19.22", "-18.06",
    "-17.04", "-16.12", "-15.30", "-14.54", "-13.84", "-13.20", "-12.60", "-12.04",
    "-11.51", "-11.02", "-10.55", "-10.10", "-9.68", "-9.28", "-8.89", "-8.52", "-8.16",
    "-7.82", "-7.50", "-7.18", "-6.88", "-6.58", "-6.30", "-6.02", "-5.75", "-5.49",
    "-5.24", "-5.00", "-4.76", "-4.53", "-4.30", "-4.08", "-3.87", "-3.66", "-3.45",
    "-3.25", "-3.06", "-2.87", "-2.68", "-2.50", "-2.32", "-2.14", "-1.97", "-1.80",
    "-1.64", "-1.48", "-1.32", "-1.16", "-1.01", "-0.86", "-0.71", "-0.56", "-0.42",
    "-0.28", "-0.14", "0.00", "0.13", "0.27", "0.40", "0.53", "0.65", "0.78", "0.90",
    "1.02", "1.14", "1.26", "1.38", "1.49", "1.61", "1.72", "1.83", "1.94", "2.05", "2.15",
    "2.26", "2.36", "2.46", "2.57", "2.67", "2.77", "2.86", "2.96", "3.06", "3.15", "3.25",
    "3.34", "3.43", "3.52", "3.61", "3.70", "3.79", "3.88", "3.96", "4.05", "4.13", "4.22",
    "4.30", "4.38", "4.46", "4.54", "4.62", "4.70", "4.78", "4.86", "4.94", "5.01", "5.09",
    "5.17", "5.24", "5.31", "5.39", "5.46", "5.53", "5.60", "5.67", "5.74", "5.81", "5.88",
    "5.95", "6.02", "6.09", "6.16", "6.22", "6.29", "6.35", "6.42", "6.48", "6.55", "6.61",
    "6.67", "6.74", "6.80", "6.86", "6.92", "6.98", "7.04", "7.10", "7.16", "7.22", "7.28",
    "7.34", "7.40", "7.46", "7.51", "7.57", "7.63", "7.68", "7.74", "7.79", "7.85", "7.90",
    "7.96", "8.01", "8.07", "8.12", "8.17", "8.23", "8.28", "8.33", "8.38", "8.43", "8.49",
    "8.54", "8.59", "8.64", "8.69", "8.74", "8.79", "8.84", "8.88", "8.93", "8.98", "9.03",
    "9.08", "9.13", "9.17", "9.22", "9.27", "9.31", "9.36", "9.41", "9.45", "9.50", "9.54",
    "9.59", "9.63", "9.68", "9.72", "9.77", "9.81", "9.85", "9.90", "9.94", "9.98", "10.03",
    "10.07", "10.11", "10.15", "10.20", "10.24", "10.28", "10.32", "10.36", "10.40",
    "10.44", "10.48", "10.53", "10.57", "10.61", "10.65", "10.69", "10.72", "10.76",
    "10.80", "10.84", "10.88", "10.92", "10.96", "11.00", "11.04", "11.07", "11.11",
    "11.15", "11.19", "11.22", "11.26", "11.30", "11.33", "11.37", "11.41", "11.44",
    "11.48", "11.52", "11.55", "11.59", "11.62", "11.66", "11.70", "11.73", "11.77",
    "11.80", "11.84", "11.87", "11.90", "11.94", "11.97", "12.00",
};

inline constexpr const char* vdaa_xga_names[] = {"XGA_GAIN", "XGA_ATTEN"};

// ---- Voice DAA PCM preset -----------------------------------------------

inline constexpr const char* vdaa_pcm_format_names[] = {"A_LAW", "U_LAW", "INVALID", "LINEAR_16_BIT"};
inline constexpr const char* vdaa_pclk_names[] = {"PCLK_1_PER_BIT", "PCLK_2_PER_BIT"};
inline constexpr const char* vdaa_tri_names[] = {"TRI_POS_EDGE", "TRI_NEG_EDGE"};

// ---- Voice DAA ring validation preset -----------------------------------

inline constexpr const char* vdaa_rdly_names[] = {"RDLY_0MS",    "RDLY_256MS",  "RDLY_512MS",  "RDLY_768MS",
                                                  "RDLY_1024MS", "RDLY_1280MS", "RDLY_1536MS", "RDLY_1792MS"};
inline constexpr const char* vdaa_rto_names[] = {
    "INVALID",    "RTO_128MS",  "RTO_256MS",  "RTO_384MS",  "RTO_512MS",  "RTO_640MS",
    "RTO_768MS",  "RTO_896MS",  "RTO_1024MS", "RTO_1152MS", "RTO_1280MS", "RTO_1408MS",
    "RTO_1536MS", "RTO_1664MS", "RTO_1792MS", "RTO_1920MS"};
inline constexpr const char* vdaa_rcc_names[] = {"RCC_100MS", "RCC_150MS", "RCC_200MS", "RCC_256MS",
                                                 "RCC_384MS", "RCC_512MS", "RCC_640MS", "RCC_1024MS"};
inline constexpr const char* vdaa_rngv_names[] = {"RNGV_DISABLED", "RNGV_ENABLED"};
inline constexpr const char* vdaa_rfwe_names[] = {"RFWE_HALF_WAVE", "RFWE_FULL_WAVE", "RFWE_RNGV_RING_ENV",
                                                  "RFWE_RNGV_THRESH_CROSS"};
inline constexpr const char* vdaa_rt_names[] = {"RT__13_5VRMS_16_5VRMS", "RT__19_35VRMS_23_65VRMS",
                                                "RT__40_5VRMS_49_5VRMS"};
inline constexpr const char* vdaa_rgdt_names[] = {"RGDT_ACTIVE_LOW", "RGDT_ACTIVE_HI"};
inline constexpr const char* vdaa_rdi_names[] = {"RDI_BEG_BURST", "RDI_BEG_END_BURST"};

// ---- Test-In limits -----------------------------------------------------

inline constexpr const char* tstin_results_names[] = {"TSTIN_RESULTS_INVALID", "TSTIN_RESULTS_VALID"};
inline constexpr const char* tstin_pcm_width_names[] = {"PCM_8BIT", "PCM_16BIT"};
inline constexpr const char* tstin_abort_liu_names[] = {"ABORT_LIU_DISABLED", "ABORT_LIU_ENABLED"};
inline constexpr const char* tstin_lcr_check_names[] = {"LCR_CHECK_DISABLED", "LCR_CHECK_ENABLED"};
inline constexpr const char* tstin_rtp_check_names[] = {"RTP_CHECK_DISABLED", "RTP_CHECK_ENABLED"};

// ---- Ringing and pulse metering comments and choices --------------------

// Indexed by the ringing waveform and the ringing type.
inline constexpr const char* ring_waveform_names[] = {"SINE", "TRAP"};
inline constexpr const char* ring_type_names[] = {"BALANCED", "UNBALANCED", "LPR"};

inline constexpr const char* pm_freq_labels[] = {"12kHz", "16kHz"};
// Entry frequency * 4 + ramp.
inline constexpr const char* pm_ramp_labels[] = {
    "24kHz", "12kHz", "6kHz", "3kHz",  // 12kHz
    "32kHz", "16kHz", "8kHz", "4kHz"}; // 16kHz
inline constexpr const char* pm_auto_labels[] = {"First", "Every"};
inline constexpr const char* on_off_labels[] = {"off", "on"};
// Ramp choice of the pulse metering editor: entry frequency * 5 + column,
// each row ended by "".
inline constexpr const char* pm_ramp_choice_labels[] = {
    "24", "12", "6", "3", "",  // 12 kHz
    "32", "16", "8", "4", "",  // 16 kHz
    "",   "",   "",  "",  ""};
