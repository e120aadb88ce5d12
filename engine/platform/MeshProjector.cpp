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

// Corners closer than this in window pixels (or the texture's fraction) count as level.
constexpr float LevelTolerance = 1.0f / 256.0f;

bool Level(float a, float b) { return std::abs(a - b) <= LevelTolerance; }

bool SameTint(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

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

const std::vector<SDL_Vertex>& MeshProjector::Triangles(const Submesh& part, int textureSide, float rowScale) {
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
    if (rowScale != 1.0f)
        for (SDL_Vertex& vertex : _triangles) vertex.tex_coord.y *= rowScale;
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

const std::vector<MeshProjector::UprightQuad>& MeshProjector::UprightQuads(const Submesh& part) {
    _quads.clear();
    const size_t count = _world.size();
    const std::vector<uint32_t>& indices = part.Indices;
    // Quads as meshes add them: corners a, b, c, d as triangles a b c and c d a.
    if (indices.size() % 6 != 0) return _quads;
    for (size_t i = 0; i < indices.size(); i += 6) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2], d = indices[i + 4];
        const bool quad = indices[i + 3] == c && indices[i + 5] == a && a < count && b < count && c < count && d < count;
        const std::optional<UprightQuad> upright = quad ? Upright(_world[a], _world[b], _world[c], _world[d]) : std::nullopt;
        if (!upright) {
            _quads.clear();
            return _quads;
        }
        _quads.push_back(*upright);
    }
    return _quads;
}

std::optional<MeshProjector::UprightQuad> MeshProjector::Upright(const WorldVertex& a, const WorldVertex& b,
                                                                 const WorldVertex& c, const WorldVertex& d) const {
    for (const WorldVertex* corner : {&a, &b, &c, &d}) {
        if (!_projection.InFrontOfEye(corner->Position)) return std::nullopt;
    }
    const SDL_Vertex corners[] = {ToScreen(a), ToScreen(b), ToScreen(c), ToScreen(d)};
    // Sides alternate between level and upright, starting with either, and the texture follows
    // the screen: v stays the same along a level side, u along an upright one.
    const auto levelSide = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return Level(p.position.y, q.position.y) && Level(p.tex_coord.y, q.tex_coord.y);
    };
    const auto uprightSide = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return Level(p.position.x, q.position.x) && Level(p.tex_coord.x, q.tex_coord.x);
    };
    const bool levelFirst = levelSide(corners[0], corners[1]);
    for (int side = 0; side < 4; ++side) {
        const SDL_Vertex &p = corners[side], &q = corners[(side + 1) % 4];
        const bool level = (side % 2 == 0) == levelFirst;
        if (!(level ? levelSide(p, q) : uprightSide(p, q)) || !SameTint(p.color, corners[0].color)) return std::nullopt;
    }
    const SDL_Vertex& first = corners[0];
    const SDL_Vertex& opposite = corners[2];
    const float left = std::min(first.position.x, opposite.position.x), right = std::max(first.position.x, opposite.position.x);
    const float top = std::min(first.position.y, opposite.position.y), bottom = std::max(first.position.y, opposite.position.y);
    const SDL_Vertex& leftCorner = first.position.x <= opposite.position.x ? first : opposite;
    const SDL_Vertex& topCorner = first.position.y <= opposite.position.y ? first : opposite;
    const float u0 = leftCorner.tex_coord.x, u1 = (&leftCorner == &first ? opposite : first).tex_coord.x;
    const float v0 = topCorner.tex_coord.y, v1 = (&topCorner == &first ? opposite : first).tex_coord.y;
    // A mirrored texture is left to the triangles.
    if (u1 < u0 || v1 < v0) return std::nullopt;
    return UprightQuad{{left, top, right - left, bottom - top}, {u0, v0, u1 - u0, v1 - v0}, first.color};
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
