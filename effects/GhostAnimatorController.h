#pragma once

#include <vector>

#include "effects/GhostStage.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Animator;
class LegacyAnimation;
class Transform;
} // namespace engine

namespace UITemplate {

// The mascot's fly-in on the home screen: the ghost appears enlarged at the centre of the
// screen and flies to its place, shrinking to its own size with a small bounce. Screens differ
// in shape, so the clip is written at run time from the canvas's centre and the screen's aspect,
// over several frames, one stage per frame.
class GhostAnimatorController : public engine::Component {
public:
    // The canvas scale under Shrink over the scale under the mode in force before, from the last
    // measurement.
    static inline float CanvasScale = 1.0f;
    static void ResetProcessState() { CanvasScale = 1.0f; }

    // Seconds taken off every key time.
    float _delta = 0.66f;
    // The ghost's other animations, off while the fly-in is prepared.
    engine::Ref<engine::Animator> _mainAnimator;

    // Starts the preparation again from its first stage and drops any earlier play request.
    void SetupGhost();
    // The clip plays in the first frame in which the preparation stands ready.
    void Play() { _needPlay = true; }

    GhostStage Stage() const { return _ghostStage; }
    bool NeedPlay() const { return _needPlay; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void CreateAnimation();
    void MoveUnder(engine::SceneObject* parent);

    engine::LegacyAnimation* _animator = nullptr;
    engine::Ref<engine::SceneObject> _realParent;
    engine::Transform* _rect = nullptr;
    std::vector<engine::Keyframe> _animationPosKeysX;
    std::vector<engine::Keyframe> _animationPosKeysY;
    // Drives both the x and the y scale.
    std::vector<engine::Keyframe> _animationScaleKeys;
    GhostStage _ghostStage = GhostStage::Complete;
    engine::Ref<engine::Canvas> _canvasScaler;
    // The mode the canvas goes back to once measured.
    engine::Canvas::ScaleMode _modeBefore = engine::Canvas::ScaleMode::MatchWidthOrHeight;
    float _scaleBefore = 0.0f;
    float _scaleAfter = 0.0f;
    bool _needPlay = false;
    float refAspect = 0.0f;
    float realAspect = 0.0f;
};

} // namespace UITemplate
