/*
 * Derives one scale from the screen and reference sizes and writes it, with a matching rectangle,
 * to the canvas object's transform. The setters and ApplyScreenSize store their input and Refresh
 * applies it, except that a scale mode set once a screen is known waits for Update or another
 * refresh.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // Written as a negation so that NaN is refused too; both values later serve as divisors.
    if (!(resolution.X > 0.0f && resolution.Y > 0.0f)) {
        Log::Write("Canvas reference resolution must be positive; keeping the previous one");
        return;
    }
    _referenceResolution = resolution;
    Refresh();
}

void Canvas::SetScaleMode(ScaleMode mode) {
    _scaleMode = mode;
    if (_screenSize == Vector2::Zero) _appliedScaleMode = mode;
}

void Canvas::Update() {
    if (ScaleModePending()) Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = MathUtil::Clamp01(match);
    Refresh();
}

float Canvas::ScaleFactor() const {
    if (!(_screenSize.X > 0.0f && _screenSize.Y > 0.0f)) return 1.0f;
    const float byWidth = _screenSize.X / _referenceResolution.X;
    const float byHeight = _screenSize.Y / _referenceResolution.Y;
    if (_appliedScaleMode != ScaleMode::MatchWidthOrHeight) return std::min(byWidth, byHeight);
    // A screen twice the reference width at equal height, matched at 0.5, gives the square root of
    // 2, about 1.41.
    return std::exp(MathUtil::LerpUnclamped(std::log(byWidth), std::log(byHeight), _match));
}

void Canvas::ApplyScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Write("Ignoring screen size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    _screenSize = {static_cast<float>(width), static_cast<float>(height)};
    Refresh();
}

Vector2 Canvas::ScreenSizeInUnits() const {
    if (_screenSize == Vector2::Zero) return _referenceResolution;
    return _screenSize / ScaleFactor();
}

void Canvas::Refresh() {
    // Must precede ScaleFactor, which reads the applied mode.
    _appliedScaleMode = _scaleMode;
    if (_screenSize == Vector2::Zero) return;
    const float scale = ScaleFactor();
    if (scale != _appliedScale) {
        _appliedScale = scale;
        ++_scaleChanges;
    }
    Vector2 size = _screenSize / scale;
    float sideBar = 0.0f;
    if (_appliedScaleMode == ScaleMode::Letterbox) {
        // Half the spare width, turned back into pixels: at scale 1, a 1920-wide screen and 1080
        // reference leave 420 on each side.
        sideBar = (size.X - _referenceResolution.X) * 0.5f * scale;
        size.X = _referenceResolution.X;
    }
    Transform& t = GetTransform();
    t.SetAnchors(Vector2::Zero, Vector2::Zero);
    t.SetPivot(Vector2::Zero);
    t.SetAnchoredPosition({sideBar, 0.0f});
    t.SetSizeDelta(size);
    t.SetLocalScale({scale, scale, scale});
}

float Canvas::EyeDistance() const { return _eyeDistance.value_or(_screenSize.Y); }

void Canvas::SetEyeDistance(float pixels) { _eyeDistance = std::max(pixels, 0.0f); }

Canvas* Canvas::Find(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }

} // namespace engine
