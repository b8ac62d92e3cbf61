// Voice-DAA general settings: the device-wide settings of the voice DAA, each
// an index into its name table.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>

struct vdaa_general_settings {
    uint8_t inte = 0;
    uint8_t intp = 0;
    uint8_t rcald = 0;
    uint8_t hssm = 0;
    uint8_t foh = 1;
    uint8_t lvfd = 0;
    uint8_t cvs = 0;
    uint8_t cvp = 1;
    uint8_t gce = 0;
    uint8_t iire = 0;
    uint8_t full2 = 0;
    uint8_t full = 0;
    uint8_t filt = 1;
    uint8_t rg1 = 0;
    uint8_t pwmm = 0;
    uint8_t pwme = 0;
    uint8_t spim = 0;
};

class vdaa_gen_config : public vdaa_config {
public:
    PRESET_EDITOR_COPY(vdaa_gen_config)

    vdaa_gen_config();

    vdaa_general_settings working_copy;
    vdaa_general_settings saved_copy;

    void gen_decl(std::string& text) override; // empty
    void gen_c_body(std::string& text) override;
    void save_xml(TiXmlElement* element) override;
    // A value outside its table becomes 0 and clears `valid`.
    void load_xml(TiXmlElement* element) override;
};
