/*
 * Length and direction of a 2D vector; Normalized relies on Length.
 */
#include "engine/math/Vector2.h"

namespace engine {

float Vector2::Length() const { return std::sqrt(Dot(*this, *this)); }

Vector2 Vector2::Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Zero;
}

} // namespace engine
