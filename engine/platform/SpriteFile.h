#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/SdlHandles.h"
#include "engine/platform/SpriteDiskCache.h"
#include "engine/platform/SpriteLayoutIndex.h"

namespace engine::platform {

// One sprite's source, Sprites/<name>.svg or .png of the resources, and its rasters. Opening
// works out the size the UI's geometry is given (the picture plus a clear margin when it stops
// short of its edge) without drawing it at full size: from the shipped index or the disk cache,
// else from the SVG's own width, height or viewBox and a thumbnail for the edge. A PNG is a
// bitmap, taken as it is.
class SpriteFile {
public:
    struct Raster {
        SurfaceHandle Pixels; // RGBA32 when drawn from an SVG
        bool Opaque = false;
        std::string Failure; // why Pixels is null
    };

    // Nothing (logged) for a sprite that is missing or unreadable. An SVG's layout comes from the
    // index shipped with the game, else the disk cache, else is measured and stored there.
    static std::optional<SpriteFile> Open(const std::string& name, SpriteDiskCache& disk, const SpriteLayoutIndex& shipped);

    // With the margin, in sprite pixels: what the UI's sliced and aspect-keeping geometry uses.
    int Width() const { return _layout.Width + 2 * _layout.Margin; }
    int Height() const { return _layout.Height + 2 * _layout.Margin; }
    bool IsBitmap() const { return _isBitmap; }
    // What an index of shipped layouts keeps of an SVG: the hash of its bytes and its layout.
    SpriteLayoutIndex::Entry IndexEntry() const { return {_hash, _layout}; }

    // The raster of width x height texels an earlier drawing left on disk; never for a bitmap.
    std::optional<SpriteDiskCache::StoredRaster> Stored(int width, int height, SpriteDiskCache& disk) const;
    // The SVG drawn into width x height texels, margin included, and stored on disk (Draw, then
    // Keep). A bitmap gives itself once, at its own size.
    std::optional<Raster> Rasterise(int width, int height, SpriteDiskCache& disk);
    // The SVG drawn into width x height texels, margin included, touching nothing else, so that
    // sprites can be drawn side by side on several threads. Never a bitmap.
    Raster Draw(int width, int height) const;
    // Takes in a drawing Draw made: counted and stored on disk, or logged when it failed.
    std::optional<Raster> Keep(Raster drawn, SpriteDiskCache& disk);

    // SVG text drawn whole into an RGBA32 surface of at most width x height, keeping its aspect
    // (0 for either side: from the other, or the SVG's own size); null when it cannot be. The
    // one call into the SVG loader, made from several threads at once by strips.
    static SurfaceHandle DrawSvgText(std::string_view svg, int width, int height);

    // SVG drawings made so far (thumbnails and full drawings), none of them read from disk.
    int Drawings() const { return _drawings; }

private:
    SpriteFile() = default;
    bool MeasureSvg();
    SurfaceHandle DrawSvg(int width, int height) const;

    std::string _name;
    std::string _svg;
    uint64_t _hash = 0;
    SpriteDiskCache::Layout _layout;
    bool _isBitmap = false;
    SurfaceHandle _bitmap; // until given out
    int _drawings = 0;
};

} // namespace engine::platform
