#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// Sizes its object over the whole screen, side bars of a letterboxed canvas included, and an
// overscan beyond every edge, so that it still covers while its panel scales in from smaller.
// Its parent must be centred on the screen, as a panel filling the canvas is. With an aspect set,
// the cover grows to keep it: a picture is cropped, never stretched.
class ScreenCover : public Component {
public:
    // A fraction of the screen's size added on every side.
    float Overscan() const { return _overscan; }
    void SetOverscan(float fraction);
    // Width over height; 0 stretches to the screen's own aspect.
    float Aspect() const { return _aspect; }
    void SetAspect(float widthOverHeight);

protected:
    void OnEnable() override { Apply(); }
    // The screen may change size (a resized window); each check is a comparison.
    void LateUpdate() override;

private:
    void Apply();

    float _overscan = 0.0f;
    float _aspect = 0.0f;
    Vector2 _appliedFor{};
};

} // namespace engine
