#include "engine/platform/SpriteFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/ImageLibrary.h"
#include "engine/platform/SvgHeader.h"
#include "engine/platform/SvgStrips.h"

namespace engine::platform {

namespace {
constexpr const char* SpriteExtensions[] = {".svg", ".png"};
// Clear sprite pixels around a sprite whose picture stops short of its edge: a turned quad then
// ends in them, and what shows is the picture's own edge, filtered, instead of the triangle's cut.
constexpr int SpriteMargin = 2;
// The thumbnail that tells whether a picture reaches its edge is at least this long, and drawn
// at a whole fraction of the picture's size, so its edge pixels are whole pixels too.
constexpr int ThumbnailSide = 32;

// A picture drawn to its very edge (a full-screen background) is meant to meet the next
// thing without a gap, so it keeps its size.
bool EdgeIsOpaque(const SDL_Surface& rgba) {
    const auto alpha = [&](int x, int y) {
        return static_cast<const Uint8*>(rgba.pixels)[y * rgba.pitch + x * 4 + 3];
    };
    for (int x = 0; x < rgba.w; ++x) {
        if (alpha(x, 0) != 255 || alpha(x, rgba.h - 1) != 255) return false;
    }
    for (int y = 0; y < rgba.h; ++y) {
        if (alpha(0, y) != 255 || alpha(rgba.w - 1, y) != 255) return false;
    }
    return true;
}

bool EveryTexelOpaque(const SDL_Surface& rgba) {
    for (int y = 0; y < rgba.h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba.pixels) + y * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

SurfaceHandle ToRgba(SurfaceHandle surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return SurfaceHandle{SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)};
}

// The picture copied into a clear surface of width x height at (margin, margin), stretched by
// the odd texel the rasteriser's rounding may leave it short or long.
SurfaceHandle Framed(const SDL_Surface& picture, int width, int height, int margin) {
    SurfaceHandle framed{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!framed) return nullptr;
    SDL_Surface& source = const_cast<SDL_Surface&>(picture);
    SDL_Rect at{margin, margin, width - 2 * margin, height - 2 * margin};
    if (SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE) != 0) return nullptr;
    const int failed = source.w == at.w && source.h == at.h ? SDL_BlitSurface(&source, nullptr, framed.get(), &at)
                                                            : SDL_BlitScaled(&source, nullptr, framed.get(), &at);
    return failed == 0 ? std::move(framed) : nullptr;
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}
} // namespace

std::optional<SpriteFile> SpriteFile::Open(const std::string& name, SpriteDiskCache& disk, const SpriteLayoutIndex& shipped) {
    for (const char* extension : SpriteExtensions) {
        const auto file = Resources::FindFile("Sprites/" + name, extension);
        if (!file) continue;
        SpriteFile sprite;
        sprite._name = name;
        if (file->extension() == ".png") {
            SurfaceHandle bitmap = ToRgba(SurfaceHandle{ImageLibrary::Load(file->string().c_str())});
            if (!bitmap) {
                Log::Write("Sprite " + name + " is unreadable: " + SDL_GetError());
                return std::nullopt;
            }
            sprite._isBitmap = true;
            sprite._layout = {bitmap->w, bitmap->h, EdgeIsOpaque(*bitmap) ? 0 : SpriteMargin};
            sprite._bitmap = sprite._layout.Margin == 0
                                 ? std::move(bitmap)
                                 : Framed(*bitmap, sprite.Width(), sprite.Height(), SpriteMargin);
            if (!sprite._bitmap) {
                Log::Write("Sprite " + name + " cannot be framed: " + SDL_GetError());
                return std::nullopt;
            }
            return sprite;
        }
        auto bytes = ReadBytes(*file);
        if (!bytes) {
            Log::Write("Sprite " + name + " is unreadable");
            return std::nullopt;
        }
        sprite._svg = std::move(*bytes);
        sprite._hash = SpriteDiskCache::Hash(sprite._svg);
        if (const auto measured = shipped.Find(sprite._hash)) {
            sprite._layout = *measured;
        } else if (const auto layout = disk.LoadLayout(sprite._hash)) {
            sprite._layout = *layout;
        } else {
            if (!sprite.MeasureSvg()) {
                Log::Write("Sprite " + name + " is unreadable: " + SDL_GetError());
                return std::nullopt;
            }
            disk.StoreLayout(sprite._hash, sprite._layout);
        }
        return sprite;
    }
    Log::Write("Sprite " + name + " not found; it is drawn as a plain rectangle");
    return std::nullopt;
}

