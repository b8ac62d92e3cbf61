// Impedance presets: the impedance synthesis, echo cancellation, equaliser
// and AC gain coefficients of one line type, plus the path gains the driver
// applies when the preset is loaded.
//
// The coefficients come from the family defaults, a coefficient script file
// or a record of the coefficient database; the preset remembers which, so a
// project load fetches them again and the C text names the source.
#pragma once

#include "model/cwfe_util.h"
#include "model/vantrel_config.h"

#include <cstdint>
#include <string>

// The RAM words are written to the chip as they are.
struct coef_block {
    uint32_t ZSYNTH_B0 = 0;    // RAM 653
    uint32_t ZSYNTH_B1 = 0;    // RAM 654
    uint32_t ZSYNTH_B2 = 0;    // RAM 655
    uint32_t ZSYNTH_A1 = 0;    // RAM 656
    uint32_t ZSYNTH_A2 = 0;    // RAM 657
    uint32_t ECFIR_C2 = 0;     // RAM 563
    uint32_t ECFIR_C3 = 0;     // RAM 564
    uint32_t ECFIR_C4 = 0;     // RAM 565
    uint32_t ECFIR_C5 = 0;     // RAM 566
    uint32_t ECFIR_C6 = 0;     // RAM 567
    uint32_t ECFIR_C7 = 0;     // RAM 568
    uint32_t ECFIR_C8 = 0;     // RAM 569
    uint32_t ECFIR_C9 = 0;     // RAM 570
    uint32_t ECIIR_B0 = 0;     // RAM 571
    uint32_t ECIIR_B1 = 0;     // RAM 572
    uint32_t ECIIR_A1 = 0;     // RAM 573
    uint32_t ECIIR_A2 = 0;     // RAM 574
    uint32_t RXACEQ_C0 = 0;    // RAM 546
    uint32_t RXACEQ_C1 = 0;    // RAM 547
    uint32_t RXACEQ_C2 = 0;    // RAM 548
    uint32_t RXACEQ_C3 = 0;    // RAM 549
    uint32_t RXACHPF_B0_1 = 0; // RAM 658
    uint32_t RXACHPF_B1_1 = 0; // RAM 659
    uint32_t RXACHPF_A1_1 = 0; // RAM 660
    uint32_t TXACEQ_C0 = 0;    // RAM 540
    uint32_t TXACEQ_C1 = 0;    // RAM 541
    uint32_t TXACEQ_C2 = 0;    // RAM 542
    uint32_t TXACEQ_C3 = 0;    // RAM 543
    uint32_t TXACGAIN = 0;     // RAM 544
    uint32_t RXACGAIN = 0;     // RAM 545
    uint32_t RXACGAIN_SAVE = 0; // RAM 906
    uint8_t RA = 0;            // register 45
    int16_t txgain_db = 0;     // tenths of a dB
    int16_t rxgain_db = 0;     // tenths of a dB
    uint8_t hi_res = 0;        // 0: 1 dB steps, 1: 0.1 dB steps
};

bool operator==(const coef_block& a, const coef_block& b);
inline bool operator!=(const coef_block& a, const coef_block& b) { return !(a == b); }

// The path gains the impedance window offers, in dB.
inline constexpr double min_path_gain_db = -30.0;
inline constexpr double max_path_gain_db = 6.0;

// A path gain typed in dB as the preset holds it, in tenths of a dB: whole
// dB (without hi_res) or tenths, truncated toward zero, then brought into
// -30..6 dB. `limited` is set when the entry lay outside (not a number
// gives 0 dB and sets it too).
int16_t path_gain_tenths(double db, bool hi_res, bool& limited);

class vantrel_coeff : public vantrel_config {
public:
    bool is_db = false;
    std::string db_about; // "version: ... build date: ..." of the chosen database
    coef_filter filter;   // the database choice
    // The database file name when is_db; otherwise the script file path, or
    // "" when the coefficients are the defaults.
    std::string file;
    std::string default_name;
    // 0 until the impedance editor's OK has stored working_copy in saved_copy.
    int32_t saved_valid = 0;
    // What the C text, the project file, loads and the wizard use.
    coef_block working_copy;
    // Where the project file takes the gains from: working_copy as last
    // committed (the editor commits the two together).
    coef_block saved_copy;

    void gen_decl(std::string& text) override;
    // Replaces `text` by the source comment and the initialiser.
    void gen_c_body(std::string& text) override;
    void gen_script_text(std::string& text) override;
    void save_xml(TiXmlElement* element, const std::string& name) override;
    void load_xml(TiXmlElement* element, unsigned xml_version) override;

    // Stores one value by its RAM or register address. RAM 666 is accepted
    // and ignored; register 45 keeps the low byte. False for other addresses.
    static bool set_coef_value(coef_block& block, int32_t address, bool is_ram, int32_t value);

    // The largest coefficient script file read; a real one is a few kB.
    static constexpr std::uintmax_t max_script_bytes = 1 << 20;

    // Why a coefficient script was refused.
    struct script_fault {
        int line = 0;       // the refused line, counted from 1; 0 for the file as a whole
        std::string reason; // "" when the script was read
        // "line 3: RAM 999 names no coefficient", or the reason alone.
        std::string text() const;
    };

    // Reads a coefficient script file ("RAM 540 = 7F46C00", "Register 45 =
    // 59", "#" comments, any letter case). The block changes only when the
    // whole file read well; false for a missing file, one that is not a
    // regular file or is larger than max_script_bytes, or any rejected line,
    // with the reason in `fault` when one is given.
    static bool load_coef_script(coef_block& block, const std::string& path, script_fault* fault = nullptr);

protected:
    vantrel_coeff();
};

class lv6430_coeff : public vantrel_coeff {
public:
    PRESET_EDITOR_COPY(lv6430_coeff)

    lv6430_coeff();
};

class lv6451x_coeff : public vantrel_coeff {
public:
    PRESET_EDITOR_COPY(lv6451x_coeff)

    lv6451x_coeff();
};

class lv6462x_coeff : public vantrel_coeff {
public:
    PRESET_EDITOR_COPY(lv6462x_coeff)

    lv6462x_coeff();
};
