#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// Pixel sizes of the sprites by name, filled by the renderer as it loads textures, so that
// geometry that depends on them (sliced borders, kept aspect) can be built without a texture.
class Sprites {
public:
    static void SetSize(const std::string& name, int width, int height);
    static std::optional<Vector2> Size(const std::string& name);
    static void Clear();
};

} // namespace engine
