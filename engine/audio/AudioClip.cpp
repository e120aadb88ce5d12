#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/WavLayout.h"

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MappedFile.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

// Seconds of sound from the RIFF chunks: the data size over the byte rate of the format chunk.
// A data chunk cut short by the end of the file counts only what is there.
std::optional<float> WavDuration(std::span<const std::uint8_t> bytes) {
    const std::optional<WavLayout> layout = WavLayout::Read(bytes);
    if (!layout || layout->ByteRate == 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(layout->DataSize) / layout->ByteRate);
}

// One read of the whole file: a character at a time costs milliseconds on the music loop.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    if (!stream.is_open()) return std::nullopt;
    const std::streamoff size = stream.tellg();
    if (size < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    stream.seekg(0);
    stream.read(reinterpret_cast<char*>(bytes.data()), size);
    if (stream.gcount() != size) return std::nullopt;
    return bytes;
}

std::unique_ptr<AudioClip> LoadFromResources(std::string name) {
    const std::string path = "Sounds/" + name;
    const std::optional<std::filesystem::path> file = Resources::FindFile(path, ".wav");
    if (!file) {
        Log::Write("Audio clip not found: " + path);
        return std::make_unique<AudioClip>(std::move(name));
    }
    return std::make_unique<AudioClip>(std::move(name), *file);
}

} // namespace

AudioClip::AudioClip(std::string name) : _name(std::move(name)) {}

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> wav) : _name(std::move(name)) { Accept(std::move(wav)); }

AudioClip::AudioClip(std::string name, std::filesystem::path file)
    : _name(std::move(name)), _file(file), _pendingFile(std::move(file)) {}

void AudioClip::Accept(std::vector<std::uint8_t> wav) const {
    const std::optional<float> duration = WavDuration(wav);
    if (!duration) {
        Log::Write("Audio clip " + _name + " is not a readable WAV file");
        return;
    }
    _wav = std::move(wav);
    _duration = *duration;
}

void AudioClip::ReadHeader() const {
    // Mapped, only the pages the header's chunks lie on are read.
    const std::unique_ptr<MappedFile> mapped = MappedFile::Open(_pendingFile.string());
    const std::optional<float> duration =
        mapped ? WavDuration({static_cast<const std::uint8_t*>(mapped->Data()), mapped->Size()}) : std::nullopt;
    // The whole read tells what is wrong with a file that has no readable header.
    if (!duration) {
        ReadFile();
        return;
    }
    _duration = *duration;
    _headerRead = true;
}

void AudioClip::ReadFile() const {
    const std::filesystem::path file = std::exchange(_pendingFile, {});
    // Whatever the header said, only bytes that are read and readable count.
    _headerRead = false;
    _duration = 0.0f;
    std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(file);
    if (!bytes) {
        Log::Write("Audio clip could not be read: " + file.string());
        return;
    }
    Accept(std::move(*bytes));
}

namespace {

using ClipCache = std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>;

ClipCache& Cache() {
    // Never destroyed: a backend may still hold decoded data keyed by these clips at exit.
    static auto* cache = new ClipCache;
    return *cache;
}

} // namespace

const AudioClip* AudioClip::Load(std::string_view name) {
    ClipCache& cache = Cache();
    if (auto found = cache.find(name); found != cache.end()) return found->second.get();
    auto [inserted, _] = cache.emplace(std::string(name), LoadFromResources(std::string(name)));
    return inserted->second.get();
}

void AudioClip::ClearCache() {
    ClipCache& cache = Cache();
    // A clip made later at a freed clip's address must not find that clip's decoded data.
    for (const auto& [name, clip] : cache) AudioBackend::Current().Forget(*clip);
    cache.clear();
}

} // namespace engine
