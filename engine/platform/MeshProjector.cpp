#include "engine/platform/MeshProjector.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Mesh.h"

namespace engine::platform {

namespace {
constexpr float MaxMappingErrorPixels = 0.5f;
constexpr int MaxSubdivisions = 16;
// Half the doubled-area-times-texture-side at which the software renderer was seen to fail.
constexpr float SoftwareRasterLimit = 268435456.0f; // 2^28

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// The point at barycentric weights (1 - u - v, u, v).
template <class T>
T Blend(const T& a, const T& b, const T& c, float u, float v) {
    return a * (1.0f - u - v) + b * u + c * v;
}

Color Blend(Color a, Color b, Color c, float u, float v) {
    const float w = 1.0f - u - v;
    return {a.R * w + b.R * u + c.R * v, a.G * w + b.G * u + c.G * v, a.B * w + b.B * u + c.B * v,
            a.A * w + b.A * u + c.A * v};
}
} // namespace

void MeshProjector::SetMesh(const Mesh& mesh, const Matrix4x4& localToWorld, Color tint) {
    _world.clear();
    _world.reserve(mesh.Vertices.size());
    for (const Vertex& v : mesh.Vertices)
        _world.push_back({localToWorld.MultiplyPoint3x4(v.Position), v.Tint * tint, v.UV});
}

template <class Visit>
void MeshProjector::ForEachVisibleTriangle(const Submesh& part, Visit&& visit) const {
    const size_t count = _world.size();
    for (size_t i = 0; i + 2 < part.Indices.size(); i += 3) {
        const uint32_t ia = part.Indices[i], ib = part.Indices[i + 1], ic = part.Indices[i + 2];
        if (ia >= count || ib >= count || ic >= count) continue;
        if (_projection.InFrontOfEye(_world[ia].Position) && _projection.InFrontOfEye(_world[ib].Position) &&
            _projection.InFrontOfEye(_world[ic].Position))
            visit(ia, ib, ic);
    }
}

const std::vector<SDL_Vertex>& MeshProjector::Triangles(const Submesh& part, int textureSide) {
    _triangles.clear();
    _visible.clear();
    int pieces = 1;
    ForEachVisibleTriangle(part, [&](uint32_t ia, uint32_t ib, uint32_t ic) {
        _visible.insert(_visible.end(), {ia, ib, ic});
        if (textureSide > 0) pieces = std::max(pieces, Subdivisions(_world[ia], _world[ib], _world[ic], textureSide));
    });
    // One count for the whole part: neighbours cut differently would meet in T-junctions, which
    // the rasteriser leaves cracks along.
    for (size_t i = 0; i < _visible.size(); i += 3)
        EmitTriangle(_world[_visible[i]], _world[_visible[i + 1]], _world[_visible[i + 2]], pieces);
    return _triangles;
}

Vector2 MeshProjector::TextureScreenSize(const Submesh& part) const {
    std::optional<Vector2> smallest;
    ForEachVisibleTriangle(part, [&](uint32_t ia, uint32_t ib, uint32_t ic) {
        const WorldVertex &a = _world[ia], &b = _world[ib], &c = _world[ic];
        // The affine map from texture to screen over this triangle; its columns are how far one
        // whole texture width and height reach on the screen.
        const Vector2 sa = _projection.WorldToScreen(a.Position);
        const Vector2 e1 = _projection.WorldToScreen(b.Position) - sa, e2 = _projection.WorldToScreen(c.Position) - sa;
        const Vector2 d1 = b.UV - a.UV, d2 = c.UV - a.UV;
        const float determinant = d1.X * d2.Y - d2.X * d1.Y;
        if (std::abs(determinant) < 1e-9f) return;
        const Vector2 alongU = (e1 * d2.Y - e2 * d1.Y) * (1.0f / determinant);
        const Vector2 alongV = (e2 * d1.X - e1 * d2.X) * (1.0f / determinant);
        const Vector2 size{alongU.Length(), alongV.Length()};
        smallest = smallest ? Vector2{std::min(smallest->X, size.X), std::min(smallest->Y, size.Y)} : size;
    });
    return smallest.value_or(Vector2{});
}

int MeshProjector::Subdivisions(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c, int textureSide) const {
    const Vector2 sa = _projection.WorldToScreen(a.Position), sb = _projection.WorldToScreen(b.Position),
                  sc = _projection.WorldToScreen(c.Position);
    // Cutting each edge into n pieces divides the area of every piece by n^2.
    const float doubledArea = std::abs((sb.X - sa.X) * (sc.Y - sa.Y) - (sc.X - sa.X) * (sb.Y - sa.Y));
    float pieces = std::ceil(std::sqrt(doubledArea * static_cast<float>(textureSide) / SoftwareRasterLimit));
    if (!_projection.IsOrthographic()) {
        // Along an edge whose ends lie at depths in the ratio r, an affine mapping misplaces the
        // middle by about length * (r - 1) / 4; n pieces divide that by n^2.
        const float eye = _projection.EyeDistance();
        const float nearest = eye + std::min({a.Position.Z, b.Position.Z, c.Position.Z});
        const float farthest = eye + std::max({a.Position.Z, b.Position.Z, c.Position.Z});
        const float longest = std::max({(sb - sa).Length(), (sc - sb).Length(), (sa - sc).Length()});
        const float error = longest * (farthest / nearest - 1.0f) / 4.0f;
        pieces = std::max(pieces, std::ceil(std::sqrt(error / MaxMappingErrorPixels)));
    }
    return std::clamp(static_cast<int>(pieces), 1, MaxSubdivisions);
}

void MeshProjector::EmitTriangle(const WorldVertex& a, const WorldVertex& b, const WorldVertex& c, int pieces) {
    if (pieces == 1) {
        _triangles.insert(_triangles.end(), {ToScreen(a), ToScreen(b), ToScreen(c)});
        return;
    }
    // Grid points (i, j) with i + j <= pieces, row by row; row i starts at rowStart(i).
    _grid.clear();
    const float step = 1.0f / static_cast<float>(pieces);
    for (int i = 0; i <= pieces; ++i) {
        for (int j = 0; i + j <= pieces; ++j) {
            const float u = static_cast<float>(i) * step, v = static_cast<float>(j) * step;
            _grid.push_back(ToScreen({Blend(a.Position, b.Position, c.Position, u, v), Blend(a.Tint, b.Tint, c.Tint, u, v),
                                      Blend(a.UV, b.UV, c.UV, u, v)}));
        }
    }
    const auto rowStart = [pieces](int i) { return static_cast<size_t>(i * (pieces + 1) - i * (i - 1) / 2); };
    const auto at = [&](int i, int j) { return _grid[rowStart(i) + static_cast<size_t>(j)]; };
    for (int i = 0; i < pieces; ++i) {
        for (int j = 0; i + j < pieces; ++j) {
            _triangles.insert(_triangles.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
            if (i + j + 1 < pieces) _triangles.insert(_triangles.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
}

SDL_Vertex MeshProjector::ToScreen(const WorldVertex& vertex) const {
    const Vector2 screen = _projection.WorldToScreen(vertex.Position);
    // Sprite UVs run up from the bottom-left; texture rows run down from the top.
    return {{screen.X, _targetHeight - screen.Y},
            {ToByte(vertex.Tint.R), ToByte(vertex.Tint.G), ToByte(vertex.Tint.B), ToByte(vertex.Tint.A)},
            {vertex.UV.X, 1.0f - vertex.UV.Y}};
}

} // namespace engine::platform
