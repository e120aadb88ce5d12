/*
 * Tests a screen point against mask rectangles by climbing from an object through its parents,
 * stopping at the first live mask that excludes it.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool RectMask2D::ShowsPoint(const SceneObject& object, Vector2 screen) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const auto* mask = o->GetComponent<RectMask2D>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        const Canvas* canvas = Canvas::Find(*o);
        const Projection projection = canvas ? canvas->GetProjection() : Projection{};
        const auto local = projection.ScreenToLocal(o->GetTransform().LocalToWorld(), screen);
        // A point that yields no local position counts as outside the mask.
        if (!local || !o->GetTransform().GetRect().Contains(*local)) return false;
    }
    return true;
}

} // namespace engine
