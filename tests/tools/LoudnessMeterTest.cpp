/*
 * Feeds computed sines and silence to a loudness meter and compares its readings with values
 * worked out by hand, within small tolerances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/soundgen/LoudnessMeter.h"

namespace soundgen {
namespace {

constexpr double Rate = 44100.0;

// Starts at phase zero; a fraction of a sample at the end is cut off.
std::vector<double> Sine(double frequency, double amplitude, double seconds) {
    std::vector<double> samples(static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2.0 * 3.14159265358979323846 * frequency * static_cast<double>(i) / Rate);
    }
    return samples;
}

TEST(LoudnessMeterTest, FullScaleSineAtOneKilohertzReadsAsTheStandardSays) {
    const LoudnessMeter meter(Rate);
    // A full-scale sine has a mean square of one half, and 10 log10(0.5) is -3.01. A tenth of the
    // amplitude lowers that by 20 dB.
    EXPECT_NEAR(meter.Integrated(Sine(997.0, 1.0, 5.0)), -3.01, 0.1);
    EXPECT_NEAR(meter.MomentaryMax(Sine(997.0, 0.1, 5.0)), -23.01, 0.1);
}

TEST(LoudnessMeterTest, ShortSoundCountsAsPaddedWithSilenceAndSilenceHasAFloor) {
    const LoudnessMeter meter(Rate);
    // 100 ms of a tone in a 400 ms block: a quarter of the energy, 6 LU down.
    EXPECT_NEAR(meter.MomentaryMax(Sine(997.0, 1.0, 0.1)), -3.01 - 6.02, 0.15);
    EXPECT_EQ(meter.MomentaryMax(std::vector<double>(4410, 0.0)), LoudnessMeter::Silence);
    EXPECT_EQ(meter.Integrated(std::vector<double>(44100, 0.0)), LoudnessMeter::Silence);
}

TEST(LoudnessMeterTest, IntegratedLoudnessLeavesQuietStretchesOut) {
    const LoudnessMeter meter(Rate);
    std::vector<double> samples = Sine(997.0, 1.0, 3.0);
    // Tone fills a quarter of the twelve seconds, so a plain average would read about 6 dB lower,
    // far outside the tolerance.
    samples.resize(samples.size() * 4, 0.0);  // nine seconds of silence after three of tone
    EXPECT_NEAR(meter.Integrated(samples), -3.01, 0.3);
}

TEST(LoudnessMeterTest, PhoneModelTakesTheBassAndLeavesTheMiddle) {
    const LoudnessMeter meter(Rate);
    // PhoneLoss is in decibels: 100 Hz must lose over 30, 1500 Hz next to nothing.
    EXPECT_GT(meter.PhoneLoss(Sine(100.0, 0.5, 1.0)), 30.0);
    EXPECT_LT(meter.PhoneLoss(Sine(1500.0, 0.5, 1.0)), 0.1);
}

}  // namespace
}  // namespace soundgen
