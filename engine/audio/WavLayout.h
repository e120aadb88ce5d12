#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// Where a RIFF WAVE file keeps its sound: the format chunk's fields (0 when the file has no
// whole format chunk) and the span of the first data chunk, cut to what the file holds.
struct WavLayout {
    static constexpr std::uint16_t IntegerPcm = 1;

    std::uint16_t FormatTag = 0;
    std::uint16_t Channels = 0;
    std::uint32_t SampleRate = 0;
    std::uint32_t ByteRate = 0;
    std::uint16_t BitsPerSample = 0;
    std::size_t DataOffset = 0;
    std::size_t DataSize = 0;

    // Nullopt when the bytes are not RIFF WAVE or have no data chunk.
    static std::optional<WavLayout> Read(std::span<const std::uint8_t> bytes);
};

} // namespace engine
