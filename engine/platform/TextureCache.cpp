#include "engine/platform/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <limits>
#include <cmath>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/platform/ImageLibrary.h"
#include "engine/platform/RgbaRows.h"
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
// Sprites drawn ahead at once; a large one draws in strips on threads of its own besides, and
// more threads than this were seen to finish later on a busy machine, not sooner.
constexpr size_t ThreadsAhead = 4;
// Drawn frames a sprite's texture may go unused (a screen left, a popup closed) before it goes,
// and how often that is looked at.
constexpr uint64_t UnusedFrames = 600;
constexpr uint64_t UnusedCheckFrames = 60;
// The shortest glyph page texture: a first screen's text alone passes it.
constexpr int FewestGlyphRows = 64;

void Prepare(SDL_Texture& texture) {
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(&texture, SDL_ScaleModeLinear);
}
} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Uint32 targetFormat)
    : TextureCache(renderer, SpriteDiskCache(), targetFormat) {}

TextureCache::TextureCache(SDL_Renderer* renderer, SpriteDiskCache disk, Uint32 targetFormat)
    : _renderer(renderer), _format(TextureFormatFor(targetFormat)),
      _opaqueFormat(_format == SDL_PIXELFORMAT_UNKNOWN ? Uint32{SDL_PIXELFORMAT_UNKNOWN} : targetFormat), _disk(std::move(disk)),
      _readsIntoTextures(IsSoftwareRenderer(renderer)) {}

TextureCache::~TextureCache() {
    if (_providesSizes) Sprites::SetResolver(nullptr);
}

void TextureCache::ExpectFirstFrame() {
    // Every sprite of the first screen will be drawn: the SVG loader opens while the scene is built.
    if (!_disk.FolderExists()) ImageLibrary::StartLoading();
}

bool TextureCache::IsSprite(std::string_view name) { return !name.empty() && !name.starts_with(GlyphPrefix); }

std::optional<int> TextureCache::GlyphPageIndex(std::string_view name) {
    if (!name.starts_with(GlyphPrefix)) return std::nullopt;
    const std::string_view page = name.substr(GlyphPrefix.size());
    int index = -1;
    const auto [end, error] = std::from_chars(page.data(), page.data() + page.size(), index);
    if (error != std::errc{} || end != page.data() + page.size()) return std::nullopt;
    return index;
}

SDL_Texture* TextureCache::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    if (name.starts_with(GlyphPrefix)) return Glyphs(name);
    return FindSprite(name, 0, 0).Texture;
}

TextureCache::SpriteTexture TextureCache::FindSprite(const std::string& name, int pixelWidth, int pixelHeight) {
    Sprite& sprite = Entry(name);
    if (!sprite.File) return {};
    const Need need = Needed(sprite, pixelWidth, pixelHeight);
    if (need.Resident) return *need.Resident;
    if (const SpriteTexture* stored = AddStored(sprite, need)) return *stored;
    return AddDrawn(sprite, need, sprite.File->Rasterise(need.TexelsWide, need.TexelsHigh, _disk));
}

void TextureCache::DrawAhead(const std::vector<SpriteRequest>& requests) {
    struct Job {
        Sprite* Owner;
        Need Needs;
        SpriteFile::Raster Drawn;
    };
    std::vector<Job> jobs;
    for (const SpriteRequest& request : requests) {
        Sprite& sprite = Entry(request.Name);
        // A second size of one sprite is left to FindSprite, which may serve it from the first.
        if (!sprite.File || sprite.File->IsBitmap() ||
            std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) { return job.Owner == &sprite; }))
            continue;
        const Need need = Needed(sprite, request.PixelWidth, request.PixelHeight);
        if (!need.Resident && !AddStored(sprite, need)) jobs.push_back({&sprite, need, {}});
    }
    // The largest first, so that its strips start while the small ones are drawn beside them.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return a.Needs.TexelsWide * a.Needs.TexelsHigh > b.Needs.TexelsWide * b.Needs.TexelsHigh;
    });
    std::atomic<size_t> next{0};
    const auto work = [&jobs, &next] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].Drawn = jobs[i].Owner->File->Draw(jobs[i].Needs.TexelsWide, jobs[i].Needs.TexelsHigh);
    };
    const size_t threads =
        std::min({jobs.size(), static_cast<size_t>(std::max(1u, std::thread::hardware_concurrency())), ThreadsAhead});
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break; // fewer helpers: the rest is drawn here
        }
    }
    work();
    for (std::thread& helper : helpers) helper.join();
    for (Job& job : jobs) {
        if (job.Owner->File) AddDrawn(*job.Owner, job.Needs, job.Owner->File->Keep(std::move(job.Drawn), _disk));
    }
}

