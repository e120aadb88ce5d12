#pragma once

#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/platform/ComposedSpriteCache.h"
#include "engine/platform/GeometryBatch.h"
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
// is culled by facing, since the grid turns its back to the eye as it tumbles. What stands
// upright on the screen (nearly everything) is copied, unblended where it is opaque; only turned
// and foreshortened parts are rasterised as triangles.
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
    SDL_Rect MaskClip(const SceneObject& maskObject) const;
    void SetClip(const std::optional<SDL_Rect>& clip);
    // One part of the mesh the projector holds: upright quads as copies, anything turned or
    // foreshortened as triangles.
    void DrawPart(const Submesh& part);
    void DrawCopies(const std::string& name, const std::vector<MeshProjector::UprightQuad>& quads,
                    const TextureCache::SpriteTexture& sprite);
    // The pieces gathered, composed in one texture of the bounds' size, or null to copy them one by one.
    SDL_Texture* Composed(const std::string& name, const TextureCache::SpriteTexture& sprite, const SDL_Rect& bounds);
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target, SDL_Color tint, bool opaque);

    SDL_Renderer* _renderer;
    // The software renderer maps triangles by the nearest texel; its copies sample the same way,
    // so a sprite looks the same whichever way it is drawn, and a scaled blended copy needs no
    // scratch surfaces.
    bool _copiesSampleNearest = false;
    TextureCache _textures;
    // Kept between graphics and frames so that their buffers are reused.
    Mesh _mesh;
    MeshProjector _projector;
    GeometryBatch _batch;
    ComposedSpriteCache _composed;
    // The pieces of the part being copied, with their tints.
    std::vector<ComposedSpriteCache::Piece> _pieces;
    std::vector<SDL_Color> _pieceTints;
    // The rect masks' intersection in target pixels, while drawing beneath one.
    std::optional<SDL_Rect> _clip;
};

} // namespace engine::platform
