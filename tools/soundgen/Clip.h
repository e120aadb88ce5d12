#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "Mastering.h"

namespace soundgen {

// A mono buffer on which sounds are laid out in time. A looping clip is circular: whatever runs
// past the end (a note's tail, the room's answer) continues at the start, so the loop has no seam.
class Clip {
public:
    static constexpr int SampleRate = 44100;

    // A sound as a function of the seconds since it started.
    using Voice = std::function<double(double)>;

    Clip(double seconds, bool looping);

    // Mixes voice(t) for t in [0, length) seconds in, from start seconds on.
    void Add(double start, double length, const Voice& voice);
    // Sends a share of the clip into the shared room and mixes its answer back in.
    void AddReverb(double send);
    // Fades the last seconds to silence, so a clip cut off mid-tail ends without a click.
    void FadeOut(double seconds);
    // Sets the clip's loudness for its kind as the game plays it (see Master).
    void Master(Kind kind, double playVolume = 1.0);
    // Writes a 16-bit mono PCM WAV file; false when the file cannot be written.
    bool Save(const std::filesystem::path& path) const;

private:
    std::vector<double> _samples;
    bool _looping;
};

}  // namespace soundgen
