// PCM preset: how the line interface formats voice samples on its PCM highway.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>

struct pcm_settings {
    // Register bytes, results of calc_regs.
    uint8_t PCMMODE = 0;
    uint8_t ENHANCE = 0;
    uint8_t PCMTXHI = 0;
    int32_t format = 0;     // 0 A-law, 1 u-law, 2 unsupported, 3 16-bit linear
    int32_t alaw = 0;       // A-law bit inversion: 0 none, 1 even, 2 odd, 3 all
    int32_t tristate = 0;   // transmit data tri-stated on PCLK 0 rising, 1 falling
    bool en = false;        // stored in the project file only
    int32_t widebandEn = 0; // 0 3.4 kHz band, 1 7 kHz band
    int32_t tx_edge = 0;    // transmit data driven on PCLK 0 rising, 1 falling
    // Stored in the project file only: PCM enable and time slots are set
    // through the driver's run-time calls.
    int32_t tx_both = 0;
    int32_t tx_hwy = 0;
    int32_t rx_hwy = 0;
};

// Comment labels of the C text, indexed by the setting.
inline constexpr const char* pcm_format_labels[] = {"A-Law", "u-Law", "UNSUPPORTED", "16-bit Linear"};
inline constexpr const char* wideband_labels[] = {"DISABLED (3.4kHz BW)", "ENABLED (7kHz BW)"};
inline constexpr const char* pclk_edge_labels[] = {"PCLK RISING EDGE", "PCLK FALLING EDGE"};
inline constexpr const char* alaw_invert_labels[] = {"INVERT NONE", "INVERT EVEN", "INVERT ODD", "INVERT ALL"};

class vantrel_pcm_config : public vantrel_config {
public:
    PRESET_EDITOR_COPY(vantrel_pcm_config)

    vantrel_pcm_config();

    // Every setting 0; the register bytes are left as they are.
    void set_defaults();
    // Packs the register bytes of working_copy and sets valid; always 1.
    int calc_regs();

    void gen_decl(std::string& text) override;
    void gen_c_body(std::string& text) override;
    void gen_script_text(std::string&) override {}
    void save_xml(TiXmlElement* element, const std::string& name) override;
    void load_xml(TiXmlElement* element, unsigned xml_version) override;

    pcm_settings working_copy;
    pcm_settings saved_copy;
};
