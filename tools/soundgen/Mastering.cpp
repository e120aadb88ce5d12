#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "LoudnessMeter.h"

namespace soundgen {

namespace {

// Under -1 dBFS with room for rounding to 16 bits.
constexpr double Ceiling = 0.8905;

// LUFS in the game.
double Target(Kind kind) {
    switch (kind) {
    case Kind::Reward: return -15.0;
    case Kind::Failure: return -16.0;
    case Kind::Interface: return -20.0;
    case Kind::Tick: return -27.0;
    case Kind::Music: return -20.5;
    }
    return -20.0;
}

// A gain curve that never lets a sample past the ceiling: each sample's needed reduction in dB,
// spread backwards over 2 ms (the limiter looks ahead) and released over 80 ms. False when no
// sample needed it.
bool Limit(std::vector<double>& samples, double sampleRate, bool looping) {
    const std::size_t size = samples.size();
    std::vector<double> reduction(size, 0.0);
    bool any = false;
    for (std::size_t i = 0; i < size; ++i) {
        const double level = std::abs(samples[i]);
        if (level > Ceiling) {
            reduction[i] = 20.0 * std::log10(Ceiling / level);
            any = true;
        }
    }
    if (!any) return false;
    const double attack = 12.0 / (0.002 * sampleRate);
    const double release = 12.0 / (0.08 * sampleRate);
    // A loop is walked round twice so the curve is continuous across its join.
    const std::size_t laps = looping ? 2 : 1;
    for (std::size_t n = laps * size; n-- > 1;) {
        const std::size_t i = (n - 1) % size;
        reduction[i] = std::min(reduction[i], reduction[n % size] + attack);
    }
    for (std::size_t n = 1; n < laps * size; ++n) {
        const std::size_t i = n % size;
        reduction[i] = std::min(reduction[i], reduction[(n - 1) % size] + release);
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (reduction[i] < 0.0) samples[i] *= std::pow(10.0, reduction[i] / 20.0);
    }
    return true;
}

}  // namespace

void Master(std::vector<double>& samples, double sampleRate, Kind kind, double playVolume, bool looping) {
    const LoudnessMeter meter(sampleRate);
    const double target = Target(kind) - 20.0 * std::log10(playVolume);
    // Limiting takes a little loudness away, so measure and scale again until it settles.
    for (int round = 0; round < 4; ++round) {
        const double loudness = kind == Kind::Music ? meter.Integrated(samples) : meter.MomentaryMax(samples);
        if (loudness <= LoudnessMeter::Silence) return;
        const double gain = std::pow(10.0, (target - loudness) / 20.0);
        for (double& s : samples) s *= gain;
        if (!Limit(samples, sampleRate, looping)) return;
    }
}

}  // namespace soundgen
