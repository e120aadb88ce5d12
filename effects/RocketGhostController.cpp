/*
 * Blocks screen changes while the component lives, adds up its own age and destroys its object
 * once that age passes the limit. Until then each frame moves one element onto another's world
 * position.
 */
#include "effects/RocketGhostController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "flow/GameManager.h"

namespace UITemplate {

void RocketGhostController::OnCreate() { GameManager::SetBlockChangeGameState(true); }

void RocketGhostController::Update() {
    // Held every frame: a transition that ends meanwhile lifts the block it set.
    GameManager::SetBlockChangeGameState(true);
    _currentTime += engine::Time::DeltaTime();
    // With Timeout at 5, TimeOut() turns true at 5 seconds and the object goes after 6.
    if (_currentTime > Timeout + 1.0f) {
        GetSceneObject().GetScene().Destroy(&GetSceneObject());
        return;
    }
    engine::SceneObject* target = _target.Get();
    engine::SceneObject* base = _baseTransform.Get();
    if (!target || !base) return;
    engine::Transform& moved = base->GetTransform();
    const engine::Vector3 world = target->GetTransform().Position();
    // A local position is relative to the parent, so the world point is converted first.
    const engine::Vector3 local = moved.Owner().Parent()
                                      ? moved.Owner().Parent()->GetTransform().WorldToLocal().MultiplyPoint3x4(world)
                                      : world;
    moved.SetLocalPosition(local);
}

void RocketGhostController::OnDestroy() { GameManager::SetBlockChangeGameState(false); }

} // namespace UITemplate
