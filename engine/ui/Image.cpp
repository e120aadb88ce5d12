/*
 * Builds an image's triangles in the local space of its rect: one stretched quad, a nine-part
 * sliced frame, or a partial fill that is straight or radial. PopulateMesh takes the area from
 * DrawRect, which may shrink it to the sprite's proportions, and picks the builder by type.
 * Everything but the radial fan goes through AddRect. The builders only append, so the mesh may
 * already hold other geometry.
 */
#include "engine/ui/Image.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Sprites.h"

namespace engine {

namespace {
// Each 45-degree step of a radial fill ends on a corner or an edge middle of the rect, so one
// straight triangle edge per step follows the rect's outline exactly.
constexpr float RadialStepDegrees = 45.0f;

Vector2 OriginDirection(Image::FillOrigin origin) {
    switch (origin) {
    case Image::FillOrigin::Top: return {0.0f, 1.0f};
    case Image::FillOrigin::Right: return {1.0f, 0.0f};
    case Image::FillOrigin::Bottom: return {0.0f, -1.0f};
    case Image::FillOrigin::Left: return {-1.0f, 0.0f};
    }
    // Reached only by a value outside the enumeration, which is treated as Top.
    return {0.0f, 1.0f};
}

// The point of the square [-1, 1]^2 outline at an angle from a start direction.
Vector2 OutlinePoint(Vector2 start, float degrees, bool clockwise) {
    // With y up, positive angles turn counter-clockwise, so a clockwise fill negates them.
    const double radians = static_cast<double>(clockwise ? -degrees : degrees) * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const double x = start.X * c - start.Y * s;
    const double y = start.X * s + start.Y * c;
    // Dividing by the larger coordinate pushes the point from the circle out to the square: 45
    // degrees clockwise from the top, (0.707, 0.707) becomes (1, 1). For a unit start vector the
    // divisor is at least about 0.707, so never zero.
    const double reach = std::max(std::abs(x), std::abs(y));
    return {static_cast<float>(x / reach), static_cast<float>(y / reach)};
}
} // namespace

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The lower limit keeps the reciprocal taken in AddSliced finite.
    SetMeshInput(_pixelsPerUnitMultiplier, std::max(multiplier, 0.01f));
}

Vertex Image::MakeVertex(Vector2 position, Vector2 uv) const { return {{position.X, position.Y, 0.0f}, GetColor(), uv}; }

Rect Image::DrawRect() const {
    const Rect rect = GetTransform().GetRect();
    const auto spriteSize = Sprites::Size(_sprite);
    // A sliced image keeps the full rect, since its middle parts are meant to stretch. Rects
    // without area leave here too, before the divisions below.
    if (!_preserveAspect || _type == Type::Sliced || !spriteSize || rect.Width <= 0.0f || rect.Height <= 0.0f)
        return rect;
    const float spriteAspect = spriteSize->X / spriteSize->Y;
    // The rect is wider than the sprite, so height decides: a square sprite in a 200 by 100 rect
    // is drawn 100 wide, 50 in from the left. Otherwise width decides and the spare height is
    // split.
    if (rect.Width / rect.Height > spriteAspect) {
        const float width = rect.Height * spriteAspect;
        return {rect.X + (rect.Width - width) * 0.5f, rect.Y, width, rect.Height};
    }
    const float height = rect.Width / spriteAspect;
    return {rect.X, rect.Y + (rect.Height - height) * 0.5f, rect.Width, height};
}

void Image::PopulateMesh(Mesh& mesh) const {
    const Rect area = DrawRect();
    switch (_type) {
    case Type::Sliced:
        // The border's texture coordinates need the sprite's size; while it is unknown the image
        // falls back to a plain stretched quad.
        if (const auto spriteSize = Sprites::Size(_sprite)) {
            AddSliced(mesh, area, *spriteSize);
            return;
        }
        break;
    case Type::Filled:
        if (_fillMethod == FillMethod::Radial360) {
            AddRadialFill(mesh, area);
        } else {
            AddLinearFill(mesh, area);
        }
        return;
    case Type::Simple: break;
    }
    AddRect(mesh, area, {0.0f, 0.0f, 1.0f, 1.0f});
}

void Image::AddRect(Mesh& mesh, Rect area, Rect uvs) const {
    // The corners run clockwise from the lower left, the turning sense AddRadialFill has to match.
    mesh.AddQuad(_sprite, MakeVertex(area.Min(), uvs.Min()), MakeVertex({area.XMin(), area.YMax()}, {uvs.XMin(), uvs.YMax()}),
                 MakeVertex(area.Max(), uvs.Max()), MakeVertex({area.XMax(), area.YMin()}, {uvs.XMax(), uvs.YMin()}));
}

