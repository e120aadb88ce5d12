#pragma once

#include "audio/SoundType.h"

namespace engine {
class AudioClip;
}

namespace UITemplate {

// One entry of the effects player's table: the clip that answers a sound type.
struct SoundClip {
    UITemplate::SoundType SoundType = UITemplate::SoundType::Button;
    const engine::AudioClip* AudioClip = nullptr;
};

} // namespace UITemplate
