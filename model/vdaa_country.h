// Voice-DAA country preset: the line termination settings of one country, or
// custom settings set one by one.
#pragma once

#include "model/vantrel_config.h"

#include <cstdint>

// Packed line settings per country index, indexed like vdaa_country_names:
// bits 3..0 acim, 5..4 mini, 7..6 dcv, 8 ilim, 9 rz, 10 ohs2, 11 ohs,
// 12 sq0, 13 sq1, 14 dcr.
inline constexpr uint16_t vdaa_country_words[] = {
    0x00C0, 0x3853, 0x05C2, 0x05C2, 0x05C2, 0x00C0, 0x05C3, 0x00C0, 0x00C0, 0x00CA, // 0
    0x00C0, 0x01C2, 0x05C2, 0x05C2, 0x05C2, 0x00C0, 0x05C2, 0x00C0, 0x05C2, 0x05C2, // 10
    0x05C2, 0x05C2, 0x00C0, 0x00C0, 0x05C2, 0x05C2, 0x00C0, 0x00C0, 0x05C2, 0x05C2, // 20
    0x05C2, 0x0050, 0x0050, 0x00C0, 0x00C0, 0x05C2, 0x05C2, 0x05C2, 0x00C0, 0x0050, // 30
    0x05C2, 0x00C0, 0x05C2, 0x05C2, 0x00C4, 0x05C2, 0x05C2, 0x0050, 0x0050, 0x00C0, // 40
    0x0050, 0x05C2, 0x05C2, 0x05C2, 0x00C0, 0x00C0, 0x00C0, 0x05C2, 0x05C2, 0x02C3, // 50
    0x02C0, 0x05C2, 0x05C2, 0x05C2, 0x00C0, 0x01C2, 0x0050, 0x00C0, 0x05C5, 0x00C0, // 60
    0x00C0};                                                                         // 70

inline constexpr int32_t vdaa_default_country = 69; // "USA"
inline constexpr int32_t vdaa_country_count = 71;

struct vdaa_country_settings {
    int32_t country_select = vdaa_default_country;
    uint8_t custom_enabled = 0;
    uint8_t rz = 0;
    uint8_t dcr = 0;
    uint8_t acim = 0;
    uint8_t dcv = 3;
    uint8_t mini = 0;
    uint8_t ilim = 0;
    uint8_t ohs = 0;
    uint8_t ohs2 = 0;
    uint8_t sq0 = 0;
    uint8_t sq1 = 0;
    uint8_t hbe = 1;
    uint8_t ohs_sq = 0;         // sq1 * 8 + sq0 * 4 + ohs * 2 + ohs2
    uint8_t ohs_sq_box_val = 0; // index into vdaa_ohs_names
};

class vdaa_country_config : public vdaa_config {
public:
    PRESET_EDITOR_COPY(vdaa_country_config)

    vdaa_country_config();

    vdaa_country_settings working_copy;
    vdaa_country_settings saved_copy;

    // On working_copy: country mode with the settings of country `index`
    // (0..70); hbe is kept. Any other index selects the default country and
    // clears `valid`; a valid index leaves `valid` as it is.
    void select_country(int32_t index);
    void select_default_country();
    // On working_copy: sets `valid` to 1, then, when the working copy is in
    // custom mode, replaces each setting above its maximum by 0 (clearing
    // `valid`) and derives ohs_sq.
    void validate_custom();
    // On working_copy: sets ohs, ohs2, sq0 and sq1 from the off-hook speed
    // entry ohs_sq_box_val ("< 0.5 ms" none, "3 ms" ohs2, "26 ms" ohs, sq0
    // and sq1); any other entry sets none.
    void apply_off_hook_speed();

    void gen_decl(std::string& text) override;
    void gen_c_body(std::string& text) override;
    void save_xml(TiXmlElement* element) override;
    void load_xml(TiXmlElement* element) override;
};
