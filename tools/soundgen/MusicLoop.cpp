#include "MusicLoop.h"

#include <array>
#include <cstdint>
#include <vector>

#include "Voices.h"

namespace soundgen {

namespace {

constexpr double Beat = 60.0 / 96.0;
constexpr int ChordBeats = 8;  // each chord holds two bars
constexpr int SectionBeats = 64;

struct Chord {
    int Root;
    std::array<int, 4> Tones;
};

constexpr Chord C{48, {60, 64, 67, 74}};
constexpr Chord Am{45, {57, 60, 64, 67}};
constexpr Chord F{41, {57, 60, 64, 65}};
constexpr Chord G{43, {55, 59, 62, 64}};
constexpr Chord Em{40, {55, 59, 64, 67}};
constexpr Chord Dm{38, {57, 60, 62, 65}};

// Section A states the tune twice over the home progression; section B climbs away from it
// and its last G leads back into A's first C at the loop.
constexpr std::array<Chord, 16> Progression = {C, Am, F, G, C, Am, F, G, F, G, Em, Am, Dm, G, F, G};

struct Note {
    double Beat;
    int Pitch;
    double Beats;
};

// Eight bars of pentatonic tune, played twice in section A with a different ending the second time.
const std::vector<Note> TuneA = {
    {0, 76, 1},      {1, 79, 0.5},    {1.5, 81, 0.5}, {2, 79, 1},   {3, 76, 1},     {4, 74, 1.5},
    {6, 72, 1},      {7, 74, 1},      {8, 76, 1.5},   {9.5, 72, 0.5}, {10, 69, 1},  {11, 72, 1},
    {12, 76, 2},     {14.5, 79, 0.5}, {15, 81, 1},    {16, 84, 1},  {17, 81, 0.5},  {17.5, 79, 0.5},
    {18, 81, 1},     {19, 79, 1},     {20, 76, 2},    {22, 74, 1},  {23, 76, 1},
};
const std::vector<Note> EndingFirst = {{24, 79, 1.5}, {25.5, 76, 0.5}, {26, 74, 1}, {27, 72, 1}, {28, 74, 2.5}, {31, 67, 1}};
const std::vector<Note> EndingSecond = {{24, 79, 1}, {25, 81, 0.5}, {25.5, 79, 0.5}, {26, 76, 1}, {27, 74, 1},
                                        {28, 79, 2}, {30, 77, 1},  {31, 76, 1}};

// Section B: longer notes, higher, over F G Em Am Dm G F G.
const std::vector<Note> TuneB = {
    {0, 81, 2},  {2, 79, 1},  {3, 77, 1},  {4, 76, 2},  {6, 77, 1},  {7, 79, 1},  {8, 81, 3},  {11, 79, 1},
    {12, 74, 3}, {15, 76, 1}, {16, 79, 2}, {18, 76, 1}, {19, 74, 1}, {20, 71, 2}, {22, 72, 1}, {23, 74, 1},
    {24, 76, 4}, {28, 72, 1}, {29, 74, 1}, {30, 76, 2}, {32, 77, 2}, {34, 76, 1}, {35, 74, 1}, {36, 72, 2},
    {38, 74, 1}, {39, 76, 1}, {40, 79, 2}, {42, 81, 1}, {43, 79, 1}, {44, 74, 3}, {47, 71, 1}, {48, 72, 1},
    {49, 74, 1}, {50, 76, 1}, {51, 77, 1}, {52, 81, 2}, {54, 79, 1}, {55, 77, 1}, {56, 79, 3}, {59, 74, 1},
    {60, 71, 2}, {62, 67, 2},
};

void AddScaled(Clip& clip, double beat, double length, double gain, const Clip::Voice& voice) {
    clip.Add(beat * Beat, length, [gain, voice](double t) { return gain * voice(t); });
}

void AddTune(Clip& clip, double from, const std::vector<Note>& tune, double gain, double brightness) {
    for (const Note& note : tune) {
        const double length = note.Beats * Beat + 0.9;
        AddScaled(clip, from + note.Beat, length, gain, Bell(Midi(note.Pitch), 0.5, length, brightness));
    }
}

void AddHarmony(Clip& clip) {
    for (std::size_t c = 0; c < Progression.size(); ++c) {
        const Chord& chord = Progression[c];
        const double start = static_cast<double>(c * ChordBeats);
        const bool sectionB = start >= SectionBeats;
        const double padLength = ChordBeats * Beat + 1.2;
        for (int tone : chord.Tones) AddScaled(clip, start, padLength, 0.13, Pad(Midi(tone), padLength, 1.0, 1.6));
        // A: root, a push before the middle, the fifth; B walks on the beats of the bar.
        const std::vector<std::pair<double, int>> bass =
            sectionB ? std::vector<std::pair<double, int>>{{0, 0}, {2, 7}, {4, 0}, {6, 7}}
                     : std::vector<std::pair<double, int>>{{0, 0}, {3, 0}, {4, 0}, {6.5, 7}};
        for (const auto& [beat, interval] : bass) {
            AddScaled(clip, start + beat, 1.4 * Beat, 0.4, Bass(Midi(chord.Root + interval), 1.4 * Beat));
        }
        // A quiet harp figure: off-beat eighths in A, a rolling line of eighths in B.
        const int steps = 8;
        for (int step = 0; step < steps; ++step) {
            const std::size_t index = sectionB ? static_cast<std::size_t>(step < 4 ? step : 7 - step)
                                               : static_cast<std::size_t>((step * 3) % 4);
            const double at = sectionB ? start + step : start + step + 0.5;
            AddScaled(clip, at, 0.9, sectionB ? 0.08 : 0.11, Mallet(Midi(chord.Tones[index] + 12), 0.25, 0.9));
        }
    }
}

void AddPercussion(Clip& clip) {
    const int beats = static_cast<int>(Progression.size()) * ChordBeats;
    std::uint32_t seed = 11u;
    for (int beat = 0; beat < beats; ++beat) {
        const bool intro = beat < 16;  // the first four bars breathe before the beat comes in
        const bool sectionB = beat >= SectionBeats;
        const int inBar = beat % 4;
        if (!intro && (inBar == 0 || inBar == 2)) AddScaled(clip, beat, 0.3, 0.42, Kick(0.3));
        if (sectionB && inBar == 2 && beat % 8 == 6) AddScaled(clip, beat + 1.5, 0.3, 0.3, Kick(0.3));
        if (sectionB && (inBar == 1 || inBar == 3)) {
            AddScaled(clip, beat, 0.15, 0.1, Shaker(1800.0, 0.03, 0.15, seed++));
        }
        // Shaker in eighths, leaning on the off-beat; sixteenths through section B.
        const int subdivisions = sectionB ? 4 : 2;
        for (int part = 0; part < subdivisions; ++part) {
            const bool offBeat = part * 2 == subdivisions;
            const double gain = offBeat ? 0.07 : 0.035;
            AddScaled(clip, beat + static_cast<double>(part) / subdivisions, 0.1, gain,
                      Shaker(7000.0, 0.022, 0.1, seed++));
        }
        if (sectionB) AddScaled(clip, beat + 0.5, 0.08, 0.05, Shaker(9500.0, 0.012, 0.08, seed++));
    }
}

}  // namespace

Clip MusicLoop() {
    Clip clip(Progression.size() * ChordBeats * Beat, true);
    AddHarmony(clip);
    AddPercussion(clip);
    AddTune(clip, 0.0, TuneA, 0.3, 0.7);
    AddTune(clip, 0.0, EndingFirst, 0.3, 0.7);
    AddTune(clip, 32.0, TuneA, 0.3, 0.9);
    AddTune(clip, 32.0, EndingSecond, 0.3, 0.9);
    AddTune(clip, SectionBeats, TuneB, 0.32, 0.6);
    clip.AddReverb(0.3);
    clip.Master(Kind::Music, 0.6);
    return clip;
}

}  // namespace soundgen
