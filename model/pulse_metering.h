// Pulse metering presets: the 12 kHz / 16 kHz metering signal on the line.
// vantrel_pulse_config serves the Lv6451x and Lv6462x, vantrel_pulse the
// Lv643x.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>
#include <string>

// Amplitude threshold RAM word of a level in V rms at frequency choice
// `freq` (0 12 kHz, else 16 kHz); false, with `word` 0, when it cannot be
// formed.
bool pm_amp_thresh(double level, long long freq, uint32_t& word);

struct pulse_settings {
    double amp = 0.0;          // V rms, amp_mv / 1000 after a calculation
    int32_t amp_mv = 0;        // mV rms as edited
    int32_t active_time = 0;   // ms, automatic cadence
    int32_t inactive_time = 0; // ms
    int32_t PM_AMP_THRESH = 0;
    uint8_t freq = 0;  // 0 12 kHz, 1 16 kHz
    uint8_t ramp = 0;  // 0..3
    uint8_t cal = 0;   // 0 on the first enable only, 1 on every enable
    uint8_t power = 0; // 1 power save
    // Automatic cadenced metering; XML attribute "auto".
    uint8_t PM_AUTO = 0;
    int32_t PM_active = 0;
    int32_t PM_inactive = 0;
};

class vantrel_pulse_config : public vantrel_config {
public:
    PRESET_EDITOR_COPY(vantrel_pulse_config)

    static constexpr int32_t max_amp_mv = 1000;
    // Highest cadence time whose timer word (ms << 16) fits 32 bits.
    static constexpr int32_t max_time = 65535;

    vantrel_pulse_config();

    // Defaults, a calculation, then working_copy onto saved_copy.
    void set_defaults();
    // Brings the cadence times of working_copy into 0..max_time, each to the
    // nearer end, for an editor to call before calc_ram_values (which judges
    // a time outside without changing it). False when it replaced one.
    bool bound_cadence_times();
    // Works on working_copy and sets valid; always 1.
    int calc_ram_values();

    void gen_decl(std::string& text) override;
    void gen_c_body(std::string& text) override;
    void gen_script_text(std::string&) override {}
    void save_xml(TiXmlElement* element, const std::string& name) override;
    void load_xml(TiXmlElement* element, unsigned xml_version) override;

    std::string name;
    pulse_settings working_copy;
    pulse_settings saved_copy;
};

// Results of vantrel_pulse::calc_regs.
struct pulse_regs {
    uint32_t PM_AMP_THRESH = 0;
    uint8_t PMCON = 0;
};

class vantrel_pulse : public vantrel_config {
public:
    PRESET_EDITOR_COPY(vantrel_pulse)

    static constexpr double max_level = 10.0;

    vantrel_pulse();

    // Bounds level, sets valid and fills `regs`; always 1.
    int calc_regs(pulse_regs& regs);

    void gen_decl(std::string& text) override;
    void gen_c_body(std::string& text) override;
    void gen_script_text(std::string&) override {}
    void save_xml(TiXmlElement* element, const std::string& name) override;
    void load_xml(TiXmlElement* element, unsigned xml_version) override;

    double level = 0.0; // V rms
    int32_t freq = 0;   // 0 12 kHz, 1 16 kHz
    int32_t cal = 0;    // 0 calibrate on the first pulse only, 1 on every enable
    int32_t ramp = 0;   // 0..3
    int32_t power = 0;  // 1 power save
    // Kept in the project file only.
    int32_t pm_auto = 0;
    int32_t pm_active_time = 0;
    int32_t pm_inactive_time = 0;
};
