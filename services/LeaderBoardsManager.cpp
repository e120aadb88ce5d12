#include "services/LeaderBoardsManager.h"

#include "engine/core/SceneObject.h"
#include "flow/GamePresets.h"
#include "services/LeaderBoardButtonController.h"

namespace UITemplate {

namespace {

// Every active object below root, at any depth, whose name differs from root's own.
void DestroyBelow(engine::SceneObject& root, engine::SceneObject& object) {
    for (engine::SceneObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        if (child->Name() != root.Name()) child->GetScene().Destroy(child);
        else DestroyBelow(root, *child);
    }
}

} // namespace

void LeaderBoardsManager::OnEnable() {
    engine::SceneObject* parent = _parent.Get();
    const GamePresets* presets = GamePresets::Instance();
    if (!parent || !presets || !_leaderBoardsTemplate) return;
    for (const LevelGroup& group : presets->Difficulties) {
        engine::SceneObject* button = GetSceneObject().GetScene().Instantiate(_leaderBoardsTemplate, parent);
        if (!button) continue;
        // Named after its pack, so that each can be told apart.
        button->SetName(group.LevelGroupName);
        if (auto* controller = button->GetComponent<LeaderBoardButtonController>()) controller->SetDifficulty(group);
    }
}

void LeaderBoardsManager::OnDisable() {
    if (engine::SceneObject* parent = _parent.Get()) DestroyBelow(*parent, *parent);
}

} // namespace UITemplate
