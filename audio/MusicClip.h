#pragma once

#include "audio/MusicType.h"

namespace engine {
class AudioClip;
}

namespace UITemplate {

// One entry of the music player's table: the clip that answers a music type.
struct MusicClip {
    UITemplate::MusicType MusicType = UITemplate::MusicType::Default;
    const engine::AudioClip* AudioClip = nullptr;
};

} // namespace UITemplate
