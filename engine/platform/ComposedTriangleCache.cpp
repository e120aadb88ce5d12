#include "engine/platform/ComposedTriangleCache.h"

#include <algorithm>
#include <numeric>

#include "engine/platform/ComposedTexture.h"

namespace engine::platform {

namespace {
// Composed textures kept at most, and how many frames one stays unused before it goes.
constexpr size_t MostComposed = 8;
constexpr uint64_t UnusedFrames = 120;

bool SameVertex(const SDL_Vertex& kept, const SDL_Vertex& drawn, float dx, float dy) {
    return kept.position.x == drawn.position.x - dx && kept.position.y == drawn.position.y - dy &&
           kept.tex_coord.x == drawn.tex_coord.x && kept.tex_coord.y == drawn.tex_coord.y && kept.color.r == drawn.color.r &&
           kept.color.g == drawn.color.g && kept.color.b == drawn.color.b && kept.color.a == drawn.color.a;
}
} // namespace

SDL_Texture* ComposedTriangleCache::Find(const std::string& name, SDL_Texture* texture, SDL_Point textureSize,
                                         const SDL_Rect& bounds, const std::vector<SDL_Vertex>& triangles) {
    const auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return Matches(entry, name, textureSize, bounds, triangles);
    });
    if (found == _entries.end()) {
        Entry& entry = Fresh();
        entry.Name.assign(name);
        entry.TextureSize = textureSize;
        entry.Size = {bounds.w, bounds.h};
        entry.Triangles.assign(triangles.begin(), triangles.end());
        entry.LastUsed = _frame;
        for (SDL_Vertex& vertex : entry.Triangles) {
            vertex.position.x -= static_cast<float>(bounds.x);
            vertex.position.y -= static_cast<float>(bounds.y);
        }
        return nullptr;
    }
    const bool drawnLastFrame = found->LastUsed + 1 == _frame;
    found->LastUsed = _frame;
    if (!found->Composed && drawnLastFrame) found->Composed = Compose(texture, *found);
    return found->Composed.get();
}

bool ComposedTriangleCache::Matches(const Entry& entry, const std::string& name, SDL_Point textureSize,
                                    const SDL_Rect& bounds, const std::vector<SDL_Vertex>& triangles) {
    if (entry.Size.x != bounds.w || entry.Size.y != bounds.h || entry.TextureSize.x != textureSize.x ||
        entry.TextureSize.y != textureSize.y || entry.Triangles.size() != triangles.size() || entry.Name != name)
        return false;
    const float dx = static_cast<float>(bounds.x), dy = static_cast<float>(bounds.y);
    for (size_t i = 0; i < triangles.size(); ++i)
        if (!SameVertex(entry.Triangles[i], triangles[i], dx, dy)) return false;
    return true;
}

TextureHandle ComposedTriangleCache::Compose(SDL_Texture* texture, const Entry& entry) const {
    // Indexed, as the frame draws them: SDL's software renderer copies indexed quads that are
    // rectangles on the screen, and fills unindexed ones texel by texel, sampling differently.
    std::vector<int> order(entry.Triangles.size());
    std::iota(order.begin(), order.end(), 0);
    const int count = static_cast<int>(order.size());
    // The triangles' colours carry the tint.
    return ComposedTexture(_renderer, entry.Size, texture, {255, 255, 255, 255}, [&] {
        SDL_RenderGeometry(_renderer, texture, entry.Triangles.data(), count, order.data(), count);
    });
}

ComposedTriangleCache::Entry& ComposedTriangleCache::Fresh() {
    // Triangles that move leave an entry a frame behind them that can never be composed (it was
    // not drawn in the frame before); the next ones take its storage rather than new memory.
    const auto stale = std::find_if(_entries.begin(), _entries.end(),
                                    [&](const Entry& entry) { return !entry.Composed && entry.LastUsed + 1 < _frame; });
    if (stale != _entries.end()) return *stale;
    Evict();
    return _entries.emplace_back();
}

void ComposedTriangleCache::Evict() {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.LastUsed + UnusedFrames < _frame; });
    while (_entries.size() >= MostComposed) {
        const auto oldest = std::min_element(_entries.begin(), _entries.end(),
                                             [](const Entry& a, const Entry& b) { return a.LastUsed < b.LastUsed; });
        _entries.erase(oldest);
    }
}

} // namespace engine::platform
