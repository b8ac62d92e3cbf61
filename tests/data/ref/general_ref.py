#!/usr/bin/env python3
"""Independent computation of the default general configurations.

Writes lv6430_general.txt and lv6462x_general.txt: the text appended by the
general parameters' C body after their first calculation with the defaults.
Run from this folder.
"""
import math

STEP = 9.31323e-7

def w(x):
    return int(x) & 0xFFFFFFFF  # truncation toward zero

def lv6430(bom=0, hvic=0, vbatr=140.0, vbath=60.0, thresh=2100.0, coeff=2000.0, low_power=0,
           gpio=(0, 0, 0, 0), irq=(0, 0, 3, 0)):
    mx = 110.0 if hvic == 0 else 140.0
    vbatr_out = vbatr if mx * 1.01 >= vbatr else mx
    vbath_out = vbath if mx * 1.01 >= vbath else mx
    p_th = w(thresh / 0.000419095)
    cp = w(math.floor(math.exp(-1000 / (800 * coeff)) * 2**27)) if coeff else 0
    pins = lambda v: v & 0x0E  # pins 1..3 at bits 1..3
    t = '#include "vantrel.h"\r\n#include "lv6430.h"\r\nLv6430_General_Cfg Lv6430_General_Configuration  = {\r\n'
    t += '%s,    /* BOM_OPT */\r\n' % ['BO_DCDC_FLYBACK', 'BO_DCDC_QCUK'][bom]
    words = [('VBATR_EXPECT', w(vbatr_out / STEP)), ('VBATH_EXPECT', w(vbath_out / STEP)),
             ('DCDC_FSW_VTHLO', 0), ('DCDC_FSW_VHYST', 0), ('DCDC_VREF_MIN', 0x1300000),
             ('DCDC_VREF_MIN_RNG', 0x5A00000), ('DCDC_FSW_NORM', 0x200000),
             ('DCDC_FSW_NORM_LO', 0x200000), ('DCDC_FSW_RING', 0x200000),
             ('DCDC_FSW_RING_LO', 0x100000), ('DCDC_DIN_LIM', 0xD980000),
             ('DCDC_VOUT_LIM', 0xC00000), ('DCDC_DCFF_ENABLE', 0), ('DCDC_UVHYST', 0x500000),
             ('DCDC_UVTHRESH', 0x600000), ('DCDC_OVTHRESH', 0xB00000),
             ('DCDC_OITHRESH', 0x1F00000), ('DCDC_SWDRV_POL', 0x100000),
             ('DCDC_SWFET', 0x300000), ('DCDC_VREF_CTRL', 0x600000),
             ('DCDC_RNGTYPE', 0x200000), ('DCDC_ANA_GAIN', 0), ('DCDC_ANA_TOFF', 0),
             ('DCDC_ANA_TONMIN', 0), ('DCDC_ANA_TONMAX', 0), ('DCDC_ANA_DSHIFT', 0),
             ('DCDC_ANA_LPOLY', 0), ('COEF_P_HVIC', cp)]
    for n, v in words:
        t += '0x%08XL,    /* %s */\r\n' % (v, n)
    t += '0x%XL,    /* P_TH_HVIC */\r\n' % p_th
    t += '%s,    /* VDC_RANGE_OPT */\r\n' % ['VDC_7P0_20P0', 'VDC_9P0_16P0'][bom]
    t += '0x%02X,     /* AUTO */\r\n' % 0x3F
    t += '0x%02X,     /* DAA_CNTL - NOT USED*/\r\n' % 0
    for i in range(4):
        t += '0x%02X,     /* IRQEN%d */\r\n' % (irq[i], i + 1)
    t += '0x%02X,     /* ENHANCE */\r\n' % (0x20 if low_power else 0)
    t += '%d,       /* DAA_ENABLE - NOT USED*/\r\n' % 0
    t += '0x%08XL,    /* SCALE_KAUDIO */\r\n' % 0x8000000
    t += '0x%08XL,    /* AC_ADC_GAIN */\r\n' % 0x151EB80
    t += '};\r\n\r\n'
    t += 'Lv6430_GPIO_Cfg Lv6430_GPIO_Configuration = {\r\n'
    g = [pins(gpio[0] >> 4), pins(gpio[1] >> 4), pins(gpio[1]), pins(gpio[2] >> 4), pins(gpio[2]),
         pins(gpio[3])]
    for n, v in zip(('GPIO_OE', 'GPIO_ANA', 'GPIO_DIR', 'GPIO_MAN', 'GPIO_POL', 'GPIO_OD'), g):
        t += '0x%02X,     /* %s */\r\n' % (v, n)
    t += '0x%02X     /* BATSELMAP */\r\n' % 0
    t += '};\r\n'
    t += 'Lv6430_CI_Cfg Lv6430_CI_Presets [] = {\r\n\t{0}\r\n};\r\n'
    t += 'Lv6430_audioGain_Cfg Lv6430_audioGain_Presets [] = {\r\n\t'
    t += '{0x1377080L,0, 0x0L, 0x0L, 0x0L, 0x0L},\r\n{0x80C3180L,0, 0x0L, 0x0L, 0x0L, 0x0L}\r\n};\r\n'
    return t