void TextureCache::NextFrame() {
    _servedStandIns = false;
    if (_frame > 0) _disk.Flush();
    ++_frame;
    if (_frame % UnusedCheckFrames == 0 && _frame > UnusedFrames) {
        for (auto& [name, sprite] : _sprites) sprite.Rasters.ReleaseUnused(_frame - UnusedFrames);
    }
}

bool TextureCache::TakeNewSprites() { return std::exchange(_newSprites, false); }

TextureCache::Need TextureCache::Needed(Sprite& sprite, int pixelWidth, int pixelHeight) {
    const SpriteFile& file = *sprite.File;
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
    const float screenFit = _screenSide > 0 ? static_cast<float>(_screenSide) / std::max(width, height)
                                            : std::numeric_limits<float>::infinity();
    const SpriteRasterSet::Choice choice = sprite.Rasters.Choose(scale, _frame, _everySizeAtRest, screenFit);
    _servedStandIns = _servedStandIns || choice.StandIn;
    if (choice.Resident) return {choice.Resident, choice.Scale, 0, 0};
    // The scale was rounded up to its step, which may pass the longest side by a few texels.
    const float fit = std::min(choice.Scale, static_cast<float>(LongestRaster) / std::max(width, height));
    return {nullptr, choice.Scale, std::max(1, static_cast<int>(std::lround(width * fit))),
            std::max(1, static_cast<int>(std::lround(height * fit)))};
}

const TextureCache::SpriteTexture* TextureCache::AddStored(Sprite& sprite, const Need& need) {
    auto stored = sprite.File->Stored(need.TexelsWide, need.TexelsHigh, _disk);
    TextureHandle texture = stored ? UploadStored(*stored) : nullptr;
    if (!texture) return nullptr;
    const SpriteTexture info{texture.get(), need.TexelsWide, need.TexelsHigh, stored->Opaque};
    return &sprite.Rasters.Add(std::move(texture), info, need.Scale, _frame);
}

TextureCache::SpriteTexture TextureCache::AddDrawn(Sprite& sprite, const Need& need,
                                                   std::optional<SpriteFile::Raster> raster) {
    TextureHandle texture = raster ? Upload(*raster->Pixels, raster->Opaque) : nullptr;
    if (!texture) {
        _lostDrawings += sprite.File->Drawings();
        sprite.File.reset();
        return {};
    }
    const SpriteTexture info{texture.get(), raster->Pixels->w, raster->Pixels->h, raster->Opaque};
    return sprite.Rasters.Add(std::move(texture), info, need.Scale, _frame);
}

TextureCache::Sprite& TextureCache::Entry(std::string_view name) {
    if (name.starts_with(SpritePrefix)) name.remove_prefix(SpritePrefix.size());
    if (const auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    const std::string key(name);
    Sprite& sprite = _sprites[key];
    _newSprites = true;
    // Read with the first sprite, from the resources' roots of the time.
    if (!_shippedLayouts) _shippedLayouts = SpriteLayoutIndex::Load();
    sprite.File = SpriteFile::Open(key, _disk, *_shippedLayouts);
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

SDL_Texture* TextureCache::Glyphs(std::string_view name) {
    const std::optional<int> page = GlyphPageIndex(name);
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    SDL_Surface* pixels = page ? atlas.Page(*page) : nullptr;
    if (!pixels) {
        if (!_reportedMissingPage)
            Log::Write("No glyph page " + std::string(name.substr(GlyphPrefix.size())) + "; its text is drawn as boxes");
        _reportedMissingPage = true;
        return nullptr;
    }
    const int index = *page;
    if (_glyphPages.size() <= static_cast<size_t>(index)) _glyphPages.resize(static_cast<size_t>(index) + 1);
    GlyphPage& cached = _glyphPages[static_cast<size_t>(index)];
    const SDL_Rect used = atlas.RowsChangedSince(index, 0);
    const int usedRows = used.y + used.h;
    int width = 0, height = 0;
    if (cached.Texture) SDL_QueryTexture(cached.Texture.get(), nullptr, nullptr, &width, &height);
    if (!cached.Texture || width != pixels->w || height < usedRows) {
        // As tall as the rows the shelves use, rounded up to a power of two: a texture is cleared
        // when it is made, and a whole page is 4 MB. Growing makes it again, every row uploaded.
        const int rows = std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(usedRows, FewestGlyphRows)))),
                                  pixels->h);
        cached.Texture.reset(SDL_CreateTexture(_renderer, GlyphAtlas::TextureFormat, SDL_TEXTUREACCESS_STATIC, pixels->w, rows));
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
        if (rows.h > 0) atlas.UploadRows(index, rows, *cached.Texture);
        cached.Version = version;
    }
    return cached.Texture.get();
}

