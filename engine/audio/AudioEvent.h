#pragma once

#include <string>

namespace engine {

// One thing an audio source did to one of its voices, as the recording backend saw it.
struct AudioEvent {
    enum class Kind { Play, OneShot, Stop, Pause, UnPause, Mute, UnMute, Volume };

    // The path of the source's scene object.
    std::string Source;
    Kind What = Kind::Play;
    std::string Clip;
    // The voice's volume after the event.
    float Volume = 1.0f;
    bool Loop = false;

    // "play", "oneShot", "stop", "pause", "unpause", "mute", "unmute" or "volume".
    const char* ActionName() const;

    bool operator==(const AudioEvent&) const = default;
};

} // namespace engine
