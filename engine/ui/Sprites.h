#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// Pixel sizes of the sprites by name, so that geometry that depends on them (sliced borders,
// kept aspect) can be built without a texture. The renderer fills them in when first asked.
class Sprites {
public:
    // Called with a name whose size is not known yet; it may SetSize. Owned by the renderer that
    // sets it, which takes it away (nullptr) when it goes.
    using Resolver = std::function<void(const std::string& name)>;

    static void SetSize(const std::string& name, int width, int height);
    static std::optional<Vector2> Size(const std::string& name);
    static void SetResolver(Resolver resolver);
    // Forgets the sizes; the resolver stays with its owner.
    static void Clear();
    // Changes whenever a size is learnt, changed or dropped, so geometry built from the sizes
    // can tell it is out of date.
    static uint64_t Version();
};

} // namespace engine
