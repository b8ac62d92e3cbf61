#include "model/vdaa_country.h"

#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

static_assert(sizeof vdaa_country_words / sizeof vdaa_country_words[0] == vdaa_country_count);
static_assert(table_count(vdaa_country_names) == vdaa_country_count);

namespace {

uint8_t bits(uint16_t word, unsigned shift, unsigned mask)
{
    return static_cast<uint8_t>((word >> shift) & mask);
}

uint8_t derive_ohs_sq(const vdaa_country_settings& s)
{
    return static_cast<uint8_t>(s.sq1 * 8 + s.sq0 * 4 + s.ohs * 2 + s.ohs2);
}

struct custom_field {
    const char* attribute;
    uint8_t vdaa_country_settings::*member;
    uint8_t high;
};

// In the order of the project file.
const custom_field custom_fields[] = {
    {"acim", &vdaa_country_settings::acim, 15},
    {"mini", &vdaa_country_settings::mini, 3},
    {"dcv", &vdaa_country_settings::dcv, 3},
    {"ilim", &vdaa_country_settings::ilim, 1},
    {"rz", &vdaa_country_settings::rz, 1},
    {"ohs2", &vdaa_country_settings::ohs2, 1},
    {"ohs", &vdaa_country_settings::ohs, 1},
    {"sq0", &vdaa_country_settings::sq0, 1},
    {"sq1", &vdaa_country_settings::sq1, 1},
    {"dcr", &vdaa_country_settings::dcr, 1},
    {"hbe", &vdaa_country_settings::hbe, 1},
    {"ohs_sq_box_val", &vdaa_country_settings::ohs_sq_box_val, 2},
};

} // namespace

vdaa_country_config::vdaa_country_config()
{
    valid = 1;
}

void vdaa_country_config::select_country(int32_t index)
{
    if (!in_range(static_cast<long long>(index), 0LL, vdaa_country_count - 1LL)) {
        index = vdaa_default_country;
        valid = 0;
    }
    vdaa_country_settings& s = working_copy;
    const uint16_t w = vdaa_country_words[index];
    s.custom_enabled = 0;
    s.country_select = index;
    s.acim = bits(w, 0, 0xF);
    s.mini = bits(w, 4, 0x3);
    s.dcv = bits(w, 6, 0x3);
    s.ilim = bits(w, 8, 1);
    s.rz = bits(w, 9, 1);
    s.ohs2 = bits(w, 10, 1);
    s.ohs = bits(w, 11, 1);
    s.sq0 = bits(w, 12, 1);
    s.sq1 = bits(w, 13, 1);
    s.dcr = bits(w, 14, 1);
    s.ohs_sq = derive_ohs_sq(s);
    s.ohs_sq_box_val = s.ohs == 1 ? 2 : s.ohs2;
}

void vdaa_country_config::apply_off_hook_speed()
{
    vdaa_country_settings& s = working_copy;
    const uint8_t entry = s.ohs_sq_box_val;
    s.ohs = entry == 2 ? 1 : 0;
    s.ohs2 = entry == 1 ? 1 : 0;
    s.sq0 = entry == 2 ? 1 : 0;
    s.sq1 = entry == 2 ? 1 : 0;
}

void vdaa_country_config::select_default_country()
{
    select_country(vdaa_default_country);
}

void vdaa_country_config::validate_custom()
{
    valid = 1;
    // The editor sets the working copy's flag when the box is ticked, so the
    // first Apply in custom mode is checked as well.
    if (working_copy.custom_enabled == 0)
        return;
    for (const custom_field& f : custom_fields) {
        if (working_copy.*f.member > f.high) {
            working_copy.*f.member = 0;
            valid = 0;
        }
    }
    working_copy.ohs_sq = derive_ohs_sq(working_copy);
}

void vdaa_country_config::gen_decl(std::string& text)
{
    text = "vdaa_Country_Cfg Vdaa_Country_Presets[] =";
}

void vdaa_country_config::gen_c_body(std::string& text)
{
    const vdaa_country_settings& s = saved_copy;
    auto line = [&text](const char* name, const char* end) {
        text += "    ";
        text += name;
        text += end;
    };
    text = "    {\r\n";
    line(table_at(vdaa_rz_names, s.rz), ",\r\n");
    line(table_at(vdaa_dcr_names, s.dcr), ",\r\n");
    line(table_at(vdaa_acim_names, s.acim), ",\r\n");
    line(table_at(vdaa_dcv_names, s.dcv), ",\r\n");
    line(table_at(vdaa_mini_names, s.mini), ",\r\n");
    line(table_at(vdaa_ilim_names, s.ilim), ",\r\n");
    line(table_at(vdaa_ohs_names, s.ohs_sq_box_val), ",\r\n");
    line(table_at(vdaa_hybrid_names, s.hbe), "\r\n");
    text += "    }";
}

void vdaa_country_config::save_xml(TiXmlElement* element)
{
    xml_write_integer(element, "custom_enabled", saved_copy.custom_enabled);
    if (saved_copy.custom_enabled == 0) {
        xml_write_integer(element, "country_select", saved_copy.country_select);
        return;
    }
    for (const custom_field& f : custom_fields)
        xml_write_integer(element, f.attribute, saved_copy.*f.member);
}

void vdaa_country_config::load_xml(TiXmlElement* element)
{
    valid = 1;
    // Every value is checked at full width before it is narrowed.
    const long long custom = xml_read_integer(element, "custom_enabled");
    if (!in_range(custom, 0LL, 1LL))
        valid = 0; // treated as country mode
    saved_copy.custom_enabled = custom == 1 ? 1 : 0;

    if (saved_copy.custom_enabled == 0) {
        const long long index = xml_read_integer(element, "country_select");
        if (in_range(index, 0LL, vdaa_country_count - 1LL)) {
            select_country(static_cast<int32_t>(index));
        } else {
            select_default_country();
            valid = 0;
        }
        saved_copy = working_copy;
        saved_copy.hbe = 1;
        return;
    }

    for (const custom_field& f : custom_fields) {
        saved_copy.*f.member = xml_read_field<uint8_t>(element, f.attribute, 0, f.high, 0, valid);
    }
    working_copy = saved_copy;
    const uint8_t read_valid = valid;
    validate_custom();
    valid = valid && read_valid;
    saved_copy = working_copy;
}
