#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>

namespace engine::platform {

// The way each texture was first copied in the frame being drawn. SDL's software renderer keeps
// one blit mapping per texture and makes it again, allocating, whenever a copy switches the
// texture's colour or alpha modulation on or off, changes its blend mode, or is scaled after an
// unscaled one or the other way: a texture copied both ways in a frame costs two allocations
// every frame, as a glyph page does that shows a faded label beside a bright one.
class BlitModes {
public:
    struct Mode {
        bool ColourModulated = false;
        bool AlphaModulated = false;
        bool Blended = false;
        bool Scaled = false;

        bool operator==(const Mode&) const = default;
    };

    static Mode OfCopy(SDL_Color tint, bool blended, const SDL_Rect& source, const SDL_Rect& target);

    void NextFrame() { _first.clear(); }
    // The mode the texture was first copied with in this frame, if it was.
    std::optional<Mode> First(const SDL_Texture* texture) const;
    // Keeps the first mode a texture is copied with in the frame.
    void Note(const SDL_Texture* texture, Mode mode);

private:
    // A handful of textures a frame; cleared, not freed, between frames.
    std::vector<std::pair<const SDL_Texture*, Mode>> _first;
};

} // namespace engine::platform
