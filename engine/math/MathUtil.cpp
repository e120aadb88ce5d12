#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cassert>
#include <climits>

namespace engine::MathUtil {

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    // Every float is exact in a double, and so is its distance to the floor.
    const double floor = std::floor(static_cast<double>(value));
    const double fraction = static_cast<double>(value) - floor;
    const bool floorIsOdd = std::fmod(floor, 2.0) != 0.0;
    const double rounded = (fraction > 0.5 || (fraction == 0.5 && floorIsOdd)) ? floor + 1.0 : floor;
    return ClampToInt(rounded);
}

int ClampToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

float Repeat(float t, float length) {
    assert(length > 0.0f);
    if (!(length > 0.0f)) return 0.0f;
    // fmod is exact; the wrap of a negative remainder is done in double so it stays exact too.
    double wrapped = std::fmod(static_cast<double>(t), static_cast<double>(length));
    if (wrapped == 0.0) return 0.0f; // also turns -0 into 0
    if (wrapped < 0.0) wrapped += length;
    const float result = static_cast<float>(wrapped);
    // A remainder just below length can round up to length itself, which is the same as 0.
    return result >= length ? 0.0f : result;
}

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

bool Approximately(float a, float b) {
    if (a == b) return true;
    const float tolerance = 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f});
    return std::abs(a - b) <= tolerance;
}

} // namespace engine::MathUtil
