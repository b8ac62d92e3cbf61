#!/usr/bin/env python3
"""Reference taps of the hybrid line model (model/echomod.*), worked out
independently of the tool's code, for the lines of echomod_taps.txt.

The model (its assumptions are listed in model/echomod.cpp): the echo is the
reflection (Zin - Zt) / (Zin + Zt) of the line against the DAA's
termination; eight FIR taps at 8 kHz minimise the squared error integrated
over w in (0, pi); the normal matrix of that problem is pi times the
identity, so h_m = (1/pi) * integral of Re(H(w) e^(j w m)) dw. Each tap is
128 h rounded half away from zero and limited to -128..127.

Two ways are worked here:
- the integral, with 20-point Gauss-Legendre panels on a mesh graded
  geometrically towards 0 Hz (where the line networks have their slowest
  time constants), subdivided until two meshes agree;
- the sums over 16385 evenly spaced mid-point frequencies that the first
  version of the model used (normal equations solved as written).
Both must give the same taps for every line of the table; the script stops
otherwise, and it prints how far each line's taps are from a rounding edge.

    python3 echomod_ref.py > echomod_taps.txt
"""
import cmath
import math
import sys

SAMPLE_RATE = 8000.0
# R_series, R_shunt, C_shunt, C_series (a capacitance of 0 is absent)
TERMINATIONS = [
    (600, 0, 0, 0), (900, 0, 0, 0), (270, 750, 150e-9, 0), (220, 820, 120e-9, 0),
    (370, 620, 310e-9, 0), (320, 1050, 230e-9, 0), (370, 820, 110e-9, 0), (275, 780, 115e-9, 0),
    (120, 820, 110e-9, 0), (350, 1000, 210e-9, 0), (200, 680, 100e-9, 0), (600, 0, 0, 2.16e-6),
    (900, 0, 0, 1e-6), (900, 0, 0, 2.16e-6), (600, 0, 0, 1e-6), (270, 750, 150e-9, 0)]
CABLE_R = {22: 32.9, 24: 52.4, 26: 83.3}  # ohms per kft of loop
CABLE_L = 0.188e-3
CABLE_C = 15.7e-9
# length (kft), gauge, far-end network
STANDARD_LINES = [
    (0.0, 26, (600, 0, 0, 0)), (0.0, 26, (900, 0, 0, 0)), (3.0, 26, (600, 0, 0, 2.16e-6)),
    (6.0, 26, (900, 0, 0, 2.16e-6)), (9.0, 26, (270, 750, 150e-9, 0)), (12.0, 26, (220, 820, 120e-9, 0)),
    (15.0, 24, (370, 620, 310e-9, 0)), (18.0, 24, (320, 1050, 230e-9, 0)), (3.0, 24, (120, 820, 110e-9, 0)),
    (9.0, 22, (350, 1000, 210e-9, 0))]


def impedance(net, w):
    rs, rp, cp, cs = net
    z = complex(rs, 0)
    z += rp / complex(1, w * rp * cp) if cp > 0 else rp
    if cs > 0:
        z += 1 / complex(0, w * cs)
    return z


def line_input(kft, gauge, far, w):
    if kft == 0:
        return far
    zs = complex(CABLE_R[gauge], w * CABLE_L)
    yp = complex(0, w * CABLE_C)
    z0 = cmath.sqrt(zs / yp)
    e = cmath.exp(-2 * cmath.sqrt(zs * yp) * kft)
    t = (1 - e) / (1 + e)  # tanh(gamma l)
    return z0 * (far + z0 * t) / (z0 + far * t)


def echo_function(acim, r1, r2, c, eian, kft, awg):
    if eian == 10:
        far, length, gauge = (r1, r2, c, 0), kft, awg
    else:
        length, gauge, far = STANDARD_LINES[eian]
    term = TERMINATIONS[acim]

    def echo(w):
        wa = w * SAMPLE_RATE
        zin = line_input(length, gauge, impedance(far, wa), wa)
        zt = impedance(term, wa)
        return (zin - zt) / (zin + zt)
    return echo


def legendre_rule(n):
    """Nodes and weights of n-point Gauss-Legendre on [-1, 1] (Newton)."""
    nodes, weights = [], []
    for i in range(1, n + 1):
        x = math.cos(math.pi * (i - 0.25) / (n + 0.5))
        for _ in range(100):
            p0, p1 = 1.0, x
            for k in range(2, n + 1):
                p0, p1 = p1, ((2 * k - 1) * x * p1 - (k - 1) * p0) / k
            dp = n * (x * p1 - p0) / (x * x - 1)
            dx = p1 / dp
            x -= dx
            if abs(dx) < 1e-16:
                break
        nodes.append(x)
        weights.append(2 / ((1 - x * x) * dp * dp))
    return nodes, weights


GL_X, GL_W = legendre_rule(20)


