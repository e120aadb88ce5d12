#pragma once

#include <vector>

namespace soundgen {

// What a sound is for decides how loud it sits in the game's mix.
enum class Kind {
    Reward,     // chimes and fanfares: the loudest
    Failure,    // a wrong tap, the end of a game: clear, a little under the rewards
    Interface,  // buttons and timer ticks: present, well under the rewards
    Tick,       // the wheel's flapper, heard in quick runs, so one tick is quiet
    Music,      // measured over the whole loop, under everything
};

// Brings a clip to its kind's loudness as the game plays it (at playVolume), measured as
// ITU-R BS.1770 does: the loudest 400 ms for one-shots, the gated whole for music. Peaks that
// would pass the -1 dBFS ceiling are held back by a smooth limiter rather than by turning the
// whole clip down.
void Master(std::vector<double>& samples, double sampleRate, Kind kind, double playVolume, bool looping);

}  // namespace soundgen
