#!/usr/bin/env python3
"""Independent computation of the default DC feed initialisers.

Writes dcfeed_<device>.txt: the declaration text, CR LF, then the initialiser,
byte for byte as the tool must generate them. Run from this folder.
"""
import math

def ext28(w):
    w &= 0xFFFFFFFF
    return (w + 0x20000000) & 0xFFFFFFFF if w & 0x8000000 else w

def word_floor(x):
    return ext28(int(math.floor(x)))

def word_trunc(x):
    return ext28(int(x))  # int() truncates toward zero

def calc(p):
    G0 = 1000 / p['kdc']
    G1 = p['i_rfeed'] / (p['v_rfeed'] - p['v_vlim']) + G0
    G2 = (p['i_ilim'] - p['i_rfeed']) / (p['v_ilim'] - p['v_rfeed']) + G0
    IC = p['i_rfeed'] - p['v_rfeed'] * (p['i_ilim'] - p['i_rfeed']) / (p['v_ilim'] - p['v_rfeed'])
    D1 = 1 / (G1 - G2)
    D2 = 1 / (G1 - G0)
    s_slope = (p['i_scale'] / p['v_scale']) / 2**24
    s_volt = p['v_scale'] / 2**27
    s_cur = p['i_scale'] / 2**24
    s_delta = (p['v_scale'] / p['i_scale']) / 2**27
    w = {}
    w['SLOPE_VLIM'] = word_floor(G1 / s_slope)
    w['SLOPE_RFEED'] = word_floor(G2 / s_slope)
    w['SLOPE_ILIM'] = word_floor(G0 / s_slope)
    w['SLOPE_DELTA1'] = word_floor(D1 / s_delta)
    w['SLOPE_DELTA2'] = word_floor(D2 / s_delta)
    w['V_VLIM'] = word_floor(p['v_vlim'] / s_volt)
    w['V_RFEED'] = word_floor(p['v_rfeed'] / s_volt)
    w['V_ILIM'] = word_floor(p['v_ilim'] / s_volt)
    w['CONST_RFEED'] = word_floor(IC / s_cur)
    w['CONST_ILIM'] = word_floor(p['i_ilim'] / s_cur)
    w['I_VLIM'] = word_floor(p['v_vlim'] / (p['kdc'] / 1000) / s_cur)
    for k in ('vcm_oh', 'vov_gnd', 'vov_bat'):
        w[k.upper()] = word_trunc(2**28 * (p[k] / 250))
    for k in ('lcronhk', 'lcroffhk', 'longhith', 'longloth'):
        w[k.upper()] = word_trunc(p[k] / 1.676e-6)
    for k in ('lcrdbi', 'longdbi', 'lcrmask', 'lcrmask_polrev', 'lcrmask_state', 'lcrmask_linecap'):
        w[k.upper()] = ext28(int(p[k] / 1.25) << 13)
    return w, (D1, D2)

LINES = [
    ('SLOPE_VLIM', "0x%08XL,\t/* SLOPE_VLIM */\r\n", None),
    ('SLOPE_RFEED', "0x%08XL,\t/* SLOPE_RFEED */\r\n", None),
    ('SLOPE_ILIM', "0x%08XL,\t/* SLOPE_ILIM */\r\n", None),
    ('SLOPE_DELTA1', "0x%08XL,\t/* SLOPE_DELTA1 */\r\n", None),
    ('SLOPE_DELTA2', "0x%08XL,\t/* SLOPE_DELTA2 */\r\n", None),
    ('V_VLIM', "0x%08XL,\t/* V_VLIM (%.3f v) */\r\n", 'v_vlim'),
    ('V_RFEED', "0x%08XL,\t/* V_RFEED (%.3f v) */\r\n", 'v_rfeed'),
    ('V_ILIM', "0x%08XL,\t/* V_ILIM  (%.3f v) */\r\n", 'v_ilim'),
    ('CONST_RFEED', "0x%08XL,\t/* CONST_RFEED (%.3f mA) */\r\n", 'i_rfeed'),
    ('CONST_ILIM', "0x%08XL,\t/* CONST_ILIM (%.3f mA) */\r\n", 'i_ilim'),
    ('I_VLIM', "0x%08XL,\t/* I_VLIM (%.3f mA) */\r\n", 'i_vlim'),
    ('LCRONHK', "0x%08XL,\t/* LCRONHK (%.3f mA) */\r\n", 'lcronhk'),
    ('LCROFFHK', "0x%08XL,\t/* LCROFFHK (%.3f mA) */\r\n", 'lcroffhk'),
    ('LCRDBI', "0x%08XL,\t/* LCRDBI (%.3f ms) */\r\n", 'lcrdbi'),
    ('LONGHITH', "0x%08XL,\t/* LONGHITH (%.3f mA) */\r\n", 'longhith'),
    ('LONGLOTH', "0x%08XL,\t/* LONGLOTH (%.3f mA) */\r\n", 'longloth'),
    ('LONGDBI', "0x%08XL,\t/* LONGDBI (%.3f ms) */\r\n", 'longdbi'),
    ('LCRMASK', "0x%08XL,\t/* LCRMASK (%.3f ms) */\r\n", 'lcrmask'),
    ('LCRMASK_POLREV', "0x%08XL,\t/* LCRMASK_POLREV (%.3f ms) */\r\n", 'lcrmask_polrev'),
    ('LCRMASK_STATE', "0x%08XL,\t/* LCRMASK_STATE (%.3f ms) */\r\n", 'lcrmask_state'),
    ('LCRMASK_LINECAP', "0x%08XL,\t/* LCRMASK_LINECAP (%.3f ms) */\r\n", 'lcrmask_linecap'),
    ('VCM_OH', "0x%08XL,\t/* VCM_OH (%.3f v) */\r\n", 'vcm_oh'),
    ('VOV_BAT', "0x%08XL,\t/* VOV_BAT (%.3f v) */\r\n", 'vov_bat'),
    ('VOV_GND', "0x%08XL,\t/* VOV_GND (%.3f v) */\r\n", 'vov_gnd'),
]

SECONDGEN = dict(vov_bat=5.0, v_vlim=48.0, v_rfeed=43.0, v_ilim=34.0, i_vlim=0.0, i_rfeed=15.0,
                 i_ilim=20.0, v_scale=68.1, i_scale=55.0176, kdc=4903.0, vov_gnd=4.0, vcm_oh=27.0,
                 lcronhk=10.0, lcroffhk=12.0, lcrdbi=5.0, longhith=8.0, longloth=7.0, longdbi=5.0,
                 lcrmask=150.0, lcrmask_polrev=80.0, lcrmask_state=200.0, lcrmask_linecap=200.0)
LV6430 = dict(SECONDGEN, vov_bat=4.0, v_vlim=46.0, v_rfeed=42.8, v_ilim=33.2, i_vlim=0.0,
              i_rfeed=20.0, i_ilim=40.0, lcrmask=80.0)

def text(name, p):
    w, _ = calc(p)
    t = "%s_DCfeed_Cfg %s_DCfeed_Presets[] = \r\n{\r\n" % (name, name)
    for key, fmt, val in LINES:
        t += fmt % ((w[key], p[val]) if val else (w[key],))
    return t + "}"

if __name__ == '__main__':
    for name, p in (('Lv6430', LV6430), ('Lv6451x', SECONDGEN), ('Lv6462x', SECONDGEN)):
        with open('dcfeed_%s.txt' % name.lower(), 'w', newline='') as f:
            f.write(text(name, p))
    print(calc(SECONDGEN)[1], calc(LV6430)[1])
