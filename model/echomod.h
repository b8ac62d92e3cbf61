// Hybrid (echo cancellation) coefficients of the voice DAA.
//
// The tool computes the eight hybrid taps from a line model with this layer.
// Its call shape is fixed: seven scalar inputs, the output array of eight
// taps, three caller-provided scratch arrays of `echomod_work_size` doubles
// and a reserved last argument. The eight outputs are always written (all
// zero on failure) and are always finite whole numbers in -128..127.
//
// The model, in short (details and assumptions in echomod.cpp): the line seen
// from the DAA is either one of ten standard lines of the model's own, or the
// custom line: a cable of the given length and gauge ending in R1 + (R2 || C).
// The echo is
// the reflection of the line against the DAA's AC termination that `acim`
// selects; it is fitted by an 8-tap FIR filter at 8 kHz in the least-squares
// sense over the whole band and each tap is quantised to a signed byte with
// full scale 1.0 = 128.
#pragma once

#include <cstddef>

// Elements of each scratch array.
constexpr std::size_t echomod_work_size = 16385;

// Results of echomod_calc.
enum echomod_status {
    echomod_ok = 0,
    echomod_bad_argument = -1, // an input outside what the model covers
    echomod_no_result = -2,    // the fit did not give a finite result
};

// acim:        AC termination, 0..15 (the voice DAA's ACIM register values)
// r1, r2:      custom line resistors in ohms, 0..1e6
// c:           custom line capacitor in farads, 0..1e-2
// eian:        line model 0..9 (standard lines), 10 = custom
// length_kft:  cable length of the custom line in thousands of feet, 0..200
// awg:         wire gauge of the custom line, 22, 24 or 26
// taps:        receives the eight taps
// work1..3:    scratch arrays of echomod_work_size doubles each
// reserved:    the tool passes 0.0; not used by this model
// Whole numbers are expected for acim, eian and awg. Returns an
// echomod_status.
int echomod_calc(double acim, double r1, double r2, double c, double eian, double length_kft,
                 double awg, double* taps, double* work1, double* work2, double* work3,
                 double reserved);

// The hybrid preset calls the layer only through this pointer, so a test can
// put a recording stand-in in its place. It points at echomod_calc.
using echomod_calc_function = int (*)(double, double, double, double, double, double, double,
                                      double*, double*, double*, double*, double);
extern echomod_calc_function echomod_calc_hook;
