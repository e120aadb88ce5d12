#pragma once

#include <vector>

#include "engine/audio/AudioEvent.h"

namespace engine {

// What the audio sources did, oldest first, kept for the automation driver. Main thread only.
class AudioLog {
public:
    static void Record(AudioEvent event);
    // The events since the previous call; at most the last 1000.
    static std::vector<AudioEvent> TakeNew();
    static void Clear();
};

} // namespace engine
