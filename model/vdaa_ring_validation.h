// Voice-DAA ring detection and validation preset: accepted ring frequencies,
// ring cadence and detector choices, and the register values derived from
// them.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>

// Ring confirmation steps in ms, by RCC value.
inline constexpr uint16_t vdaa_rcc_steps[] = {0, 150, 200, 256, 384, 512, 640, 1024};

struct vdaa_ring_validation_settings {
    uint8_t rdly = 2;    // index into vdaa_rdly_names (256 ms steps)
    uint8_t rt_hi = 0;   // derived: set for the highest threshold only
    uint8_t rt_lo = 0;   // derived: set for the two higher thresholds
    uint8_t rmx = 12;    // derived
    uint8_t rto = 15;    // derived, index into vdaa_rto_names (1..15)
    uint8_t rcc = 7;     // derived, index into vdaa_rcc_names
    uint8_t rngv = 0;    // ring validation, index into vdaa_rngv_names
    uint8_t ras = 17;    // derived
    uint8_t rfwe = 0;    // detector mode 0..1 within the validation mode
    uint8_t rdi = 0;     // index into vdaa_rdi_names
    uint8_t rpol = 0;    // index into vdaa_rgdt_names
    uint8_t fMin = 16;   // Hz, 13..68
    uint8_t fMax = 65;   // Hz, 13..68, not below fMin
    uint16_t tOn = 2000; // ms, 0..8000
    uint16_t tOff = 4000; // ms, 0..8000
    uint8_t rt1_2 = 0;   // index into vdaa_rt_names
};

// The inputs as the ring detection window's entries read them, before the
// settings' 8- and 16-bit fields take them.
struct vdaa_ring_entries {
    double fMin = 0;
    double fMax = 0;
    double tOn = 0;
    double tOff = 0;
};

// The ring frequencies a preset takes, in Hz, and the longest cadence, in ms,
// in a window or a file.
inline constexpr uint8_t vdaa_lowest_ring_frequency = 13;
inline constexpr uint8_t vdaa_highest_ring_frequency = 68;
inline constexpr uint16_t vdaa_longest_cadence = 8000;

class vdaa_ringval_config : public vdaa_config {
public:
    PRESET_EDITOR_COPY(vdaa_ringval_config)

    vdaa_ringval_config();

    vdaa_ring_validation_settings working_copy;
    vdaa_ring_validation_settings saved_copy;

    // Takes the entries into working_copy, each truncated toward zero and
    // brought into its range, 13..68 Hz or 0..8000 ms (a reading that is no
    // number gives the lower end). derive_ring_validation then mends a
    // maximum below the minimum.
    void take_entries(const vdaa_ring_entries& entries);

    // On working_copy: sets `valid` to 1 and derives RAS, RMX, RTO, RCC and
    // the threshold bits. A frequency range it cannot use is mended, keeping
    // a minimum within 13..68 Hz (else 13 Hz): a maximum outside 13..68 Hz
    // or below the minimum becomes 65 Hz, or the minimum when that is
    // higher. That, and a detector mode without a name (becomes 0), clears
    // `valid`.
    void derive_ring_validation();

    void gen_decl(std::string& text) override;
    void gen_c_body(std::string& text) override;
    void save_xml(TiXmlElement* element) override;
    void load_xml(TiXmlElement* element) override;
};
