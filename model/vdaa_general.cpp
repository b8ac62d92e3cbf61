#include "model/vdaa_general.h"

#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

#include <cstddef>

namespace {

struct general_field {
    const char* attribute;
    uint8_t vdaa_general_settings::*member;
    const char* const* names;
    std::size_t count;
};

template <std::size_t N>
constexpr general_field field(const char* attribute, uint8_t vdaa_general_settings::*member,
                              const char* const (&names)[N])
{
    return {attribute, member, names, N};
}

// In the order of the C structure.
const general_field fields[] = {
    field("inte", &vdaa_general_settings::inte, vdaa_inte_names),
    field("intp", &vdaa_general_settings::intp, vdaa_intp_names),
    field("rcald", &vdaa_general_settings::rcald, vdaa_rcal_names),
    field("hssm", &vdaa_general_settings::hssm, vdaa_fs_names),
    field("foh", &vdaa_general_settings::foh, vdaa_foh_names),
    field("lvfd", &vdaa_general_settings::lvfd, vdaa_lvs_force_names),
    field("cvs", &vdaa_general_settings::cvs, vdaa_cvs_names),
    field("cvp", &vdaa_general_settings::cvp, vdaa_cvp_names),
    field("gce", &vdaa_general_settings::gce, vdaa_gce_names),
    field("iire", &vdaa_general_settings::iire, vdaa_iir_names),
    field("full2", &vdaa_general_settings::full2, vdaa_full2_names),
    field("full", &vdaa_general_settings::full, vdaa_full_names),
    field("filt", &vdaa_general_settings::filt, vdaa_hpf_names),
    field("rg1", &vdaa_general_settings::rg1, vdaa_rg1_names),
    field("pwmm", &vdaa_general_settings::pwmm, vdaa_pwm_mode_names),
    field("pwme", &vdaa_general_settings::pwme, vdaa_pwm_enable_names),
    field("spim", &vdaa_general_settings::spim, vdaa_spim_names),
};

// The project file lists "full" before "full2".
const char* const attribute_order[] = {"inte", "intp", "rcald", "hssm", "foh",  "lvfd",
                                       "cvs",  "cvp",  "gce",   "iire", "full", "full2",
                                       "filt", "rg1",  "pwmm",  "pwme", "spim"};

const general_field& field_named(const char* attribute)
{
    for (const general_field& f : fields)
        if (std::string(f.attribute) == attribute)
            return f;
    return fields[0]; // not reached: every attribute has a field
}

} // namespace

vdaa_gen_config::vdaa_gen_config()
{
    valid = 1;
}

void vdaa_gen_config::gen_decl(std::string& text)
{
    empty_text(text);
}

void vdaa_gen_config::gen_c_body(std::string& text)
{
    text = "\r\n#include \"vdaa.h\"\r\n\r\nvdaa_General_Cfg Vdaa_General_Configuration  = {\r\n";
    const std::size_t last = sizeof fields / sizeof fields[0] - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const general_field& f = fields[i];
        const uint8_t value = saved_copy.*f.member;
        text += "    ";
        text += value < f.count ? f.names[value] : "";
        text += i == last ? "\r\n" : ",\r\n";
    }
    text += "};\r\n";
}

void vdaa_gen_config::save_xml(TiXmlElement* element)
{
    for (const char* attribute : attribute_order)
        xml_write_integer(element, attribute, saved_copy.*field_named(attribute).member);
}

void vdaa_gen_config::load_xml(TiXmlElement* element)
{
    valid = 1;
    for (const general_field& f : fields) {
        // Checked at full width: 257 is out of range, not 1.
        saved_copy.*f.member =
            xml_read_field<uint8_t>(element, f.attribute, 0, static_cast<long long>(f.count) - 1, 0, valid);
    }
}
