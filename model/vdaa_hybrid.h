// Voice-DAA hybrid (echo cancellation) preset: a line model and the eight
// hybrid coefficients computed from it.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>

// Wire gauge in AWG by gauge choice.
inline constexpr uint8_t vdaa_awg_table[] = {22, 24, 26};

struct vdaa_hybrid_settings {
    uint8_t acim = 0;       // AC termination 0..15
    uint16_t r1_line = 600; // custom line R1, ohms, 0..10000
    uint16_t r2_line = 0;   // custom line R2, ohms, 0..10000
    uint16_t c_line = 0;    // custom line C, nF, 0..10000
    uint8_t custom_sel = 0; // 1: custom line model
    uint8_t eian = 0;       // line model 0..10; 10 is the custom line
    uint16_t length = 500;  // 0..20000, feet or metres by units_sel
    uint8_t gauge_sel = 1;  // index into vdaa_awg_table
    uint8_t awg = 24;       // vdaa_awg_table[gauge_sel]
    uint8_t units_sel = 0;  // 0 feet, 1 metres
    uint8_t hyb[8] = {};    // HYB1..HYB8
};

// The line inputs as the hybrid window's entries read them, before the
// settings' 8- and 16-bit fields take them.
struct vdaa_hybrid_entries {
    double acim = 0;
    double r1_line = 0;
    double r2_line = 0;
    double c_line = 0;
    double eian = 0;
    double length = 0;
};

// The largest value each line input takes, in a window or a file; the
// smallest is 0 for all.
inline constexpr int vdaa_max_acim = 15;
inline constexpr int vdaa_max_line_ohms = 10000;
inline constexpr int vdaa_max_line_nf = 10000;
inline constexpr int vdaa_max_line_length = 20000;
// The standard lines are 0..9; 10 stands for the custom line.
inline constexpr int vdaa_max_standard_line = 9;
inline constexpr uint8_t vdaa_custom_line_model = 10;

class vdaa_hyb_config : public vdaa_config {
public:
    PRESET_EDITOR_COPY(vdaa_hyb_config)

    vdaa_hyb_config();

    vdaa_hybrid_settings working_copy;
    vdaa_hybrid_settings saved_copy;

    // Takes the entries into working_copy, each truncated toward zero and
    // brought into its range (a reading that is no number gives 0): ACIM
    // 0..15, R1 and R2 0..10000 ohms, C 0..10000 nF, the length 0..20000.
    // The line model number is the custom line's, 10, while custom_sel is 1,
    // else a standard line, 0..9.
    void take_entries(const vdaa_hybrid_entries& entries);

    // Computes the coefficients of working_copy from its line model through
    // echomod_calc_hook. The caller (or take_entries) sets eian to 10 for a
    // custom line first.
    // When the layer fails or gives a value that is not a finite 32-bit
    // number, the coefficient concerned is 0 (all of them on a failure) and
    // `valid` is cleared; otherwise `valid` is left as it is.
    void calc_hybrid_coefs();

    void gen_decl(std::string& text) override;
    void gen_c_body(std::string& text) override;
    void save_xml(TiXmlElement* element) override;
    void load_xml(TiXmlElement* element) override;
};
