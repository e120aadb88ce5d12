#pragma once

#include <cstdint>

#include "Clip.h"

// The instruments the sounds are played on: each makes a voice, a function of the seconds since
// its note began, peaking near 1.
namespace soundgen {

inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 2.0 * Pi;

double Midi(double note);
// Raised-cosine rise over attack and fall to silence over the last release seconds of length.
double Gate(double t, double attack, double length, double release);
// Phase of a tone gliding exponentially from one frequency to another with time constant tau.
double GlidePhase(double t, double from, double to, double tau);

// A glassy FM bell: a carrier an octave under its modulator, the brightness dying before the tone.
Clip::Voice Bell(double freq, double decay, double length, double brightness = 1.6);
// A soft mallet: a round fundamental with a short, bright fourth partial for the strike.
Clip::Voice Mallet(double freq, double decay, double length);
// A warm pad note: two slightly detuned copies of a soft tone with a few harmonics, slow to swell.
Clip::Voice Pad(double freq, double length, double attack, double release);
// A brassy note: harmonics with 1/n weights, brighter at the start.
Clip::Voice Brass(double freq, double length);
// A plucked bass whose second to fourth harmonics carry the line where a small speaker has no bass.
Clip::Voice Bass(double freq, double length);
// A press: a short rounded tone falling in pitch, over a band-passed noise tap for the contact.
Clip::Voice Press(double from, double to, double length, double tapFrequency, std::uint32_t seed);
// The flapper of the reward wheel hitting a peg: a tiny damped wooden resonance.
Clip::Voice Tick(double length, std::uint32_t seed);
// A dull hollow knock, its body between 300 Hz and 2 kHz, sagging a little in pitch.
Clip::Voice Bonk(double freq, double length);
// A soft kick: a sine falling from a knock to a low thump.
Clip::Voice Kick(double length);
// A shaker or closed hat: noise band-passed high, with a short envelope.
Clip::Voice Shaker(double frequency, double decay, double length, std::uint32_t seed);

}  // namespace soundgen
