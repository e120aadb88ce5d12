#include "engine/platform/TextureCache.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/ui/Sprites.h"

namespace engine::platform {

namespace {
constexpr std::string_view SpritePrefix = "sprite/";
constexpr std::string_view GlyphPrefix = "glyphs/";
constexpr const char* SpriteExtensions[] = {".svg", ".png"};
// Clear sprite pixels around a sprite whose picture stops short of its edge: a turned quad then
// ends in them, and what shows is the picture's own edge, filtered, instead of the triangle's cut.
constexpr int SpriteMargin = 2;
// Small SVGs rasterise at twice their size: the software renderer samples the nearest texel, and
// finer texels give a turned edge finer steps. Their recorded size stays their own.
constexpr int SmallSvgDensity = 2;
constexpr int SmallSvgSide = 512;

struct LoadedSprite {
    SurfaceHandle Surface;
    int Density = 1; // texels per sprite pixel
};

void Prepare(SDL_Texture& texture) {
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(&texture, SDL_ScaleModeLinear);
}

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

// Only an RGBA32 surface is looked at; any other format counts as having some transparency.
bool EveryTexelOpaque(const SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) return false;
    for (int y = 0; y < surface.h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

SurfaceHandle WithMargin(const std::string& name, SurfaceHandle loaded, int margin) {
    SurfaceHandle rgba{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    SurfaceHandle padded;
    if (rgba && !EdgeIsOpaque(*rgba)) {
        padded.reset(SDL_CreateRGBSurfaceWithFormat(0, rgba->w + 2 * margin, rgba->h + 2 * margin, 32,
                                                    SDL_PIXELFORMAT_RGBA32));
        SDL_Rect at{margin, margin, rgba->w, rgba->h};
        if (padded && (SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_NONE) != 0 ||
                       SDL_BlitSurface(rgba.get(), nullptr, padded.get(), &at) != 0))
            padded.reset();
        if (!padded) Log::Write("Sprite " + name + " keeps no margin: " + SDL_GetError());
    }
    if (padded) return padded;
    return rgba ? std::move(rgba) : std::move(loaded);
}

// The SVG again at density times its own size, or null to keep the first rasterisation.
SurfaceHandle Denser(const std::filesystem::path& file, const SDL_Surface& native, int density) {
    if (file.extension() != ".svg" || std::max(native.w, native.h) > SmallSvgSide) return nullptr;
    SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!source) return nullptr;
    SurfaceHandle dense{IMG_LoadSizedSVG_RW(source, native.w * density, native.h * density)};
    SDL_RWclose(source);
    return dense && dense->w == native.w * density && dense->h == native.h * density ? std::move(dense) : nullptr;
}

LoadedSprite LoadSpriteSurface(const std::string& name) {
    for (const char* extension : SpriteExtensions) {
        const auto file = Resources::FindFile("Sprites/" + name, extension);
        if (!file) continue;
        // SVGs rasterise at their own size, which is what the reference canvas is drawn for.
        SurfaceHandle surface{IMG_Load(file->string().c_str())};
        if (!surface) {
            Log::Write("Sprite " + name + " is unreadable: " + SDL_GetError());
            return {};
        }
        if (SurfaceHandle dense = Denser(*file, *surface, SmallSvgDensity))
            return {WithMargin(name, std::move(dense), SpriteMargin * SmallSvgDensity), SmallSvgDensity};
        return {WithMargin(name, std::move(surface), SpriteMargin), 1};
    }
    Log::Write("Sprite " + name + " not found; it is drawn as a plain rectangle");
    return {};
}
} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

SDL_Texture* TextureCache::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    if (name.starts_with(GlyphPrefix)) return Glyphs(std::string_view(name).substr(GlyphPrefix.size()));
    return FindSprite(name, 0, 0).Texture;
}

TextureCache::SpriteTexture TextureCache::FindSprite(const std::string& name, int, int) {
    if (name.starts_with(SpritePrefix)) return Sprite(name.substr(SpritePrefix.size()));
    return Sprite(name);
}

SDL_Texture* TextureCache::Glyphs(std::string_view page) {
    int index = -1;
    const auto [end, error] = std::from_chars(page.data(), page.data() + page.size(), index);
    const GlyphAtlas& atlas = GlyphAtlas::Instance();
    SDL_Surface* pixels = error == std::errc{} && end == page.data() + page.size() ? atlas.Page(index) : nullptr;
    if (!pixels) {
        if (!_reportedMissingPage) Log::Write("No glyph page " + std::string(page) + "; its text is drawn as boxes");
        _reportedMissingPage = true;
        return nullptr;
    }
    if (_glyphPages.size() <= static_cast<size_t>(index)) _glyphPages.resize(static_cast<size_t>(index) + 1);
    GlyphPage& cached = _glyphPages[static_cast<size_t>(index)];
    int width = 0, height = 0;
    if (cached.Texture) SDL_QueryTexture(cached.Texture.get(), nullptr, nullptr, &width, &height);
    if (!cached.Texture || width != pixels->w || height != pixels->h) {
        cached.Texture.reset(SDL_CreateTexture(_renderer, pixels->format->format, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h));
        if (!cached.Texture) {
            Log::Write(std::string("Glyph page upload failed: ") + SDL_GetError());
            return nullptr;
        }
        Prepare(*cached.Texture);
        cached.Version = 0;
    }
    if (const uint64_t version = atlas.PageVersion(index); version != cached.Version) {
        SDL_UpdateTexture(cached.Texture.get(), nullptr, pixels->pixels, pixels->pitch);
        cached.Version = version;
    }
    return cached.Texture.get();
}

const TextureCache::SpriteTexture& TextureCache::Sprite(const std::string& name) {
    if (const auto it = _sprites.find(name); it != _sprites.end()) return it->second.Sprite;
    LoadedTexture texture;
    if (const LoadedSprite loaded = LoadSpriteSurface(name); loaded.Surface) {
        Sprites::SetSize(name, loaded.Surface->w / loaded.Density, loaded.Surface->h / loaded.Density);
        texture.Handle = Upload(*loaded.Surface);
        if (texture.Handle)
            texture.Sprite = {texture.Handle.get(), loaded.Surface->w, loaded.Surface->h, EveryTexelOpaque(*loaded.Surface)};
    }
    return _sprites.emplace(name, std::move(texture)).first->second.Sprite;
}

TextureHandle TextureCache::Upload(SDL_Surface& surface) const {
    TextureHandle texture{SDL_CreateTextureFromSurface(_renderer, &surface)};
    if (!texture) {
        Log::Write(std::string("Texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    Prepare(*texture);
    return texture;
}

void TextureCache::PreloadSprites() {
    for (const auto& root : Resources::Roots()) {
        const std::filesystem::path folder = root / "Sprites";
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            const std::filesystem::path& file = it->path();
            const auto extension = file.extension().string();
            if (!it->is_regular_file(error) || (extension != ".svg" && extension != ".png")) continue;
            Sprite(file.lexically_relative(folder).replace_extension().generic_string());
        }
    }
}

} // namespace engine::platform
