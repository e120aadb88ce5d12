/*
 * Walks the RIFF chunk list after the 12-byte header, picking up the format fields and the first
 * data chunk in whichever order they come. Sizes in the file are not relied on: reads stay within
 * the bytes given.
 */
#include "engine/audio/WavLayout.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// Goes from the highest byte down: 44 AC 00 00 in hex gives 0xAC44, or 44100. The caller makes
// sure that width bytes exist at the offset.
std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
    return value;
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, 4) == tag;
}

} // namespace

std::optional<WavLayout> WavLayout::Read(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) return std::nullopt;
    WavLayout layout;
    bool hasData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        const std::size_t available = std::min(size, bytes.size() - body);
        if (HasTag(bytes, at, "fmt ") && available >= 16) {
            layout.FormatTag = static_cast<std::uint16_t>(LittleEndian(bytes, body, 2));
            layout.Channels = static_cast<std::uint16_t>(LittleEndian(bytes, body + 2, 2));
            layout.SampleRate = LittleEndian(bytes, body + 4, 4);
            layout.ByteRate = LittleEndian(bytes, body + 8, 4);
            layout.BitsPerSample = static_cast<std::uint16_t>(LittleEndian(bytes, body + 14, 2));
        }
        if (HasTag(bytes, at, "data") && !hasData) {
            layout.DataOffset = body;
            layout.DataSize = available;
            hasData = true;
        }
        // RIFF pads odd chunks to an even length: a body at 20 of size 5 puts the next chunk at
        // 26. The declared size is used, so a cut-off chunk ends the loop.
        at = body + size + (size & 1);
    }
    if (!hasData) return std::nullopt;
    return layout;
}

} // namespace engine