bool SpriteFile::MeasureSvg() {
    SurfaceHandle sample;
    if (const auto header = SvgHeader::Parse(_svg)) {
        _layout = {header->Width, header->Height, 0};
        const int longest = std::max(header->Width, header->Height);
        const int common = std::gcd(header->Width, header->Height);
        int divisor = 1;
        for (int d = common; d > 1; --d) {
            if (common % d == 0 && longest / d >= ThumbnailSide) {
                divisor = d;
                break;
            }
        }
        sample = DrawSvg(header->Width / divisor, header->Height / divisor);
    } else {
        // A size in units the header reader does not take: drawn once at its own size to learn it.
        sample = DrawSvg(0, 0);
        if (sample) _layout = {sample->w, sample->h, 0};
    }
    ++_drawings;
    if (!sample) return false;
    if (!EdgeIsOpaque(*sample)) _layout.Margin = SpriteMargin;
    return true;
}

SurfaceHandle SpriteFile::DrawSvgText(std::string_view svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return nullptr;
    SurfaceHandle drawn{ImageLibrary::LoadSizedSvg(source, width, height)};
    SDL_RWclose(source);
    return ToRgba(std::move(drawn));
}

SurfaceHandle SpriteFile::DrawSvg(int width, int height) const {
    // The bytes that were hashed, so a raster stored under the hash is of them.
    return SvgStrips::Draw(_svg, width, height, SvgStrips::CountFor(width, height), &SpriteFile::DrawSvgText);
}

std::optional<SpriteDiskCache::StoredRaster> SpriteFile::Stored(int width, int height, SpriteDiskCache& disk) const {
    if (IsBitmap()) return std::nullopt;
    return disk.OpenRaster(_hash, width, height);
}

std::optional<SpriteFile::Raster> SpriteFile::Rasterise(int width, int height, SpriteDiskCache& disk) {
    if (IsBitmap()) {
        if (!_bitmap) return std::nullopt;
        const bool opaque = EveryTexelOpaque(*_bitmap);
        return Raster{std::move(_bitmap), opaque, {}};
    }
    return Keep(Draw(width, height), disk);
}

SpriteFile::Raster SpriteFile::Draw(int width, int height) const {
    const int margin = _layout.Margin == 0 ? 0 : std::max(1, static_cast<int>(std::lround(
                                                                 static_cast<double>(_layout.Margin) * width / Width())));
    const auto failed = [&](std::string_view why) {
        return Raster{nullptr, false, std::to_string(width) + " x " + std::to_string(height) + ": " + std::string(why)};
    };
    if (IsBitmap() || width - 2 * margin < 1 || height - 2 * margin < 1) return failed("no room inside its margin");
    SurfaceHandle picture = DrawSvg(width - 2 * margin, height - 2 * margin);
    if (picture && (margin > 0 || picture->w != width || picture->h != height))
        picture = Framed(*picture, width, height, margin);
    if (!picture) return failed(SDL_GetError());
    const bool opaque = EveryTexelOpaque(*picture);
    return {std::move(picture), opaque, {}};
}

std::optional<SpriteFile::Raster> SpriteFile::Keep(Raster drawn, SpriteDiskCache& disk) {
    ++_drawings;
    if (!drawn.Pixels) {
        Log::Write("Sprite " + _name + " cannot be drawn at " + drawn.Failure);
        return std::nullopt;
    }
    disk.StoreRaster(_hash, *drawn.Pixels, drawn.Opaque);
    return drawn;
}

} // namespace engine::platform
