/*
 * Turns the inputs of a ringing preset into register and RAM words, prints these as a C
 * initialiser, and saves and reloads the inputs as XML. calc_ring_values is the centre: gen_c_body
 * and load_xml both run it, and it clamps the input members in place and rewrites valid, so
 * generating text or loading can change the preset. Its limits depend on current_device and
 * device_general_settings, which must be settled before it runs. loop_units has to be known before
 * l_loop and r_wire are checked, because their bounds belong to one unit.
 */
#include "model/ringing.h"

#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

#include <cmath>
#include <tinyxml.h>

namespace {

constexpr double feet_per_metre = 3.2808399;
// Volts for one count of the voltage words: 12 V of overhead becomes about 12.88 million counts.
constexpr double volts_per_step = 9.31323e-7;
constexpr double two_pi = 6.283; // as the chip's reference calculation uses

// Input defaults; a value that is not a number falls back to these.
constexpr double default_freq = 20.0;
constexpr double default_amp = 45.0;
constexpr double default_crest_factor = 1.414;
constexpr double default_offset = 0.0;
constexpr double default_time_on = 2.0;
constexpr double default_time_off = 4.0;
constexpr double default_r_ring = 100.0;
constexpr double default_l_loop = 500.0;
constexpr double default_r_wire = 0.0436;
constexpr double default_max_ren = 5.0;
constexpr double default_r_cpe_max = 600.0;
constexpr double default_r_prot = 30.0;

// Replaces a value outside [low, high] by the nearest bound, and one that is
// not a number by `fallback`; either clears `valid`.
void clamp(double& value, double low, double high, double fallback, uint8_t& valid)
{
    if (in_range(value, low, high))
        return;
    valid = 0;
    // A NaN compares false with both bounds and so ends in the last branch, while an infinity
    // takes the bound on its side. A crest factor of 1.7 becomes 1.5.
    if (value < low)
        value = low;
    else if (value > high)
        value = high;
    else
        value = fallback;
}

// One register word: floor() already applied by the caller where the rule
// says so; the checked conversion truncates and clears `ok` on failure.
int32_t reg_word(double value, bool& ok)
{
    // `ok` is only ever cleared here, so one flag, set to true before the first word, covers a
    // whole run of conversions.
    uint32_t word = 0;
    if (!checked_word(value, word))
        ok = false;
    return static_cast<int32_t>(word);
}

// Gives the whole numbers in the generated text. The outcome of the check is dropped because
// gen_c_body prints only values that calc_ring_values has already clamped, such as r_cpe_max at no
// more than 1000.
int truncated(double value)
{
    int32_t result = 0;
    checked_int32(value, result);
    return result;
}

} // namespace

// The starting unit is feet, so the two loop bounds match what set_unit_bounds gives for
// loop_units 0. The results hold figures that stand only until calc_ring_values overwrites them.
// vbatr_max is read again there, so a later change of the general settings still counts.
vantrel_ring::vantrel_ring()
    : freq(default_freq), amp(default_amp), crest_factor(default_crest_factor),
      offset(default_offset), time_on(default_time_on), time_off(default_time_off), ring_type(0),
      ring_waveshape(0), r_ring(default_r_ring), ta_en(false), ti_en(false), cadstate(0),
      l_loop(default_l_loop), r_wire(default_r_wire), max_ren(default_max_ren),
      r_cpe_max(default_r_cpe_max), r_prot(default_r_prot), loop_units(0), max_l_loop(18000.0),
      max_r_wire(0.12), rt_debounce(0.075), iring_lim(0.09),
      vbatr_max(static_cast<double>(device_general_settings.max_vbat)), vov_ring_bat(12.0),
      vov_ring_gnd(0.0), delta_vcm(3.0), adap_ring_min_i(0.0), ringcon_flag2(0), warn_count(0),
      r_loop(0.0), z_ren(0.0), z_ac(0.0), z_ac_10k(0.0), v_pk(0.0), t_rise(0.0), r_dc(0.0),
      i_ac_onhook(0.0), i_ac_offhook(0.0), i_ren(0.0), i_ac_10k(0.0), i_dc_onhook(0.0),
      i_dc_offhook(0.0), ac_chk1(0), ac_chk2(0), ac_chk3(0), dc_chk1(0), dc_chk2(0), dc_chk3(0),
      dc_chk4(0), ac_trip_ok(0), dc_trip_ok(0), rtacth(0.049), rtdcth(0.45),
      ac_thresh_scale(0.0), ring_cos(0.0), amp_mult(1.0), v_need(100.0), vbatr_expect(74.0),
      vcm_ring(36.0), min_rng_v(0.0)
{
}

