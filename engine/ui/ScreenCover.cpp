/*
 * Computes a centred rectangle from the canvas's screen size, on enabling, on a setter call and
 * whenever LateUpdate sees that size differ from the one last applied.
 */
#include "engine/ui/ScreenCover.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

void ScreenCover::SetOverscan(float fraction) {
    _overscan = std::max(fraction, 0.0f);
    Apply();
}

void ScreenCover::SetAspect(float widthOverHeight) {
    _aspect = std::max(widthOverHeight, 0.0f);
    Apply();
}

void ScreenCover::LateUpdate() {
    if (const Canvas* canvas = Canvas::Find(GetSceneObject()); canvas && canvas->ScreenSizeInUnits() != _appliedFor) Apply();
}

void ScreenCover::Apply() {
    const Canvas* canvas = Canvas::Find(GetSceneObject());
    if (!canvas) return;
    _appliedFor = canvas->ScreenSizeInUnits();
    Vector2 size = _appliedFor * (1.0f + 2.0f * _overscan);
    if (_aspect > 0.0f) {
        // Only ever enlarges one side: 1600 by 900 with aspect 1 becomes 1600 by 1600.
        if (size.X < size.Y * _aspect) {
            size.X = size.Y * _aspect;
        } else {
            size.Y = size.X / _aspect;
        }
    }
    GetTransform().Place({0.5f, 0.5f}, size);
}

} // namespace engine
