#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle from its minimum corner (X, Y) and its size.
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}

    constexpr float XMin() const { return X; }
    constexpr float XMax() const { return X + Width; }
    constexpr float YMin() const { return Y; }
    constexpr float YMax() const { return Y + Height; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }

    // Half-open, so rectangles that tile a grid never both claim a shared edge.
    constexpr bool Contains(Vector2 point) const {
        return point.X >= XMin() && point.X < XMax() && point.Y >= YMin() && point.Y < YMax();
    }

    friend constexpr bool operator==(Rect a, Rect b) = default;
};

} // namespace engine
