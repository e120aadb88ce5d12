#include "engine/platform/TextureCache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/platform/SoftwareRenderer.h"
#include "engine/ui/Sprites.h"

namespace engine::platform {

namespace {
constexpr std::string_view SpritePrefix = "sprite/";
constexpr std::string_view GlyphPrefix = "glyphs/";
// Small SVGs rest at twice their size: the software renderer samples the nearest texel, and
// finer texels give a turned edge finer steps. Their recorded size stays their own.
constexpr float SmallSvgDensity = 2.0f;
constexpr int SmallSvgSide = 512;
// No raster is drawn longer than this, however large the sprite is drawn: SDL's software renderer
// was seen to draw no triangle at all from a texture 2760 texels long. Nor shorter than this,
// however small: a sprite scaling in from nothing would otherwise start with a raster a few
// texels wide that its margin leaves no room in.
constexpr int LongestRaster = 2048;
constexpr int ShortestRaster = 8;

void Prepare(SDL_Texture& texture) {
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(&texture, SDL_ScaleModeLinear);
}
} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : TextureCache(renderer, SpriteDiskCache()) {}

TextureCache::TextureCache(SDL_Renderer* renderer, SpriteDiskCache disk)
    : _renderer(renderer), _disk(std::move(disk)), _readsIntoTextures(IsSoftwareRenderer(renderer)) {}

TextureCache::~TextureCache() {
    if (_providesSizes) Sprites::SetResolver(nullptr);
}

bool TextureCache::IsSprite(std::string_view name) { return !name.empty() && !name.starts_with(GlyphPrefix); }

SDL_Texture* TextureCache::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    if (name.starts_with(GlyphPrefix)) return Glyphs(std::string_view(name).substr(GlyphPrefix.size()));
    return FindSprite(name, 0, 0).Texture;
}

TextureCache::SpriteTexture TextureCache::FindSprite(const std::string& name, int pixelWidth, int pixelHeight) {
    Sprite& sprite = Entry(name);
    if (!sprite.File) return {};
    SpriteFile& file = *sprite.File;
    const float width = static_cast<float>(file.Width()), height = static_cast<float>(file.Height());
    float scale = 1.0f;
    if (file.IsBitmap()) {
        // As it is, whatever the drawn size.
    } else if (pixelWidth > 0 && pixelHeight > 0) {
        scale = std::max(static_cast<float>(pixelWidth) / width, static_cast<float>(pixelHeight) / height);
    } else if (std::max(file.Width(), file.Height()) <= SmallSvgSide) {
        scale = SmallSvgDensity;
    }
    scale = std::clamp(scale, static_cast<float>(ShortestRaster) / std::min(width, height),
                       static_cast<float>(LongestRaster) / std::max(width, height));
    const SpriteRasterSet::Choice choice = sprite.Rasters.Choose(scale, _frame, _everySizeAtRest);
    if (choice.Resident) return *choice.Resident;
    // The scale was rounded up to its step, which may pass the longest side by a few texels.
    const float fit = std::min(choice.Scale, static_cast<float>(LongestRaster) / std::max(width, height));
    const int texelsWide = std::max(1, static_cast<int>(std::lround(width * fit)));
    const int texelsHigh = std::max(1, static_cast<int>(std::lround(height * fit)));
    SpriteTexture info{nullptr, texelsWide, texelsHigh, false};
    TextureHandle texture;
    if (auto stored = file.Stored(texelsWide, texelsHigh, _disk)) {
        info.Opaque = stored->Opaque;
        texture = UploadStored(*stored);
    }
    if (!texture) {
        auto raster = file.Rasterise(texelsWide, texelsHigh, _disk);
        if (raster) {
            info = {nullptr, raster->Pixels->w, raster->Pixels->h, raster->Opaque};
            texture = Upload(*raster->Pixels);
        }
    }
    if (!texture) {
        _lostDrawings += file.Drawings();
        sprite.File.reset();
        return {};
    }
    info.Texture = texture.get();
    return sprite.Rasters.Add(std::move(texture), info, choice.Scale, _frame);
}

TextureCache::Sprite& TextureCache::Entry(std::string_view name) {
    if (name.starts_with(SpritePrefix)) name.remove_prefix(SpritePrefix.size());
    if (const auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    const std::string key(name);
    Sprite& sprite = _sprites[key];
    sprite.File = SpriteFile::Open(key, _disk);
    if (sprite.File) Sprites::SetSize(key, sprite.File->Width(), sprite.File->Height());
    return sprite;
}

void TextureCache::ProvideSpriteSizes() {
    _providesSizes = true;
    // Sizes forgotten (Sprites::Clear) are given again from the sprites already open.
    Sprites::SetResolver([this](const std::string& name) {
        if (!IsSprite(name)) return;
        if (const Sprite& sprite = Entry(name); sprite.File) Sprites::SetSize(name, sprite.File->Width(), sprite.File->Height());
    });
}

int TextureCache::SvgDrawings() const {
    int drawings = _lostDrawings;
    for (const auto& [name, sprite] : _sprites)
        if (sprite.File) drawings += sprite.File->Drawings();
    return drawings;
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
        // Only the rows glyphs went to since the last upload: a whole page is 4 MB.
        const SDL_Rect rows = atlas.RowsChangedSince(index, cached.Version);
        if (rows.h > 0) {
            const auto* first = static_cast<const Uint8*>(pixels->pixels) + rows.y * pixels->pitch;
            SDL_UpdateTexture(cached.Texture.get(), &rows, first, pixels->pitch);
        }
        cached.Version = version;
    }
    return cached.Texture.get();
}

TextureHandle TextureCache::UploadStored(SpriteDiskCache::StoredRaster& stored) const {
    if (!_readsIntoTextures) {
        SurfaceHandle pixels{
            SDL_CreateRGBSurfaceWithFormat(0, stored.Width, stored.Height, 32, SDL_PIXELFORMAT_RGBA32)};
        if (!pixels || !SpriteDiskCache::ReadRows(stored, pixels->pixels, pixels->pitch)) return nullptr;
        return Upload(*pixels);
    }
    // The software renderer's texture is memory of its own: the file goes straight into it,
    // with no surface in between and no copy from one to the other.
    TextureHandle texture{
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, stored.Width, stored.Height)};
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
        Log::Write(std::string("Texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    const bool read = SpriteDiskCache::ReadRows(stored, pixels, pitch);
    SDL_UnlockTexture(texture.get());
    if (!read) return nullptr;
    Prepare(*texture);
    return texture;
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

} // namespace engine::platform