lv6430_ring::lv6430_ring()
{
    ring_type = 0;
    vbatr_max = static_cast<double>(device_general_settings.max_vbat);
}

lv6451x_ring::lv6451x_ring()
{
    // Type 2 takes the low-power step of calc_ring_values. load_xml accepts it only while
    // current_device is 1 or 2.
    ring_type = 2;
    vbatr_max = static_cast<double>(device_general_settings.max_vbat);
}

lv6462x_ring::lv6462x_ring()
{
    ring_type = 2;
    vbatr_max = static_cast<double>(device_general_settings.max_vbat);
}

// The metre bounds lie slightly above the converted foot bounds, so a line at the limit in feet
// still fits after conversion: 18000 ft is 5486.4 m, and 0.12 ohms/ft is about 0.394 ohms/m.
void vantrel_ring::set_unit_bounds()
{
    if (loop_units != 0) {
        max_l_loop = 5490.0;
        max_r_wire = 0.5;
    } else {
        max_l_loop = 18000.0;
        max_r_wire = 0.12;
    }
}

// Length and resistance per length change by inverse factors, so the wire resistance stays the
// same: 500 ft at 0.0436 ohms/ft becomes 152.4 m at about 0.143 ohms/m, 21.8 ohms either way. Call
// it once for each change of loop_units, since a second call would scale the values again.
void vantrel_ring::convert_units()
{
    if (loop_units != 0) {
        l_loop /= feet_per_metre;
        r_wire *= feet_per_metre;
    } else {
        l_loop *= feet_per_metre;
        r_wire /= feet_per_metre;
    }
    // Without the new bounds the next clamp_inputs would measure metres against limits in feet, or
    // the reverse.
    set_unit_bounds();
}

double vantrel_ring::ring_current_limit() const
{
    const general_settings& g = device_general_settings;
    switch (current_device) {
    case 1:
        return g.bom_option != 0 ? 0.07 : 0.09;
    case 2:
        // The rail type decides before the BOM option does. On this device only option 2 lowers
        // the limit to 70 mA, whereas on device 1 any non-zero option does.
        if (g.rail_type == 1 || g.rail_type == 2)
            return 0.06;
        return g.bom_option == 2 ? 0.07 : 0.09;
    default:
        return 0.09;
    }
}

double vantrel_ring::crest_factor_used() const
{
    return ring_waveshape == 0 ? sine_crest_factor : crest_factor;
}

void vantrel_ring::clamp_inputs()
{
    clamp(crest_factor, 1.2, 1.5, default_crest_factor, valid);
    clamp(l_loop, 0.0, max_l_loop, default_l_loop, valid);
    clamp(r_wire, 0.0, max_r_wire, default_r_wire, valid);
    clamp(amp, 30.0, 80.0, default_amp, valid);
    clamp(r_cpe_max, 10.0, 1000.0, default_r_cpe_max, valid);
    clamp(offset, 0.0, 50.0, default_offset, valid);
    clamp(r_prot, 0.0, 200.0, default_r_prot, valid);
    clamp(freq, 14.0, 68.0, default_freq, valid);
    clamp(r_ring, 100.0, 320.0, default_r_ring, valid);
    // At 8000 counts a second the upper bound gives 64000, which still fits the two cadence bytes.
    clamp(time_on, 0.1, 8.0, default_time_on, valid);
    // The off time has the same 16-bit cadence count as the on time, and the
    // ringer count divides the load; both are bounded like the others.
    clamp(time_off, 0.1, 8.0, default_time_off, valid);
    clamp(max_ren, 1.0, 5.0, default_max_ren, valid);
}

