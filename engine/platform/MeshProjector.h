#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Projection.h"

namespace engine {
struct Mesh;
struct Submesh;
} // namespace engine

namespace engine::platform {

// Takes a graphic's mesh to window pixels: its world transform, the canvas projection, y flipped
// to the window's top-left origin and a tint multiplied into every vertex. SDL maps textures
// affinely per triangle, so a textured triangle that the perspective foreshortens is cut into
// smaller ones until the mapping is off by less than half a pixel. Large textured triangles are
// cut too: SDL's software renderer overflows (and crashes) on a triangle whose doubled area in
// pixels times its texture's larger side passes about 2^29.
class MeshProjector {
public:
    // A quad that lands upright and unmirrored on the screen with its texture unturned: window
    // pixels (y down) and the texture's part (0 to 1, rows from the top), one tint for all corners.
    struct UprightQuad {
        SDL_FRect Screen;
        SDL_FRect Texture;
        SDL_Color Tint;
    };

    // Orthographic onto a target of no height until a view is set.
    MeshProjector() = default;
    MeshProjector(const Projection& projection, float targetHeight) { SetView(projection, targetHeight); }

    // The canvas projection and the height of the target in pixels, for the y flip.
    void SetView(const Projection& projection, float targetHeight) {
        _projection = projection;
        _targetHeight = targetHeight;
    }
    // Takes the mesh's vertices to world space with their tint; call before Triangles.
    void SetMesh(const Mesh& mesh, const Matrix4x4& localToWorld, Color tint);
    // The part's triangles, three vertices each, for SDL_RenderGeometry. textureSide is the larger
    // side of the part's texture in texels, 0 for plain colour. Triangles reaching behind the eye
    // are left out. rowScale stretches texture rows for a texture shorter than the height its
    // coordinates span.
    const std::vector<SDL_Vertex>& Triangles(const Submesh& part, int textureSide, float rowScale = 1.0f);
    // The size in pixels at which the part's whole texture (coordinates 0 to 1) appears on the
    // target: the smallest over its triangles, so a sliced sprite is sized by its corners, not by
    // its stretched middle. Zero when no triangle spans any of the texture.
    Vector2 TextureScreenSize(const Submesh& part) const;
    // The part as upright quads, which can be drawn as plain copies, or empty when any of its
    // triangles is not half of one: turned, foreshortened, mirrored, shaded or not a quad at all.
    const std::vector<UprightQuad>& UprightQuads(const Submesh& part);

private:
    struct WorldVertex {
        Vector3 Position;
        Color Tint;
        Vector2 UV;
    };

    // Calls visit(a, b, c) with the vertex indices of each triangle of the part that has all three
    // corners in range and in front of the eye.
    template <class Visit>
    void ForEachVisibleTriangle(const Submesh& part, Visit&& visit) const;
    // How many pieces each edge of the triangle is cut into for a faithful texture mapping.
    int Subdivisions(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c, int textureSide) const;
    void EmitTriangle(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c, int pieces);
    SDL_Vertex ToScreen(const WorldVertex& vertex) const;
    // The quad of corners a, b, c, d (in turn round it), if it is an upright one.
    std::optional<UprightQuad> Upright(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c,
                                       const WorldVertex& d) const;

    Projection _projection;
    float _targetHeight = 0.0f;
    std::vector<WorldVertex> _world;
    std::vector<uint32_t> _visible;
    std::vector<SDL_Vertex> _triangles;
    std::vector<SDL_Vertex> _grid;
    std::vector<UprightQuad> _quads;
};

} // namespace engine::platform
