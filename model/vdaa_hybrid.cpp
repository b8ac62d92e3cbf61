#include "model/vdaa_hybrid.h"

#include "model/echomod.h"
#include "model/num_entry.h"
#include "model/num_util.h"
#include "model/xml_attr.h"

#include <memory>

vdaa_hyb_config::vdaa_hyb_config()
{
    valid = 1;
}

void vdaa_hyb_config::take_entries(const vdaa_hybrid_entries& entries)
{
    vdaa_hybrid_settings& s = working_copy;
    // Each value is whole and within its field's width once limited.
    s.acim = static_cast<uint8_t>(entry_whole_within(entries.acim, 0, vdaa_max_acim));
    s.r1_line = static_cast<uint16_t>(entry_whole_within(entries.r1_line, 0, vdaa_max_line_ohms));
    s.r2_line = static_cast<uint16_t>(entry_whole_within(entries.r2_line, 0, vdaa_max_line_ohms));
    s.c_line = static_cast<uint16_t>(entry_whole_within(entries.c_line, 0, vdaa_max_line_nf));
    s.length = static_cast<uint16_t>(entry_whole_within(entries.length, 0, vdaa_max_line_length));
    s.eian = s.custom_sel == 1 ? vdaa_custom_line_model
                               : static_cast<uint8_t>(entry_whole_within(entries.eian, 0, vdaa_max_standard_line));
}

void vdaa_hyb_config::calc_hybrid_coefs()
{
    vdaa_hybrid_settings& s = working_copy;
    double taps[8] = {};
    int result = echomod_bad_argument;
    if (s.gauge_sel < sizeof vdaa_awg_table) {
        s.awg = vdaa_awg_table[s.gauge_sel];
        const double length_kft = s.units_sel == 0 ? s.length / 1000.0 : s.length / 304.8;
        // About 384 KiB of scratch space, only for the call; left uninitialised,
        // since filling it would cost more than the calculation.
        const std::unique_ptr<double[]> work(new double[3 * echomod_work_size]);
        result = echomod_calc_hook(s.acim, s.r1_line, s.r2_line, s.c_line * 1e-9, s.eian,
                                   length_kft, s.awg, taps, work.get(), work.get() + echomod_work_size,
                                   work.get() + 2 * echomod_work_size, 0.0);
    }
    if (result != echomod_ok) {
        for (uint8_t& h : s.hyb)
            h = 0;
        valid = 0;
        return;
    }
    for (int i = 0; i < 8; ++i) {
        int32_t value = 0;
        if (!checked_int32(taps[i], value))
            valid = 0;
        s.hyb[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFF);
    }
}

void vdaa_hyb_config::gen_decl(std::string& text)
{
    text = "vdaa_Hybrid_Cfg Vdaa_Hybrid_Presets[] =";
}

void vdaa_hyb_config::gen_c_body(std::string& text)
{
    text = "    {\r\n";
    for (unsigned i = 1; i <= 7; ++i)
        strappendf(text, "    %4d,    /* HYB%u */\r\n", saved_copy.hyb[i - 1], i);
    strappendf(text, "    %4d    /* HYB%u */\r\n", saved_copy.hyb[7], 8u);
    text += "    }";
}

void vdaa_hyb_config::save_xml(TiXmlElement* element)
{
    const vdaa_hybrid_settings& s = saved_copy;
    xml_write_integer(element, "acim", s.acim);
    xml_write_integer(element, "r1_line", s.r1_line);
    xml_write_integer(element, "r2_line", s.r2_line);
    xml_write_integer(element, "c_line", s.c_line);
    xml_write_integer(element, "custom_sel", s.custom_sel);
    xml_write_integer(element, "eian", s.eian);
    xml_write_integer(element, "length", s.length);
    xml_write_integer(element, "gauge_sel", s.gauge_sel);
    xml_write_integer(element, "units_sel", s.units_sel);
}

void vdaa_hyb_config::load_xml(TiXmlElement* element)
{
    valid = 1;
    vdaa_hybrid_settings& s = saved_copy;
    s.units_sel = xml_read_field<uint8_t>(element, "units_sel", 0, 1, 0, valid);
    s.gauge_sel = xml_read_field<uint8_t>(element, "gauge_sel", 0, 2, 0, valid);
    s.custom_sel = xml_read_field<uint8_t>(element, "custom_sel", 0, 1, 0, valid);
    s.acim = xml_read_field<uint8_t>(element, "acim", 0, vdaa_max_acim, 0, valid);
    s.r1_line = xml_read_field<uint16_t>(element, "r1_line", 0, vdaa_max_line_ohms, 0, valid);
    s.r2_line = xml_read_field<uint16_t>(element, "r2_line", 0, vdaa_max_line_ohms, 0, valid);
    s.c_line = xml_read_field<uint16_t>(element, "c_line", 0, vdaa_max_line_nf, 0, valid);
    s.length = xml_read_field<uint16_t>(element, "length", 0, vdaa_max_line_length, 0, valid);
    s.eian = xml_read_field<uint8_t>(element, "eian", 0, vdaa_custom_line_model, 0, valid);
    s.awg = vdaa_awg_table[s.gauge_sel];

    // The coefficients always follow the line model as read, a replaced
    // value's too, so that the C of this load is the C of the next; the
    // preset stays invalid.
    working_copy = saved_copy;
    if (working_copy.custom_sel == 1)
        working_copy.eian = vdaa_custom_line_model;
    calc_hybrid_coefs();
    for (int i = 0; i < 8; ++i)
        saved_copy.hyb[i] = working_copy.hyb[i];
}
