#include "engine/platform/TextureCache.h"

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

void Prepare(SDL_Texture& texture) {
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(&texture, SDL_ScaleModeLinear);
}

SurfaceHandle LoadSpriteSurface(const std::string& name) {
    for (const char* extension : SpriteExtensions) {
        const auto file = Resources::FindFile("Sprites/" + name, extension);
        if (!file) continue;
        // SVGs rasterise at their own size, which is what the reference canvas is drawn for.
        SurfaceHandle surface{IMG_Load(file->string().c_str())};
        if (!surface) Log::Write("Sprite " + name + " is unreadable: " + SDL_GetError());
        return surface;
    }
    Log::Write("Sprite " + name + " not found; it is drawn as a plain rectangle");
    return nullptr;
}
} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

SDL_Texture* TextureCache::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    if (name.starts_with(GlyphPrefix)) return Glyphs(std::string_view(name).substr(GlyphPrefix.size()));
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

SDL_Texture* TextureCache::Sprite(const std::string& name) {
    if (const auto it = _sprites.find(name); it != _sprites.end()) return it->second.get();
    TextureHandle texture;
    if (SurfaceHandle surface = LoadSpriteSurface(name)) {
        Sprites::SetSize(name, surface->w, surface->h);
        texture = Upload(*surface);
    }
    return _sprites.emplace(name, std::move(texture)).first->second.get();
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