// The steps depend on their order, since each reads members that earlier ones set. valid restarts
// at 1, so a caller that has already refused something must remember that itself, as load_xml
// does. `regs` is filled in completely even when the result is false.
bool vantrel_ring::calc_ring_values(ring_regs& regs)
{
    // 1. Limits of the device, inputs into range.
    valid = 1;
    vbatr_max = static_cast<double>(device_general_settings.max_vbat);
    iring_lim = ring_current_limit();
    clamp_inputs();
    warn_count = 0;

    const bool sine = ring_waveshape == 0;
    const bool trapezoid = ring_waveshape == 1;
    const bool unbalanced = ring_type == 1;

    // 2. Loop and load.
    r_loop = 2.0 * l_loop * r_wire;
    // Ringers in parallel divide both the resistance and the capacitive reactance. With 5 ringers
    // at 20 Hz these are 1386 and about 199 ohms, which gives a z_ren of about 1400 ohms.
    const double z_res = 6930.0 / max_ren;
    const double z_cap = 1.0 / (two_pi * freq * 8e-6 * max_ren);
    z_ren = std::sqrt(z_res * z_res + z_cap * z_cap);
    z_ac = r_prot + r_ring + z_ren;
    z_ac_10k = r_ring + r_prot + 10000.0 * z_ren / (10000.0 + z_ren);

    // 3. Waveform. A sine is calculated with its own crest factor; the
    // input keeps what the user set, for a later trapezoid.
    const double crest = crest_factor_used();
    // Scales the source up so that `amp` is what arrives at the ringer after the drop over
    // protection, source and loop. With the defaults, 45 Vrms needs about 71.5 V peak instead of
    // 63.6 V.
    v_pk = amp * crest * (r_prot + r_ring + r_loop + z_ren) / z_ren;
    // Solves the trapezoid's rise time from its crest factor: the flatter the wave, the shorter
    // the ramp. At 20 Hz and a factor of 1.414 it is about 18.7 ms.
    t_rise = trapezoid ? (1.0 / freq) * 0.75 * (1.0 - 1.0 / (crest * crest)) : 0.0;

    // 4, 5. Off-hook resistance and currents.
    r_dc = r_cpe_max + r_loop + r_ring + r_prot;
    i_ac_onhook = v_pk / z_ac;
    i_ac_offhook = v_pk / r_dc;
    i_ren = amp / z_ren;
    i_dc_onhook = offset / (10000.0 + r_ring + r_prot);
    i_dc_offhook = offset / r_dc;
    i_ac_10k = v_pk / z_ac_10k;

    // 6, 7. Ring-trip feasibility.
    ac_chk1 = iring_lim - 1.2 * i_ac_onhook > 0.0;
    // The AC threshold chosen below is 1.1 * i_ac_10k. This check puts it under the current limit,
    // and the next one puts it under the off-hook current. With the defaults the threshold is
    // about 58 mA, against a 90 mA limit and 92 mA off hook.
    ac_chk2 = iring_lim - 1.1 * i_ac_10k > 0.0;
    ac_chk3 = i_ac_offhook - 1.2 * i_ac_10k > 0.0;
    ac_trip_ok = ac_chk1 && ac_chk2 && ac_chk3;
    dc_chk1 = iring_lim - 1.2 * i_dc_offhook > 0.0;
    // The off-hook current has to stand 3 mA clear of the on-hook one, so that a threshold fits
    // between them.
    dc_chk2 = i_dc_offhook - (i_dc_onhook + 0.003) > 0.0;
    dc_chk3 = i_dc_offhook - 0.005 > 0.0;
    dc_chk4 = offset - 5.0 > 0.0;
    dc_trip_ok = dc_chk1 && dc_chk2 && dc_chk3 && dc_chk4;

    // 8. Thresholds; the DC detector is preferred when both work.
    if (ac_trip_ok && !dc_trip_ok) {
        rtacth = 1.1 * i_ac_10k;
        rtdcth = 0.45;
    } else if (dc_trip_ok) {
        // A detector that is not used gets 0.45 A, which is far above any ring_current_limit
        // result. The figure shows up only in the generated text, because the register word is
        // then a fixed value.
        rtacth = 0.45;
        // Taking off 2 mA keeps the threshold at least 1 mA above the on-hook current, thanks to
        // dc_chk2. With an offset of 10 V and the other defaults, 12.9 mA off hook gives 10.9 mA.
        rtdcth = i_dc_offhook > 0.02 ? 0.02 : i_dc_offhook - 0.002;
    } else {
        rtacth = 0.45;
        rtdcth = 0.45;
        // Adding works like setting bits, because warn_count starts at 0 and each warning is added
        // at most once; 3 means both.
        warn_count += ring_warn_no_trip;
    }

    // 9 - 12. Battery and common mode.
    ac_thresh_scale = sine ? 0.63661977 : 1.0 - t_rise / freq;
    ring_cos = std::cos(two_pi * freq / 1000.0);
    vov_ring_bat = 12.0;
    vov_ring_gnd = 0.0;
    amp_mult = unbalanced ? 2.0 : 1.0;
    v_need = v_pk * amp_mult + offset + vov_ring_bat + vov_ring_gnd;
    // A battery that is too small caps the expected voltage but does not stop the calculation; the
    // warning makes the result invalid at the end. The defaults need about 83.5 V: 71.5 V peak
    // plus 12 V overhead.
    if (vbatr_max < v_need) {
        vbatr_expect = vbatr_max;
        warn_count += ring_warn_battery;
    } else {
        vbatr_expect = v_need;
    }
    vcm_ring = (vbatr_expect - vov_ring_bat / 2.0) / 2.0;
    min_rng_v = freq < 40.0 ? 24.0 : v_pk + offset;

    bool ok = true;

    // 13. Converter ringing type.
    if (current_device == 0)
        regs.DCDC_RNGTYPE = 0x200000;
    else
        regs.DCDC_RNGTYPE = device_general_settings.bom_option == 1 ? 0 : 0x200000;

    // 14. Ringing control bits.
    uint8_t ringcon = current_device == 2 ? 0x00 : 0x40;
    // The bits are collected in a local and stored only in step 27, because low-power ringing may
    // still add 0x80.
    if (unbalanced)
        ringcon |= 0x20;
    if (ta_en)
        ringcon |= 0x10;
    if (ti_en)
        ringcon |= 0x08;
    if (ringcon_flag2 == 1)
        ringcon |= 0x04;
    if (cadstate == 1)
        ringcon |= 0x02;
    if (trapezoid)
        ringcon |= 0x01;

    // 15. Ring-trip period.
    const double period_steps = std::floor((freq > 32.05 ? 1600.0 : 800.0) / freq);
    // The numerator doubles above 32.05 Hz, which keeps the count between 23 and 57 over the
    // clamped frequencies, so the divisions by it below cannot meet zero. At 20 Hz it is 40,
    // stored as 327680.
    regs.RTPER = reg_word(period_steps * 8192.0, ok);

    // 16 - 19. Amplitude, frequency, phase and offset.
    const double u = (r_ring + 4903.0) / 4903.0;
    // 170.25 V is the full scale of the amplitude, and `u` raises the amplitude and offset words
    // as r_ring grows, by about 2 % at 100 ohms.
    double a = v_pk * amp_mult / 170.25;
    if (sine)
        a *= std::sqrt((1.0 - ring_cos) / (1.0 + ring_cos)) / 4.0;
    // For a sine, `a` now holds the starting value of a recursive oscillator rather than the peak:
    // the root equals the tangent of half the phase step, about 0.063 at 20 Hz.
    const double ringamp = std::floor(268435456.0 * a * u);
    regs.RINGAMP = reg_word(ringamp, ok);
    if (trapezoid) {
        // The trapezoid uses this word as a slope, the amplitude divided by the number of 1/8000 s
        // steps in the ramp. A rise time of zero would leave it without a finite value.
        regs.RINGFR = reg_word(std::floor(ringamp / (8000.0 * t_rise)), ok);
        regs.RINGPHAS = reg_word(std::floor(32768.0 * std::floor(8000.0 / freq)), ok);
    } else {
        regs.RINGFR = reg_word(std::floor(8192.0 * round_first_decimal(16384.0 * ring_cos)), ok);
        regs.RINGPHAS = 0;
    }
    // Unbalanced ringing takes the offset word from its own peak. The `offset` input then still
    // counts in the trip checks and the battery need.
    const double x = unbalanced ? v_pk + vov_ring_gnd : offset;
    regs.RINGOF = reg_word(std::floor(268435456.0 * u * x / 170.25), ok);

    // 20, 21. Source resistance and current limit.
    regs.SLOPE_RING = reg_word(
        std::floor(536870912.0 + 128.0 * (0.00020395676116663266 - 1.0 / r_ring) * 135205598.0), ok);
    regs.IRING_LIM = reg_word(std::floor(iring_lim / 6.5586e-9), ok);

    // 22, 23. Ring-trip thresholds and debounce.
    const double rtper_steps = static_cast<double>(regs.RTPER) / 8192.0;
    // At most one detector gets a real threshold; the other is parked at 0x0FFFFFFF. When neither
    // method is feasible, both are parked.
    regs.RTACTH = ac_trip_ok && !dc_trip_ok
                      ? reg_word(std::floor(268435456.0 * rtper_steps * rtacth * ac_thresh_scale / 57.6), ok)
                      : 0x0FFFFFFF;
    regs.RTDCTH = dc_trip_ok ? reg_word(std::floor(268435456.0 * rtper_steps * rtdcth / 57.6), ok)
                             : 0x0FFFFFFF;
    // The debounce is counted in ring-trip periods: 75 ms at a count of 40 is 3 periods, stored as
    // 24576.
    regs.RTACDB = reg_word(round_first_decimal(rt_debounce * 1600.0 / rtper_steps) * 8192.0, ok);
    regs.RTDCDB = regs.RTACDB;

    // 24. Overhead and battery voltages.
    regs.VOV_RING_BAT = reg_word(std::floor(vov_ring_bat / volts_per_step), ok);
    regs.VOV_RING_GND = reg_word(std::floor(vov_ring_gnd / volts_per_step), ok);
    regs.VBATR_EXPECT = reg_word(std::floor(vbatr_expect / volts_per_step), ok);

    // 25. Cadence in 1/8000 s, two bytes each.
    const uint32_t on_count = static_cast<uint32_t>(reg_word(std::floor(time_on * 8000.0), ok));
    const uint32_t off_count = static_cast<uint32_t>(reg_word(std::floor(time_off * 8000.0), ok));
    // An on time of 2 s is 16000 counts, or 0x3E80, so the low byte is 0x80 and the high byte
    // 0x3E.
    regs.RINGTALO = static_cast<uint8_t>(on_count & 0xFF);
    regs.RINGTAHI = static_cast<uint8_t>((on_count >> 8) & 0xFF);
    regs.RINGTILO = static_cast<uint8_t>(off_count & 0xFF);
    regs.RINGTIHI = static_cast<uint8_t>((off_count >> 8) & 0xFF);

    // 26. Counters and constants.
    regs.ADAP_RING_MIN_I = reg_word(std::floor(adap_ring_min_i / 1.8436e-9), ok);
    regs.COUNTER_IRING_VAL = 0x3000;
    regs.COUNTER_VTR_VAL = reg_word(std::floor(134217728.0 * freq / 8000.0), ok);
    regs.CONST_028 = 0;
    regs.CONST_032 = 0;
    regs.CONST_038 = 0;
    regs.CONST_046 = 0;
    regs.RRD_DELAY = 0;
    regs.RRD_DELAY2 = 0;
    regs.MIN_RNG = reg_word(std::floor(min_rng_v / volts_per_step), ok);

    // 27. Low-power ringing.
    regs.USERSTAT = 0;
    // Low-power ringing is switched on in a different place for each device: a RINGCON bit on
    // device 2, USERSTAT on the others.
    if (ring_type == 2) {
        if (current_device == 2)
            ringcon |= 0x80;
        else
            regs.USERSTAT = 1;
    }
    regs.RINGCON = ringcon;

    // 28. Common mode and converter constants.
    regs.VCM_RING = reg_word(std::floor((vbatr_expect / 2.0) / volts_per_step), ok);
    regs.VCM_RING_FIXED = regs.VCM_RING;
    regs.DELTA_VCM = 3221224;
    regs.VOV_DCDC_SLOPE = 0xFFFFFF;
    regs.VOV_DCDC_OS = 0xA18937;
    regs.VOV_RING_BAT_MAX = 0xE49BA5;

    // 29. A word that could not be represented is never reported as valid.
    if (warn_count != 0 || !ok)
        valid = 0;
    return valid != 0;
}

