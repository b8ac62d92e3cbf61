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
// - Fit. Eight real taps h0..h7 of an FIR filter at 8 kHz minimise the
//   squared error |H(w) - sum h_n e^(-j w n)|^2 integrated over the whole
//   band, w in (0, pi) (normal equations, solved directly). The integrals
//   are taken with an adaptive Gauss-Kronrod rule (7 and 15 points per
//   panel, panels halved until the two agree to `fit_tolerance`), which
//   never samples 0 Hz, where an ideal cable has an infinite characteristic
//   impedance, nor the band edge; about 210 echo values per fit. A first
//   version summed over 16385 evenly spaced frequencies instead. Its sums
//   differ from these integrals by less than 4e-7 of a quantisation step
//   (measured over 20,000 random lines), so a tap can only differ where
//   it lies that close to a rounding edge, inside that version's own
//   discretisation error; none did in that sweep.
// - Quantisation. Each tap times 128 is rounded to the nearest whole number
//   (halves away from zero) and limited to -128..127.
// The scratch arrays of the call shape are not needed by this model.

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

// a / b without the library's care for infinities: every divisor here is a
// finite, moderate impedance or a sum of them; were one 0, the result would
// not be finite and the fit would fail.
cplx divide(cplx a, cplx b)
{
    const double scale = quotient(1.0, b.real() * b.real() + b.imag() * b.imag());
    return cplx((a.real() * b.real() + a.imag() * b.imag()) * scale,
                (a.imag() * b.real() - a.real() * b.imag()) * scale);
}

// The principal square root, without the library's care for magnitudes
// near overflow or underflow, which the products here never reach.
cplx square_root(cplx z)
{
    const double x = z.real(), y = z.imag();
    const double t = std::sqrt(0.5 * (std::sqrt(x * x + y * y) + std::fabs(x)));
    if (t == 0.0)
        return cplx(0.0, 0.0);
    return x >= 0.0 ? cplx(t, y / (2.0 * t)) : cplx(std::fabs(y) / (2.0 * t), std::copysign(t, y));
}

cplx impedance(const network& n, double w)
{
    cplx z(n.r_series, 0.0);
    if (n.c_shunt > 0.0) {
        // R / (1 + j x)
        const double x = w * n.r_shunt * n.c_shunt;
        const double scale = n.r_shunt / (1.0 + x * x);
        z += cplx(scale, -scale * x);
    } else {
        z += n.r_shunt;
    }
    if (n.c_series > 0.0)
        z += cplx(0.0, -quotient(1.0, w * n.c_series));
    return z;
}

