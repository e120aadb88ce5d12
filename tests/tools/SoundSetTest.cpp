#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "tools/soundgen/LoudnessMeter.h"
#include "tools/soundmeter/SoundFile.h"

// Checks the generated sounds as a mix: each at its kind's loudness where the game plays it, no
// sample over the ceiling, the failure sounds audible on a phone and the loops without a seam.
namespace soundmeter {
namespace {

using soundgen::LoudnessMeter;

constexpr double PeakCeilingDb = -1.0;
constexpr double MusicVolume = 0.6;  // the music source's volume in the scene

struct Kind {
    const char* Name;
    double Lowest;
    double Highest;
};
constexpr Kind Reward{"reward", -16.0, -14.0};
constexpr Kind Interface{"interface", -21.0, -19.0};
constexpr Kind Failure{"failure", -17.0, -15.0};
// One peg of the wheel: a spin starts at about fourteen a second, which puts the run of them
// in the interface range.
constexpr Kind Tick{"wheel tick", -28.0, -26.0};

struct Expected {
    const char* Clip;
    Kind Sort;
    // The volume the game plays it at.
    double Volume;
};

const Expected Set[] = {
    {"right_1", Reward, 1.0},           {"right_2", Reward, 1.0},     {"right_3", Reward, 1.0},
    {"right_4", Reward, 1.0},           {"level_clear", Reward, 1.0}, {"rank_up", Reward, 1.0},
    {"money", Reward, 0.6},             {"new_best", Reward, 1.0},    {"button", Interface, 0.7},
    {"back_button", Interface, 0.7},    {"wheel_loop", Tick, 1.0}, {"countdown_tick", Interface, 1.0},
    {"wrong", Failure, 1.0},            {"game_over", Failure, 1.0},  {"times_up", Failure, 1.0},
};

SoundFile Load(const std::string& clip) {
    const auto path = std::filesystem::path(TORSIGRID_BINARY_DIR) / "assets" / "Sounds" / (clip + ".wav");
    auto file = SoundFile::Read(path);
    if (!file) {
        ADD_FAILURE() << "cannot read " << path;
        return {44100.0, std::vector<double>(4410, 0.0)};
    }
    return *file;
}

double Decibels(double gain) { return 20.0 * std::log10(gain); }

TEST(SoundSetTest, EveryClipSitsInItsKindsLoudnessRangeAsPlayed) {
    for (const Expected& expected : Set) {
        const SoundFile file = Load(expected.Clip);
        const double played = LoudnessMeter(file.SampleRate).MomentaryMax(file.Samples) + Decibels(expected.Volume);
        EXPECT_GE(played, expected.Sort.Lowest) << expected.Clip << " is too quiet for a " << expected.Sort.Name << " sound";
        EXPECT_LE(played, expected.Sort.Highest) << expected.Clip << " is too loud for a " << expected.Sort.Name << " sound";
    }
}

TEST(SoundSetTest, NoSampleReachesOverTheCeiling) {
    for (const Expected& expected : Set) {
        EXPECT_LE(LoudnessMeter::PeakDb(Load(expected.Clip).Samples), PeakCeilingDb + 0.01) << expected.Clip;
    }
    EXPECT_LE(LoudnessMeter::PeakDb(Load("music_loop").Samples), PeakCeilingDb + 0.01);
}

TEST(SoundSetTest, FailureSoundsStayAudibleThroughAPhoneSpeaker) {
    for (const char* clip : {"wrong", "game_over"}) {
        const SoundFile file = Load(clip);
        EXPECT_LT(LoudnessMeter(file.SampleRate).PhoneLoss(file.Samples), 3.0) << clip;
    }
}

TEST(SoundSetTest, OneShotsStartAndEndAtRest) {
    for (const Expected& expected : Set) {
        const SoundFile file = Load(expected.Clip);
        EXPECT_LT(std::abs(file.Samples.front()), 0.01) << expected.Clip;
        EXPECT_LT(std::abs(file.Samples.back()), 0.001) << expected.Clip;
    }
}

TEST(SoundSetTest, MusicSitsFourToEightUnderTheChimesInTheGame) {
    const SoundFile music = Load("music_loop");
    const double inGame = LoudnessMeter(music.SampleRate).Integrated(music.Samples) + Decibels(MusicVolume);
    double chimes = 0.0;
    for (const char* clip : {"right_1", "right_2", "right_3", "right_4"}) {
        const SoundFile file = Load(clip);
        chimes += LoudnessMeter(file.SampleRate).MomentaryMax(file.Samples) / 4.0;
    }
    EXPECT_GE(chimes - inGame, 4.0);
    EXPECT_LE(chimes - inGame, 8.0);
    EXPECT_GE(music.Seconds(), 60.0);
    EXPECT_LE(music.Seconds(), 90.0);
}

TEST(SoundSetTest, MusicLoopJoinsWithoutASeam) {
    const SoundFile music = Load("music_loop");
    const std::vector<double>& s = music.Samples;
    // The step across the join is no bigger than the steps around it.
    double steps = 0.0;
    const std::size_t around = 441;
    for (std::size_t i = 1; i < around; ++i) {
        steps = std::max({steps, std::abs(s[i] - s[i - 1]), std::abs(s[s.size() - i] - s[s.size() - i - 1])});
    }
    EXPECT_LE(std::abs(s.front() - s.back()), steps);
    // Nor does the level jump: the last and the first three seconds are alike.
    const LoudnessMeter meter(music.SampleRate);
    const auto span = static_cast<std::size_t>(3.0 * music.SampleRate);
    const std::span<const double> all(s);
    EXPECT_NEAR(meter.Integrated(all.first(span)), meter.Integrated(all.last(span)), 3.0);
}

}  // namespace
}  // namespace soundmeter
