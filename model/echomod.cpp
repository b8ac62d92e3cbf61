// Hybrid coefficient model of the voice DAA.
//
// Assumptions of the model (its own, chosen to be small and well behaved):
// - Echo. The DAA drives the line through its AC termination Zt; the part of
//   the transmit signal that comes back is the reflection coefficient
//   (Zin - Zt) / (Zin + Zt) of the line input impedance Zin against Zt. A
//   matched line has no echo; a resistive line twice Zt gives +1/3, half Zt
//   gives -1/3. The taps model this echo path (the chip subtracts it).
// - Terminations (acim 0..15) are the networks the ACIM names describe:
//   R, R1 + (R2 || C) or R + C in series. The "global" setting 15 is taken as
//   270 + (750 || 150 nF), the complex reference most of its users need.
// - Line. Line models 0..9 are standard lines of the model's own
//   (`standard_lines`: a fixed cable length and gauge ending in a fixed
//   network; plausible loops, not those of any published standard), so the
//   length and gauge arguments do not change them. Line model 10, the custom
//   line, is a cable of the given length and gauge ending in R1 + (R2 || C).
//   C = 0 means no capacitor (R2 alone); R2 = 0 shorts the parallel branch.
// - Cable. Uniform line, primary constants per thousand feet of loop (both
//   wires) typical of polyethylene-insulated cable at voice frequencies:
//   R = 32.9, 52.4, 83.3 ohms for 22, 24, 26 AWG; L = 0.188 mH; C = 15.7 nF;
//   G = 0. Zin = Z0 (ZL + Z0 t) / (Z0 + ZL t), t = tanh(gamma l), with t
//   formed from exp(-2 gamma l) so that long lines cannot overflow.
// - Fit. The echo is sampled on `echomod_work_size` frequencies spread evenly
//   over (0, 4 kHz) (mid-points, so neither 0 Hz, where an ideal cable has an
//   infinite characteristic impedance, nor the band edge is used). Eight real
//   taps h0..h7 of an FIR filter at 8 kHz minimise the summed squared error
//   |H(w) - sum h_n e^(-j w n)|^2 (normal equations, solved directly).
// - Quantisation. Each tap times 128 is rounded to the nearest whole number
//   (halves away from zero) and limited to -128..127.
// The scratch arrays hold the real and imaginary part of the echo and the
// angular frequency of each sample point.

#include "model/echomod.h"

#include "model/num_util.h"

#include <algorithm>
#include <cmath>
#include <complex>

echomod_calc_function echomod_calc_hook = &echomod_calc;

namespace {

using cplx = std::complex<double>;

constexpr double pi = 3.14159265358979323846;
constexpr double sample_rate = 8000.0;
constexpr int tap_count = 8;
constexpr double tap_scale = 128.0;

// R_series + (R_shunt || C_shunt) + C_series; a capacitance of 0 is absent.
struct network {
    double r_series;
    double r_shunt;
    double c_shunt;
    double c_series;
};

constexpr network terminations[16] = {
    {600, 0, 0, 0},          {900, 0, 0, 0},          {270, 750, 150e-9, 0},
    {220, 820, 120e-9, 0},   {370, 620, 310e-9, 0},   {320, 1050, 230e-9, 0},
    {370, 820, 110e-9, 0},   {275, 780, 115e-9, 0},   {120, 820, 110e-9, 0},
    {350, 1000, 210e-9, 0},  {200, 680, 100e-9, 0},   {600, 0, 0, 2.16e-6},
    {900, 0, 0, 1e-6},       {900, 0, 0, 2.16e-6},    {600, 0, 0, 1e-6},
    {270, 750, 150e-9, 0}};

struct cable_constants {
    double r; // ohms per kft
    double l; // henries per kft
    double c; // farads per kft
};

// Series resistance per kft of loop for 22, 24 and 26 AWG; false for others.
bool cable_for_gauge(double awg, cable_constants& cable)
{
    cable = cable_constants{0.0, 0.188e-3, 15.7e-9};
    if (awg == 22.0)
        cable.r = 32.9;
    else if (awg == 24.0)
        cable.r = 52.4;
    else if (awg == 26.0)
        cable.r = 83.3;
    else
        return false;
    return true;
}

struct standard_line {
    double length_kft;
    double awg;
    network far_end;
};

// Line models 0..9: the first two are plain references without a cable.
constexpr standard_line standard_lines[10] = {
    {0.0, 26, {600, 0, 0, 0}},          {0.0, 26, {900, 0, 0, 0}},
    {3.0, 26, {600, 0, 0, 2.16e-6}},    {6.0, 26, {900, 0, 0, 2.16e-6}},
    {9.0, 26, {270, 750, 150e-9, 0}},   {12.0, 26, {220, 820, 120e-9, 0}},
    {15.0, 24, {370, 620, 310e-9, 0}},  {18.0, 24, {320, 1050, 230e-9, 0}},
    {3.0, 24, {120, 820, 110e-9, 0}},   {9.0, 22, {350, 1000, 210e-9, 0}}};

constexpr int custom_line_model = 10;

cplx impedance(const network& n, double w)
{
    cplx z(n.r_series, 0.0);
    if (n.c_shunt > 0.0)
        z += n.r_shunt / cplx(1.0, w * n.r_shunt * n.c_shunt);
    else
        z += n.r_shunt;
    if (n.c_series > 0.0)
        z += 1.0 / cplx(0.0, w * n.c_series);
    return z;
}

cplx cable_input(const cable_constants& k, double length_kft, cplx far_end, double w)
{
    if (length_kft == 0.0)
        return far_end;
    const cplx zs(k.r, w * k.l);
    const cplx yp(0.0, w * k.c);
    const cplx z0 = std::sqrt(zs / yp);
    const cplx gamma_l = std::sqrt(zs * yp) * length_kft; // real part >= 0
    const cplx e = std::exp(-2.0 * gamma_l);
    const cplx t = (1.0 - e) / (1.0 + e);
    return z0 * (far_end + z0 * t) / (z0 + far_end * t);
}

bool whole_in(double x, double low, double high)
{
    return x >= low && x <= high && std::floor(x) == x;
}

// Gaussian elimination with partial pivoting on the 8 x 8 normal equations.
bool solve(double a[tap_count][tap_count], double b[tap_count], double x[tap_count])
{
    for (int col = 0; col < tap_count; ++col) {
        int pivot = col;
        for (int row = col + 1; row < tap_count; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col]))
                pivot = row;
        if (!(std::fabs(a[pivot][col]) > 0.0))
            return false;
        if (pivot != col) {
            std::swap(a[pivot], a[col]);
            std::swap(b[pivot], b[col]);
        }
        for (int row = col + 1; row < tap_count; ++row) {
            const double f = a[row][col] / a[col][col];
            for (int k = col; k < tap_count; ++k)
                a[row][k] -= f * a[col][k];
            b[row] -= f * b[col];
        }
    }
    for (int row = tap_count - 1; row >= 0; --row) {
        double s = b[row];
        for (int k = row + 1; k < tap_count; ++k)
            s -= a[row][k] * x[k];
        x[row] = s / a[row][row];
    }
    return true;
}

} // namespace

