#include "model/vdaa_pcm.h"

#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

vdaa_pcm_config::vdaa_pcm_config()
{
    valid = 1;
}

void vdaa_pcm_config::derive_pcm_code()
{
    valid = 1;
    vdaa_pcm_settings& s = saved_copy;
    if (s.pcmf > 3) {
        s.pcmf = 0;
        valid = 0;
    }
    if (s.phcf > 1) {
        s.phcf = 0;
        valid = 0;
    }
    if (s.pcmtri > 1) {
        s.pcmtri = 0;
        valid = 0;
    }
    s.pcm_code = s.pcmf == 2 ? 3 : s.pcmf;
}

void vdaa_pcm_config::gen_decl(std::string& text)
{
    text = "vdaa_PCM_Cfg Vdaa_PCM_Presets[] =";
}

void vdaa_pcm_config::gen_c_body(std::string& text)
{
    derive_pcm_code();
    const vdaa_pcm_settings& s = saved_copy;
    text = "    {\r\n";
    text += std::string("    ") + table_at(vdaa_pcm_format_names, s.pcm_code) + ",\r\n";
    text += std::string("    ") + table_at(vdaa_pclk_names, s.phcf) + ",\r\n";
    text += std::string("    ") + table_at(vdaa_tri_names, s.pcmtri) + "\r\n";
    text += "    }";
}

void vdaa_pcm_config::save_xml(TiXmlElement* element)
{
    xml_write_integer(element, "pcmf", saved_copy.pcmf);
    xml_write_integer(element, "phcf", saved_copy.phcf);
    xml_write_integer(element, "pcmtri", saved_copy.pcmtri);
}

void vdaa_pcm_config::load_xml(TiXmlElement* element)
{
    valid = 1;
    saved_copy.pcmf = xml_read_field<uint8_t>(element, "pcmf", 0, 3, 0, valid);
    saved_copy.phcf = xml_read_field<uint8_t>(element, "phcf", 0, 1, 0, valid);
    saved_copy.pcmtri = xml_read_field<uint8_t>(element, "pcmtri", 0, 1, 0, valid);
    // An invalid preset keeps its previous code until the next derivation.
    if (valid)
        derive_pcm_code();
}