def integral_taps(echo, split):
    """h_m from the integral on a mesh graded towards 0, each panel cut in `split`."""
    edges = [0.0] + [math.pi * 2.0 ** -k for k in range(40, 0, -1)] + [math.pi * q / 8 for q in range(5, 9)]
    sums = [0.0] * 8
    for a0, b0 in zip(edges, edges[1:]):
        for s in range(split):
            a = a0 + (b0 - a0) * s / split
            b = a0 + (b0 - a0) * (s + 1) / split
            mid, half = (a + b) / 2, (b - a) / 2
            for x, wt in zip(GL_X, GL_W):
                w = mid + half * x
                h = echo(w)
                for m in range(8):
                    sums[m] += wt * half * (h * cmath.exp(1j * w * m)).real
    return [s / math.pi for s in sums]


def grid_taps(echo, n=16385):
    """h_m of the first version: mid-point frequencies, normal equations."""
    a = [[0.0] * 8 for _ in range(8)]
    b = [0.0] * 8
    cos_sum = [0.0] * 8
    for k in range(n):
        w = math.pi * (k + 0.5) / n
        h = echo(w)
        for m in range(8):
            cm = math.cos(w * m)
            cos_sum[m] += cm
            b[m] += h.real * cm - h.imag * math.sin(w * m)
    for m in range(8):
        for j in range(8):
            a[m][j] = cos_sum[abs(m - j)]
    for col in range(8):  # Gaussian elimination, partial pivoting
        piv = max(range(col, 8), key=lambda r: abs(a[r][col]))
        a[col], a[piv] = a[piv], a[col]
        b[col], b[piv] = b[piv], b[col]
        for r in range(col + 1, 8):
            f = a[r][col] / a[col][col]
            for k in range(col, 8):
                a[r][k] -= f * a[col][k]
            b[r] -= f * b[col]
    x = [0.0] * 8
    for r in range(7, -1, -1):
        x[r] = (b[r] - sum(a[r][k] * x[k] for k in range(r + 1, 8))) / a[r][r]
    return x


def quantise(h):
    v = max(-128.0, min(127.0, h * 128))
    return int(math.floor(v + 0.5)) if v >= 0 else -int(math.floor(-v + 0.5))


def edge_distance(h):
    """Distance of 128 h from the nearest rounding edge (x.5), in tap units."""
    v = h * 128
    return abs(abs(v - math.trunc(v)) - 0.5)


# acim, r1 (ohms), r2 (ohms), c (nF), eian, length, units (0 feet, 1 metres), gauge
LINES = [(acim, 600, 0, 0, acim % 10, 500, 0, 24) for acim in range(16)]
LINES += [(2, 600, 0, 0, eian, 500, 0, 24) for eian in range(10)]
LINES += [
    (0, 600, 0, 0, 10, 500, 0, 24),
    (0, 1200, 0, 0, 10, 0, 0, 24),
    (2, 270, 750, 150, 10, 3048, 1, 26),
    (11, 600, 0, 0, 10, 20000, 0, 22),
    (12, 10000, 10000, 10000, 10, 0, 0, 24),
    (7, 1200, 820, 100, 10, 12000, 0, 26),
    (15, 0, 0, 0, 10, 20000, 1, 26),
    (4, 900, 0, 0, 10, 1, 0, 22),
    (13, 5300, 3284, 7881, 10, 3791, 0, 24),
    (9, 150, 4700, 22, 10, 9000, 1, 24),
    (5, 3000, 100, 1000, 10, 15000, 0, 22),
    (14, 50, 10000, 10000, 10, 250, 1, 26),
]

print("# acim r1 r2 c eian length_kft awg : HYB1..HYB8 (signed taps), from echomod_ref.py")
for acim, r1, r2, c_nf, eian, length, units, gauge in LINES:
    kft = length / 1000.0 if units == 0 else length / 304.8
    c = c_nf * 1e-9
    echo = echo_function(acim, r1, r2, c, eian, kft, gauge)
    fine = integral_taps(echo, 4)
    finer = integral_taps(echo, 8)
    grid = grid_taps(echo)
    taps = [quantise(h) for h in finer]
    if [quantise(h) for h in fine] != taps or [quantise(h) for h in grid] != taps:
        sys.exit("taps differ between the ways for line %r" % ((acim, r1, r2, c_nf, eian, length, units, gauge),))
    mesh_change = max(abs(x - y) * 128 for x, y in zip(fine, finer))
    grid_error = max(abs(x - y) * 128 for x, y in zip(grid, finer))
    margin = min(edge_distance(h) for h in finer)
    print("%d %r %r %r %d %r %d : %s" % (acim, float(r1), float(r2), c, eian, kft, gauge,
                                         " ".join(str(t) for t in taps)))
    print("#   nearest rounding edge %.3g, integral mesh change %.1e, first version's grid off by %.1e"
          % (margin, mesh_change, grid_error))
