/*
 * Turns battery and power alarm settings into register words, writes the shared parts of the
 * generated C text, and reads and writes the interrupt and GPIO attributes. The functions keep no
 * state: values go in and out by reference, and the checking ones report trouble by clearing the
 * caller's `valid`, which they do not set back to 1. Limits and replacements change the inputs
 * themselves, so they must run before the word functions. After a load, the two note functions
 * compare what the file asked for with what the calculation used.
 */
#include "model/general_config_util.h"

#include "model/load_context.h"
#include "model/num_util.h"
#include "model/xml_attr.h"

#include <cmath>
#include <tinyxml.h>
#include <vector>

// With a limit of 100 V, a request of 100.5 V lies within 101 V and passes unchanged, so `out` can
// exceed the limit slightly. A request of 102 V sets both `requested` and `out` to 100 V.
bool limit_battery_voltage(double max_vbatr, double& requested, double& out)
{
    if (max_vbatr * 1.01 >= requested) {
        out = requested;
        return false;
    }
    out = max_vbatr;
    requested = max_vbatr;
    return true;
}

namespace {

void note_lowered(const char* field, const char* attribute, double requested, double used)
{
    // A request accepted within the 1% margin is used as it stands, so the two values are equal
    // and no note is made.
    if (!(used < requested))
        return;
    load_note(std::string(field) + " " + real_to_text(requested) + " V lowered to " + real_to_text(used) +
                  " V, the most that the part and converter allow; the project keeps " + real_to_text(requested) +
                  " V",
              attribute);
}

} // namespace

void note_lowered_batteries(const battery_requests& asked, const battery_requests& used)
{
    note_lowered("MAX VBAT DURING RINGING", "vbatr_requested", asked.ringing, used.ringing);
    note_lowered("MAX VBAT ONHOOK", "vbath_requested", asked.onhook, used.onhook);
}

// Must run after note_lowered_batteries: load_noted then skips the battery attributes that already
// have a note of their own.
void note_settings_used_otherwise(const std::function<void(TiXmlElement*)>& asked,
                                  const std::function<void(TiXmlElement*)>& used)
{
    // The asked side is filled first, because the check below takes it as the reference while the
    // used side is written.
    TiXmlElement file_side("asked");
    asked(&file_side);
    TiXmlElement calculation_side("used");
    std::vector<xml_attribute_check::difference> otherwise;
    {
        xml_attribute_check check(&calculation_side, &file_side);
        used(&calculation_side);
        otherwise = check.take_differences();
    }
    for (const xml_attribute_check::difference& d : otherwise)
        if (d.in_reference && !load_noted(d.name))
            load_note(d.name + " " + d.reference_text + ": the calculation uses " + d.written +
                          "; the project keeps " + d.reference_text,
                      d.name.c_str());
}

int32_t battery_word(double volts, uint8_t& valid)
{
    int32_t word = 0;
    // 100 V gives a word of about 107.4 million; the largest that 32 bits hold is near 2000 V.
    if (!checked_int32(volts / battery_volts_per_step, word))
        valid = 0;
    return word;
}

void check_power_alarm(double& thresh_mw, double& tau_ms, uint8_t& valid)
{
    // Each input is replaced on its own, so a bad threshold leaves a good time constant alone.
    if (!in_range(thresh_mw, 0.0, 20000.0)) {
        thresh_mw = 2100.0;
        valid = 0;
    }
    if (!in_range(tau_ms, 0.0, 150000.0)) {
        tau_ms = 1500.0;
        valid = 0;
    }
}

int32_t power_threshold_word(double thresh_mw)
{
    // Needs a threshold already passed through check_power_alarm: its top of 20000 mW gives about
    // 47.7 million, well inside 32 bits.
    int32_t word = 0;
    checked_int32(thresh_mw / 0.000419095, word);
    return word;
}

int32_t thermal_coeff_word(double tau_ms, double steps, double scale)
{
    // The test for zero also catches -0, whose quotient would be plus infinity and make exp
    // overflow. A time constant of 1500 ms gives a decay of about 0.99917.
    const double decay = tau_ms == 0.0 ? 0.0 : std::exp(-1000.0 / (800.0 * tau_ms));
    int32_t word = 0;
    // Rounding down comes before scaling, so the product is a whole number of steps times `scale`.
    checked_int32(std::floor(decay * steps) * scale, word);
    return word;
}

