/*
 * Lets GoogleTest print vectors, quaternions and colours as component lists in failure messages.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <ostream>

// Readable values in GoogleTest failure messages.
namespace engine {

// Argument-dependent lookup finds these operators from inside GoogleTest because they share the
// types' namespace, and inline lets several test sources include them without clashing at link
// time.
inline std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << "(" << v.X << ", " << v.Y << ")"; }

inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << "(" << v.X << ", " << v.Y << ", " << v.Z << ")";
}

inline std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << "(" << q.X << ", " << q.Y << ", " << q.Z << ", " << q.W << ")";
}

inline std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "(" << c.R << ", " << c.G << ", " << c.B << ", " << c.A << ")";
}

} // namespace engine
