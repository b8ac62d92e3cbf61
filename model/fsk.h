// FSK preset: the caller-ID data transmitter of the chip.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>
#include <string>

// RAM words and register bytes of one FSK setting.
struct fsk_regs {
    uint32_t FSKFREQ1 = 0; // RAM 835, mark
    uint32_t FSKFREQ0 = 0; // RAM 834, space
    uint32_t FSKAMP0 = 0;  // RAM 836
    uint32_t FSKAMP1 = 0;  // RAM 837
    uint32_t FSK10 = 0;    // RAM 839
    uint32_t FSK01 = 0;    // RAM 838
    uint8_t omode = 0;     // register 48
    uint8_t fsk_depth = 0; // register 59
};

class vantrel_fsk_config : public vantrel_config {
public:
    PRESET_EDITOR_COPY(vantrel_fsk_config)

    static constexpr double min_freq = 1.0;
    static constexpr double max_freq = 3000.0;
    static constexpr double max_amp = 1.5;
    static constexpr uint8_t max_depth = 7;

    vantrel_fsk_config();

    // Resets the inputs; leaves the results alone.
    void set_defaults();
    // Sets depth from the FIFO depth a user gives, 1 to max_depth + 1 (the
    // FIFO is depth + 1 deep). One outside is brought to the nearer end, and
    // the result is false.
    bool set_fifo_depth(int32_t fifo);
    // Brings the inputs back into range, sets valid and recomputes
    // working_copy; always 1.
    int calc_ram_values();
    // Why the last calculation formed no FSK words (they are then all 0):
    // "no FSK words: the space frequency of 1 Hz is too low, every word 0x0".
    // "" when the words were formed; the inputs it brought into range are
    // for the caller to name.
    std::string invalid_reason() const;

    void gen_decl(std::string& text) override;
    void gen_c_body(std::string& text) override;
    // Register script (LF line ends).
    void gen_script_text(std::string& text) override;
    void save_xml(TiXmlElement* element, const std::string& name) override;
    void load_xml(TiXmlElement* element, unsigned xml_version) override;

    std::string name;
    double mark_freq = 0.0;  // Hz
    double space_freq = 0.0; // Hz
    double amp = 0.0;        // V rms
    double baud = 0.0;
    uint8_t startStopBits = 0; // 1 = start and stop bits disabled
    uint8_t depth = 0;         // FIFO interrupt depth; the FIFO is depth + 1 deep
    bool words_formed = true;  // by the last calculation
    // Only the results are held twice; the editor's Cancel restores them.
    fsk_regs working_copy;
    fsk_regs saved_copy;
};
