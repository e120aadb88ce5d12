#pragma once

namespace soundgen {

// A second-order filter section (direct form I), designed from the usual analogue prototypes
// for any sample rate, so the meter and the instruments share one set of formulas.
class Biquad {
public:
    static Biquad HighPass(double sampleRate, double frequency, double q);
    static Biquad LowPass(double sampleRate, double frequency, double q);
    // Unity gain at the centre frequency.
    static Biquad BandPass(double sampleRate, double frequency, double q);

    // From the coefficients of b0 + b1 z^-1 + b2 z^-2 over a0 + a1 z^-1 + a2 z^-2.
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double Process(double x);

private:

    double _b0, _b1, _b2, _a1, _a2;
    double _x1 = 0.0, _x2 = 0.0, _y1 = 0.0, _y2 = 0.0;
};

}  // namespace soundgen
