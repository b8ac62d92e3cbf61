// Tone preset: the two oscillators of the chip's tone generator.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>
#include <string>
#include <vector>

// Register and RAM words of one tone.
struct tone_registers {
    uint32_t OSC1FREQ = 0;
    uint32_t OSC1AMP = 0;
    uint32_t OSC1PHAS = 0;
    uint32_t OSC2FREQ = 0;
    uint32_t OSC2AMP = 0;
    uint32_t OSC2PHAS = 0;
    uint8_t O1TAHI = 0;
    uint8_t O1TALO = 0;
    uint8_t O1TIHI = 0;
    uint8_t O1TILO = 0;
    uint8_t O2TAHI = 0;
    uint8_t O2TALO = 0;
    uint8_t O2TIHI = 0;
    uint8_t O2TILO = 0;
    uint8_t OMODE = 0;
};

struct tone_settings {
    double amp_1 = 0.0;  // dBm
    double amp_2 = 0.0;
    double freq_1 = 0.0; // Hz
    double freq_2 = 0.0;
    int32_t ta_1 = 0;    // active time, ms
    int32_t ta_2 = 0;
    int32_t ti_1 = 0;    // inactive time, ms
    int32_t ti_2 = 0;
    // 0 disconnected, 1 transmit path (to PCM), 2 receive path (to line), 3 both.
    int32_t routing_1 = 0;
    int32_t routing_2 = 0;
    int32_t zero_1 = 0;  // turn-off: 0 abrupt, 1 at zero crossing
    int32_t zero_2 = 0;

    tone_registers tone_regs;     // what the editor shows
    tone_registers tone_regs_out; // what the C text prints
};

// A level in dBm to volts rms across 600 ohms.
double dbm_to_vrms(double dbm);

class vantrel_tone_config : public vantrel_config {
public:
    PRESET_EDITOR_COPY(vantrel_tone_config)

    // Frequencies outside this range are not offered by the editor and are
    // refused from a file; near 4000 Hz the oscillator words cannot be formed.
    static constexpr double max_freq = 3000.0;
    // A cadence counts 125 us ticks in 16 bits.
    static constexpr int32_t max_time = 8191;
    // The levels of a connected oscillator.
    static constexpr double min_level = -30.0;
    static constexpr double max_level = 3.0;

    vantrel_tone_config();

    void set_defaults();
    // Brings the inputs of working_copy into the ranges a project file keeps
    // (a load refuses others), for an editor to call before calc_ram_values:
    // frequencies into 0..max_freq and cadence times into 0..max_time, each
    // to the nearer end (NaN to 0); a level that is not finite to the nearer
    // end of min_level..max_level (NaN to min_level). A finite level is left
    // to the calculation, which bounds it for a connected oscillator only.
    // False when it replaced one.
    bool bound_inputs();
    // Computes the words of working_copy from its inputs and sets valid;
    // always 0.
    int calc_ram_values();
    // Why the working copy's last calculation was invalid, for the tone
    // window's status line ("oscillator 1 at 20 Hz gives amplitude word 0, a
    // silent tone"); "" when nothing is wrong.
    std::string invalid_reason() const;
    // Every reason, both oscillators', in order: each value out of range is
    // named whatever else is wrong ("oscillator 2 is routed but its frequency
    // is 0 Hz", "oscillator 2 level 50 dBm is outside -30 to 3 dBm").
    std::vector<std::string> invalid_reasons() const;
    int copy_results();
    // Attribute readers of files before XML version 2 and from it on. Each
    // replaces a value out of range by its default (a routing or turn-off
    // mode by 0) and clears valid.
    void load_old_keys(TiXmlElement* element);
    void load_new_keys(TiXmlElement* element);

    void gen_decl(std::string& text) override;
    // Recalculates and prints working_copy.
    void gen_c_body(std::string& text) override;
    void gen_script_text(std::string& text) override { empty_text(text); }
    void save_xml(TiXmlElement* element, const std::string& name) override;
    void load_xml(TiXmlElement* element, unsigned xml_version) override;

    tone_settings working_copy;
    tone_settings saved_copy;
};
