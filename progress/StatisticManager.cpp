/*
 * Builds a row for each pack in the presets when enabled and removes the rows when disabled, so
 * the figures are read anew at every showing. A missing preset list, container or template leaves
 * the screen without rows.
 */
#include "progress/StatisticManager.h"

#include "engine/core/SceneObject.h"
#include "flow/GamePresets.h"
#include "progress/ListContainer.h"
#include "progress/StatisticController.h"

namespace UITemplate {

void StatisticManager::OnEnable() {
    const GamePresets* presets = GamePresets::Instance();
    if (!presets || !_statistics || !_statisticTemplate) return;
    for (const LevelGroup& pack : presets->Difficulties) {
        engine::SceneObject* row = GetSceneObject().GetScene().Instantiate(_statisticTemplate, _statistics);
        // Named after its pack, so each row has a path of its own.
        if (row) row->SetName(pack.LevelGroupName);
        if (auto* controller = row ? row->GetComponent<StatisticController>() : nullptr) controller->SetDifficulty(pack);
    }
}

void StatisticManager::OnDisable() {
    if (_statistics) ClearListContainer(*_statistics);
}

} // namespace UITemplate
