/*
 * Turns a cutoff or centre frequency and a Q into filter coefficients, then runs samples through
 * them one at a time. Each filter keeps its own history, so a separate signal needs its own
 * instance.
 */
#include "Biquad.h"

#include <cmath>

namespace soundgen {

namespace {

constexpr double TwoPi = 6.28318530717958647692;

struct Angle {
    double Cos;
    double Alpha;
};

Angle AngleOf(double sampleRate, double frequency, double q) {
    const double w0 = TwoPi * frequency / sampleRate;
    return {std::cos(w0), std::sin(w0) / (2.0 * q)};
}

}  // namespace

// Dividing by a0 makes the leading feedback coefficient 1, which spares Process a division per
// sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : _b0(b0 / a0), _b1(b1 / a0), _b2(b2 / a0), _a1(a1 / a0), _a2(a2 / a0) {}

// The numerator coefficients add up to zero, so a constant input fades to nothing.
Biquad Biquad::HighPass(double sampleRate, double frequency, double q) {
    const Angle w = AngleOf(sampleRate, frequency, q);
    return {(1.0 + w.Cos) / 2.0, -(1.0 + w.Cos), (1.0 + w.Cos) / 2.0, 1.0 + w.Alpha, -2.0 * w.Cos, 1.0 - w.Alpha};
}

// Numerator and denominator both add up to 2 - 2 cos, so a constant input passes at gain 1.
Biquad Biquad::LowPass(double sampleRate, double frequency, double q) {
    const Angle w = AngleOf(sampleRate, frequency, q);
    return {(1.0 - w.Cos) / 2.0, 1.0 - w.Cos, (1.0 - w.Cos) / 2.0, 1.0 + w.Alpha, -2.0 * w.Cos, 1.0 - w.Alpha};
}

Biquad Biquad::BandPass(double sampleRate, double frequency, double q) {
    const Angle w = AngleOf(sampleRate, frequency, q);
    return {w.Alpha, 0.0, -w.Alpha, 1.0 + w.Alpha, -2.0 * w.Cos, 1.0 - w.Alpha};
}

double Biquad::Process(double x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older values move first; otherwise they would be overwritten before being kept.
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return y;
}

}  // namespace soundgen
