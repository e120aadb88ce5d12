#pragma once

#include <optional>
#include <string>

namespace engine {

// How a renderer shades what it draws: a shader by name and, when the shader takes one, the
// main texture (by texture name; an empty name is a texture slot left unset).
struct Material {
    std::string Shader;
    std::optional<std::string> MainTexture;

    bool HasMainTexture() const { return MainTexture.has_value(); }
};

} // namespace engine
