/*
 * Keeps sprite layouts and rasters as files of a 16-byte header, followed for rasters by packed
 * RGBA rows. Loading goes through OpenExactly, which checks the length and renews the file's time,
 * and then the header is compared with what was asked for. Storing only queues the bytes; Flush
 * writes the queue and then lets Trim delete the files unused for longest. Loads do not look in
 * the queue, so an entry can be read back only after a flush. An empty folder path is the off
 * switch that the reads, the stores and the flush all test.
 */
#include "engine/platform/SpriteDiskCache.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/Log.h"
#include "engine/core/XdgFolder.h"

namespace engine::platform {

namespace {
// Both marks are four characters long, which puts the header's numbers at bytes 4, 8 and 12.
constexpr std::string_view LayoutMagic = "TGL1";
constexpr std::string_view RasterMagic = "TGR1";
constexpr size_t HeaderBytes = 16; // magic and three 32-bit numbers
// The largest raster is 16384 * 4 * 16384 bytes, 1 GiB, so its length plus the header fits even a
// 32-bit size_t.
constexpr uint32_t LargestSide = 16384;
constexpr uint32_t LargestMargin = 64;

// Lowest byte first whatever the machine's own order: 300 is written as 2C 01 00 00.
void PutNumber(std::string& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

uint32_t GetNumber(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // Starts from the highest byte, so 2C 01 00 00 gives 0, 0, 1 and then 1 * 256 + 44 = 300.
    // Without the unsigned cast a byte above 127 would spread its sign over the upper bits. The
    // caller makes sure four bytes are there.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

std::string Header(std::string_view magic, uint32_t first, uint32_t second, uint32_t third) {
    std::string bytes(magic);
    PutNumber(bytes, first);
    PutNumber(bytes, second);
    PutNumber(bytes, third);
    return bytes;
}

std::filesystem::path FolderFromEnvironment() {
    const std::filesystem::path base = XdgFolder::Base("XDG_CACHE_HOME", ".cache");
    // A relative base gives an empty path, which turns the cache off instead of writing below the
    // working directory.
    return base.is_absolute() ? base / "torsigrid" / "sprites" : std::filesystem::path();
}
} // namespace

SpriteDiskCache::SpriteDiskCache() : SpriteDiskCache(FolderFromEnvironment()) {}

SpriteDiskCache::SpriteDiskCache(std::filesystem::path folder, std::uintmax_t limitBytes)
    : _folder(std::move(folder)), _limitBytes(limitBytes) {}

SpriteDiskCache::~SpriteDiskCache() { Flush(); }

uint64_t SpriteDiskCache::Hash(std::string_view bytes) {
    // FNV-1a: a key, not a defence; what is read back is checked all the same.
    uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char byte : bytes) {
        // Unsigned, so that bytes above 127 hash alike whether or not char is signed.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001B3ULL;
    }
    // The hash is part of the file names, so any change to this calculation makes all files
    // already stored miss.
    return hash ^ bytes.size();
}

std::optional<SpriteDiskCache::Layout> SpriteDiskCache::LoadLayout(uint64_t hash) {
    const std::filesystem::path file = LayoutFile(hash);
    auto in = OpenExactly(file, HeaderBytes);
    std::string bytes(HeaderBytes, '\0');
    if (!in || !in->read(bytes.data(), HeaderBytes)) return std::nullopt;
    const uint32_t width = GetNumber(bytes, 4), height = GetNumber(bytes, 8), margin = GetNumber(bytes, 12);
    // A number past the largest int turns negative here, which IsPlausible refuses.
    const Layout layout{static_cast<int>(width), static_cast<int>(height), static_cast<int>(margin)};
    if (!bytes.starts_with(LayoutMagic) || !IsPlausible(layout)) {
        Reject(file, "not a sprite layout");
        return std::nullopt;
    }
    return layout;
}

bool SpriteDiskCache::IsPlausible(const Layout& layout) {
    const auto within = [](int value, uint32_t lowest, uint32_t highest) {
        return value >= static_cast<int>(lowest) && value <= static_cast<int>(highest);
    };
    // A side of 0 is refused, while a margin of 0 is allowed.
    return within(layout.Width, 1, LargestSide) && within(layout.Height, 1, LargestSide) && within(layout.Margin, 0, LargestMargin);
}

void SpriteDiskCache::StoreLayout(uint64_t hash, const Layout& layout) {
    Store(LayoutFile(hash), Header(LayoutMagic, static_cast<uint32_t>(layout.Width),
                                        static_cast<uint32_t>(layout.Height), static_cast<uint32_t>(layout.Margin)));
}

std::optional<SpriteDiskCache::StoredRaster> SpriteDiskCache::OpenRaster(uint64_t hash, int width, int height) {
    // Checked before the sides are multiplied into a length, so the product can neither wrap nor
    // come from a negative side.
    if (width <= 0 || height <= 0 || width > static_cast<int>(LargestSide) || height > static_cast<int>(LargestSide))
        return std::nullopt;
    StoredRaster stored{RasterFile(hash, width, height), {}, width, height};
    // A 128x128 raster must be 16 + 128 * 4 * 128 = 65552 bytes long.
    auto in = OpenExactly(stored.File, HeaderBytes + static_cast<size_t>(width) * 4 * static_cast<size_t>(height));
    std::string header(HeaderBytes, '\0');
    if (!in || !in->read(header.data(), HeaderBytes)) return std::nullopt;
    const uint32_t opaque = GetNumber(header, 12);
    // The length alone cannot tell 128x64 from 64x128, so the header's sides are compared as well.
    // The opaque flag may only be 0 or 1.
    if (!header.starts_with(RasterMagic) || GetNumber(header, 4) != static_cast<uint32_t>(width) ||
        GetNumber(header, 8) != static_cast<uint32_t>(height) || opaque > 1) {
        Reject(stored.File, "not the raster its name says");
        return std::nullopt;
    }
    // The stream moves along with its position, just past the header, where ReadRows goes on. A
    // stored raster can therefore be read through once.
    stored.Rows = std::move(*in);
    stored.Opaque = opaque == 1;
    return stored;
}

bool SpriteDiskCache::ReadRows(StoredRaster& stored, void* pixels, int pitch) {
    const size_t rowBytes = static_cast<size_t>(stored.Width) * 4;
    // Rows that follow each other without a gap are read in one go, past the stream's buffer.
    const bool packed = static_cast<size_t>(pitch) == rowBytes;
    // A raster 100 wide has rows of 400 bytes: a pitch of 400 takes one read, a pitch of 512 takes
    // one per row, the third landing at byte 1024. The caller's buffer must hold Height rows at
    // that pitch. After a failure it may be partly filled.
    const int reads = packed ? 1 : stored.Height;
    const size_t bytes = packed ? rowBytes * static_cast<size_t>(stored.Height) : rowBytes;
    for (int i = 0; i < reads; ++i) {
        if (!stored.Rows.read(static_cast<char*>(pixels) + static_cast<ptrdiff_t>(i) * pitch,
                              static_cast<std::streamsize>(bytes))) {
            Reject(stored.File, "unreadable");
            return false;
        }
    }
    return true;
}

bool SpriteDiskCache::FolderExists() const {
    std::error_code error;
    return !_folder.empty() && std::filesystem::is_directory(_folder, error);
}

// Each side grows on its own: after 1920x1080 and 1080x1920, rasters up to 1920x1920 are stored.
// Until the first call the width is 0 and StoreRaster applies no screen limit.
void SpriteDiskCache::ServeScreen(int width, int height) {
    _screenWidth = std::max(_screenWidth, width);
    _screenHeight = std::max(_screenHeight, height);
}

void SpriteDiskCache::StoreRaster(uint64_t hash, const SDL_Surface& rgba, bool opaque) {
    // The header has no field for the pixel layout, so only the one that readers expect is
    // accepted.
    if (_folder.empty() || rgba.format->format != SDL_PIXELFORMAT_RGBA32) return;
    // Drawn for a zoom past the screen, it would crowd out what the next start needs.
    if (_screenWidth > 0 && (rgba.w > _screenWidth || rgba.h > _screenHeight)) return;
    // Rows are taken at this width and not at the surface's pitch, so padding stays out of the
    // file. The texels are copied now, so the surface need not live until the flush.
    const size_t rowBytes = static_cast<size_t>(rgba.w) * 4;
    std::string bytes = Header(RasterMagic, static_cast<uint32_t>(rgba.w), static_cast<uint32_t>(rgba.h), opaque ? 1 : 0);
    bytes.reserve(HeaderBytes + rowBytes * static_cast<size_t>(rgba.h));
    for (int y = 0; y < rgba.h; ++y)
        bytes.append(static_cast<const char*>(rgba.pixels) + static_cast<ptrdiff_t>(y) * rgba.pitch, rowBytes);
    Store(RasterFile(hash, rgba.w, rgba.h), std::move(bytes));
}

std::filesystem::path SpriteDiskCache::LayoutFile(uint64_t hash) const {
    std::array<char, 32> name{};
    std::snprintf(name.data(), name.size(), "%016llx.layout", static_cast<unsigned long long>(hash));
    return InFolder(name.data());
}

std::filesystem::path SpriteDiskCache::RasterFile(uint64_t hash, int width, int height) const {
    // The size is in the name, so one sprite can have rasters of several sizes side by side. Even
    // two sides of ten digits fit: 16 + 1 + 10 + 1 + 10 + 5 = 43 characters and the closing zero.
    std::array<char, 48> name{};
    std::snprintf(name.data(), name.size(), "%016llx-%dx%d.rgba", static_cast<unsigned long long>(hash), width, height);
    return InFolder(name.data());
}

// With an empty folder the result would lie at the file system's root, so OpenExactly and Store
// test the folder before they use such a path.
std::filesystem::path SpriteDiskCache::InFolder(std::string_view name) const {
    // Joined as text, not with operator/, which copies the folder's path and its parts again: a
    // sprite scaling in opens several rasters in frames of its animation.
    std::string file;
    file.reserve(_folder.native().size() + 1 + name.size());
    file.append(_folder.native()).append(1, '/').append(name);
    return std::filesystem::path(std::move(file));
}

std::optional<std::ifstream> SpriteDiskCache::OpenExactly(const std::filesystem::path& file, uintmax_t length) const {
    if (_folder.empty()) return std::nullopt;
    std::error_code error;
    // A missing file is an ordinary miss and leaves no log line, unlike the rejections below.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    if (std::filesystem::file_size(file, error) != length || error) {
        Reject(file, "of the wrong length");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Reject(file, "unreadable");
        return std::nullopt;
    }
    // Its time is when it was last used, which Trim goes by.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), error);
    return in;
}

void SpriteDiskCache::Store(std::filesystem::path file, std::string bytes) {
    // The same file may be queued twice; the queue is written in order, so the later bytes win.
    if (!_folder.empty()) _unwritten.emplace_back(std::move(file), std::move(bytes));
}

void SpriteDiskCache::Flush() {
    std::vector<std::pair<std::filesystem::path, std::string>> unwritten;
    // The queue is emptied before anything is written, so entries that fail are dropped, not tried
    // again at the next flush.
    unwritten.swap(_unwritten);
    if (unwritten.empty()) return;
    for (const auto& [file, bytes] : unwritten) {
        // A failed write in an earlier round clears the folder, which ends the loop here.
        if (_folder.empty()) return;
        std::error_code error;
        // create_directories also returns false when the folder already exists, so only the error
        // code tells a real failure.
        if (!_created && !std::filesystem::create_directories(_folder, error) && error) {
            Log::Write("Sprite cache off: " + _folder.string() + " cannot be made: " + error.message());
            _folder.clear();
            return;
        }
        _created = true;
        // A cache: losing a file to a crash only costs drawing it again.
        if (const auto failure = AtomicFileWriter::Write(file, bytes, AtomicFileWriter::Durability::Unsynced)) {
            Log::Write("Sprite cache off: " + *failure);
            _folder.clear();
        }
    }
    // Trimmed once after the whole batch, so the folder may pass the limit while it is being
    // written.
    if (!_folder.empty()) Trim();
}

void SpriteDiskCache::Trim() const {
    struct Kept {
        std::filesystem::path File;
        std::filesystem::file_time_type Used;
        std::uintmax_t Bytes = 0;
    };
    std::vector<Kept> files;
    std::uintmax_t total = 0;
    std::error_code error;
    // Regular files directly in the folder count whatever their names, so layouts and rasters
    // share one limit.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        std::error_code fileError;
        if (!entry.is_regular_file(fileError)) continue;
        const std::uintmax_t bytes = entry.file_size(fileError);
        const auto used = entry.last_write_time(fileError);
        if (fileError) continue;
        files.push_back({entry.path(), used, bytes});
        total += bytes;
    }
    if (total <= _limitBytes) return;
    // Oldest use first. OpenExactly renews the time at each successful open, so a file in regular
    // use moves to the end.
    std::sort(files.begin(), files.end(), [](const Kept& a, const Kept& b) { return a.Used < b.Used; });
    for (const Kept& file : files) {
        if (total <= _limitBytes) break;
        // Only a file really removed lowers the total. With a limit of 64 MiB and 70 in use,
        // removing files of 4 and 3 MiB leaves 63 and the loop stops.
        if (std::filesystem::remove(file.File, error)) total -= file.Bytes;
    }
}

void SpriteDiskCache::Reject(const std::filesystem::path& file, std::string_view why) {
    // Rejecting only logs: the file stays until a later store replaces it or Trim removes it.
    Log::Write("Sprite cache file " + file.filename().string() + " ignored: " + std::string(why));
}

} // namespace engine::platform