void vantrel_ring::gen_decl(std::string& text)
{
    text = presets_decl("Ring");
}

void vantrel_ring::gen_script_text(std::string& text) { empty_text(text); }

void vantrel_ring::gen_c_body(std::string& text)
{
    ring_regs r;
    // Has to run before any text is written, because it clamps the inputs printed below: a loop of
    // 20000 ft appears as 18000. The result is not tested, so an invalid preset gets its text too.
    calc_ring_values(r);
    text = "{\r\n/*\r\n";
    if (loop_units != 0)
        strappendf(text, "\tLoop = %0.1f m @ %.3f ohms/m,", l_loop, r_wire);
    else
        strappendf(text, "\tLoop = %0.1f ft @ %.3f ohms/ft,", l_loop, r_wire);
    strappendf(text, " REN = %d, Rcpe = %d ohms\r\n", truncated(max_ren), truncated(r_cpe_max));
    strappendf(text, "\tRprot = %d ohms, Type = %s,", truncated(r_prot),
               table_at(ring_type_names, ring_type));
    strappendf(text, " Waveform = %s\r\n*/ \r\n", table_at(ring_waveform_names, ring_waveshape));

    // The initialiser is positional, so these lines must keep the order of the ring_regs members;
    // the names exist only in the comments.
    strappendf(text, "0x%08XL,\t/* RTPER */\r\n", word_bits(r.RTPER));
    strappendf(text, "0x%08XL,\t/* RINGFR (%.3f Hz) */\r\n", word_bits(r.RINGFR), freq);
    strappendf(text, "0x%08XL,\t/* RINGAMP (%.3f vrms)  */\r\n", word_bits(r.RINGAMP), amp);
    strappendf(text, "0x%08XL,\t/* RINGPHAS */\r\n", word_bits(r.RINGPHAS));
    strappendf(text, "0x%08XL,\t/* RINGOF (%.3f vdc) */\r\n", word_bits(r.RINGOF), offset);
    strappendf(text, "0x%08XL,\t/* SLOPE_RING (%.3f ohms) */\r\n", word_bits(r.SLOPE_RING), r_ring);
    strappendf(text, "0x%08XL,\t/* IRING_LIM (%.3f mA) */\r\n", word_bits(r.IRING_LIM), iring_lim * 1000.0);
    strappendf(text, "0x%08XL,\t/* RTACTH (%.3f mA) */\r\n", word_bits(r.RTACTH), rtacth * 1000.0);
    strappendf(text, "0x%08XL,\t/* RTDCTH (%.3f mA) */\r\n", word_bits(r.RTDCTH), rtdcth * 1000.0);
    strappendf(text, "0x%08XL,\t/* RTACDB (%.3f ms) */\r\n", word_bits(r.RTACDB), rt_debounce * 1000.0);
    strappendf(text, "0x%08XL,\t/* RTDCDB (%.3f ms) */\r\n", word_bits(r.RTDCDB), rt_debounce * 1000.0);
    strappendf(text, "0x%08XL,\t/* VOV_RING_BAT (%.3f v) */\r\n", word_bits(r.VOV_RING_BAT), vov_ring_bat);
    strappendf(text, "0x%08XL,\t/* VOV_RING_GND (%.3f v) */\r\n", word_bits(r.VOV_RING_GND), vov_ring_gnd);
    strappendf(text, "0x%08XL,\t/* VBATR_EXPECT (%.3f v) */\r\n", word_bits(r.VBATR_EXPECT), vbatr_expect);
    strappendf(text, "0x%02X,\t\t\t/* RINGTALO (%.3f s) */\r\n", r.RINGTALO, time_on);
    strappendf(text, "0x%02X,\t\t\t/* RINGTAHI */\r\n", r.RINGTAHI);
    strappendf(text, "0x%02X,\t\t\t/* RINGTILO (%.3f s) */\r\n", r.RINGTILO, time_off);
    strappendf(text, "0x%02X,\t\t\t/* RINGTIHI */\r\n", r.RINGTIHI);
    strappendf(text, "0x%08XL,\t/* ADAP_RING_MIN_I */\r\n", word_bits(r.ADAP_RING_MIN_I));
    strappendf(text, "0x%08XL,\t/* COUNTER_IRING_VAL */\r\n", word_bits(r.COUNTER_IRING_VAL));
    strappendf(text, "0x%08XL,\t/* COUNTER_VTR_VAL */\r\n", word_bits(r.COUNTER_VTR_VAL));
    strappendf(text, "0x%08XL,\t/* CONST_028 */\r\n", word_bits(r.CONST_028));
    strappendf(text, "0x%08XL,\t/* CONST_032 */\r\n", word_bits(r.CONST_032));
    strappendf(text, "0x%08XL,\t/* CONST_038 */\r\n", word_bits(r.CONST_038));
    strappendf(text, "0x%08XL,\t/* CONST_046 */\r\n", word_bits(r.CONST_046));
    strappendf(text, "0x%08XL,\t/* RRD_DELAY */\r\n", word_bits(r.RRD_DELAY));
    strappendf(text, "0x%08XL,\t/* RRD_DELAY2 */\r\n", word_bits(r.RRD_DELAY2));
    if (current_device == 2)
        strappendf(text, "0x%08XL,\t/* VBAT_TRACK_MIN_RNG */\r\n", word_bits(r.MIN_RNG));
    else
        strappendf(text, "0x%08XL,\t/* DCDC_VREF_MIN_RNG */\r\n", word_bits(r.MIN_RNG));
    strappendf(text, "0x%02X,\t\t\t/* RINGCON */\r\n", r.RINGCON);
    strappendf(text, "0x%02X,\t\t\t/* USERSTAT */\r\n", r.USERSTAT);
    strappendf(text, "0x%08XL,\t/* VCM_RING (%.3f v) */\r\n", word_bits(r.VCM_RING), vcm_ring);
    strappendf(text, "0x%08XL,\t/* VCM_RING_FIXED */\r\n", word_bits(r.VCM_RING_FIXED));
    strappendf(text, "0x%08XL,\t/* DELTA_VCM */\r\n", word_bits(r.DELTA_VCM));
    strappendf(text, "0x%08XL,\t/* DCDC_RNGTYPE */\r\n", word_bits(r.DCDC_RNGTYPE));
    // These three words belong to the initialiser of device 2 only. The comma after the last entry
    // is allowed in C.
    if (current_device == 2) {
        strappendf(text, "0x%08XL,\t/* VOV_DCDC_SLOPE */\r\n", word_bits(r.VOV_DCDC_SLOPE));
        strappendf(text, "0x%08XL,\t/* VOV_DCDC_OS */\r\n", word_bits(r.VOV_DCDC_OS));
        strappendf(text, "0x%08XL,\t/* VOV_RING_BAT_MAX */\r\n", word_bits(r.VOV_RING_BAT_MAX));
    }
    text += "}";
}

