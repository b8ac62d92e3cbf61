// Voice-DAA audio gain preset: mute, the coarse and fine gain stages and the
// analog output gain step.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>

struct vdaa_audio_gain_settings {
    uint8_t mute = 0;
    uint8_t xga2 = 0;             // coarse stage: 0 gain, 1 attenuation
    uint8_t xga3 = 0;             // fine stage: 0 gain, 1 attenuation
    uint8_t cpEn = 0;
    uint8_t coarseGainSelect = 0; // whole dB: 0..12 gain, 0..15 attenuation
    uint8_t fineGainSelect = 0;   // tenths of a dB, 0..15
    uint8_t aoutGainSelect = 64;  // index into vdaa_total_gain_labels; 64 is unity
    double total_gain = 0.0;      // derived, dB
};

class vdaa_audio_gain_config : public vdaa_config {
public:
    PRESET_EDITOR_COPY(vdaa_audio_gain_config)

    vdaa_audio_gain_config();

    vdaa_audio_gain_settings working_copy;
    vdaa_audio_gain_settings saved_copy;

    // Largest coarse step for a coarse-stage mode (the editor offers 13 gain
    // and 16 attenuation steps).
    static uint8_t coarse_limit(uint8_t xga2) { return xga2 == 1 ? 15 : 12; }

    // On working_copy: sets `valid` to 1, clamps the coarse and fine steps
    // (clearing `valid`) and derives total_gain.
    void calc_total_gain();

    void gen_decl(std::string& text) override;
    void gen_c_body(std::string& text) override;
    void save_xml(TiXmlElement* element) override;
    void load_xml(TiXmlElement* element) override;
};
