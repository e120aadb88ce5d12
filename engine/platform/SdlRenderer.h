#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/platform/MeshProjector.h"
#include "engine/platform/TextureCache.h"
#include "engine/render/Mesh.h"

namespace engine {
class Projection;
class Scene;
class SceneObject;
} // namespace engine

namespace engine::platform {

// Draws a scene into an SDL renderer's target: the backdrop colour, then every active graphic,
// parents before children and siblings in order, each through its canvas's projection. Nothing
// is culled by facing, since the grid turns its back to the eye as it tumbles.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);

    void Draw(const Scene& scene);

    SDL_Renderer* Handle() const { return _renderer; }
    TextureCache& Textures() { return _textures; }

private:
    void DrawObject(const SceneObject& object, const Projection& projection, float targetHeight);
    void DrawGraphics(const SceneObject& object, const Projection& projection, float targetHeight);
    // The clip inside a rect mask on the object: its screen rect within the current clip.
    // The sprite drawn through geometry, rasterised for the size at which the part shows it.
    TextureCache::SpriteTexture SpriteForGeometry(const Submesh& part);
    SDL_Rect MaskClip(const SceneObject& maskObject) const;
    void SetClip(const std::optional<SDL_Rect>& clip);
    // Indices 0, 1, 2, ... for count vertices. Handed without indices, SDL's software renderer
    // takes two triangles in a row that share an edge and fill an upright rectangle for a texture
    // copy between the rectangle's corner texels, which can mirror the texture but not turn it: a
    // quad turned a quarter came out flipped wherever its corners happened to round to exactly
    // upright. With every vertex its own index, no two triangles share one, and every triangle is
    // mapped as drawn.
    const int* VertexOrder(size_t count);

    SDL_Renderer* _renderer;
    TextureCache _textures;
    // Kept between graphics and frames so that their buffers are reused.
    Mesh _mesh;
    MeshProjector _projector;
    std::vector<int> _vertexOrder;
    // The rect masks' intersection in target pixels, while drawing beneath one.
    std::optional<SDL_Rect> _clip;
};

} // namespace engine::platform
