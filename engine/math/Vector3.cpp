/*
 * Length and direction of a 3D vector; Normalized relies on Length.
 */
#include "engine/math/Vector3.h"

namespace engine {

float Vector3::Length() const { return std::sqrt(Dot(*this, *this)); }

Vector3 Vector3::Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Zero;
}

} // namespace engine
