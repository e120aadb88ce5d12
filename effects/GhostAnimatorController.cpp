#include "effects/GhostAnimatorController.h"

#include <algorithm>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Device.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace UITemplate {

namespace {

constexpr const char* ClipName = "scaledGhost";
constexpr const char* AuthoredStartClip = "GhostNull";

engine::Canvas* FirstCanvasIn(const engine::Scene& scene) {
    for (const engine::SceneObject* root : scene.Roots()) {
        if (auto* canvas = root->GetComponentInChildren<engine::Canvas>(true)) return canvas;
    }
    return nullptr;
}

} // namespace

void GhostAnimatorController::OnCreate() {
    _animator = GetComponent<engine::LegacyAnimation>();
    _rect = &GetTransform();
    _canvasScaler = FirstCanvasIn(GetSceneObject().GetScene());
}

void GhostAnimatorController::OnEnable() {
    realAspect = static_cast<float>(engine::Device::ScreenHeight()) / static_cast<float>(engine::Device::ScreenWidth());
    if (engine::Canvas* canvas = _canvasScaler.Get()) {
        const engine::Vector2 reference = canvas->ReferenceResolution();
        refAspect = reference.Y / reference.X;
    }
}

void GhostAnimatorController::SetupGhost() {
    _needPlay = false;
    _ghostStage = GhostStage::None;
}

void GhostAnimatorController::MoveUnder(engine::SceneObject* parent) {
    GetSceneObject().SetParentKeepingWorldPlacement(parent);
    GetSceneObject().SetAsFirstSibling();
}

void GhostAnimatorController::Update() {
    engine::Canvas* canvas = _canvasScaler.Get();
    if (!canvas && _ghostStage != GhostStage::Complete) {
        // Without a canvas there is nothing to measure against: the ghost stays where it is.
        _ghostStage = GhostStage::Complete;
        return;
    }
    switch (_ghostStage) {
    case GhostStage::None:
        if (engine::Animator* main = _mainAnimator.Get()) main->SetEnabled(false);
        _ghostStage = GhostStage::ChangeCanvasTypeToShrink;
        break;
    case GhostStage::ChangeCanvasTypeToShrink:
        _scaleBefore = canvas->GetTransform().LocalScale().X;
        _modeBefore = canvas->GetScaleMode();
        canvas->SetScaleMode(engine::Canvas::ScaleMode::Shrink);
        _ghostStage = GhostStage::ChangeCanvasTypeToMath;
        break;
    case GhostStage::ChangeCanvasTypeToMath:
        _scaleAfter = canvas->GetTransform().LocalScale().X;
        // The same scale means the canvas has not applied the mode yet, unless the screen has the
        // reference's shape; or unless it has applied it and the two modes agree on this screen
        // (the tall phone's width fit), which would otherwise be waited on for ever.
        if (_scaleAfter == _scaleBefore && realAspect / refAspect != 1.0f && canvas->ScaleModePending()) break;
        canvas->SetScaleMode(_modeBefore);
        _ghostStage = GhostStage::ChangeParentToCanvas;
        break;
    case GhostStage::ChangeParentToCanvas:
        CanvasScale = _scaleBefore != 0.0f ? _scaleAfter / _scaleBefore : 1.0f;
        _realParent = GetSceneObject().Parent();
        MoveUnder(&canvas->GetSceneObject());
        _ghostStage = GhostStage::GhostToCenter;
        break;
    case GhostStage::GhostToCenter:
        _rect->SetAnchoredPosition(engine::Vector2::Zero);
        _ghostStage = GhostStage::ChangeParentToDefault;
        break;
    case GhostStage::ChangeParentToDefault:
        // A parent gone meanwhile leaves the ghost on the canvas, at the centre.
        if (engine::SceneObject* parent = _realParent.Get()) MoveUnder(parent);
        _ghostStage = GhostStage::CreateAnimation;
        break;
    case GhostStage::CreateAnimation:
        CreateAnimation();
        if (engine::Animator* main = _mainAnimator.Get()) main->SetEnabled(true);
        _ghostStage = GhostStage::WaitToPlay;
        break;
    case GhostStage::WaitToPlay:
        if (!_needPlay) break;
        _needPlay = false;
        if (_animator) _animator->Play(ClipName);
        _ghostStage = GhostStage::Complete;
        break;
    case GhostStage::Complete:
        break;
    }
}

void GhostAnimatorController::CreateAnimation() {
    const float d = _delta;
    if (_animator) _animator->Play(AuthoredStartClip);
    const engine::Vector2 centre = _rect->AnchoredPosition();
    const float s = std::min(realAspect / refAspect, refAspect / realAspect) * 2.0f * CanvasScale;

    _animationPosKeysY = {{1.5f - d, 0.0f}, {2.05f - d, 155.0f}, {2.3333f - d, 84.0f}, {2.6333f - d, 100.0f}};
    _animationPosKeysX = {{1.5f - d, 0.0f}, {2.05f - d, -15.0f}, {2.333f - d, -15.0f}};
    _animationScaleKeys = {{1.5f - d, 2.0f}, {2.05f - d, 0.85f}, {2.283f - d, 1.0f}};
    _animationPosKeysY[0].Value = centre.Y;
    _animationPosKeysX[0].Value = centre.X;
    _animationScaleKeys[0].Value = s;
    _rect->SetLocalScale({s, s, s});

    // Keys keep their zero tangents, so the ghost eases out of and into every key, and the
    // curves hold their end values on both sides.
    auto clip = std::make_shared<engine::AnimationClip>(ClipName, _animationPosKeysY.back().Time);
    clip->AddCurve("", engine::AnimatedProperty::AnchoredPositionX, engine::AnimationCurve(_animationPosKeysX));
    clip->AddCurve("", engine::AnimatedProperty::AnchoredPositionY, engine::AnimationCurve(_animationPosKeysY));
    clip->AddCurve("", engine::AnimatedProperty::LocalScaleX, engine::AnimationCurve(_animationScaleKeys));
    clip->AddCurve("", engine::AnimatedProperty::LocalScaleY, engine::AnimationCurve(_animationScaleKeys));
    if (_animator) _animator->AddClip(std::move(clip), engine::WrapMode::ClampForever);
}

} // namespace UITemplate
