#include "model/vdaa_audio_gain.h"

#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

vdaa_audio_gain_config::vdaa_audio_gain_config()
{
    valid = 1;
}

void vdaa_audio_gain_config::calc_total_gain()
{
    valid = 1;
    vdaa_audio_gain_settings& s = working_copy;
    const uint8_t limit = coarse_limit(s.xga2);
    if (s.coarseGainSelect > limit) {
        s.coarseGainSelect = limit;
        valid = 0;
    }
    if (s.fineGainSelect > 15) {
        s.fineGainSelect = 15;
        valid = 0;
    }
    s.total_gain = s.xga2 == 1 ? -static_cast<double>(s.coarseGainSelect) : s.coarseGainSelect;
    if (s.xga3 == 1)
        s.total_gain -= s.fineGainSelect / 10.0;
    else
        s.total_gain += s.fineGainSelect / 10.0;
}

void vdaa_audio_gain_config::gen_decl(std::string& text)
{
    text = "vdaa_audioGain_Cfg Vdaa_audioGain_Presets[] =";
}

void vdaa_audio_gain_config::gen_c_body(std::string& text)
{
    const vdaa_audio_gain_settings& s = saved_copy;
    text = "    {\r\n";
    strappendf(text, "    %d,    /* mute */\r\n", s.mute);
    strappendf(text, "    %s,    /* xXGA2 */\r\n", table_at(vdaa_xga_names, s.xga2));
    strappendf(text, "    %d,    /* xXG2 */\r\n", s.coarseGainSelect);
    strappendf(text, "    %s,    /* xXGA3 */\r\n", table_at(vdaa_xga_names, s.xga3));
    strappendf(text, "    %d,    /* xXG3 */\r\n", s.fineGainSelect);
    strappendf(text, "    %d,    /* AxM */\r\n", s.aoutGainSelect);
    strappendf(text, "    %d     /* cpEn */\r\n", s.cpEn);
    text += "    }";
}

void vdaa_audio_gain_config::save_xml(TiXmlElement* element)
{
    const vdaa_audio_gain_settings& s = saved_copy;
    xml_write_integer(element, "mute", s.mute);
    xml_write_integer(element, "xga2", s.xga2);
    xml_write_integer(element, "xga3", s.xga3);
    xml_write_integer(element, "cpEn", s.cpEn);
    xml_write_integer(element, "coarseGainSelect", s.coarseGainSelect);
    xml_write_integer(element, "fineGainSelect", s.fineGainSelect);
    xml_write_integer(element, "aoutGainSelect", s.aoutGainSelect);
}

void vdaa_audio_gain_config::load_xml(TiXmlElement* element)
{
    valid = 1;
    vdaa_audio_gain_settings& s = saved_copy;
    // Every value is checked at full width before it is narrowed to a byte.
    auto read = [&](const char* name, long long high, uint8_t replacement) -> uint8_t {
        const long long value = xml_read_integer(element, name);
        if (in_range(value, 0LL, high))
            return static_cast<uint8_t>(value);
        valid = 0;
        return value > high ? replacement : 0;
    };
    s.mute = read("mute", 1, 0);
    s.xga2 = read("xga2", 1, 0);
    s.xga3 = read("xga3", 1, 0);
    s.cpEn = read("cpEn", 255, 0);
    // Too large a step is brought to the limit by the clamp below.
    s.coarseGainSelect = read("coarseGainSelect", 255, 255);
    s.fineGainSelect = read("fineGainSelect", 255, 255);
    s.aoutGainSelect = read("aoutGainSelect", 255, 64);

    // The clamps run even after a failed field, so no label table is
    // indexed past its end; a failure before them keeps `valid` 0.
    working_copy = saved_copy;
    const uint8_t read_valid = valid;
    calc_total_gain();
    valid = valid && read_valid;
    saved_copy = working_copy;
}
