#pragma once

#include <cstdint>
#include <span>

#include <SDL_mixer.h>

namespace engine::platform {

// Decodes WAV bytes into a chunk in the open mixer's format. 16-bit PCM at the mixer's rate, the
// format of every game sound, is spread to its stereo directly, at half the cost of the mixer's
// general converter (the music loop's 3.7 MB are on the way to the first frame); anything else
// goes through the mixer's own loader. Null, with the mixer's error set, when nothing decodes.
class MixerChunk {
public:
    static Mix_Chunk* FromWav(std::span<const std::uint8_t> wav);

private:
    static Mix_Chunk* FromPcm16(std::span<const std::uint8_t> wav);
};

} // namespace engine::platform
