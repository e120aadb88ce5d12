#include "Effects.h"

#include <array>
#include <cmath>
#include <vector>

#include "Voices.h"

namespace soundgen {

namespace {

// Plays the pitches one after another, step seconds apart, each voice made by make(freq, length).
template <typename MakeVoice>
void AddRun(Clip& clip, double step, const std::vector<int>& pitches, double length, MakeVoice make) {
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        clip.Add(step * static_cast<double>(i), length, make(Midi(pitches[i]), length));
    }
}

// The room's answer and a fade for every one-shot, then the level for its kind.
void Finish(Clip& clip, double send, Kind kind, double playVolume = 1.0) {
    clip.AddReverb(send);
    clip.FadeOut(0.08);
    clip.Master(kind, playVolume);
}

}  // namespace

Clip RightChime(int first, int second) {
    // Each bell dies away by itself, long before its gate, and the room rings on after it.
    Clip clip(0.8, false);
    clip.Add(0.0, 0.45, Bell(Midi(first), 0.09, 0.45));
    clip.Add(0.07, 0.6, Bell(Midi(second), 0.12, 0.6));
    Finish(clip, 0.35, Kind::Reward);
    return clip;
}

Clip Wrong() {
    // A dull falling "bonk-bonk" a minor third apart, in the range a phone plays; the low thump
    // under it is only felt on headphones.
    Clip clip(0.5, false);
    clip.Add(0.0, 0.16, Bonk(Midi(69), 0.16));
    clip.Add(0.11, 0.26, Bonk(Midi(66), 0.26));
    clip.Add(0.0, 0.2, [](double t) {
        return 0.2 * Gate(t, 0.004, 0.2, 0.06) * std::sin(GlidePhase(t, 150.0, 80.0, 0.05)) * std::exp(-t / 0.06);
    });
    Finish(clip, 0.15, Kind::Failure);
    return clip;
}

Clip GameOver() {
    // G, E flat, C: a gentle minor fall, the last note sagging a little as it fades, pitched
    // where a phone's speaker still carries it.
    Clip clip(1.7, false);
    clip.Add(0.0, 0.5, Mallet(Midi(79), 0.22, 0.5));
    clip.Add(0.3, 0.5, Mallet(Midi(75), 0.22, 0.5));
    clip.Add(0.6, 0.7, [](double t) {
        const double env = Gate(t, 0.003, 0.7, 0.25);
        const double phase = TwoPi * Midi(72) * (t - 0.02 * t * t);
        return env * (std::sin(phase) * std::exp(-t / 0.4) + 0.3 * std::sin(3.98 * phase) * std::exp(-t / 0.03));
    });
    clip.Add(0.0, 1.3, [v = Pad(Midi(60), 1.3, 0.05, 0.6)](double t) { return 0.7 * v(t); });
    clip.Add(0.0, 1.3, [v = Pad(Midi(48), 1.3, 0.05, 0.6)](double t) { return 0.35 * v(t); });
    Finish(clip, 0.3, Kind::Failure);
    return clip;
}

Clip Click(double from, double to, double tapFrequency, std::uint32_t seed) {
    Clip clip(0.2, false);
    clip.Add(0.0, 0.12, Press(from, to, 0.12, tapFrequency, seed));
    Finish(clip, 0.12, Kind::Interface, 0.7);
    return clip;
}

Clip WheelTick() {
    // Longer than the slowest gap between two pegs, so the loop never ticks on its own.
    Clip clip(1.0, false);
    clip.Add(0.0, 0.05, Tick(0.05, 7u));
    Finish(clip, 0.2, Kind::Tick);
    return clip;
}

Clip Money() {
    Clip clip(0.8, false);
    clip.Add(0.0, 0.3, Bell(Midi(83), 0.05, 0.3, 1.2));
    clip.Add(0.07, 0.43, Bell(Midi(88), 0.14, 0.43, 1.2));
    // Sparkle: quick high tinkles on the pentatonic scale.
    const std::array<int, 6> tinkles = {100, 103, 98, 105, 100, 108};
    for (std::size_t i = 0; i < tinkles.size(); ++i) {
        clip.Add(0.1 + 0.045 * static_cast<double>(i), 0.12, [f = Midi(tinkles[i])](double t) {
            return 0.22 * Gate(t, 0.001, 0.12, 0.03) * std::sin(TwoPi * f * t) * std::exp(-t / 0.03);
        });
    }
    Finish(clip, 0.3, Kind::Reward, 0.6);
    return clip;
}

Clip RankUp() {
    Clip clip(1.3, false);
    const std::vector<int> climb = {72, 76, 79, 84};
    AddRun(clip, 0.09, climb, 0.3, Brass);
    for (int pitch : climb) {
        clip.Add(0.36, 0.64, Brass(Midi(pitch), 0.64));
    }
    clip.Add(0.38, 0.62, Bell(Midi(96), 0.2, 0.62, 1.0));
    clip.Add(0.46, 0.54, Bell(Midi(100), 0.18, 0.54, 1.0));
    Finish(clip, 0.25, Kind::Reward);
    return clip;
}

Clip LevelClear() {
    Clip clip(1.2, false);
    AddRun(clip, 0.08, {79, 84, 88, 91}, 0.3, [](double freq, double length) {
        return Mallet(freq, 0.12, length);
    });
    clip.Add(0.34, 0.56, Bell(Midi(96), 0.22, 0.56, 1.2));
    clip.Add(0.34, 0.56, Mallet(Midi(88), 0.2, 0.56));
    clip.Add(0.34, 0.56, Mallet(Midi(79), 0.2, 0.56));
    Finish(clip, 0.3, Kind::Reward);
    return clip;
}

Clip CountdownTick() {
    // A soft wooden tock for each of the countdown's last seconds: round, short and above the music.
    Clip clip(0.3, false);
    clip.Add(0.0, 0.12, [](double t) {
        const double env = Gate(t, 0.0015, 0.12, 0.04);
        return env * (std::sin(TwoPi * 1046.5 * t) * std::exp(-t / 0.028) +
                      0.35 * std::sin(TwoPi * 2637.0 * t) * std::exp(-t / 0.008));
    });
    Finish(clip, 0.15, Kind::Interface);
    return clip;
}

Clip TimesUp() {
    // Time's up: a two-note fall (E, C) on soft mallets in octaves, gentler than game over.
    Clip clip(1.2, false);
    clip.Add(0.0, 0.4, Mallet(Midi(76), 0.18, 0.4));
    clip.Add(0.0, 0.4, [v = Mallet(Midi(64), 0.18, 0.4)](double t) { return 0.5 * v(t); });
    clip.Add(0.18, 0.72, Mallet(Midi(72), 0.3, 0.72));
    clip.Add(0.18, 0.72, [v = Mallet(Midi(60), 0.3, 0.72)](double t) { return 0.5 * v(t); });
    Finish(clip, 0.3, Kind::Failure);
    return clip;
}

Clip NewBest() {
    // A new best score: a quick rising arpeggio of bells that lands on a bright held top note.
    Clip clip(1.3, false);
    AddRun(clip, 0.07, {72, 76, 79, 84}, 0.3, [](double freq, double length) {
        return Bell(freq, 0.1, length, 1.2);
    });
    clip.Add(0.28, 0.72, Bell(Midi(88), 0.3, 0.72, 1.0));
    clip.Add(0.28, 0.72, Mallet(Midi(76), 0.25, 0.72));
    Finish(clip, 0.3, Kind::Reward);
    return clip;
}

}  // namespace soundgen
