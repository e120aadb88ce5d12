/*
 * Decides, for each sprite arrangement drawn, whether a ready texture can be copied or its pieces
 * are still to be drawn one by one. Find looks an entry up by name, content and relative layout,
 * follows the runs of frames in which it and its tints are drawn, and composes once a run is long
 * enough. Ages are measured against _frame, so runs and eviction depend on NextFrame being called
 * between frames. Eviction happens only when a new arrangement arrives, and retired entries pass
 * their storage on to later ones.
 */
#include "engine/platform/ComposedSpriteCache.h"

#include <algorithm>

#include "engine/platform/ComposedTexture.h"

namespace engine::platform {

namespace {
// Composed textures kept at most, and how many frames one stays unused before it goes.
constexpr size_t MostComposed = 128;
constexpr uint64_t UnusedFrames = 4;
// Frames running an arrangement, or a colour, is drawn in before it is composed into a texture
// (or texels) of its own: a size easing in or a tint fading over a few frames draws on the
// sprite's own texture instead.
constexpr uint64_t SteadyFrames = 3;

bool IsWhite(SDL_Color colour) { return colour.r == 255 && colour.g == 255 && colour.b == 255; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
} // namespace

ComposedSpriteCache::Composition ComposedSpriteCache::Find(const std::string& name, SDL_Texture* texture,
                                                          SDL_Point textureSize, const SDL_Rect& bounds,
                                                          const std::vector<Piece>& pieces, SDL_Color tint,
                                                          uint64_t contentVersion) {
    const bool translucent = tint.a != 255;
    const auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return Matches(entry, name, contentVersion, textureSize, bounds, pieces, translucent);
    });
    if (found == _entries.end()) {
        // Evicting comes before the new entry is made, because it moves and erases elements of
        // _entries and would invalidate a reference into it.
        Evict();
        Entry& entry = NewEntry();
        entry.Name.assign(name);
        entry.ContentVersion = contentVersion;
        entry.TextureSize = textureSize;
        entry.Size = {bounds.w, bounds.h};
        entry.Translucent = translucent;
        entry.Pieces.assign(pieces.begin(), pieces.end());
        entry.LastUsed = entry.Since = _frame;
        // Kept relative to the bounds, so the arrangement matches wherever it is drawn: a target
        // at x 110 in bounds at x 100 is stored as 10.
        for (Piece& piece : entry.Pieces) piece.Target.x -= bounds.x, piece.Target.y -= bounds.y;
        // Starts the tint's run together with the arrangement's, so a tint that holds steady from
        // the start gets its own texture before a plain one is made.
        if (!IsWhite(tint)) InColour(entry, texture, tint);
        return {};
    }
    if (!IsWhite(tint)) {
        // While the baked colour serves, ComposedUsed stands still, so Evict can drop the plain
        // texture although the entry lives on.
        if (SDL_Texture* coloured = InColour(*found, texture, tint)) {
            found->LastUsed = _frame;
            return {coloured, true};
        }
    }
    if (found->LastUsed + 1 != _frame) found->Since = _frame;
    // Both ends of the run count: begun in frame 7, it is long enough in frame 9, as 9 - 7 + 1 =
    // 3. Composed in white, the texture leaves the tint to be applied when it is copied.
    if (!found->Composed && _frame - found->Since + 1 >= SteadyFrames) found->Composed = Compose(texture, found->Size, found->Pieces, {255, 255, 255, 255});
    found->LastUsed = _frame;
    if (found->Composed) found->ComposedUsed = _frame;
    return {found->Composed.get(), false};
}

void ComposedSpriteCache::HoldDrawn() {
    // Holding adds up: an entry held earlier stays held even if it was not drawn this frame.
    for (Entry& entry : _entries) entry.Held = entry.Held || entry.LastUsed == _frame;
}

void ComposedSpriteCache::ReleaseHeld() {
    for (Entry& entry : _entries) {
        if (!entry.Held) continue;
        entry.Held = false;
        // Unused time is counted from the release, not from the last draw, so textures long hidden
        // under the layers are still there for the graphics drawn again now.
        entry.LastUsed = _frame;
        if (entry.Composed) entry.ComposedUsed = _frame;
        for (Coloured& coloured : entry.Colours) coloured.LastUsed = _frame;
    }
}

