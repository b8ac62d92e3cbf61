#!/usr/bin/env python3
# Independent worked steps behind the expected words of the tone and FSK
# tests: cosine, 12-bit rounding, amplitude scale, fixed-point words.
import math

TWO_PI = 6.283185306


def quant_trunc(x, n):
    s = 2.0 ** (n - 1)
    return math.floor(x * s) / s


def quant_round(x, n):
    y = x * 2.0 ** (n - 1)
    f = math.floor(y)
    return (f + 1 if y - f > 0.5 else f) / 2.0 ** (n - 1)


def to_fixed(x, n):
    return math.floor(x * 2.0 ** (n - 1))


def to_fixed_round(x, n):
    y = x * 2.0 ** (n - 1)
    f = math.floor(y)
    return f + 1 if y - f > 0.5 else f


def tone(freq, dbm):
    peak = math.sqrt(2) * 10 ** (dbm / 20) * math.sqrt(0.6)
    a = peak / 1.57 * 32767 / 32768
    c = quant_round(math.cos(TWO_PI * freq / 8000), 12)
    amp = quant_trunc(a * math.sqrt((1 - c) / (1 + c)) / 4, 16)
    fw, aw = to_fixed(c, 15) & 0xFFFF, to_fixed(amp, 16) & 0xFFFF
    print(f"tone {freq:7.1f} Hz {dbm:6.1f} dBm: cos*2048={c*2048:6.0f} "
          f"freq word 0x{fw:04X} -> 0x{(fw << 13) & 0xFFFFFFFF:08X}, "
          f"amp word 0x{aw:04X} -> 0x{(aw << 13) & 0xFFFFFFFF:08X}")


def fsk(space, amp, mark):
    r = 24000
    a = amp / 1.11 * 32767 / 32768
    c0 = quant_round(math.cos(TWO_PI * space / r), 12)
    c1 = quant_round(math.cos(TWO_PI * mark / r), 12)
    s0 = math.sqrt((1 - c0) / (1 + c0))
    s1 = math.sqrt((1 - c1) / (1 + c1))
    v, w = s1 / s0 / 4, s0 / s1 / 4
    A1, B1, C1, D1 = quant_trunc(v, 22), quant_round(v, 22), quant_trunc(w, 22), quant_round(w, 22)
    g = [(A1 / v) * C1 / w, (A1 / v) * D1 / w, C1 * (B1 / v) / w, D1 * (B1 / v) / w]
    pick, carried = (A1, C1), g[0]
    for cand, gain in (((A1, D1), g[1]), ((B1, C1), g[2]), ((B1, D1), g[3])):
        if abs(1 - carried) > abs(1 - gain):
            pick, carried = cand, gain
    words = [to_fixed(c0, 15), to_fixed(a * s0 / 4, 16), to_fixed(c1, 15),
             to_fixed(a * s1 / 4, 16), to_fixed_round(pick[0], 22) >> 6,
             to_fixed_round(pick[1], 22) >> 6]
    names = ["FSKFREQ0", "FSKAMP0", "FSKFREQ1", "FSKAMP1", "FSK01", "FSK10"]
    print(f"fsk space {space} mark {mark} amp {amp}: c0*2048={c0*2048:.0f} c1*2048={c1*2048:.0f} "
          f"v={v:.9f} w={w:.9f} gains={['%.9f' % x for x in g]}")
    for n, x in zip(names, words):
        print(f"   {n:8} 0x{x & 0xFFFF:04X} (full {x}) -> 0x{((x & 0xFFFF) << 13) & 0xFFFFFFFF:08X}")


if __name__ == "__main__":
    tone(350, -18)
    tone(440, -18)
    tone(3000, 3)
    tone(2500, -18)
    tone(0, 0)
    fsk(2200, 0.22, 1200)
    fsk(1200, 0.22, 2200)
    fsk(1000, 0.5, 1000)
    fsk(85, 0.22, 3000)
    fsk(3000, 0.22, 85)
    fsk(3000, 0.22, 3000)
    for f in (84, 84.4, 85):
        print(f, quant_round(math.cos(TWO_PI * f / 24000), 12) * 2048)
    for f in (3999, 3990, 3960):
        print(f, quant_round(math.cos(TWO_PI * f / 8000), 12) * 2048)


def pulse_metering(freq, amp):
    r = 64000
    a = amp * 32767 / 32768
    c0 = quant_round(math.cos(TWO_PI * freq / r), 12)
    s0 = math.sqrt((1 - c0) / (1 + c0))
    print(f"pm {freq} Hz {amp} V: c0*2048={c0*2048:.0f} PMFREQ 0x{to_fixed(c0, 15) & 0xFFFF:04X} "
          f"PMAMPL 0x{to_fixed(2 * a * s0 / 4, 16) & 0xFFFF:04X}")


def pulse_words():
    for level, f in ((1.0, 1728), (1.0, 1628), (0.5, 1728), (0.5, 1628), (0.1, 1728), (10.0, 1628)):
        x = level * 1.414 * 8192 * f / 2.5
        print(f"pm thresh {level} V F={f}: {x:.4f} -> {int(x)} 0x{int(x):08X}")
    for ms in (2000, 65535, 65536, 1):
        print(f"pm timer {ms} ms: 0x{((ms * 1000 // 125) << 13) & 0xFFFFFFFF:08X}")


if __name__ == "__main__":
    fsk(85, 0.22, 600)
    fsk(85, 0.22, 1200)
    pulse_metering(12000, 0.5)
    pulse_metering(16000, 1.0)
    pulse_words()
