#include "engine/platform/ComposedSpriteCache.h"

#include <algorithm>

namespace engine::platform {

namespace {
// Composed textures kept at most, and how many frames one stays unused before it goes.
constexpr size_t MostComposed = 128;
constexpr uint64_t UnusedFrames = 120;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
} // namespace

SDL_Texture* ComposedSpriteCache::Find(const std::string& name, SDL_Texture* texture, SDL_Point textureSize,
                                       const SDL_Rect& bounds, const std::vector<Piece>& pieces, bool translucent) {
    const auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return Matches(entry, name, textureSize, bounds, pieces, translucent);
    });
    if (found == _entries.end()) {
        Evict();
        Entry& entry = _entries.emplace_back(Entry{name, textureSize, {bounds.w, bounds.h}, translucent, pieces, nullptr, _frame});
        for (Piece& piece : entry.Pieces) piece.Target.x -= bounds.x, piece.Target.y -= bounds.y;
        return nullptr;
    }
    const bool drawnLastFrame = found->LastUsed + 1 == _frame;
    if (!found->Composed && drawnLastFrame) found->Composed = Compose(texture, found->Size, found->Pieces);
    found->LastUsed = _frame;
    return found->Composed.get();
}

bool ComposedSpriteCache::Matches(const Entry& entry, const std::string& name, SDL_Point textureSize,
                                  const SDL_Rect& bounds, const std::vector<Piece>& pieces, bool translucent) const {
    if (entry.Translucent != translucent || entry.Size.x != bounds.w || entry.Size.y != bounds.h || entry.TextureSize.x != textureSize.x ||
        entry.TextureSize.y != textureSize.y || entry.Pieces.size() != pieces.size() || entry.Name != name)
        return false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const SDL_Rect placed{pieces[i].Target.x - bounds.x, pieces[i].Target.y - bounds.y, pieces[i].Target.w,
                              pieces[i].Target.h};
        if (!SameRect(entry.Pieces[i].Source, pieces[i].Source) || !SameRect(entry.Pieces[i].Target, placed)) return false;
    }
    return true;
}

TextureHandle ComposedSpriteCache::Compose(SDL_Texture* texture, SDL_Point size, const std::vector<Piece>& pieces) const {
    TextureHandle composed{SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y)};
    if (!composed) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, composed.get()) != 0) return nullptr;
    // Texels as they are, alpha included: the composed copy blends them as the pieces would.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (const Piece& piece : pieces) SDL_RenderCopy(_renderer, texture, &piece.Source, &piece.Target);
    SDL_SetRenderTarget(_renderer, previous);
    SDL_SetTextureBlendMode(composed.get(), SDL_BLENDMODE_BLEND);
    return composed;
}

void ComposedSpriteCache::Evict() {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.LastUsed + UnusedFrames < _frame; });
    for (;;) {
        auto oldest = _entries.end();
        size_t composed = 0;
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (!it->Composed) continue;
            ++composed;
            if (oldest == _entries.end() || it->LastUsed < oldest->LastUsed) oldest = it;
        }
        if (composed < MostComposed) return;
        _entries.erase(oldest);
    }
}

} // namespace engine::platform
