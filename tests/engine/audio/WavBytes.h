/*
 * Builds small WAV files in memory for the audio tests. The header sizes and rates are derived
 * from the arguments, so the result is consistent until a test damages it on purpose.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::testing {

inline void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int width) {
    // Low byte first: 8000 is 0x1F40, so a width of 4 gives 40 1F 00 00.
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void PutTag(std::vector<std::uint8_t>& bytes, std::string_view tag) { bytes.insert(bytes.end(), tag.begin(), tag.end()); }

// A silent 16-bit PCM WAV file, with chunkBeforeData (whole chunks) between the format and data chunks.
inline std::vector<std::uint8_t> WavBytes(std::uint32_t sampleRate, std::uint16_t channels, std::uint32_t frames,
                                          std::vector<std::uint8_t> chunkBeforeData = {}) {
    const std::uint32_t blockAlign = channels * 2u;
    const std::uint32_t dataBytes = frames * blockAlign;
    std::vector<std::uint8_t> bytes;
    PutTag(bytes, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
    PutLittleEndian(bytes, 36 + static_cast<std::uint32_t>(chunkBeforeData.size()) + dataBytes, 4);
    PutTag(bytes, "WAVEfmt ");
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, sampleRate, 4);
    // Bytes per second, which a reader needs to turn data size into duration.
    PutLittleEndian(bytes, sampleRate * blockAlign, 4);
    PutLittleEndian(bytes, blockAlign, 2);
    PutLittleEndian(bytes, 16, 2);
    bytes.insert(bytes.end(), chunkBeforeData.begin(), chunkBeforeData.end());
    PutTag(bytes, "data");
    PutLittleEndian(bytes, dataBytes, 4);
    // The added bytes are zero, which is silence in signed 16-bit samples.
    bytes.resize(bytes.size() + dataBytes);
    return bytes;
}

// A mono clip of the given length at 1000 frames a second.
inline std::vector<std::uint8_t> WavOfSeconds(float seconds) {
    // A fraction of a frame is cut off.
    return WavBytes(1000, 1, static_cast<std::uint32_t>(seconds * 1000.0f));
}

} // namespace engine::testing
