#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound by name with its length. The WAV bytes are kept as loaded, for a backend to decode;
// a clip whose file is missing or unreadable keeps its name and has no data. A clip made from a
// file reads it when its length or data is first asked for, so sounds never played cost no
// start-up time; its length comes from the file's header alone, so the music started with the
// first screen reads its bytes only when the mixer asks for them.
class AudioClip {
public:
    explicit AudioClip(std::string name);
    // Bytes that are not a readable WAV file leave the clip without data.
    AudioClip(std::string name, std::vector<std::uint8_t> wav);
    AudioClip(std::string name, std::filesystem::path file);

    // "right_1" is the file Sounds/right_1.wav of the resources. Clips are cached by name until
    // the cache is cleared, so the pointer is never null and stays valid that long.
    static const AudioClip* Load(std::string_view name);
    // Frees every cached clip, after the audio backend has forgotten each. Only between runs of the
    // game, when no scene holds a clip any more.
    static void ClearCache();

    const std::string& Name() const { return _name; }
    // Seconds; 0 without data.
    float Duration() const {
        ReadPendingHeader();
        return _duration;
    }
    bool HasData() const {
        ReadPendingHeader();
        return _headerRead || !_wav.empty();
    }
    const std::vector<std::uint8_t>& WavBytes() const {
        ReadPendingFile();
        return _wav;
    }
    // The file the clip was made from, empty for one made from bytes: a backend may stream a long
    // clip from it instead of holding its bytes.
    const std::filesystem::path& File() const { return _file; }

private:
    void Accept(std::vector<std::uint8_t> wav) const;
    void ReadPendingHeader() const {
        if (!_pendingFile.empty() && !_headerRead) ReadHeader();
    }
    void ReadPendingFile() const {
        if (!_pendingFile.empty()) ReadFile();
    }
    void ReadHeader() const;
    void ReadFile() const;

    std::string _name;
    std::filesystem::path _file;
    // Set until the file is read; the read fills the fields below, once.
    mutable std::filesystem::path _pendingFile;
    // The pending file's header gave the length; its bytes are still to be read.
    mutable bool _headerRead = false;
    mutable std::vector<std::uint8_t> _wav;
    mutable float _duration = 0.0f;
};

} // namespace engine
