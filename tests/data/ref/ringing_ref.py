#!/usr/bin/env python3
"""Independent computation of the default ringing initialisers.

Writes ringing_<device>.txt: the declaration text, CR LF, then the
initialiser, for the default preset of each device under the device-wide
settings that the device's default general parameters publish. Run from this
folder.
"""
import math

def R(x):  # round by the first decimal
    tenths = math.fmod(math.trunc(x * 10), 10)
    return math.floor(x) if tenths < 5 else math.ceil(x)

def w32(x):
    v = int(x)  # truncation toward zero
    assert -2**31 <= v < 2**32
    return v & 0xFFFFFFFF

def calc(p, dev, gs):
    q = dict(p)
    # current limit
    if dev == 1:
        ilim = 0.07 if gs['bom'] != 0 else 0.09
    elif dev == 2:
        ilim = 0.06 if gs['rail'] in (1, 2) else (0.07 if gs['bom'] == 2 else 0.09)
    else:
        ilim = 0.09
    vbatr_max = float(gs['max_vbat'])
    warn = 0
    r_loop = 2 * q['l_loop'] * q['r_wire']
    z_ren = math.sqrt((6930 / q['max_ren'])**2 + (1 / (6.283 * q['freq'] * 8e-6 * q['max_ren']))**2)
    z_ac = q['r_prot'] + q['r_ring'] + z_ren
    z_ac_10k = q['r_ring'] + q['r_prot'] + 10000 * z_ren / (10000 + z_ren)
    sine = q['ring_waveshape'] == 0
    if sine:
        q['crest_factor'] = 1.414
    v_pk = q['amp'] * q['crest_factor'] * (q['r_prot'] + q['r_ring'] + r_loop + z_ren) / z_ren
    t_rise = (1 / q['freq']) * 0.75 * (1 - 1 / q['crest_factor']**2) if not sine else 0
    r_dc = q['r_cpe_max'] + r_loop + q['r_ring'] + q['r_prot']
    i_ac_on = v_pk / z_ac
    i_ac_off = v_pk / r_dc
    i_dc_on = q['offset'] / (10000 + q['r_ring'] + q['r_prot'])
    i_dc_off = q['offset'] / r_dc
    i_ac_10k = v_pk / z_ac_10k
    ac_ok = (ilim - 1.2 * i_ac_on > 0) and (ilim - 1.1 * i_ac_10k > 0) and (i_ac_off - 1.2 * i_ac_10k > 0)
    dc_ok = (ilim - 1.2 * i_dc_off > 0) and (i_dc_off - (i_dc_on + 0.003) > 0) and \
            (i_dc_off - 0.005 > 0) and (q['offset'] - 5 > 0)
    if ac_ok and not dc_ok:
        rtacth, rtdcth = 1.1 * i_ac_10k, 0.45
    elif dc_ok:
        rtacth = 0.45
        rtdcth = 0.02 if i_dc_off > 0.02 else i_dc_off - 0.002
    else:
        rtacth = rtdcth = 0.45
        warn += 1
    scale = 0.63661977 if sine else 1 - t_rise / q['freq']
    ring_cos = math.cos(6.283 * q['freq'] / 1000)
    vov_bat, vov_gnd = 12.0, 0.0
    amp_mult = 2 if q['ring_type'] == 1 else 1
    v_need = v_pk * amp_mult + q['offset'] + vov_bat + vov_gnd
    if vbatr_max < v_need:
        vbatr_expect = vbatr_max
        warn += 2
    else:
        vbatr_expect = v_need
    vcm_ring = (vbatr_expect - vov_bat / 2) / 2
    min_rng_v = 24 if q['freq'] < 40 else v_pk + q['offset']
    r = {}
    r['DCDC_RNGTYPE'] = 0x200000 if dev == 0 else (0 if gs['bom'] == 1 else 0x200000)
    rc = 0x00 if dev == 2 else 0x40
    if q['ring_type'] == 1: rc |= 0x20
    if q['ta_en']: rc |= 0x10
    if q['ti_en']: rc |= 0x08
    if q['cadstate'] == 1: rc |= 0x02
    if not sine: rc |= 0x01
    P = 1600 if q['freq'] > 32.05 else 800
    rtper = math.floor(P / q['freq']) * 8192
    r['RTPER'] = w32(rtper)
    U = (q['r_ring'] + 4903) / 4903
    A = v_pk * amp_mult / 170.25
    if sine:
        A *= math.sqrt((1 - ring_cos) / (1 + ring_cos)) / 4
    ringamp = math.floor(2**28 * A * U)
    r['RINGAMP'] = w32(ringamp)
    if sine:
        r['RINGFR'] = w32(math.floor(2**13 * R(2**14 * ring_cos)))
        r['RINGPHAS'] = 0
    else:
        r['RINGFR'] = w32(math.floor(ringamp / (8000 * t_rise)))
        r['RINGPHAS'] = w32(math.floor(2**15 * math.floor(8000 / q['freq'])))
    X = v_pk + vov_gnd if q['ring_type'] == 1 else q['offset']
    r['RINGOF'] = w32(math.floor(2**28 * U * X / 170.25))
    r['SLOPE_RING'] = w32(math.floor(2**29 + 2**7 * (0.00020395676116663266 - 1 / q['r_ring']) * 135205598))
    r['IRING_LIM'] = w32(math.floor(ilim / 6.5586e-9))
    r['RTACTH'] = w32(math.floor(2**28 * (rtper / 2**13) * rtacth * scale / 57.6)) if ac_ok and not dc_ok else 0x0FFFFFFF
    r['RTDCTH'] = w32(math.floor(2**28 * (rtper / 8192) * rtdcth / 57.6)) if dc_ok else 0x0FFFFFFF
    r['RTACDB'] = R(0.075 * 1600 / (rtper / 8192)) << 13
    r['RTDCDB'] = r['RTACDB']
    r['VOV_RING_BAT'] = w32(math.floor(vov_bat / 9.31323e-7))
    r['VOV_RING_GND'] = w32(math.floor(vov_gnd / 9.31323e-7))
    r['VBATR_EXPECT'] = w32(math.floor(vbatr_expect / 9.31323e-7))
    on = math.floor(q['time_on'] * 8000)
    off = math.floor(q['time_off'] * 8000)
    r['RINGTALO'], r['RINGTAHI'] = on & 0xFF, (on >> 8) & 0xFF
    r['RINGTILO'], r['RINGTIHI'] = off & 0xFF, (off >> 8) & 0xFF
    r['ADAP_RING_MIN_I'] = 0
    r['COUNTER_IRING_VAL'] = 0x3000
    r['COUNTER_VTR_VAL'] = w32(math.floor(2**27 * q['freq'] / 8000))
    for k in ('CONST_028', 'CONST_032', 'CONST_038', 'CONST_046', 'RRD_DELAY', 'RRD_DELAY2'):
        r[k] = 0
    r['MIN_RNG'] = w32(math.floor(min_rng_v / 9.31323e-7))
    userstat = 0
    if q['ring_type'] == 2:
        if dev == 2:
            rc |= 0x80
        else:
            userstat = 1
    r['RINGCON'], r['USERSTAT'] = rc, userstat
    r['VCM_RING'] = w32(math.floor((vbatr_expect / 2) / 9.31323e-7))
    r['VCM_RING_FIXED'] = r['VCM_RING']
    r['DELTA_VCM'] = 3221224
    r['VOV_DCDC_SLOPE'], r['VOV_DCDC_OS'], r['VOV_RING_BAT_MAX'] = 0xFFFFFF, 0xA18937, 0xE49BA5
    res = dict(iring_lim=ilim, rtacth=rtacth, rtdcth=rtdcth, vbatr_expect=vbatr_expect,
               vcm_ring=vcm_ring, warn=warn, v_pk=v_pk, v_need=v_need, ac_ok=ac_ok, dc_ok=dc_ok)
    return q, r, res

