/*
 * Holds the PCM preset's settings, packs them into register bytes and writes them as C text or
 * XML. Editing, calculation and the C text use working_copy, while save_xml reads saved_copy, so
 * changes that were applied but not committed reach the C text but not the project file. Loading
 * fills working_copy first and then copies it over saved_copy.
 */
#include "model/pcm.h"

#include "model/name_table.h"
#include "model/num_util.h"
#include "model/xml_attr.h"

#include <tinyxml.h>

namespace {

int32_t flag_value(TiXmlElement* element, const char* name) { return xml_read_flag(element, name) ? 1 : 0; }

uint8_t low_8(uint32_t value) { return static_cast<uint8_t>(value & 0xFFu); }

} // namespace

vantrel_pcm_config::vantrel_pcm_config() { set_defaults(); }

void vantrel_pcm_config::set_defaults()
{
    pcm_settings& s = working_copy;
    s.format = 0;
    s.alaw = 0;
    s.tristate = 0;
    s.en = false;
    s.widebandEn = 0;
    s.tx_edge = 0;
    s.tx_both = 0;
    s.tx_hwy = 0;
    s.rx_hwy = 0;
    // Both copies start equal, so a preset saved before any edit stores these defaults.
    saved_copy = working_copy;
}

int vantrel_pcm_config::calc_regs()
{
    valid = 1;
    pcm_settings& s = working_copy;
    // Format takes bits 0 and 1, alaw bits 2 and 3, tristate bit 5. Format 3, alaw 2 and tristate
    // 1 give 3 + 8 + 32 = 0x2B.
    s.PCMMODE = low_8(static_cast<uint32_t>(s.format) | (static_cast<uint32_t>(s.alaw) << 2) |
                      (static_cast<uint32_t>(s.tristate) << 5));
    s.ENHANCE = low_8(static_cast<uint32_t>(s.widebandEn));
    s.PCMTXHI = low_8(static_cast<uint32_t>(s.tx_edge) << 4);
    return 1;
}

void vantrel_pcm_config::gen_decl(std::string& text)
{
    text = presets_decl("PCM");
}

void vantrel_pcm_config::gen_c_body(std::string& text)
{
    calc_regs();
    const pcm_settings& s = working_copy;
    // Replaces whatever the caller's string held. The lines below print the settings themselves,
    // not the packed bytes, and carry no field names, so their order is part of the output format.
    // An index outside a label table prints an empty label.
    text = "\t{\r\n";
    strappendf(text, "\t0x%02X, \t /* PCM_FMT - %s */\r\n", s.format, table_at(pcm_format_labels, s.format));
    strappendf(text, "\t0x%02X, \t /* WIDEBAND - %s */\r\n", s.widebandEn, table_at(wideband_labels, s.widebandEn));
    strappendf(text, "\t0x%02X, \t /* PCM_TRI - %s */\r\n", s.tristate, table_at(pclk_edge_labels, s.tristate));
    strappendf(text, "\t0x%02X, \t /* TX_EDGE - %s */\r\n", s.tx_edge, table_at(pclk_edge_labels, s.tx_edge));
    strappendf(text, "\t0x%02X \t /* A-LAW -  %s */\r\n", s.alaw, table_at(alaw_invert_labels, s.alaw));
    text += "\t}";
}

void vantrel_pcm_config::save_xml(TiXmlElement* element, const std::string&)
{
    // The project keeps what the user committed, not an uncommitted Apply.
    const pcm_settings& s = saved_copy;
    xml_write_real(element, "format", s.format);
    xml_write_real(element, "alaw", s.alaw);
    xml_write_flag(element, "tristate", s.tristate != 0);
    xml_write_flag(element, "en", s.en);
    xml_write_flag(element, "tx_edge", s.tx_edge != 0);
    xml_write_flag(element, "tx_both", s.tx_both != 0);
    xml_write_flag(element, "tx_hwy", s.tx_hwy != 0);
    xml_write_flag(element, "rx_hwy", s.rx_hwy != 0);
    xml_write_flag(element, "widebandEn", s.widebandEn != 0);
}

void vantrel_pcm_config::load_xml(TiXmlElement* element, unsigned)
{
    // Reset before the reads, which receive it by name, so that an earlier load's result does not
    // carry over.
    valid = 1;
    pcm_settings& s = working_copy;
    s.format = xml_read_field<int32_t>(element, "format", 0, 3, 0, valid);
    s.alaw = xml_read_field<int32_t>(element, "alaw", 0, 3, 0, valid);
    s.tristate = flag_value(element, "tristate");
    s.en = xml_read_flag(element, "en");
    s.tx_edge = flag_value(element, "tx_edge");
    s.tx_both = flag_value(element, "tx_both");
    s.tx_hwy = flag_value(element, "tx_hwy");
    s.rx_hwy = flag_value(element, "rx_hwy");
    s.widebandEn = flag_value(element, "widebandEn");
    // Copied before calc_regs runs, so saved_copy gets the loaded settings without newly packed
    // register bytes; save_xml writes none of those bytes.
    saved_copy = working_copy;
    // calc_regs sets valid to 1 itself, so running it after a failed read would hide the failure.
    if (valid == 1)
        calc_regs();
}