int echomod_calc(double acim, double r1, double r2, double c, double eian, double length_kft,
                 double awg, double* taps, double* work1, double* work2, double* work3,
                 double /*reserved*/)
{
    if (taps == nullptr)
        return echomod_bad_argument;
    std::fill(taps, taps + tap_count, 0.0);

    cable_constants custom_cable;
    if (!cable_for_gauge(awg, custom_cable))
        return echomod_bad_argument;

    // The comparisons are false for NaN, so non-finite inputs fail here too.
    if (!whole_in(acim, 0, 15) || !whole_in(eian, 0, custom_line_model) ||
        !in_range(r1, 0.0, 1e6) || !in_range(r2, 0.0, 1e6) ||
        !in_range(c, 0.0, 1e-2) || !in_range(length_kft, 0.0, 200.0) ||
        work1 == nullptr || work2 == nullptr || work3 == nullptr)
        return echomod_bad_argument;

    const network& termination = terminations[static_cast<int>(acim)];
    const int line_model = static_cast<int>(eian);
    // The line: its cable and the network at its far end.
    network far_end{r1, r2, c, 0.0};
    cable_constants cable = custom_cable;
    double cable_kft = length_kft;
    if (line_model != custom_line_model) {
        const standard_line& standard = standard_lines[line_model];
        far_end = standard.far_end;
        cable_kft = standard.length_kft;
        cable_for_gauge(standard.awg, cable);
    }

    const std::size_t n = echomod_work_size;
    for (std::size_t k = 0; k < n; ++k) {
        const double w = pi * (static_cast<double>(k) + 0.5) / static_cast<double>(n);
        const double w_analog = w * sample_rate;
        const cplx zin = cable_input(cable, cable_kft, impedance(far_end, w_analog), w_analog);
        const cplx zt = impedance(termination, w_analog);
        const cplx echo = (zin - zt) / (zin + zt);
        work1[k] = echo.real();
        work2[k] = echo.imag();
        work3[k] = w;
    }

    double a[tap_count][tap_count] = {};
    double b[tap_count] = {};
    double cos_sum[tap_count] = {}; // sum of cos(w d) for each lag d
    for (std::size_t k = 0; k < n; ++k) {
        const double w = work3[k];
        for (int m = 0; m < tap_count; ++m) {
            const double cm = std::cos(w * m);
            cos_sum[m] += cm;
            b[m] += work1[k] * cm - work2[k] * std::sin(w * m);
        }
    }
    for (int m = 0; m < tap_count; ++m)
        for (int j = 0; j < tap_count; ++j)
            a[m][j] = cos_sum[m > j ? m - j : j - m];

    double h[tap_count] = {};
    if (!solve(a, b, h))
        return echomod_no_result;
    double q[tap_count];
    for (int m = 0; m < tap_count; ++m) {
        if (!std::isfinite(h[m]))
            return echomod_no_result;
        // Adding 0.0 turns a rounded -0 into 0.
        q[m] = std::round(std::clamp(h[m] * tap_scale, -128.0, 127.0)) + 0.0;
    }
    std::copy(q, q + tap_count, taps);
    return echomod_ok;
}
