/*
 * Turns an event's kind into its fixed text name.
 */
#include "engine/audio/AudioEvent.h"

namespace engine {

const char* AudioEvent::ActionName() const {
    switch (What) {
    case Kind::Play: return "play";
    case Kind::OneShot: return "oneShot";
    case Kind::Stop: return "stop";
    case Kind::Pause: return "pause";
    case Kind::UnPause: return "unpause";
    case Kind::Mute: return "mute";
    case Kind::UnMute: return "unmute";
    case Kind::Volume: return "volume";
    }
    // Reached only by a value outside the enumerators, which then reads as a play.
    return "play";
}

} // namespace engine
