#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace soundmeter {

// A 16-bit mono PCM WAV file as samples from -1 to 1.
struct SoundFile {
    double SampleRate = 0.0;
    std::vector<double> Samples;

    double Seconds() const { return static_cast<double>(Samples.size()) / SampleRate; }

    // Nullopt when the file cannot be read or is not 16-bit mono PCM.
    static std::optional<SoundFile> Read(const std::filesystem::path& path);
};

}  // namespace soundmeter
