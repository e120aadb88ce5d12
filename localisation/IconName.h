#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace MultiLanguage {

// A token that rich text turns into an inline picture.
struct IconName {
    // The token as it stands in the text.
    std::string name;
    std::string sprite;
    // Shift from the computed place.
    engine::Vector2 offset{};
    // Width and height as multiples of the font size times the text's ImageScalingFactor.
    engine::Vector2 scale{1.0f, 1.0f};
};

} // namespace MultiLanguage