LV6462X_BASE = [
    ('bat_hyst', 0xAD000), ('PWRSAVE_TIMER', 0xFFF0000), ('OFFHOOK_THRESH', 0x1999A00),
    ('VBAT_TRACK_MIN', 0xF00000), ('VBAT_TRACK_MIN_RNG', 0xF00000), ('PWRSAVE_DBI', 0x14000),
    ('DCDC_ANA_SCALE', 0xADD5500), ('VOV_BAT_PWRSAVE_MIN', 0x312700),
    ('VOV_BAT_PWRSAVE_MIN_RNG', 0x395800), ('THERM_DBI', 0x800000), ('CPUMP_DBI', 0x4000),
    ('DCDC_VERR', 0xF18900), ('DCDC_VERR_HYST', 0x809D80), ('DCDC_OITHRESH_LO', 0x800000),
    ('DCDC_OITHRESH_HI', 0x1F00000), ('PD_UVLO', 0x400000), ('PD_OVLO', 0x400000),
    ('PD_OCLO', 0x200000), ('PD_SWDRV', 0x400000), ('DCDC_UVHYST', 0x500000),
    ('DCDC_UVTHRESH', 0), ('DCDC_OVTHRESH', 0x1700000), ('DCDC_OITHRESH', 0x800000),
    ('DCDC_SWDRV_POL', 0), ('DCDC_UVPOL', 0), ('DCDC_VREF_MAN', 0), ('DCDC_VREF_CTRL', 0),
    ('DCDC_RNGTYPE', 0x200000), ('DCDC_ANA_VREF', 0x5B00000), ('DCDC_ANA_GAIN', 0x300000),
    ('DCDC_ANA_TOFF', 0x300000), ('DCDC_ANA_TONMIN', 0x100000), ('DCDC_ANA_TONMAX', 0xFFC000),
    ('DCDC_ANA_DSHIFT', 0xF00000), ('DCDC_ANA_LPOLY', 0xFDA4000), ('DCDC_AUX_INVERT', 0),
    ('DCDC_CPUMP_LP', 0x400000), ('DCDC_CPUMP_PULLDOWN', 0), ('DCDC_LIFT_EN', 0),
]

