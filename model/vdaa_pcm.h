// Voice-DAA PCM preset: sample format, PCM clocks per bit, tri-state edge.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>

struct vdaa_pcm_settings {
    uint8_t pcm_code = 0; // derived: index into vdaa_pcm_format_names (0, 1 or 3)
    uint8_t phcf = 0;     // index into vdaa_pclk_names
    uint8_t pcmtri = 0;   // index into vdaa_tri_names
    uint8_t pcmf = 0;     // format choice 0..3 (2 and 3: linear 16 bit)
};

class vdaa_pcm_config : public vdaa_config {
public:
    PRESET_EDITOR_COPY(vdaa_pcm_config)

    vdaa_pcm_config();

    vdaa_pcm_settings working_copy;
    vdaa_pcm_settings saved_copy;

    // On saved_copy: sets `valid` to 1 and derives pcm_code from pcmf. A
    // choice outside its table (only an editor fault can leave one) becomes 0
    // and clears `valid`.
    void derive_pcm_code();

    void gen_decl(std::string& text) override;
    // Derives first, so generating the text also sets `valid`.
    void gen_c_body(std::string& text) override;
    void save_xml(TiXmlElement* element) override;
    // Reads into saved_copy only; the editor copies it when it opens.
    void load_xml(TiXmlElement* element) override;
};
