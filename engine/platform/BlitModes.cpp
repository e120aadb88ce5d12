/*
 * Remembers, per texture, the mode of its first copy since the list was last cleared, in a short
 * list searched by pointer.
 */
#include "engine/platform/BlitModes.h"

#include <algorithm>

namespace engine::platform {

BlitModes::Mode BlitModes::OfCopy(SDL_Color tint, bool blended, const SDL_Rect& source, const SDL_Rect& target) {
    // ANDing the channels gives 0xFF only when all three are 0xFF, so a tint of 255, 255, 254
    // counts as modulated.
    return {(tint.r & tint.g & tint.b) != 0xFF, tint.a != 0xFF, blended, source.w != target.w || source.h != target.h};
}

std::optional<BlitModes::Mode> BlitModes::First(const SDL_Texture* texture) const {
    const auto found = std::find_if(_first.begin(), _first.end(), [texture](const auto& kept) { return kept.first == texture; });
    if (found == _first.end()) return std::nullopt;
    return found->second;
}

void BlitModes::Note(const SDL_Texture* texture, Mode mode) {
    if (!First(texture)) _first.emplace_back(texture, mode);
}

} // namespace engine::platform
