#pragma once

#include <cmath>
#include <numbers>

// Scalar helpers shared by the vector, colour and rotation types and by game code.
namespace engine::MathUtil {

inline constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float Rad2Deg = 180.0f / std::numbers::pi_v<float>;

constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// Exact at both ends and monotonic, so tweens land on their target value.
constexpr float LerpUnclamped(float a, float b, float t) { return std::lerp(a, b, t); }

// t is clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

// 1 for zero and positive values (including +0 and -0), -1 for negative ones.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// Rounds halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> 0), independent of the
// floating-point environment. NaN gives 0; values beyond the int range saturate.
int RoundToInt(float value);

// A whole number of any size as an int: NaN gives 0, values beyond the int range saturate (a
// plain cast of those is undefined behaviour). Round or floor first; the fraction is dropped.
int ClampToInt(double value);

// t wrapped into [0, length); length must be positive.
float Repeat(float t, float length);

// The shortest signed turn in degrees from current to target, in (-180, 180].
float DeltaAngle(float current, float target);

// Equal within a tolerance relative to the larger magnitude (1e-6 of it), with an absolute
// floor of 1e-6 so that values near zero compare sensibly.
bool Approximately(float a, float b);

} // namespace engine::MathUtil
