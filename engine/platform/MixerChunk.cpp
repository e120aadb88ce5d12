/*
 * Turns WAV bytes into a mixer chunk by two routes: FromWav tries FromPcm16 first, and its null
 * sends the same bytes to the mixer's loader. The direct route copies the samples into a buffer of
 * its own, so the chunk doesn't refer to the caller's bytes.
 */
#include "engine/platform/MixerChunk.h"

#include <cstring>

#include "engine/audio/WavLayout.h"
#include "engine/platform/MixerLibrary.h"

namespace engine::platform {

Mix_Chunk* MixerChunk::FromWav(std::span<const std::uint8_t> wav) {
    if (Mix_Chunk* chunk = FromPcm16(wav)) return chunk;
    return MixerLibrary::Mix().LoadWavRw(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

Mix_Chunk* MixerChunk::FromPcm16(std::span<const std::uint8_t> wav) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (MixerLibrary::Mix().QuerySpec(&frequency, &format, &channels) == 0) return nullptr;
    const std::optional<WavLayout> layout = WavLayout::Read(wav);
    // WAV samples are little-endian, as the mixer's then are.
    if (!layout || format != AUDIO_S16LSB || channels != 2 || layout->FormatTag != WavLayout::IntegerPcm ||
        layout->BitsPerSample != 16 || static_cast<int>(layout->SampleRate) != frequency ||
        (layout->Channels != 1 && layout->Channels != 2))
        return nullptr;
    // A trailing partial frame is dropped: 7 data bytes of mono give 7 / 2 = 3 frames, or 12 bytes
    // of stereo.
    const std::size_t frameBytes = 2u * layout->Channels;
    const std::size_t frames = layout->DataSize / frameBytes;
    constexpr std::size_t StereoFrameBytes = 4;
    // The chunk's length is a Uint32 in bytes, so the frame count is bounded before multiplying by
    // 4.
    if (frames == 0 || frames > SDL_MAX_UINT32 / StereoFrameBytes) return nullptr;
    auto* samples = static_cast<std::uint8_t*>(SDL_malloc(frames * StereoFrameBytes));
    if (!samples) return nullptr;
    const std::uint8_t* from = wav.data() + layout->DataOffset;
    if (layout->Channels == 2) {
        std::memcpy(samples, from, frames * StereoFrameBytes);
    } else {
        // Each mono sample goes to both left and right.
        for (std::size_t i = 0; i < frames; ++i) {
            std::memcpy(samples + i * 4, from + i * 2, 2);
            std::memcpy(samples + i * 4 + 2, from + i * 2, 2);
        }
    }
    // The chunk only points at the buffer, which stays ours to free if this fails.
    Mix_Chunk* chunk = MixerLibrary::Mix().QuickLoadRaw(samples, static_cast<Uint32>(frames * StereoFrameBytes));
    if (!chunk) {
        SDL_free(samples);
        return nullptr;
    }
    // Mix_FreeChunk frees the samples with the chunk.
    chunk->allocated = 1;
    return chunk;
}

} // namespace engine::platform
