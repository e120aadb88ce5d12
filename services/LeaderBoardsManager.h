#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace UITemplate {

// The leaderboard chooser: one button per level pack, made each time the chooser opens and
// removed each time it closes.
class LeaderBoardsManager : public engine::Component {
public:
    // A chooser button carrying a LeaderBoardButtonController.
    engine::Template _leaderBoardsTemplate;
    engine::Ref<engine::SceneObject> _parent;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace UITemplate