TextureHandle TextureCache::UploadStored(SpriteDiskCache::StoredRaster& stored) const {
    if (!_readsIntoTextures) {
        SurfaceHandle pixels{
            SDL_CreateRGBSurfaceWithFormat(0, stored.Width, stored.Height, 32, SDL_PIXELFORMAT_RGBA32)};
        if (!pixels || !SpriteDiskCache::ReadRows(stored, pixels->pixels, pixels->pitch)) return nullptr;
        return Upload(*pixels, stored.Opaque);
    }
    // The software renderer's texture is memory of its own: the file goes straight into it,
    // with no surface in between and no copy from one to the other.
    return Streamed(stored.Opaque, stored.Width, stored.Height, [&](Uint32 format, void* pixels, int pitch) {
        // Stored rows are RGBA; laid out as the target is, they are converted once here, not every frame.
        return SpriteDiskCache::ReadRows(stored, pixels, pitch) &&
               CopyRgbaRows(stored.Width, stored.Height, pixels, pitch, format, pixels, pitch);
    });
}

TextureHandle TextureCache::Streamed(bool opaque, int width, int height,
                                     const std::function<bool(Uint32 format, void* pixels, int pitch)>& fill) const {
    const Uint32 wanted = opaque ? _opaqueFormat : _format;
    const Uint32 format = wanted == SDL_PIXELFORMAT_UNKNOWN ? Uint32{SDL_PIXELFORMAT_RGBA32} : wanted;
    TextureHandle texture{SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height)};
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
        Log::Write(std::string("Texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    const bool filled = fill(format, pixels, pitch);
    SDL_UnlockTexture(texture.get());
    if (!filled) return nullptr;
    Prepare(*texture);
    return texture;
}

TextureHandle TextureCache::Upload(SDL_Surface& surface, bool opaque) const {
    if (_readsIntoTextures && surface.format->format == SDL_PIXELFORMAT_RGBA32) {
        // Converted on the way into the texture's own memory, as a stored raster is.
        return Streamed(opaque, surface.w, surface.h, [&](Uint32 format, void* pixels, int pitch) {
            if (CopyRgbaRows(surface.w, surface.h, surface.pixels, surface.pitch, format, pixels, pitch)) return true;
            Log::Write(std::string("Texture upload failed: ") + SDL_GetError());
            return false;
        });
    }
    TextureHandle texture;
    const Uint32 format = opaque ? _opaqueFormat : _format;
    if (format == SDL_PIXELFORMAT_UNKNOWN) {
        texture.reset(SDL_CreateTextureFromSurface(_renderer, &surface));
    } else {
        // In the target's layout, converted once here rather than on every copy.
        const bool convert = surface.format->format != format;
        const SurfaceHandle converted{convert ? SDL_ConvertSurfaceFormat(&surface, format, 0) : nullptr};
        const SDL_Surface* pixels = convert ? converted.get() : &surface;
        if (pixels) texture.reset(SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h));
        if (texture && SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch) != 0) texture.reset();
    }
    if (!texture) {
        Log::Write(std::string("Texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    Prepare(*texture);
    return texture;
}

} // namespace engine::platform
