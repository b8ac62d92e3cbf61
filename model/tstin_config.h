// Test-In limits: the limits and options of the driver library's production
// line tests (PCM loopback, DC feed, ringing, battery, audio).
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>
#include <string>
#include <vector>

// Millivolts, microamperes and thousandths of a dB.
struct tstin_settings {
    int32_t pcm_fmt = 0;      // index into tstin_pcm_width_names
    int32_t dcfeed_abort = 1; // index into tstin_abort_liu_names
    int32_t dcfeed_lcr = 1;   // index into tstin_lcr_check_names
    int32_t lcroffhk = 8000;  // alternate loop-closure thresholds
    int32_t lcronhk = 6000;
    std::string lcroffhk_text; // the thresholds as RAM values, "0x%08XL"
    std::string lcronhk_text;
    int32_t vtip_on_min = 1000, vtip_on_max = 5000;
    int32_t vring_on_min = 45000, vring_on_max = 58000;
    int32_t vloop_on_min = 43000, vloop_on_max = 52000;
    int32_t vbat_on_min = 43000, vbat_on_max = 62000;
    int32_t itip_on_min = -2000, itip_on_max = 2000;
    int32_t iring_on_min = -2000, iring_on_max = 2000;
    int32_t iloop_on_min = -1500, iloop_on_max = 1500;
    int32_t ilong_on_min = -2000, ilong_on_max = 2000;
    int32_t vtip_off_min = 2000, vtip_off_max = 10000;
    int32_t vring_off_min = 44000, vring_off_max = 51000;
    int32_t vloop_off_min = 34000, vloop_off_max = 46000;
    int32_t vbat_off_min = 36000, vbat_off_max = 60000;
    int32_t itip_off_min = 8000, itip_off_max = 20000;
    int32_t iring_off_min = -20000, iring_off_max = -8000;
    int32_t iloop_off_min = 8000, iloop_off_max = 20000;
    int32_t ilong_off_min = -2000, ilong_off_max = 2000;
    int32_t ringing_abort = 1; // index into tstin_abort_liu_names
    int32_t ringing_rtp = 1;   // index into tstin_rtp_check_names
    int32_t ringing_sample_size = 90;
    int32_t ringing_sample_interval = 10; // ms
    int32_t ringing_vac_min = 45000, ringing_vac_max = 68000;
    int32_t ringing_vdc_min = -2000, ringing_vdc_max = 2000;
    int32_t battery_vbat_min = 50000, battery_vbat_max = 60000;
    int32_t audio_abort = 1; // index into tstin_abort_liu_names
    int32_t audio_zero_dbm_mvpk = 1095;
    int32_t audio_tx_gain_min = -11000, audio_tx_gain_max = 1000;
    int32_t audio_rx_gain_min = -11000, audio_rx_gain_max = 1000;
};

// The lowest and the highest reading of one line test that pass, by their
// names in the Test-In file ("dcfeed_itip_off_min").
struct tstin_limit_pair {
    const char* min_name;
    const char* max_name;
    int32_t tstin_settings::*min;
    int32_t tstin_settings::*max;
};

// Every minimum and maximum pair of the limits, in the order of the file.
const std::vector<tstin_limit_pair>& tstin_limit_pairs();

// The pairs of `settings` whose minimum lies above the maximum: no reading
// can pass such a test. They are kept as they are (a file or an entry may
// hold them), so this judges without changing anything; a minimum equal to
// its maximum passes that one reading and is not crossed.
std::vector<tstin_limit_pair> crossed_limits(const tstin_settings& settings);

class tstin_config : public tstin_config_base {
public:
    PRESET_EDITOR_COPY(tstin_config)

    tstin_config();

    tstin_settings working_copy;
    tstin_settings saved_copy;

    // Derives both threshold texts of working_copy (microamperes over the
    // 1.676 nA current step). A threshold whose RAM value does not fit in a
    // signed 32-bit word is replaced by its default and the result is false;
    // `valid` is left to the caller.
    bool calc_lcr_thresholds();

    void gen_decl(std::string& text) override;
    // Writes the five test structures from saved_copy: what the user
    // committed, as save_xml does. working_copy plays no part.
    void gen_c_body(std::string& text) override;
    // Writes saved_copy: what the user committed.
    void save_xml(TiXmlElement* element) override;
    // Reads into working_copy and commits it. An option outside its table or
    // a number outside the signed 32-bit range is replaced by its default and
    // clears `valid`; a clean file sets `valid` to 1.
    void load_xml(TiXmlElement* element) override;
};