int32_t checked_choice(bool ok, long long value, int32_t fallback, uint8_t& valid)
{
    if (ok)
        return static_cast<int32_t>(value);
    valid = 0;
    return fallback;
}

void append_word_lines(std::string& text, std::initializer_list<named_value> words)
{
    for (const named_value& word : words)
        strappendf(text, "0x%08XL,    /* %s */\r\n", static_cast<uint32_t>(word.value), word.name);
}

void append_byte_lines(std::string& text, std::initializer_list<named_value> bytes)
{
    // The format pads to two digits but does not cut: a value above 255 would print more.
    for (const named_value& byte : bytes)
        strappendf(text, "0x%02X,     /* %s */\r\n", static_cast<unsigned>(byte.value), byte.name);
}

void append_gpio_and_tables(std::string& text, const char* device, std::initializer_list<named_value> gpio,
                            long long batselmap, const char* table_indent)
{
    strappendf(text, "%s_GPIO_Cfg %s_GPIO_Configuration = {\r\n", device, device);
    append_byte_lines(text, gpio);
    strappendf(text, "0x%02X     /* BATSELMAP */\r\n", static_cast<unsigned>(batselmap));
    text += "};\r\n";
    strappendf(text, "%s_CI_Cfg %s_CI_Presets [] = {\r\n%s", device, device, table_indent);
    text += "{0}\r\n";
    text += "};\r\n";
    strappendf(text, "%s_audioGain_Cfg %s_audioGain_Presets [] = {\r\n%s", device, device, table_indent);
    text += "{0x1377080L,0, 0x0L, 0x0L, 0x0L, 0x0L},\r\n";
    text += "{0x80C3180L,0, 0x0L, 0x0L, 0x0L, 0x0L}\r\n";
    text += "};\r\n";
}

void append_device_define(std::string& text, const char* define)
{
    text += "#define\t";
    text += define;
    text += "\r\n";
    // The upper-casing reaches back to the start of `text`, so anything that must keep its case
    // has to be appended after this call.
    to_upper_ascii(text);
}

void write_irq_attrs(TiXmlElement* element, uint8_t irq1, uint8_t irq2, uint8_t irq3, uint8_t irq4)
{
    xml_write_integer(element, "irq1", irq1);
    xml_write_integer(element, "irq2", irq2);
    xml_write_integer(element, "irq3", irq3);
    xml_write_integer(element, "irq4", irq4);
}

void write_gpio_attrs(TiXmlElement* element, uint8_t gpio, uint8_t cfg1, uint8_t cfg2, uint8_t cfg3)
{
    xml_write_integer(element, "gpio", gpio);
    xml_write_integer(element, "gpioCfg1", cfg1);
    xml_write_integer(element, "gpioCfg2", cfg2);
    xml_write_integer(element, "gpioCfg3", cfg3);
}

void read_irq_attrs(TiXmlElement* element, uint8_t& irq1, uint8_t& irq2, uint8_t& irq3, uint8_t& irq4,
                    uint8_t& valid)
{
    // The current value goes in as the fallback, so the fields must hold their defaults before the
    // call.
    irq1 = xml_read_field<uint8_t>(element, "irq1", irq1, valid);
    irq2 = xml_read_field<uint8_t>(element, "irq2", irq2, valid);
    irq3 = xml_read_field<uint8_t>(element, "irq3", irq3, valid);
    irq4 = xml_read_field<uint8_t>(element, "irq4", irq4, valid);
}

void read_gpio_attrs(TiXmlElement* element, uint8_t& gpio, uint8_t& cfg1, uint8_t& cfg2, uint8_t& cfg3,
                     uint8_t& valid)
{
    gpio = xml_read_field<uint8_t>(element, "gpio", gpio, valid);
    cfg1 = xml_read_field<uint8_t>(element, "gpioCfg1", cfg1, valid);
    cfg2 = xml_read_field<uint8_t>(element, "gpioCfg2", cfg2, valid);
    cfg3 = xml_read_field<uint8_t>(element, "gpioCfg3", cfg3, valid);
}
