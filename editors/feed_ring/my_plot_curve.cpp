#include "editors/feed_ring/my_plot_curve.h"

#include "model/num_util.h"

#include <climits>
#include <cmath>

MyPlotCurve::MyPlotCurve(int offset_y, double start_y, double end_y) : wxPlotCurve(offset_y, start_y, end_y) {}

MyPlotCurve::~MyPlotCurve() = default;

int MyPlotCurve::GetStartX() { return 0; }

int MyPlotCurve::GetEndX()
{
    const double end = std::trunc(i_ilim * 10 + 5);
    // A current limit no plot can span gives an empty or a bounded curve.
    if (!std::isfinite(end) || end < INT_MIN)
        return 0;
    if (end > INT_MAX / 2)
        return INT_MAX / 2;
    return static_cast<int>(end);
}

double MyPlotCurve::GetY(int x)
{
    const double current = x / 10.0;
    const double slope1 = quotient(v_rfeed - v_vlim, i_rfeed - i_vlim);
    const double slope2 = quotient(v_ilim - v_rfeed, i_ilim - i_rfeed);
    double volts = 0;
    if (!(current > i_rfeed))
        volts = v_vlim + current * slope1;
    else if (!(current > i_ilim))
        volts = current * slope2 + (v_rfeed - slope2 * i_rfeed);
    return std::isfinite(volts) ? volts : 0.0;
}

void MyPlotCurve::value_range(double v_vlim, double v_rfeed, double v_ilim, double& bottom, double& top)
{
    // 0 V is on the curve too: it drops there beyond the current limit.
    double low = 0, high = 0;
    for (double corner : {v_vlim, v_rfeed, v_ilim}) {
        if (!std::isfinite(corner))
            continue;
        low = std::fmin(low, corner);
        high = std::fmax(high, corner);
    }
    bottom = low - 1.5;
    top = high + 5;
}
