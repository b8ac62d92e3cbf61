// The DC feed curve: line voltage (V) against loop current, x in tenths of a
// milliampere, through the corner points of the DC feed inputs.
#pragma once

#include "editors/feed_ring/plot_window.h"

class MyPlotCurve : public wxPlotCurve {
public:
    MyPlotCurve(int offset_y, double start_y, double end_y);
    ~MyPlotCurve() override;

    int GetStartX() override;
    // Half a milliampere beyond the current limit.
    int GetEndX() override;
    // The voltage at x / 10 mA; 0 beyond the current limit, and 0 where equal
    // corner currents leave a segment without a finite slope.
    double GetY(int x) override;

    // The values at the bottom and the top of the plot: 1.5 V below and 5 V
    // above the span of 0 V and the corner voltages. For a usual curve, V_VLIM
    // at the top, that is -1.5 V and V_VLIM + 5 V; for any other (V_VLIM at
    // -6.5 V or below, a rising curve) the range still shows the whole curve
    // upright.
    static void value_range(double v_vlim, double v_rfeed, double v_ilim, double& bottom, double& top);

    double v_vlim = 48.0;
    double i_vlim = 0;
    double v_rfeed = 45.6;
    double i_rfeed = 15.0;
    double v_ilim = 33.2;
    double i_ilim = 20.0;
};
