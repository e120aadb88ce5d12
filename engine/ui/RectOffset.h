#pragma once

namespace engine {

// Insets from the four edges of a rectangle: a layout group's padding, a sliced sprite's border.
struct RectOffset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    constexpr float Horizontal() const { return Left + Right; }
    constexpr float Vertical() const { return Top + Bottom; }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

} // namespace engine