SDL_Texture* ComposedSpriteCache::InColour(Entry& entry, SDL_Texture* texture, SDL_Color colour) {
    // A run broken off starts again; a composed colour stays a while unused.
    std::erase_if(entry.Colours, [&](const Coloured& coloured) {
        // A composed colour last used in frame 10 survives through frame 14 and goes in frame 15;
        // one still without a texture goes in frame 12.
        return coloured.LastUsed + (coloured.Composed ? UnusedFrames : 1) < _frame;
    });
    const auto found = std::find_if(entry.Colours.begin(), entry.Colours.end(), [colour](const Coloured& coloured) {
        // Alpha is left out because it is applied when the texture is copied: a control fading
        // through several translucent alphas shares one texture.
        return coloured.Colour.r == colour.r && coloured.Colour.g == colour.g && coloured.Colour.b == colour.b;
    });
    if (found == entry.Colours.end()) {
        entry.Colours.push_back({colour, _frame, _frame, nullptr});
        return nullptr;
    }
    found->LastUsed = _frame;
    // If composing fails, the handle stays null: the caller falls back to the plain texture or the
    // pieces, and the next draw tries again.
    if (!found->Composed && _frame - found->Since + 1 >= SteadyFrames)
        found->Composed = Compose(texture, entry.Size, entry.Pieces, colour);
    return found->Composed.get();
}

bool ComposedSpriteCache::Matches(const Entry& entry, const std::string& name, uint64_t contentVersion,
                                  SDL_Point textureSize, const SDL_Rect& bounds, const std::vector<Piece>& pieces,
                                  bool translucent) const {
    // The plain numbers are compared before the name and the pieces, so most mismatches cost
    // little. The piece counts have to agree here, since the loop below indexes both lists
    // together.
    if (entry.Translucent != translucent || entry.ContentVersion != contentVersion || entry.Size.x != bounds.w || entry.Size.y != bounds.h || entry.TextureSize.x != textureSize.x ||
        entry.TextureSize.y != textureSize.y || entry.Pieces.size() != pieces.size() || entry.Name != name)
        return false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const SDL_Rect placed{pieces[i].Target.x - bounds.x, pieces[i].Target.y - bounds.y, pieces[i].Target.w,
                              pieces[i].Target.h};
        if (!SameRect(entry.Pieces[i].Source, pieces[i].Source) || !SameRect(entry.Pieces[i].Target, placed)) return false;
    }
    return true;
}

// The entry's targets are already relative to the bounds, so they serve unchanged as coordinates
// in a texture of that size.
TextureHandle ComposedSpriteCache::Compose(SDL_Texture* texture, SDL_Point size, const std::vector<Piece>& pieces,
                                           SDL_Color colour) const {
    return ComposedTexture(_renderer, size, texture, colour, [&] {
        for (const Piece& piece : pieces) SDL_RenderCopy(_renderer, texture, &piece.Source, &piece.Target);
    });
}

void ComposedSpriteCache::Evict() {
    // An arrangement without a texture that was not drawn last frame has no run to continue: seen
    // again, it starts afresh as a new entry would.
    const auto retired = [&](const Entry& entry) {
        return !entry.Held &&
               (entry.LastUsed + UnusedFrames < _frame || (TexturesOf(entry) == 0 && entry.LastUsed + 1 < _frame));
    };
    // Compacts the list in place: a retired entry's storage is moved to _spare before a later kept
    // entry is moved over it. The kept != it test avoids moving an entry onto itself.
    auto kept = _entries.begin();
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (retired(*it)) {
            Retire(*it);
        } else {
            if (kept != it) *kept = std::move(*it);
            ++kept;
        }
    }
    _entries.erase(kept, _entries.end());
    for (Entry& entry : _entries) {
        if (!entry.Held && entry.Composed && entry.ComposedUsed + UnusedFrames < _frame) entry.Composed.reset();
    }
    // The limit counts textures, not entries: one with a plain texture and two composed colours
    // weighs three. Each round retires the least recently used entry that has a texture, until at
    // most 127 remain; with 128 or more counted, oldest is sure to point at an entry.
    for (;;) {
        auto oldest = _entries.end();
        size_t composed = 0;
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            const size_t textures = TexturesOf(*it);
            if (textures == 0) continue;
            composed += textures;
            if (oldest == _entries.end() || it->LastUsed < oldest->LastUsed) oldest = it;
        }
        if (composed < MostComposed) return;
        Retire(*oldest);
        _entries.erase(oldest);
    }
}

void ComposedSpriteCache::Retire(Entry& entry) {
    // The textures go now; the storage of the name, the pieces and the colours' list stays.
    entry.Composed.reset();
    entry.Colours.clear();
    entry.ComposedUsed = 0;
    _spare.push_back(std::move(entry));
}

ComposedSpriteCache::Entry& ComposedSpriteCache::NewEntry() {
    if (_spare.empty()) return _entries.emplace_back();
    // The returned reference holds only until _entries next grows or is compacted.
    Entry& entry = _entries.emplace_back(std::move(_spare.back()));
    _spare.pop_back();
    return entry;
}

size_t ComposedSpriteCache::TexturesOf(const Entry& entry) {
    size_t textures = entry.Composed ? 1 : 0;
    for (const Coloured& coloured : entry.Colours) textures += coloured.Composed ? 1 : 0;
    return textures;
}

} // namespace engine::platform