void vantrel_ring::save_xml(TiXmlElement* element, const std::string&)
{
    // Only inputs are stored; the results are worked out again on loading. Each key must match the
    // one load_xml reads.
    xml_write_integer(element, "ring_type", ring_type);
    xml_write_integer(element, "ring_waveshape", ring_waveshape);
    xml_write_real(element, "crest_factor", crest_factor);
    xml_write_real(element, "amp", amp);
    xml_write_real(element, "offset", offset);
    xml_write_real(element, "freq", freq);
    xml_write_real(element, "r_ring", r_ring);
    xml_write_flag(element, "ta_en", ta_en);
    xml_write_flag(element, "ti_en", ti_en);
    xml_write_real(element, "time_on", time_on);
    xml_write_real(element, "time_off", time_off);
    xml_write_flag(element, "cadstate", cadstate != 0);
    xml_write_real(element, "l_loop", l_loop);
    xml_write_real(element, "r_wire", r_wire);
    xml_write_real(element, "max_ren", max_ren);
    xml_write_real(element, "r_cpe_max", r_cpe_max);
    xml_write_real(element, "r_prot", r_prot);
    // Tells load_xml in which unit l_loop and r_wire were written, as they are saved unconverted.
    xml_write_integer(element, "loop_units", loop_units);
}

