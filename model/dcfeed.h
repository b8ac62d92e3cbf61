// DC feed presets: the loop voltage/current curve, overhead voltages and
// loop-closure and longitudinal thresholds of a line-interface channel, and
// the RAM words the driver library loads for them.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>
#include <string>

// Base of the DC feed presets: empty texts, XML ignored.
class vantrel_dcfeed : public vantrel_config {
public:
    PRESET_EDITOR_COPY(vantrel_dcfeed)

    void gen_decl(std::string& text) override;
    void gen_c_body(std::string& text) override;
    void gen_script_text(std::string& text) override;
    void save_xml(TiXmlElement* element, const std::string& name) override;
    void load_xml(TiXmlElement* element, unsigned xml_version) override;
};

// RAM words of a DC feed preset, in the order of the generated initialiser's
// calculation; each has been through extend_28bit_sign.
struct dcfeed_ram_values {
    int32_t SLOPE_VLIM = 0;
    int32_t SLOPE_RFEED = 0;
    int32_t SLOPE_ILIM = 0;
    int32_t SLOPE_DELTA1 = 0;
    int32_t SLOPE_DELTA2 = 0;
    int32_t V_VLIM = 0;
    int32_t V_RFEED = 0;
    int32_t V_ILIM = 0;
    int32_t CONST_RFEED = 0;
    int32_t CONST_ILIM = 0;
    int32_t I_VLIM = 0;
    int32_t VOV_BAT = 0;
    int32_t VOV_GND = 0;
    int32_t VCM_OH = 0;
    int32_t LCRONHK = 0;
    int32_t LCROFFHK = 0;
    int32_t LCRDBI = 0;
    int32_t LONGHITH = 0;
    int32_t LONGLOTH = 0;
    int32_t LONGDBI = 0;
    int32_t LCRMASK = 0;
    int32_t LCRMASK_POLREV = 0;
    int32_t LCRMASK_STATE = 0;
    int32_t LCRMASK_LINECAP = 0;
};

// Result codes of secondgen_dcfeed::calc_ram_values; the DC feed window
// shows one message per code.
enum dcfeed_result : int {
    dcfeed_ok = 0,
    dcfeed_current_too_high = 1, // i_ilim + v_ilim * 1000 / kdc above 55 mA
    dcfeed_rfeed_slope_low = 2,  // resistive-feed slope below 160 ohm
    dcfeed_ilim_slope_low = 3,   // current-limit slope below 160 ohm
    dcfeed_delta1_high = 4,      // first slope difference above 2.4755
    dcfeed_delta2_high = 5,      // second slope difference above 2.4755
    dcfeed_vov_bat_low = 6,      // vov_bat below min_vov_bat
    dcfeed_vov_gnd_low = 7,      // vov_gnd below min_vov_gnd
    // Every rule holds, but a setting gives a RAM word that does not fit 32
    // bits (or is not a number), so no faithful word can be written.
    dcfeed_word_range = 8,
    // Every rule holds and every word fits, but an input lies outside the
    // range the DC feed window offers for it (dcfeed_input_ranges).
    dcfeed_input_outside = 9,
};

class secondgen_dcfeed;

// The range of each input, in the order of the DC feed window's entries:
// the nine feed inputs, then the ten loop-closure and ground-key inputs.
struct dcfeed_input_range {
    double secondgen_dcfeed::*setting;
    double min;
    double max;
};
constexpr int dcfeed_input_count = 19;
extern const dcfeed_input_range dcfeed_input_ranges[dcfeed_input_count];

// The DC feed preset of every device.
class secondgen_dcfeed : public vantrel_dcfeed {
public:
    PRESET_EDITOR_COPY(secondgen_dcfeed)

    secondgen_dcfeed();

    void gen_decl(std::string& text) override;
    void gen_c_body(std::string& text) override;
    void gen_script_text(std::string& text) override;
    void save_xml(TiXmlElement* element, const std::string& name) override;
    void load_xml(TiXmlElement* element, unsigned xml_version) override;

    // Kept for the DC feed window, which calls it before it reads the object.
    void prepare();
    // Checks the settings and computes every word (whatever the result);
    // sets min_vov_bat, min_vov_gnd, unfit_word, unfit_setting and valid (1
    // exactly when the result is dcfeed_ok). Returns a dcfeed_result.
    int calc_ram_values(dcfeed_ram_values& out);

    double vov_bat;
    double v_vlim;
    double v_rfeed;
    double v_ilim;
    double i_vlim; // shown in the comment only
    double i_rfeed;
    double i_ilim;
    double v_scale;
    double i_scale;
    double kdc;
    double vov_gnd;
    double vcm_oh;
    double lcronhk;
    double lcroffhk;
    double lcrdbi;
    double longhith;
    double longloth;
    double longdbi;
    double lcrmask;
    double lcrmask_polrev;
    double lcrmask_state;
    double lcrmask_linecap;
    double min_vov_bat;
    double min_vov_gnd;

    // After calc_ram_values: the first RAM word that did not fit ("" when
    // every word did) and the one setting it is made from (null when every
    // word fit, or the word is made from several settings).
    const char* unfit_word = "";
    double secondgen_dcfeed::*unfit_setting = nullptr;
    // The re-check of the Lv6462x general parameters: a vov_gnd below the
    // device's minimum (or not a number) is raised to it, one at or above it
    // is left as the user set it. True when it was raised; `raised_from` then
    // holds the value it had.
    bool raise_vov_gnd_to_minimum(device_type device, double& raised_from);
    // The log line of a raise: "DC_Feed NAME: VOV_GND raised from 2.0 to
    // 3.99 V, the device minimum".
    static std::string vov_gnd_raised_note(const std::string& preset_name, double from, double to);

    // Least vov_bat and vov_gnd of a device; an index outside 0..2 gets the
    // strictest value of the known devices.
    static double min_vov_bat_for(device_type device, int32_t rail_type);
    static double min_vov_gnd_for(device_type device);
};

// The DC feed preset of the Lv6430/1 devices.
class lv6430_dcfeed : public secondgen_dcfeed {
public:
    PRESET_EDITOR_COPY(lv6430_dcfeed)

    lv6430_dcfeed();
};