def lv6462x(part=1, bom=0, rail=0, vbatr=138.0, vbath=60.0, thresh=2000.0, tau=1500.0,
            low_power=1, ac_sense=0, irq=(0, 0, 7, 0), gpio=(0, 0, 0, 0)):
    table = {0: (138, 110), 1: (138, 110), 2: (80, 80), 3: (130, 110), 4: (110, 110)}
    mx = table.get(bom, (80, 80))[0 if part in (1, 3, 5) else 1]
    if rail != 0:
        mx, bom = 100, 0
    vbatr_out = vbatr if mx * 1.01 >= vbatr else mx
    vbath_out = vbath if mx * 1.01 >= vbath else mx
    r = dict(LV6462X_BASE)
    r['AUTO'] = 0x3F
    r['VBATH_DELTA'] = 0x1000000
    r['UVTHRESH_SCALE'], r['UVTHRESH_BIAS'] = 0x4B80200, 0x823000
    if bom == 2:
        r.update(DCDC_OITHRESH_LO=0, DCDC_OITHRESH_HI=0x1C00000, DCDC_OVTHRESH=0x500000)
    elif bom == 3:
        r.update(DCDC_OITHRESH_LO=0x1200000, DCDC_OITHRESH_HI=0x2100000, DCDC_OVTHRESH=0x1400000)
    elif bom == 4:
        r.update(DCDC_OITHRESH_LO=0, DCDC_OITHRESH_HI=0xD00000, DCDC_OVTHRESH=0xD00000,
                 DCDC_SWDRV_POL=0x100000, DCDC_ANA_TOFF=0x300000, DCDC_ANA_TONMIN=0x100000,
                 DCDC_ANA_TONMAX=0x1F00000)
    if rail != 0:
        r.update(bat_hyst=0x50C480, OFFHOOK_THRESH=0xF5C28F, VBAT_TRACK_MIN_RNG=0x2000000,
                 DCDC_VERR_HYST=0x80C480, PD_UVLO=0x200000, PD_OVLO=0x300000,
                 DCDC_UVHYST=0x300000, DCDC_UVTHRESH=0x2100000, DCDC_OVTHRESH=0x400000,
                 DCDC_UVPOL=0x7700000, VBATH_DELTA=0x2200000, AUTO=0x2F,
                 UVTHRESH_SCALE=0x4F80200, UVTHRESH_BIAS=0xA23000)
    if rail == 2:
        r.update(VBAT_TRACK_MIN_RNG=0x3200000, DCDC_UVHYST=0x100000, DCDC_UVPOL=0x6F00000,
                 VBATH_DELTA=0x1B00000)
    p_th = w(thresh / 0.000419095)
    cp = w(math.floor(math.exp(-1000 / (800 * tau)) * 2**20) * 128)
    boms = ["BO_DCDC_FLYBACK", "BO_DCDC_QCUK", "BO_DCDC_LCQCUK", "BO_DCDC_CUK", "BO_DCDC_PMOS_BUCK_BOOST"]
    rails = ["BO_DCDC_TRACKING", "BO_DCDC_TSS", "BO_DCDC_TSS_ISO", "BO_DCDC_EXTERNAL"]
    ranges = ["VDC_4P5_27P0", "VDC_4P5_16P0", "VDC_4P5_16P0", "VDC_27P0_42P0", "VDC_4P5_16P0"]
    t = '#include "vantrel.h"\r\n#include "lv6462x.h"\r\n\r\nLv6462x_General_Cfg Lv6462x_General_Configuration  = {\r\n'
    t += '0x%x,     /* DEVICE_KEY */\r\n' % (0x64 + part)
    t += '%s,    /* BOM_OPT */\r\n' % boms[bom]
    t += '%s,    /* BAT_RAIL_TYPE */\r\n' % rails[rail]
    t += '0x%08XL,    /* bat_hyst */\r\n' % r['bat_hyst']
    t += '0x%08XL,    /* VBATR_EXPECT (%0.2f) */\r\n' % (w(vbatr_out / STEP), vbatr_out)
    t += '0x%08XL,    /* VBATH_EXPECT (%0.2f) */\r\n' % (w(vbath_out / STEP), vbath_out)
    for n, _ in LV6462X_BASE[1:]:
        t += '0x%08XL,    /* %s */\r\n' % (r[n], n)
    t += '0x%08XL,    /* COEF_P_HVIC */\r\n' % cp
    t += '0x%08XL,    /* P_TH_HVIC */\r\n' % p_th
    t += '%s,    /* VDC_RANGE_OPT */\r\n' % (ranges[bom] if rail == 0 else 'VDC_10P8_20P0')
    t += '0x%02X,     /* AUTO */\r\n' % r['AUTO']
    for i in range(4):
        t += '0x%02X,     /* IRQEN%d */\r\n' % (irq[i], i + 1)
    t += '0x%02X,     /* ENHANCE */\r\n' % (0x10 if low_power else 0)
    t += '0x%08XL,    /* SCALE_KAUDIO */\r\n' % (0x8000000 if ac_sense else 0x3A2E8BA)
    t += '0x%02X,    /* ZCAL_EN */\r\n' % 4
    t += '0x%08XL,    /* LKG_OFHK_OFFSET */\r\n' % 0x3000000
    t += '0x%08XL,    /* LKG_LB_OFFSET */\r\n' % 0x5000000
    t += '0x%08XL,    /* VBATH_DELTA */\r\n' % r['VBATH_DELTA']
    t += '0x%08XL,    /* UVTHRESH_MAX */\r\n' % 0x3700000
    t += '0x%08XL,    /* UVTHRESH_SCALE */\r\n' % r['UVTHRESH_SCALE']
    t += '0x%08XL     /* UVTHRESH_BIAS */\r\n' % r['UVTHRESH_BIAS']
    t += '};\r\n\r\n'
    t += 'Lv6462x_GPIO_Cfg Lv6462x_GPIO_Configuration = {\r\n'
    g = [(gpio[0] >> 4) & 6, (gpio[1] >> 4) & 6, gpio[1] & 6, (gpio[2] >> 4) & 6, gpio[2] & 6,
         gpio[3] & 6]
    for n, v in zip(('GPIO_OE', 'GPIO_ANA', 'GPIO_DIR', 'GPIO_MAN', 'GPIO_POL', 'GPIO_OD'), g):
        t += '0x%02X,     /* %s */\r\n' % (v, n)
    t += '0x%02X     /* BATSELMAP */\r\n' % 0
    t += '};\r\n'
    t += 'Lv6462x_CI_Cfg Lv6462x_CI_Presets [] = {\r\n{0}\r\n};\r\n'
    t += 'Lv6462x_audioGain_Cfg Lv6462x_audioGain_Presets [] = {\r\n'
    t += '{0x1377080L,0, 0x0L, 0x0L, 0x0L, 0x0L},\r\n{0x80C3180L,0, 0x0L, 0x0L, 0x0L, 0x0L}\r\n};\r\n'
    return t

if __name__ == '__main__':
    cases = (
        ('lv6430_general.txt', lv6430()),
        # QCUK, LV6471, low power, all three GPIO pins in use
        ('lv6430_general_gpio.txt',
         lv6430(bom=1, hvic=1, vbatr=125.5, vbath=55.0, thresh=3000.0, coeff=1200.0, low_power=1,
                gpio=(0xE4, 0x8A, 0x2C, 0x0E), irq=(0x81, 0, 3, 0x40))),
        ('lv6462x_general.txt', lv6462x()),
        # PMOS buck-boost on a tracking rail, AC sense, GPIO pins
        ('lv6462x_general_pmos.txt',
         lv6462x(part=3, bom=4, vbatr=105.0, ac_sense=1, low_power=0, gpio=(0x64, 0x22, 0x4C, 0x06))),
        # isolated TSS rail: 100 V, converter forced to FLYBACK
        ('lv6462x_general_tss_iso.txt', lv6462x(part=0, bom=3, rail=2, vbatr=100.0)),
    )
    for name, text in cases:
        with open(name, 'w', newline='') as f:
            f.write(text)