TYPES = ["BALANCED", "UNBALANCED", "LPR"]
WAVES = ["SINE", "TRAP"]

def text(name, p, dev, gs):
    q, r, s = calc(p, dev, gs)
    t = "%s_Ring_Cfg %s_Ring_Presets[] =\r\n" % (name, name)
    t += "{\r\n/*\r\n"
    if q['loop_units']:
        t += "\tLoop = %0.1f m @ %.3f ohms/m," % (q['l_loop'], q['r_wire'])
    else:
        t += "\tLoop = %0.1f ft @ %.3f ohms/ft," % (q['l_loop'], q['r_wire'])
    t += " REN = %d, Rcpe = %d ohms\r\n" % (int(q['max_ren']), int(q['r_cpe_max']))
    t += "\tRprot = %d ohms, Type = %s," % (int(q['r_prot']), TYPES[q['ring_type']])
    t += " Waveform = %s\r\n*/ \r\n" % WAVES[q['ring_waveshape']]
    L = [
        ("0x%08XL,\t/* RTPER */\r\n", 'RTPER', None),
        ("0x%08XL,\t/* RINGFR (%.3f Hz) */\r\n", 'RINGFR', q['freq']),
        ("0x%08XL,\t/* RINGAMP (%.3f vrms)  */\r\n", 'RINGAMP', q['amp']),
        ("0x%08XL,\t/* RINGPHAS */\r\n", 'RINGPHAS', None),
        ("0x%08XL,\t/* RINGOF (%.3f vdc) */\r\n", 'RINGOF', q['offset']),
        ("0x%08XL,\t/* SLOPE_RING (%.3f ohms) */\r\n", 'SLOPE_RING', q['r_ring']),
        ("0x%08XL,\t/* IRING_LIM (%.3f mA) */\r\n", 'IRING_LIM', s['iring_lim'] * 1000),
        ("0x%08XL,\t/* RTACTH (%.3f mA) */\r\n", 'RTACTH', s['rtacth'] * 1000),
        ("0x%08XL,\t/* RTDCTH (%.3f mA) */\r\n", 'RTDCTH', s['rtdcth'] * 1000),
        ("0x%08XL,\t/* RTACDB (%.3f ms) */\r\n", 'RTACDB', 0.075 * 1000),
        ("0x%08XL,\t/* RTDCDB (%.3f ms) */\r\n", 'RTDCDB', 0.075 * 1000),
        ("0x%08XL,\t/* VOV_RING_BAT (%.3f v) */\r\n", 'VOV_RING_BAT', 12.0),
        ("0x%08XL,\t/* VOV_RING_GND (%.3f v) */\r\n", 'VOV_RING_GND', 0.0),
        ("0x%08XL,\t/* VBATR_EXPECT (%.3f v) */\r\n", 'VBATR_EXPECT', s['vbatr_expect']),
        ("0x%02X,\t\t\t/* RINGTALO (%.3f s) */\r\n", 'RINGTALO', q['time_on']),
        ("0x%02X,\t\t\t/* RINGTAHI */\r\n", 'RINGTAHI', None),
        ("0x%02X,\t\t\t/* RINGTILO (%.3f s) */\r\n", 'RINGTILO', q['time_off']),
        ("0x%02X,\t\t\t/* RINGTIHI */\r\n", 'RINGTIHI', None),
        ("0x%08XL,\t/* ADAP_RING_MIN_I */\r\n", 'ADAP_RING_MIN_I', None),
        ("0x%08XL,\t/* COUNTER_IRING_VAL */\r\n", 'COUNTER_IRING_VAL', None),
        ("0x%08XL,\t/* COUNTER_VTR_VAL */\r\n", 'COUNTER_VTR_VAL', None),
        ("0x%08XL,\t/* CONST_028 */\r\n", 'CONST_028', None),
        ("0x%08XL,\t/* CONST_032 */\r\n", 'CONST_032', None),
        ("0x%08XL,\t/* CONST_038 */\r\n", 'CONST_038', None),
        ("0x%08XL,\t/* CONST_046 */\r\n", 'CONST_046', None),
        ("0x%08XL,\t/* RRD_DELAY */\r\n", 'RRD_DELAY', None),
        ("0x%08XL,\t/* RRD_DELAY2 */\r\n", 'RRD_DELAY2', None),
        ("0x%08XL,\t/* VBAT_TRACK_MIN_RNG */\r\n" if dev == 2 else "0x%08XL,\t/* DCDC_VREF_MIN_RNG */\r\n", 'MIN_RNG', None),
        ("0x%02X,\t\t\t/* RINGCON */\r\n", 'RINGCON', None),
        ("0x%02X,\t\t\t/* USERSTAT */\r\n", 'USERSTAT', None),
        ("0x%08XL,\t/* VCM_RING (%.3f v) */\r\n", 'VCM_RING', s['vcm_ring']),
        ("0x%08XL,\t/* VCM_RING_FIXED */\r\n", 'VCM_RING_FIXED', None),
        ("0x%08XL,\t/* DELTA_VCM */\r\n", 'DELTA_VCM', None),
        ("0x%08XL,\t/* DCDC_RNGTYPE */\r\n", 'DCDC_RNGTYPE', None),
    ]
    if dev == 2:
        L += [("0x%08XL,\t/* VOV_DCDC_SLOPE */\r\n", 'VOV_DCDC_SLOPE', None),
              ("0x%08XL,\t/* VOV_DCDC_OS */\r\n", 'VOV_DCDC_OS', None),
              ("0x%08XL,\t/* VOV_RING_BAT_MAX */\r\n", 'VOV_RING_BAT_MAX', None)]
    for fmt, key, val in L:
        t += fmt % ((r[key], val) if val is not None else (r[key],))
    return t + "}", s

DEFAULT = dict(freq=20.0, amp=45.0, crest_factor=1.414, offset=0.0, time_on=2.0, time_off=4.0,
               ring_type=0, ring_waveshape=0, r_ring=100.0, ta_en=False, ti_en=False, cadstate=0,
               l_loop=500.0, r_wire=0.0436, max_ren=5.0, r_cpe_max=600.0, r_prot=30.0, loop_units=0)

# Device-wide settings published by each device's default general parameters.
SETTINGS = {0: dict(bom=0, rail=0, max_vbat=140), 1: dict(bom=0, rail=0, max_vbat=136),
            2: dict(bom=0, rail=0, max_vbat=138)}

if __name__ == '__main__':
    for dev, name, rtype in ((0, 'Lv6430', 0), (1, 'Lv6451x', 2), (2, 'Lv6462x', 2)):
        t, s = text(name, dict(DEFAULT, ring_type=rtype), dev, SETTINGS[dev])
        assert s['warn'] == 0
        with open('ringing_%s.txt' % name.lower(), 'w', newline='') as f:
            f.write(t)
        print(name, s)
