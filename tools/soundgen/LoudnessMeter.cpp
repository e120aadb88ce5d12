/*
 * Filters a clip, averages the squared result over overlapping blocks and turns the block powers
 * into decibels. BlockPowers does the filtering and averaging; MomentaryMax takes its largest
 * value, Integrated a gated mean, and PhoneLoss compares two MomentaryMax readings. Filters are
 * built afresh in each call, so no signal state carries over between clips.
 */
#include "LoudnessMeter.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"

namespace soundgen {

namespace {

// The K filter's two stages as the standard gives them, by the bilinear transform for any rate:
// a shelf of +4 dB over 1.7 kHz for the head, and a high-pass under 38 Hz.
Biquad HeadShelf(double sampleRate) {
    const double q = 0.7071752369554196;
    const double k = std::tan(3.14159265358979323846 * 1681.974450955533 / sampleRate);
    const double high = std::pow(10.0, 3.999843853973347 / 20.0);
    const double band = std::pow(high, 0.4996667741545416);
    // Numerator, then denominator: both sum to 4k² at DC, giving gain 1 there, while near Nyquist
    // the gain tends to high, about 1.58.
    return {high + band * k / q + k * k, 2.0 * (k * k - high), high - band * k / q + k * k,
            1.0 + k / q + k * k,         2.0 * (k * k - 1.0),   1.0 - k / q + k * k};
}

Biquad Rumble(double sampleRate) {
    const double q = 0.5003270373238773;
    const double k = std::tan(3.14159265358979323846 * 38.13547087602444 / sampleRate);
    return {1.0, -2.0, 1.0, 1.0 + k / q + k * k, 2.0 * (k * k - 1.0), 1.0 - k / q + k * k};
}

double Lufs(double meanSquare) {
    // A mean square of 0.01 gives -20.691. Zero must bypass the logarithm, which would give minus
    // infinity.
    return meanSquare > 0.0 ? std::max(LoudnessMeter::Silence, -0.691 + 10.0 * std::log10(meanSquare))
                            : LoudnessMeter::Silence;
}

}  // namespace

std::vector<double> LoudnessMeter::BlockPowers(std::span<const double> samples) const {
    Biquad shelf = HeadShelf(_sampleRate);
    Biquad rumble = Rumble(_sampleRate);
    const auto block = static_cast<std::size_t>(std::lround(0.4 * _sampleRate));
    const std::size_t hop = block / 4;
    // At least one full block, so the first sum stays in bounds and MomentaryMax always has an
    // element to dereference.
    const std::size_t padded = std::max(samples.size(), block);
    std::vector<double> squares(padded, 0.0);
    for (std::size_t i = 0; i < padded; ++i) {
        const double x = i < samples.size() ? samples[i] : 0.0;
        const double y = rumble.Process(shelf.Process(x));
        squares[i] = y * y;
    }
    std::vector<double> powers;
    double sum = 0.0;
    for (std::size_t i = 0; i < block; ++i) sum += squares[i];
    for (std::size_t start = 0;; start += hop) {
        powers.push_back(sum / static_cast<double>(block));
        // Samples short of a further hop go unmeasured: at 44.1 kHz, 46000 samples give seven
        // blocks ending at 44100.
        if (start + hop + block > padded) break;
        for (std::size_t i = 0; i < hop; ++i) sum += squares[start + block + i] - squares[start + i];
    }
    return powers;
}

double LoudnessMeter::MomentaryMax(std::span<const double> samples) const {
    const std::vector<double> powers = BlockPowers(samples);
    return Lufs(*std::max_element(powers.begin(), powers.end()));
}

double LoudnessMeter::Integrated(std::span<const double> samples) const {
    const std::vector<double> powers = BlockPowers(samples);
    auto gatedMean = [&](double gate) {
        double sum = 0.0;
        int count = 0;
        for (double p : powers) {
            if (Lufs(p) > gate) {
                sum += p;
                ++count;
            }
        }
        return count > 0 ? sum / count : 0.0;
    };
    // Powers are averaged, not decibels: blocks at -20 and -40 average about -23, so the gate is
    // -33 and only the first counts.
    const double relativeGate = Lufs(gatedMean(-70.0)) - 10.0;
    return Lufs(gatedMean(std::max(-70.0, relativeGate)));
}

double LoudnessMeter::PhoneLoss(std::span<const double> samples) const {
    // Fourth-order Butterworth: a small speaker's roll-off is steep.
    Biquad first = Biquad::HighPass(_sampleRate, 400.0, 0.5411961001461971);
    // The two Q values multiply to 0.707, putting the pair 3 dB down at 400 Hz.
    Biquad second = Biquad::HighPass(_sampleRate, 400.0, 1.3065629648763766);
    std::vector<double> heard(samples.begin(), samples.end());
    for (double& x : heard) x = second.Process(first.Process(x));
    return MomentaryMax(samples) - MomentaryMax(heard);
}

double LoudnessMeter::PeakDb(std::span<const double> samples) {
    double peak = 0.0;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    return peak > 0.0 ? 20.0 * std::log10(peak) : Silence;
}

}  // namespace soundgen
