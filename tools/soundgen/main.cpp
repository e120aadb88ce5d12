// Synthesises the game's sound effects and music loop into the folder given on the command line.
// Everything is computed from fixed recipes (no clock, no random seed), so every build writes
// the same files.

#include "Clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

using soundgen::Clip;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2.0 * Pi;

double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Raised-cosine rise over attack and fall to silence over the last release seconds of length.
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

// Phase of a tone gliding exponentially from one frequency to another with time constant tau.
double GlidePhase(double t, double from, double to, double tau) {
    return TwoPi * (to * t + (from - to) * tau * (1.0 - std::exp(-t / tau)));
}

// A small deterministic noise source (linear congruential), for clicks and ticks.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed) {}
    double Next() {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<double>(_state >> 8) / 8388608.0 - 1.0;
    }

private:
    std::uint32_t _state;
};

// A glassy FM bell: a carrier an octave under its modulator, the brightness dying before the tone.
Clip::Voice Bell(double freq, double decay, double length, double brightness = 1.6) {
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

// A soft mallet: a round fundamental with a short, bright fourth partial for the strike.
Clip::Voice Mallet(double freq, double decay, double length) {
    return [=](double t) {
        const double env = Gate(t, 0.003, length, 0.05);
        const double tone = std::sin(TwoPi * freq * t) * std::exp(-t / decay);
        const double strike = 0.3 * std::sin(TwoPi * freq * 3.98 * t) * std::exp(-t / (decay * 0.12));
        return env * (tone + strike);
    };
}

// A warm pad note: two slightly detuned copies of a soft three-partial tone, slow to swell.
Clip::Voice Pad(double freq, double length, double attack, double release) {
    return [=](double t) {
        const double env = Gate(t, attack, length, release);
        double sum = 0.0;
        for (double detune : {0.9975, 1.0025}) {
            const double f = freq * detune;
            sum += std::sin(TwoPi * f * t) + 0.22 * std::sin(TwoPi * 2.0 * f * t) +
                   0.07 * std::sin(TwoPi * 3.0 * f * t);
        }
        return env * 0.5 * sum;
    };
}

// A brassy note: harmonics with 1/n weights, brighter at the start.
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

// A pop: a sine falling in pitch, with a whisper of noise for the contact.
Clip::Voice Pop(double from, double to, double length, std::uint32_t seed) {
    Noise noise(seed);
    return [=](double t) mutable {
        const double env = Gate(t, 0.001, length, 0.02) * std::exp(-t / 0.018);
        const double tone = std::sin(GlidePhase(t, from, to, 0.015));
        const double click = 0.25 * noise.Next() * std::exp(-t / 0.002);
        return env * (tone + click);
    };
}

// The flapper of the reward wheel hitting a peg: a tiny damped resonance.
Clip::Voice Tick(double length, std::uint32_t seed) {
    Noise noise(seed);
    return [=](double t) mutable {
        const double env = Gate(t, 0.0005, length, 0.01);
        const double body = std::sin(TwoPi * 1750.0 * t) * std::exp(-t / 0.007) +
                            0.5 * std::sin(TwoPi * 3300.0 * t) * std::exp(-t / 0.004);
        return env * (body + 0.4 * noise.Next() * std::exp(-t / 0.0015));
    };
}

// A muffled low buzz for a wrong tap: a soft square wave over a falling thump.
Clip::Voice Buzz(double length) {
    return [=](double t) {
        const double env = Gate(t, 0.004, length, 0.08);
        const double thump = std::sin(GlidePhase(t, 170.0, 62.0, 0.05)) * std::exp(-t / 0.09);
        const double square = std::tanh(2.2 * std::sin(TwoPi * 98.0 * t)) *
                              (0.8 + 0.2 * std::sin(TwoPi * 22.0 * t)) * std::exp(-t / 0.14);
        return env * (0.9 * thump + 0.35 * square);
    };
}

struct Note {
    double Beat;
    int Pitch;
    double Beats;
};

Clip RightChime(int first, int second) {
    constexpr double Length = 0.26;
    Clip clip(Length, false);
    clip.Add(0.0, 0.2, Bell(Midi(first), 0.09, 0.2));
    clip.Add(0.07, Length - 0.07, Bell(Midi(second), 0.12, Length - 0.07));
    clip.Normalise(-3.0);
    return clip;
}

Clip Wrong() {
    Clip clip(0.25, false);
    clip.Add(0.0, 0.25, Buzz(0.25));
    clip.Normalise(-4.0);
    return clip;
}

Clip GameOver() {
    // G, E flat, C: a gentle minor fall, the last note sagging a little as it fades.
    Clip clip(1.2, false);
    clip.Add(0.0, 0.5, Mallet(Midi(67), 0.22, 0.5));
    clip.Add(0.3, 0.5, Mallet(Midi(63), 0.22, 0.5));
    clip.Add(0.6, 0.6, [](double t) {
        const double env = Gate(t, 0.003, 0.6, 0.2);
        const double phase = TwoPi * Midi(60) * (t - 0.02 * t * t);
        return env * (std::sin(phase) * std::exp(-t / 0.35) +
                      0.3 * std::sin(3.98 * phase) * std::exp(-t / 0.03));
    });
    clip.Add(0.0, 1.2, Pad(Midi(48), 1.2, 0.05, 0.6));
    clip.AddEcho(0.15, 0.25, 2);
    clip.FadeOut(0.1);
    clip.Normalise(-3.0);
    return clip;
}

Clip Click(double from, double to, std::uint32_t seed) {
    Clip clip(0.06, false);
    clip.Add(0.0, 0.06, Pop(from, to, 0.06, seed));
    clip.Normalise(-6.0);
    return clip;
}

Clip WheelLoop() {
    constexpr double Length = 0.5;
    Clip clip(Length, true);
    for (int i = 0; i < 4; ++i) {
        clip.Add(i * Length / 4.0, 0.04, Tick(0.04, 7u + static_cast<std::uint32_t>(i)));
    }
    clip.Normalise(-5.0);
    return clip;
}

Clip Money() {
    Clip clip(0.5, false);
    clip.Add(0.0, 0.12, Bell(Midi(83), 0.05, 0.12, 1.2));
    clip.Add(0.07, 0.43, Bell(Midi(88), 0.14, 0.43, 1.2));
    // Sparkle: quick high tinkles on the pentatonic scale.
    const std::array<int, 6> tinkles = {100, 103, 98, 105, 100, 108};
    for (std::size_t i = 0; i < tinkles.size(); ++i) {
        clip.Add(0.1 + 0.045 * static_cast<double>(i), 0.12, [f = Midi(tinkles[i])](double t) {
            return 0.22 * Gate(t, 0.001, 0.12, 0.03) * std::sin(TwoPi * f * t) * std::exp(-t / 0.03);
        });
    }
    clip.FadeOut(0.05);
    clip.Normalise(-4.0);
    return clip;
}

// Plays the pitches one after another, step seconds apart, each voice made by make(freq, length).
template <typename MakeVoice>
void AddRun(Clip& clip, double step, const std::vector<int>& pitches, double length, MakeVoice make) {
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        clip.Add(step * static_cast<double>(i), length, make(Midi(pitches[i]), length));
    }
}

