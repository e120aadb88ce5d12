#pragma once

#include "engine/math/MathUtil.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Linear RGBA with each channel nominally in [0, 1].
struct Color {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 0.0f;

    static const Color White;
    static const Color Black;
    static const Color Clear;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : R(r), G(g), B(b), A(a) {}

    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // "#RRGGBB" (opaque) or "#RRGGBBAA", digits in either case. Anything else is nullopt; the
    // caller knows where the text came from and logs it.
    static std::optional<Color> FromHex(std::string_view text);

    // "#RRGGBBAA" in upper case, channels clamped to [0, 1] and rounded to the nearest byte.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    // t is clamped to [0, 1].
    static constexpr Color Lerp(Color a, Color b, float t) {
        const float clamped = MathUtil::Clamp01(t);
        return {MathUtil::LerpUnclamped(a.R, b.R, clamped), MathUtil::LerpUnclamped(a.G, b.G, clamped),
                MathUtil::LerpUnclamped(a.B, b.B, clamped), MathUtil::LerpUnclamped(a.A, b.A, clamped)};
    }

    // Tint: channel by channel.
    friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
    friend constexpr bool operator==(Color a, Color b) = default;
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace engine
