// Ringing presets: the ringing signal, the line and ringer load it drives,
// the ring-trip method and thresholds, and the ringing registers and RAM
// words that follow from them.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>
#include <string>

// Ringing register and RAM values, in the order of the C initialiser.
struct ring_regs {
    int32_t RTPER = 0;
    int32_t RINGFR = 0;
    int32_t RINGAMP = 0;
    int32_t RINGPHAS = 0;
    int32_t RINGOF = 0;
    int32_t SLOPE_RING = 0;
    int32_t IRING_LIM = 0;
    int32_t RTACTH = 0;
    int32_t RTDCTH = 0;
    int32_t RTACDB = 0;
    int32_t RTDCDB = 0;
    int32_t VOV_RING_BAT = 0;
    int32_t VOV_RING_GND = 0;
    int32_t VBATR_EXPECT = 0;
    uint8_t RINGTALO = 0;
    uint8_t RINGTAHI = 0;
    uint8_t RINGTILO = 0;
    uint8_t RINGTIHI = 0;
    int32_t ADAP_RING_MIN_I = 0;
    int32_t COUNTER_IRING_VAL = 0;
    int32_t COUNTER_VTR_VAL = 0;
    int32_t CONST_028 = 0;
    int32_t CONST_032 = 0;
    int32_t CONST_038 = 0;
    int32_t CONST_046 = 0;
    int32_t RRD_DELAY = 0;
    int32_t RRD_DELAY2 = 0;
    int32_t MIN_RNG = 0; // VBAT_TRACK_MIN_RNG or DCDC_VREF_MIN_RNG in the text
    uint8_t RINGCON = 0;
    uint8_t USERSTAT = 0;
    int32_t VCM_RING = 0;
    int32_t VCM_RING_FIXED = 0;
    int32_t DELTA_VCM = 0;
    int32_t DCDC_RNGTYPE = 0;
    int32_t VOV_DCDC_SLOPE = 0;
    int32_t VOV_DCDC_OS = 0;
    int32_t VOV_RING_BAT_MAX = 0;
};

// warn_count bits of the last calculation.
enum ring_warning : int32_t {
    ring_warn_no_trip = 1,     // neither AC nor DC ring trip is feasible
    ring_warn_battery = 2,     // the ringing needs more than vbatr_max
};

class vantrel_ring : public vantrel_config {
public:
    PRESET_EDITOR_COPY(vantrel_ring)

    vantrel_ring();

    void gen_decl(std::string& text) override;
    void gen_c_body(std::string& text) override;
    void gen_script_text(std::string& text) override;
    void save_xml(TiXmlElement* element, const std::string& name) override;
    void load_xml(TiXmlElement* element, unsigned xml_version) override;

    // Runs the whole calculation into `regs`, updates the results and valid,
    // and returns valid.
    bool calc_ring_values(ring_regs& regs);
    // Converts l_loop and r_wire into the unit loop_units now names (set it
    // first) and sets the bounds of that unit.
    void convert_units();
    // Ringing current limit in amperes, by device and general settings.
    double ring_current_limit() const;
    // Brings every input into its range; each one found outside (or not a
    // number) clears valid.
    void clamp_inputs();
    // The crest factor the calculation uses: a sine's own for a sine, else
    // crest_factor. The input is never overwritten with it.
    static constexpr double sine_crest_factor = 1.414;
    double crest_factor_used() const;
    // Sets max_l_loop and max_r_wire for the unit loop_units names, without
    // converting the values.
    void set_unit_bounds();

    // Inputs (stored in the project file).
    double freq;
    double amp;
    double crest_factor;
    double offset;
    double time_on;
    double time_off;
    int32_t ring_type;      // ring_type_names
    int32_t ring_waveshape; // ring_waveform_names
    double r_ring;
    bool ta_en;
    bool ti_en;
    int32_t cadstate;
    double l_loop;
    double r_wire;
    double max_ren;
    double r_cpe_max;
    double r_prot;
    int32_t loop_units; // 0 feet, non-zero metres

    // Bounds and fixed settings.
    double max_l_loop;
    double max_r_wire;
    double rt_debounce;
    double iring_lim;
    double vbatr_max;
    double vov_ring_bat;
    double vov_ring_gnd;
    double delta_vcm;
    double adap_ring_min_i;
    int32_t ringcon_flag2;

    // Results of the last calculation.
    int32_t warn_count;
    double r_loop;
    double z_ren;
    double z_ac;
    double z_ac_10k;
    double v_pk;
    double t_rise;
    double r_dc;
    double i_ac_onhook;
    double i_ac_offhook;
    double i_ren;
    double i_ac_10k;
    double i_dc_onhook;
    double i_dc_offhook;
    int32_t ac_chk1, ac_chk2, ac_chk3;
    int32_t dc_chk1, dc_chk2, dc_chk3, dc_chk4;
    int32_t ac_trip_ok;
    int32_t dc_trip_ok;
    double rtacth;
    double rtdcth;
    double ac_thresh_scale;
    double ring_cos;
    double amp_mult;
    double v_need;
    double vbatr_expect;
    double vcm_ring;
    double min_rng_v;
};

class lv6430_ring : public vantrel_ring {
public:
    PRESET_EDITOR_COPY(lv6430_ring)

    lv6430_ring();
};

class lv6451x_ring : public vantrel_ring {
public:
    PRESET_EDITOR_COPY(lv6451x_ring)

    lv6451x_ring();
};

class lv6462x_ring : public vantrel_ring {
public:
    PRESET_EDITOR_COPY(lv6462x_ring)

    lv6462x_ring();
};
