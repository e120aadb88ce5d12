/*
 * Loads a whole WAV file into memory, checks its layout and turns the 16-bit samples into doubles,
 * refusing a zero sample rate because Seconds divides by it.
 */
#include "SoundFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/audio/WavLayout.h"

namespace soundmeter {

std::optional<SoundFile> SoundFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto layout = engine::WavLayout::Read(bytes);
    if (!layout || layout->FormatTag != engine::WavLayout::IntegerPcm || layout->Channels != 1 ||
        layout->BitsPerSample != 16 || layout->SampleRate == 0) {
        return std::nullopt;
    }
    SoundFile file;
    file.SampleRate = layout->SampleRate;
    // Each step takes two bytes, so an odd last byte is dropped.
    for (std::size_t at = layout->DataOffset; at + 1 < layout->DataOffset + layout->DataSize; at += 2) {
        // Low byte first: FF 7F gives 32767 and so 1.0, while FF FF wraps to -1.
        const auto value = static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
        file.Samples.push_back(value / 32767.0);
    }
    return file;
}

}  // namespace soundmeter