cplx cable_input(const cable_constants& k, double length_kft, cplx far_end, double w)
{
    if (length_kft == 0.0)
        return far_end;
    const cplx zs(k.r, w * k.l);
    const cplx yp(0.0, w * k.c);
    const cplx gamma = square_root(zs * yp); // real part >= 0
    const cplx z0 = divide(zs, gamma);     // sqrt(zs / yp)
    const cplx e = std::exp(-2.0 * length_kft * gamma);
    const cplx t = divide(1.0 - e, 1.0 + e);
    return divide(z0 * (far_end + z0 * t), z0 + far_end * t);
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

// The echo seen by the DAA at the digital frequency w (radians per sample).
struct echo_path {
    cable_constants cable;
    double cable_kft;
    network far_end;
    network termination;

    cplx at(double w) const
    {
        const double w_analog = w * sample_rate;
        const cplx zin = cable_input(cable, cable_kft, impedance(far_end, w_analog), w_analog);
        const cplx zt = impedance(termination, w_analog);
        return divide(zin - zt, zin + zt);
    }
};

// Gauss-Kronrod 7-15 on [-1, 1]: the Kronrod nodes (positive half, the
// Gauss nodes at odd places) with their weights, and the Gauss weights.
constexpr double kronrod_x[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                                 0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                                 0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                                 0.207784955007898467600689403773245, 0.0};
constexpr double kronrod_w[8] = {0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                                 0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                                 0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                                 0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr double gauss_w[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                               0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

// The integrals of the fit over (0, pi): cos(w d) for the lags d (the normal
// matrix) and Re(H(w) e^(j w m)) for the taps m (the right-hand side).
struct fit_sums {
    double lag[tap_count] = {};
    double rhs[tap_count] = {};
};

// Far below the quantisation step (1/128 of full scale, pi / 128 in these
// integrals) and above the rounding noise of the sums.
constexpr double fit_tolerance = 1e-10;
// A panel this narrow is taken as it is: the echo is bounded (|H| <= 1 for
// passive networks), so it can hold no more than its width.
constexpr double narrowest_panel = 1e-9;
constexpr int starting_panels = 8;
constexpr int deepest_split = 48;

// Adds the panel [a, b] to `sums` when its 7- and 15-point rules agree;
// false when it must be halved.
bool add_panel(const echo_path& path, double a, double b, bool take_anyway, fit_sums& sums)
{
    const double centre = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    double kronrod[tap_count] = {}, gauss[tap_count] = {}, lag[tap_count] = {};
    // e^(j w) at a node: the centre's turned by the node's offset.
    const cplx at_centre(std::cos(centre), std::sin(centre));
    auto node = [&](double w, cplx step, double kronrod_weight, double gauss_weight) {
        const cplx h = path.at(w);
        cplx turn(1.0, 0.0); // e^(j w m)
        for (int m = 0; m < tap_count; ++m) {
            const double g = h.real() * turn.real() - h.imag() * turn.imag();
            kronrod[m] += kronrod_weight * g;
            gauss[m] += gauss_weight * g;
            lag[m] += kronrod_weight * turn.real();
            turn *= step;
        }
    };
    for (int k = 0; k < 7; ++k) {
        // Every second Kronrod node is a Gauss node.
        const double gauss_weight = k % 2 == 1 ? gauss_w[k / 2] : 0.0;
        const double offset = half * kronrod_x[k];
        const cplx turn(std::cos(offset), std::sin(offset));
        node(centre - offset, at_centre * std::conj(turn), kronrod_w[k], gauss_weight);
        node(centre + offset, at_centre * turn, kronrod_w[k], gauss_weight);
    }
    node(centre, at_centre, kronrod_w[7], gauss_w[3]);
    double error = 0.0;
    for (int m = 0; m < tap_count; ++m)
        error = std::max(error, std::fabs(kronrod[m] - gauss[m]) * half);
    if (!(error <= fit_tolerance * (b - a) / pi) && !take_anyway)
        return false;
    for (int m = 0; m < tap_count; ++m) {
        sums.rhs[m] += kronrod[m] * half;
        sums.lag[m] += lag[m] * half;
    }
    return true;
}

fit_sums integrate(const echo_path& path)
{
    fit_sums sums;
    struct panel {
        double a, b;
        int depth;
    };
    panel stack[starting_panels + deepest_split + 1];
    int top = 0;
    // Leftmost panel on top, so the panels are added from 0 upwards.
    for (int p = starting_panels; p-- > 0;)
        stack[top++] = {pi * p / starting_panels, pi * (p + 1) / starting_panels, 0};
    while (top > 0) {
        const panel here = stack[--top];
        const bool last = here.depth >= deepest_split || here.b - here.a <= narrowest_panel;
        if (add_panel(path, here.a, here.b, last, sums))
            continue;
        const double middle = 0.5 * (here.a + here.b);
        stack[top++] = {middle, here.b, here.depth + 1};
        stack[top++] = {here.a, middle, here.depth + 1};
    }
    return sums;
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

    // The line: its cable and the network at its far end.
    echo_path path{custom_cable, length_kft, network{r1, r2, c, 0.0}, terminations[static_cast<int>(acim)]};
    const int line_model = static_cast<int>(eian);
    if (line_model != custom_line_model) {
        const standard_line& standard = standard_lines[line_model];
        path.far_end = standard.far_end;
        path.cable_kft = standard.length_kft;
        cable_for_gauge(standard.awg, path.cable);
    }

    const fit_sums sums = integrate(path);
    double a[tap_count][tap_count] = {};
    double b[tap_count] = {};
    for (int m = 0; m < tap_count; ++m) {
        b[m] = sums.rhs[m];
        for (int j = 0; j < tap_count; ++j)
            a[m][j] = sums.lag[m > j ? m - j : j - m];
    }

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