Clip RankUp() {
    Clip clip(1.0, false);
    const std::vector<int> climb = {72, 76, 79, 84};
    AddRun(clip, 0.09, climb, 0.3, Brass);
    for (int pitch : climb) {
        clip.Add(0.36, 0.64, Brass(Midi(pitch), 0.64));
    }
    clip.Add(0.38, 0.62, Bell(Midi(96), 0.2, 0.62, 1.0));
    clip.Add(0.46, 0.54, Bell(Midi(100), 0.18, 0.54, 1.0));
    clip.FadeOut(0.08);
    clip.Normalise(-3.0);
    return clip;
}

Clip LevelClear() {
    Clip clip(0.9, false);
    AddRun(clip, 0.08, {79, 84, 88, 91}, 0.3, [](double freq, double length) {
        return Mallet(freq, 0.12, length);
    });
    clip.Add(0.34, 0.56, Bell(Midi(96), 0.22, 0.56, 1.2));
    clip.Add(0.34, 0.56, Mallet(Midi(88), 0.2, 0.56));
    clip.Add(0.34, 0.56, Mallet(Midi(79), 0.2, 0.56));
    clip.AddEcho(0.12, 0.2, 2);
    clip.FadeOut(0.08);
    clip.Normalise(-3.0);
    return clip;
}

// A soft wooden tock for each of the countdown's last seconds: round, short and above the music.
Clip CountdownTick() {
    Clip clip(0.12, false);
    clip.Add(0.0, 0.12, [](double t) {
        const double env = Gate(t, 0.0015, 0.12, 0.04);
        const double body = std::sin(TwoPi * 1046.5 * t) * std::exp(-t / 0.028) +
                            0.35 * std::sin(TwoPi * 2637.0 * t) * std::exp(-t / 0.008);
        return env * body;
    });
    clip.Normalise(-6.0);
    return clip;
}

// Time's up: a two-note fall (E, C) on soft mallets over a low pad, gentler than game over.
Clip TimesUp() {
    Clip clip(0.9, false);
    clip.Add(0.0, 0.4, Mallet(Midi(76), 0.18, 0.4));
    clip.Add(0.0, 0.4, Mallet(Midi(64), 0.18, 0.4));
    clip.Add(0.18, 0.72, Mallet(Midi(72), 0.3, 0.72));
    clip.Add(0.18, 0.72, Mallet(Midi(60), 0.3, 0.72));
    clip.AddEcho(0.12, 0.2, 2);
    clip.FadeOut(0.1);
    clip.Normalise(-3.0);
    return clip;
}

