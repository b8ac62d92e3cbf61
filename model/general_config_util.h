// Pieces the general configurations of the line-interface devices (Lv643x,
// Lv6451x, Lv6462x) share: battery voltage limits, the power alarm words,
// the GPIO register bits, the common lines of their C text and the
// interrupt and GPIO attributes of their project entries.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class TiXmlElement;

// Volts per step of the battery voltage words.
constexpr double battery_volts_per_step = 9.31323e-7;

// Limits a requested battery voltage to `max_vbatr`, with a 1% margin:
// `out` gets the request, or the limit, which then replaces the request too.
// Returns true when the request was lowered.
bool limit_battery_voltage(double max_vbatr, double& requested, double& out);

// The requested battery voltages of a settings block, in volts.
struct battery_requests {
    double ringing; // vbatr_requested
    double onhook;  // vbath_requested
};

// After a load's calculation: a log note for each requested battery voltage
// that the calculation lowered to the device's limit. The project keeps the
// request (`asked`, the saved copy); the calculations use the limit (`used`,
// the working copy).
void note_lowered_batteries(const battery_requests& asked, const battery_requests& used);

// After a load's calculation: a log note for every other setting that the
// calculation uses otherwise than the file asks (a power alarm out of range,
// a choice the part does not have), by attribute. `asked` writes the saved
// copy's attributes, `used` the working copy's; the project keeps `asked`.
void note_settings_used_otherwise(const std::function<void(TiXmlElement*)>& asked,
                                  const std::function<void(TiXmlElement*)>& used);

// The battery voltage word of `volts`; a value the word cannot hold gives 0
// and clears `valid`.
int32_t battery_word(double volts, uint8_t& valid);

// Power alarm inputs outside their ranges (0..20000 mW, 0..150000 ms) are
// replaced by 2100 mW and 1500 ms and clear `valid`.
void check_power_alarm(double& thresh_mw, double& tau_ms, uint8_t& valid);

// P_TH_HVIC of a threshold in mW.
int32_t power_threshold_word(double thresh_mw);

// COEF_P_HVIC of a time constant in ms: floor(exp(-1000 / (800 tau)) * steps)
// * scale, where a time constant of 0 (or -0) gives 0.
int32_t thermal_coeff_word(double tau_ms, double steps, double scale);

// A result of four bytes (irq_out, gpio_out) from the four settings it copies.
inline void copy_bytes(uint8_t (&out)[4], uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    out[0] = b0;
    out[1] = b1;
    out[2] = b2;
    out[3] = b3;
}

// Checked choice: `value` when `ok`, else `fallback` with `valid` cleared.
int32_t checked_choice(bool ok, long long value, int32_t fallback, uint8_t& valid);

// GPIO pins sit at bit n of each GPIO register; the editor keeps pin n at
// bit 4 + n and bit n of its bytes. `pins` masks the device's pins.
inline uint8_t gpio_high_pins(uint8_t packed, uint8_t pins)
{
    return static_cast<uint8_t>((packed >> 4) & pins);
}
inline uint8_t gpio_low_pins(uint8_t packed, uint8_t pins) { return static_cast<uint8_t>(packed & pins); }

// Fills GPIO_OE .. GPIO_OD and BATSELMAP from the editor's four GPIO bytes.
template <typename Registers>
void fill_gpio_registers(Registers& r, const uint8_t (&packed)[4], uint8_t pins)
{
    r.GPIO_OE = gpio_high_pins(packed[0], pins);
    r.GPIO_ANA = gpio_high_pins(packed[1], pins);
    r.GPIO_DIR = gpio_low_pins(packed[1], pins);
    r.GPIO_MAN = gpio_high_pins(packed[2], pins);
    r.GPIO_POL = gpio_low_pins(packed[2], pins);
    r.GPIO_OD = gpio_low_pins(packed[3], pins);
    r.BATSELMAP = 0;
}

// A register value and its name; words print their low 32 bits, so signed
// words show their two's complement.
struct named_value {
    const char* name;
    long long value;
};

// "0x%08XL,    /* NAME */" a word.
void append_word_lines(std::string& text, std::initializer_list<named_value> words);
// "0x%02X,     /* NAME */" a byte.
void append_byte_lines(std::string& text, std::initializer_list<named_value> bytes);

// The GPIO configuration of `device` ("Lv6430") and its empty CI and
// audio-gain preset tables; `table_indent` follows each table's opening line.
void append_gpio_and_tables(std::string& text, const char* device, std::initializer_list<named_value> gpio,
                            long long batselmap, const char* table_indent);

template <typename Registers>
void append_gpio_and_tables(std::string& text, const char* device, const Registers& r, const char* table_indent)
{
    append_gpio_and_tables(text, device,
                           {{"GPIO_OE", r.GPIO_OE},
                            {"GPIO_ANA", r.GPIO_ANA},
                            {"GPIO_DIR", r.GPIO_DIR},
                            {"GPIO_MAN", r.GPIO_MAN},
                            {"GPIO_POL", r.GPIO_POL},
                            {"GPIO_OD", r.GPIO_OD}},
                           r.BATSELMAP, table_indent);
}

// Appends "#define\t<define>" and upper-cases the whole text.
void append_device_define(std::string& text, const char* define);

// The interrupt-enable bytes irq1..irq4 and the GPIO bytes gpio,
// gpioCfg1..gpioCfg3, under the keys every device stores them.
void write_irq_attrs(TiXmlElement* element, uint8_t irq1, uint8_t irq2, uint8_t irq3, uint8_t irq4);
void write_gpio_attrs(TiXmlElement* element, uint8_t gpio, uint8_t cfg1, uint8_t cfg2, uint8_t cfg3);
// Readers: each field keeps its current value when its attribute is outside
// 0..255, which also clears `valid` (see xml_read_field).
void read_irq_attrs(TiXmlElement* element, uint8_t& irq1, uint8_t& irq2, uint8_t& irq3, uint8_t& irq4,
                    uint8_t& valid);
void read_gpio_attrs(TiXmlElement* element, uint8_t& gpio, uint8_t& cfg1, uint8_t& cfg2, uint8_t& cfg3,
                     uint8_t& valid);