void vantrel_ring::load_xml(TiXmlElement* element, unsigned xml_version)
{
    valid = 1;

    // current_device must be set before loading, or a stored type 2 is refused.
    const long long highest_type = (current_device == 1 || current_device == 2) ? 2 : 1;
    ring_type = xml_read_field<int32_t>(element, "ring_type", 0, highest_type, 0, valid);
    ring_waveshape = xml_read_field<int32_t>(element, "ring_waveshape", 0, 1, 0, valid);

    // A value that is not finite gets its default and marks the preset
    // invalid.
    auto read_real = [&](const char* name, double fallback) {
        return xml_read_finite(element, name, fallback, valid);
    };
    crest_factor = read_real("crest_factor", default_crest_factor);
    amp = read_real("amp", default_amp);
    offset = read_real("offset", default_offset);
    freq = read_real("freq", default_freq);
    r_ring = read_real("r_ring", default_r_ring);
    time_on = read_real("time_on", default_time_on);
    time_off = read_real("time_off", default_time_off);
    ta_en = xml_read_flag(element, "ta_en");
    ti_en = xml_read_flag(element, "ti_en");
    cadstate = xml_read_flag(element, "cadstate") ? 1 : 0;
    l_loop = read_real("l_loop", default_l_loop);
    r_wire = read_real("r_wire", default_r_wire);
    // Files before version 5 were always in feet.
    loop_units = xml_version >= 5 && xml_read_integer(element, "loop_units") != 0 ? 1 : 0;
    // The stored values are in the stored unit; check them against its bounds.
    set_unit_bounds();

    max_ren = read_real("max_ren", default_max_ren);
    // Out of range here means the default, not the nearest bound: 0.5 becomes 5.0, where
    // clamp_inputs would have made it 1.0.
    if (!in_range(max_ren, 1.0, 5.0)) {
        max_ren = default_max_ren;
        valid = 0;
    }
    r_cpe_max = read_real("r_cpe_max", default_r_cpe_max);
    r_prot = read_real("r_prot", default_r_prot);

    // Every input is brought into its range now, refused or not, so that
    // what this load replaces is replaced once (and written back as such) and
    // a save and a second load change nothing. A preset whose stored type,
    // waveform or ringer count was refused stays invalid.
    const bool refused = !valid;
    ring_regs scratch;
    // Run for its clamping and its verdict; the words are thrown away. It resets valid to 1, which
    // is why the refusals noted while reading were copied first.
    calc_ring_values(scratch);
    if (refused)
        valid = 0;
}
