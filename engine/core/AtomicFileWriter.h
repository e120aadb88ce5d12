#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes a whole file or nothing: the bytes go to a new temporary file in the target's folder,
// which is synced and renamed over the target. A target that exists and is not a regular file
// (a device, a FIFO, a symbolic link, a folder) is refused without being opened, as is a name
// with a NUL. Every step is checked, and a failed write leaves no temporary file behind.
class AtomicFileWriter {
public:
    // Unsynced skips the sync, for a cache whose loss only costs making it again: after a crash
    // the file may be short, never mixed with an older one.
    enum class Durability { Synced, Unsynced };

    // Nothing on success, else why not.
    static std::optional<std::string> Write(const std::filesystem::path& target, std::string_view bytes,
                                            Durability durability = Durability::Synced);
};

} // namespace engine