void Image::AddSliced(Mesh& mesh, Rect area, Vector2 spriteSize) const {
    const RectOffset& b = _sliceBorder;
    // Borders shrink together when the rect is too small to hold both.
    const auto fit = [](float first, float second, float room) {
        const float sum = first + second;
        // Borders of 30 and 50 in a room of 40 scale by 0.5 to 15 and 25, leaving no middle. The
        // test for a positive sum avoids dividing by zero.
        return sum > room && sum > 0.0f ? std::max(room, 0.0f) / sum : 1.0f;
    };
    // A larger multiplier makes thinner borders: at 2, a border of 20 pixels is drawn 10 units
    // wide.
    const float unitsPerPixel = 1.0f / _pixelsPerUnitMultiplier;
    const float fitX = fit(b.Left * unitsPerPixel, b.Right * unitsPerPixel, area.Width);
    const float fitY = fit(b.Bottom * unitsPerPixel, b.Top * unitsPerPixel, area.Height);
    const std::array<float, 4> xs{area.XMin(), area.XMin() + b.Left * unitsPerPixel * fitX,
                                  area.XMax() - b.Right * unitsPerPixel * fitX, area.XMax()};
    const std::array<float, 4> ys{area.YMin(), area.YMin() + b.Bottom * unitsPerPixel * fitY,
                                  area.YMax() - b.Top * unitsPerPixel * fitY, area.YMax()};
    // These use the unscaled borders, so a squeezed corner still shows its whole part of the
    // sprite.
    const std::array<float, 4> us{0.0f, b.Left / spriteSize.X, 1.0f - b.Right / spriteSize.X, 1.0f};
    const std::array<float, 4> vs{0.0f, b.Bottom / spriteSize.Y, 1.0f - b.Top / spriteSize.Y, 1.0f};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            AddRect(mesh, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                    {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]});
        }
    }
}

void Image::AddLinearFill(Mesh& mesh, Rect area) const {
    if (_fillAmount <= 0.0f) return;
    Rect part = area;
    Rect uvs{0.0f, 0.0f, 1.0f, 1.0f};
    // Rect and texture coordinates are cut by the same share, so the sprite is cropped and not
    // squashed. A quarter fill of a 200 wide rect from the right is 50 wide and shows u from 0.75
    // to 1. Origins other than Right start at the left.
    if (_fillMethod == FillMethod::Horizontal) {
        part.Width *= _fillAmount;
        uvs.Width = _fillAmount;
        if (_fillOrigin == FillOrigin::Right) {
            part.X = area.XMax() - part.Width;
            uvs.X = 1.0f - _fillAmount;
        }
    } else {
        part.Height *= _fillAmount;
        uvs.Height = _fillAmount;
        // Any origin but Top fills upwards from the bottom.
        if (_fillOrigin == FillOrigin::Top) {
            part.Y = area.YMax() - part.Height;
            uvs.Y = 1.0f - _fillAmount;
        }
    }
    AddRect(mesh, part, uvs);
}

void Image::AddRadialFill(Mesh& mesh, Rect area) const {
    if (_fillAmount <= 0.0f) return;
    const float sweep = 360.0f * _fillAmount;
    const Vector2 start = OriginDirection(_fillOrigin);
    const Vector2 centre = area.Center();
    const Vector2 half = area.Size() * 0.5f;
    // Indices count from here because the mesh may already hold vertices.
    const auto first = static_cast<uint32_t>(mesh.Vertices.size());
    mesh.Vertices.push_back(MakeVertex(centre, {0.5f, 0.5f}));
    std::vector<float> angles;
    // A fill of 0.3 sweeps 108 degrees and gives 0, 45, 90 and 108, so three triangles. The strict
    // comparison keeps a sweep that is a multiple of 45 from being added twice. A full fill ends
    // at 360, back on the start point, which closes the fan.
    for (float a = 0.0f; a < sweep; a += RadialStepDegrees) angles.push_back(a);
    angles.push_back(sweep);
    for (float a : angles) {
        const Vector2 p = OutlinePoint(start, a, _fillClockwise);
        // The same outline point serves twice: scaled by half the size it lands on the rect's
        // edge, and shifted from -1..1 to 0..1 it is the texture coordinate.
        mesh.Vertices.push_back(MakeVertex(centre + Vector2::Scale(p, half), (p + Vector2::One) * 0.5f));
    }
    auto& indices = mesh.IndicesFor(_sprite);
    // The centre is vertex first and the rim follows it, so the loop stops one short of the last
    // rim point, which has no successor.
    for (uint32_t i = 1; i < angles.size(); ++i) {
        // Same turning sense as Mesh::AddQuad whichever way the fill runs.
        const uint32_t from = first + i, to = first + i + 1;
        if (_fillClockwise) {
            indices.insert(indices.end(), {first, from, to});
        } else {
            indices.insert(indices.end(), {first, to, from});
        }
    }
}

} // namespace engine
