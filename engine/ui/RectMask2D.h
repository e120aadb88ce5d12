#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

// Clips everything beneath its object to the object's rectangle: the renderer draws nothing
// outside it and the event system hits nothing outside it. Masks nest by intersection.
class RectMask2D : public Component {
public:
    // Whether the screen point (pixels, origin bottom-left) lies inside every live mask on the
    // object and its ancestors; true when there is none.
    static bool ShowsPoint(const SceneObject& object, Vector2 screen);
};

} // namespace engine
