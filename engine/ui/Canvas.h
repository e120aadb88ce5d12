#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Projection.h"

namespace engine {

class SceneObject;

// The root of a UI tree. It sizes its object so that a layout made for the reference resolution
// fills any screen, and it owns the projection through which the tree is drawn and hit.
class Canvas : public Component {
public:
    enum class ScaleMode {
        // Blends, in log space, between fitting the width (0) and fitting the height (1).
        MatchWidthOrHeight,
        // The whole reference rectangle fits the screen.
        Shrink,
        // As Shrink, but the canvas keeps the reference width, centred between bars at the sides
        // of a wider screen, and takes the screen's whole height: a taller screen adds room in the
        // middle while whatever is anchored to the top and bottom stays at the screen's edges.
        Letterbox,
    };

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScaleMode GetScaleMode() const { return _scaleMode; }
    // Before a screen size is applied the mode takes effect with it; afterwards the canvas
    // object's scale follows in the canvas's next update, as a scaler that runs every frame does.
    void SetScaleMode(ScaleMode mode);
    // A mode change is set but the canvas object's scale does not show it yet.
    bool ScaleModePending() const { return _appliedScaleMode != _scaleMode; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit for the last applied screen size and scale mode (1 before any).
    float ScaleFactor() const;
    // Changes whenever any canvas's scale factor does, so text rendered for a screen is rendered
    // again for the new one.
    static uint64_t ScaleChanges() { return _scaleChanges; }
    Vector2 ScreenSize() const { return _screenSize; }
    // Makes the object's rectangle the screen (in Letterbox mode the part between the side bars),
    // ScaleFactor() pixels per unit, bottom-left at (0, 0) of the screen.
    void ApplyScreenSize(int width, int height);
    // The whole screen in canvas units, side bars included (the reference size before any).
    Vector2 ScreenSizeInUnits() const;

    // Distance of the eye from the screen in pixels: the screen height unless set (the tumble then
    // reads clearly as 3D); 0 means orthographic.
    float EyeDistance() const;
    void SetEyeDistance(float pixels);
    Projection GetProjection() const { return {_screenSize, EyeDistance()}; }

    // The canvas on the object or its nearest ancestor.
    static Canvas* Find(const SceneObject& object);

protected:
    void Update() override;

private:
    void Refresh();

    Vector2 _referenceResolution{1080.0f, 1920.0f};
    ScaleMode _scaleMode = ScaleMode::MatchWidthOrHeight;
    ScaleMode _appliedScaleMode = ScaleMode::MatchWidthOrHeight; // what ScaleFactor and the object show
    float _match = 0.0f;
    Vector2 _screenSize{};
    std::optional<float> _eyeDistance;
    float _appliedScale = 1.0f;
    // Only ever counts up, and is only compared: nothing to reset.
    static inline uint64_t _scaleChanges = 0;
};

} // namespace engine
