#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/SdlHandles.h"

namespace engine::platform {

// Rasterised sprites kept on disk between runs, under $XDG_CACHE_HOME/torsigrid/sprites (else
// ~/.cache/...), keyed by the hash of the sprite file's bytes and the raster's size, so a changed
// file misses. Each file is written whole or not at all. What is read back is outside input:
// a file whose header, size or length is not what its name promises is ignored with one log line
// (and rewritten by the caller). Without a usable folder there is no disk cache and no error.
// Stores wait for Flush (or the cache's end), so that writing them does not hold up the frame
// that drew them. The folder holds at most a limit of bytes: after a flush that wrote, the files
// used longest ago go first (a file read back counts as used), and a raster larger than every
// screen the cache has served is not stored at all.
class SpriteDiskCache {
public:
    static constexpr std::uintmax_t DefaultLimitBytes = 64u * 1024u * 1024u;

    // What a sprite's geometry needs before any raster: its own size and its clear margin.
    struct Layout {
        int Width = 0;
        int Height = 0;
        int Margin = 0;
    };
    // A stored raster whose file passed its checks, open at its first row of RGBA32 texels.
    struct StoredRaster {
        std::filesystem::path File;
        std::ifstream Rows;
        int Width = 0;
        int Height = 0;
        bool Opaque = false;
    };

    // The folder from the environment; see the class comment.
    SpriteDiskCache();
    explicit SpriteDiskCache(std::filesystem::path folder, std::uintmax_t limitBytes = DefaultLimitBytes);
    ~SpriteDiskCache();
    SpriteDiskCache(SpriteDiskCache&&) = default;
    SpriteDiskCache& operator=(SpriteDiskCache&&) = default;

    static uint64_t Hash(std::string_view bytes);

    // Sides of 1 to 16384 and a margin up to 64: what a file read back may claim.
    static bool IsPlausible(const Layout& layout);
    std::optional<Layout> LoadLayout(uint64_t hash);
    void StoreLayout(uint64_t hash, const Layout& layout);
    std::optional<StoredRaster> OpenRaster(uint64_t hash, int width, int height);
    // Reads the rows straight into pixels, pitch bytes apart; false (logged) when the file
    // ends short.
    static bool ReadRows(StoredRaster& stored, void* pixels, int pitch);
    void StoreRaster(uint64_t hash, const SDL_Surface& rgba, bool opaque);
    // Whether the folder is there: without it (a first start, a cache cleared) every sprite is drawn.
    bool FolderExists() const;
    // A screen drawn at this size; rasters up to the largest served are stored.
    void ServeScreen(int width, int height);
    // Writes what was stored since the last flush.
    void Flush();

private:
    std::filesystem::path LayoutFile(uint64_t hash) const;
    std::filesystem::path RasterFile(uint64_t hash, int width, int height) const;
    std::filesystem::path InFolder(std::string_view name) const;
    // The file when it is a regular file of exactly length bytes; a missing one is no fault.
    std::optional<std::ifstream> OpenExactly(const std::filesystem::path& file, uintmax_t length) const;
    void Store(std::filesystem::path file, std::string bytes);
    // Removes the files used longest ago until the folder fits the limit.
    void Trim() const;
    static void Reject(const std::filesystem::path& file, std::string_view why);

    // Empty once the folder turned out unusable.
    std::filesystem::path _folder;
    bool _created = false;
    std::uintmax_t _limitBytes = DefaultLimitBytes;
    int _screenWidth = 0;
    int _screenHeight = 0;
    std::vector<std::pair<std::filesystem::path, std::string>> _unwritten;
};

} // namespace engine::platform