// A new best score: a quick rising arpeggio of bells that lands on a bright held top note.
Clip NewBest() {
    Clip clip(1.0, false);
    AddRun(clip, 0.07, {72, 76, 79, 84}, 0.3, [](double freq, double length) {
        return Bell(freq, 0.1, length, 1.2);
    });
    clip.Add(0.28, 0.72, Bell(Midi(88), 0.3, 0.72, 1.0));
    clip.Add(0.28, 0.72, Mallet(Midi(76), 0.25, 0.72));
    clip.AddEcho(0.11, 0.2, 2);
    clip.FadeOut(0.08);
    clip.Normalise(-3.0);
    return clip;
}

// Eight bars at 90 beats a minute (21.3 s): C, A minor, F, G under a pentatonic tune. The clip
// is circular, so pad and echo tails from the last bars ring into the first.
Clip MusicLoop() {
    constexpr double Beat = 60.0 / 90.0;
    constexpr int Beats = 32;
    Clip clip(Beat * Beats, true);

    struct Chord {
        int Root;
        std::array<int, 4> Tones;
    };
    const std::array<Chord, 4> chords = {{{48, {60, 64, 67, 74}},
                                          {45, {57, 60, 64, 67}},
                                          {41, {57, 60, 64, 65}},
                                          {43, {55, 59, 62, 64}}}};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double start = static_cast<double>(c) * 8.0 * Beat;
        for (int tone : chords[c].Tones) {
            clip.Add(start, 8.0 * Beat + 1.2, [v = Pad(Midi(tone), 8.0 * Beat + 1.2, 1.0, 1.6)](double t) {
                return 0.16 * v(t);
            });
        }
        for (double beat : {0.0, 4.0, 6.5}) {
            clip.Add(start + beat * Beat, 1.6, [f = Midi(chords[c].Root)](double t) {
                const double env = Gate(t, 0.02, 1.6, 0.5) * std::exp(-t / 0.9);
                return 0.55 * env * (std::sin(TwoPi * f * t) + 0.2 * std::sin(TwoPi * 2.0 * f * t));
            });
        }
        // A quiet harp-like figure on the off-beats keeps the pads moving.
        for (int step = 0; step < 8; ++step) {
            const int tone = chords[c].Tones[static_cast<std::size_t>((step * 3) % 4)] + 12;
            clip.Add(start + (step + 0.5) * Beat, 0.9, [v = Mallet(Midi(tone), 0.25, 0.9)](double t) {
                return 0.12 * v(t);
            });
        }
    }

    const std::vector<Note> tune = {
        {0, 76, 1},    {1, 79, 0.5},  {1.5, 81, 0.5}, {2, 79, 1},    {3, 76, 1},    {4, 74, 1.5},
        {6, 72, 1},    {7, 74, 1},    {8, 76, 1.5},   {9.5, 72, 0.5}, {10, 69, 1},  {11, 72, 1},
        {12, 76, 2},   {14.5, 79, 0.5}, {15, 81, 1},  {16, 84, 1},   {17, 81, 0.5}, {17.5, 79, 0.5},
        {18, 81, 1},   {19, 79, 1},   {20, 76, 2},    {22, 74, 1},   {23, 76, 1},   {24, 79, 1.5},
        {25.5, 76, 0.5}, {26, 74, 1}, {27, 72, 1},    {28, 74, 2.5}, {31, 67, 1},
    };
    for (const Note& note : tune) {
        const double length = note.Beats * Beat + 0.9;
        clip.Add(note.Beat * Beat, length, [v = Bell(Midi(note.Pitch), 0.5, length, 0.7)](double t) {
            return 0.3 * v(t);
        });
    }
    clip.AddEcho(Beat / 2.0, 0.28, 3);
    clip.Normalise(-12.0);
    return clip;
}

struct Output {
    std::string Name;
    Clip Sound;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: torsigrid_soundgen OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "torsigrid_soundgen: cannot create " << folder << ": " << error.message() << "\n";
        return 1;
    }

    const std::vector<Output> outputs = {
        {"right_1", RightChime(79, 84)},     {"right_2", RightChime(81, 86)},
        {"right_3", RightChime(84, 88)},     {"right_4", RightChime(86, 91)},
        {"wrong", Wrong()},                  {"game_over", GameOver()},
        {"button", Click(1100.0, 600.0, 3u)}, {"back_button", Click(780.0, 420.0, 5u)},
        {"wheel_loop", WheelLoop()},         {"money", Money()},
        {"rank_up", RankUp()},               {"music_loop", MusicLoop()},
        {"level_clear", LevelClear()},       {"countdown_tick", CountdownTick()},
        {"times_up", TimesUp()},             {"new_best", NewBest()},
    };
    for (const Output& output : outputs) {
        const auto path = folder / (output.Name + ".wav");
        if (!output.Sound.Save(path)) {
            std::cerr << "torsigrid_soundgen: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
