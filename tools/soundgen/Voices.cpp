#include "Voices.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Biquad.h"
#include "Noise.h"

namespace soundgen {

double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double Gate(double t, double attack, double length, double release) {
    double gain = 1.0;
    if (t < attack) {
        gain = 0.5 - 0.5 * std::cos(Pi * t / attack);
    }
    const double left = length - t;
    if (left < release) {
        gain *= 0.5 - 0.5 * std::cos(Pi * std::max(left, 0.0) / release);
    }
    return gain;
}

double GlidePhase(double t, double from, double to, double tau) {
    return TwoPi * (to * t + (from - to) * tau * (1.0 - std::exp(-t / tau)));
}

Clip::Voice Bell(double freq, double decay, double length, double brightness) {
    // High notes get fewer overtones, or they turn shrill on phone speakers.
    const double tame = std::min(1.0, 900.0 / freq);
    return [=](double t) {
        const double env = Gate(t, 0.002, length, 0.03) * std::exp(-t / decay);
        const double index = brightness * tame * std::exp(-t / (decay * 0.5));
        const double body = std::sin(TwoPi * freq * t + index * std::sin(TwoPi * freq * 2.0 * t));
        const double shimmer = 0.18 * tame * std::sin(TwoPi * freq * 3.01 * t) * std::exp(-t / (decay * 0.35));
        return env * (body + shimmer);
    };
}

Clip::Voice Mallet(double freq, double decay, double length) {
    return [=](double t) {
        const double env = Gate(t, 0.003, length, 0.05);
        const double tone = std::sin(TwoPi * freq * t) * std::exp(-t / decay);
        const double strike = 0.3 * std::sin(TwoPi * freq * 3.98 * t) * std::exp(-t / (decay * 0.12));
        return env * (tone + strike);
    };
}

namespace {

// A sine and cosine turned on by one sample at a time: far cheaper than std::sin for the long
// pad and bass notes, which are most of the music's samples. A voice is called once per sample
// in order, so it can carry one.
class Phasor {
public:
    explicit Phasor(double freq)
        : _stepCos(std::cos(TwoPi * freq / Clip::SampleRate)), _stepSin(std::sin(TwoPi * freq / Clip::SampleRate)) {}
    double Sin() const { return _sin; }
    double Cos() const { return _cos; }
    void Step() {
        const double cos = _cos * _stepCos - _sin * _stepSin;
        _sin = _sin * _stepCos + _cos * _stepSin;
        _cos = cos;
    }

private:
    double _stepCos, _stepSin;
    double _cos = 1.0, _sin = 0.0;
};

// The first four harmonics of a phasor's tone, by the multiple-angle formulas.
std::array<double, 4> Harmonics(const Phasor& p) {
    const double s = p.Sin(), c = p.Cos();
    const double s2 = 2.0 * s * c, c2 = c * c - s * s;
    return {s, s2, s * (3.0 - 4.0 * s * s), 2.0 * s2 * c2};
}

}  // namespace

Clip::Voice Pad(double freq, double length, double attack, double release) {
    std::array<Phasor, 2> copies = {Phasor(freq * 0.9975), Phasor(freq * 1.0025)};
    return [=](double t) mutable {
        const double env = Gate(t, attack, length, release);
        double sum = 0.0;
        for (Phasor& copy : copies) {
            const auto h = Harmonics(copy);
            sum += h[0] + 0.3 * h[1] + 0.12 * h[2] + 0.05 * h[3];
            copy.Step();
        }
        return env * 0.5 * sum;
    };
}

Clip::Voice Brass(double freq, double length) {
    return [=](double t) {
        const double env = Gate(t, 0.015, length, 0.12) * (0.75 + 0.25 * std::exp(-t / 0.08));
        const double tilt = 0.45 + 0.5 * (1.0 - std::exp(-t / 0.05));
        double sum = 0.0;
        for (int n = 1; n <= 10; ++n) {
            sum += std::exp(-(n - 1) * tilt) / n * std::sin(TwoPi * freq * n * t);
        }
        return env * sum;
    };
}

Clip::Voice Bass(double freq, double length) {
    Phasor phasor(freq);
    return [=](double t) mutable {
        const double env = Gate(t, 0.006, length, 0.15) * std::exp(-t / 0.7);
        // The upper harmonics fade faster, as on a plucked string.
        const double bright = std::exp(-t / 0.25);
        const auto h = Harmonics(phasor);
        phasor.Step();
        return env * (h[0] + (0.5 + 0.25 * bright) * h[1] + (0.35 + 0.2 * bright) * h[2] + (0.1 + 0.15 * bright) * h[3]);
    };
}

Clip::Voice Press(double from, double to, double length, double tapFrequency, std::uint32_t seed) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(Clip::SampleRate, tapFrequency, 1.4);
    return [=](double t) mutable {
        const double env = Gate(t, 0.001, length, 0.02);
        const double tone = std::sin(GlidePhase(t, from, to, 0.012)) * std::exp(-t / 0.03);
        const double tap = 1.6 * band.Process(noise.Next()) * std::exp(-t / 0.004);
        return env * (tone + tap);
    };
}

Clip::Voice Tick(double length, std::uint32_t seed) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(Clip::SampleRate, 2600.0, 2.0);
    return [=](double t) mutable {
        const double env = Gate(t, 0.0005, length, 0.01);
        // A ring long enough to carry the tick's loudness keeps its peak low, so a run of ticks
        // over the music leaves the mix headroom.
        const double body = std::sin(TwoPi * 1450.0 * t) * std::exp(-t / 0.018) +
                            0.45 * std::sin(TwoPi * 3150.0 * t) * std::exp(-t / 0.006);
        return env * (body + 0.5 * band.Process(noise.Next()) * std::exp(-t / 0.002));
    };
}

Clip::Voice Bonk(double freq, double length) {
    return [=](double t) {
        const double env = Gate(t, 0.003, length, 0.06) * std::exp(-t / 0.09);
        const double phase = GlidePhase(t, freq * 1.06, freq * 0.97, 0.04);
        // A slightly squared, hollow tone: odd harmonics first, as a wooden box gives.
        const double tone = std::tanh(1.6 * std::sin(phase)) + 0.5 * std::sin(2.0 * phase) * std::exp(-t / 0.07) +
                            0.25 * std::sin(3.0 * phase) * std::exp(-t / 0.04);
        return env * tone;
    };
}

Clip::Voice Kick(double length) {
    return [=](double t) {
        const double env = Gate(t, 0.002, length, 0.04) * std::exp(-t / 0.11);
        const double phase = GlidePhase(t, 150.0, 52.0, 0.03);
        // The knock's harmonic lets a phone hear the beat.
        return env * (std::sin(phase) + 0.25 * std::sin(2.0 * phase) * std::exp(-t / 0.03));
    };
}

Clip::Voice Shaker(double frequency, double decay, double length, std::uint32_t seed) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(Clip::SampleRate, frequency, 1.2);
    return [=](double t) mutable {
        const double env = Gate(t, 0.004, length, 0.02) * std::exp(-t / decay);
        return 2.0 * env * band.Process(noise.Next());
    };
}

}  // namespace soundgen
