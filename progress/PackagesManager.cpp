/*
 * Builds the packs list on enabling, in the order of the presets, and clears it on disabling so
 * that the next showing starts without old entries.
 */
#include "progress/PackagesManager.h"

#include "engine/core/SceneObject.h"
#include "flow/GamePresets.h"
#include "progress/ListContainer.h"
#include "progress/PackageController.h"

namespace UITemplate {

void PackagesManager::OnEnable() {
    const GamePresets* presets = GamePresets::Instance();
    if (!presets || !_packages || !_packageTemplate) return;
    for (size_t i = 0; i < presets->Difficulties.size(); ++i) {
        engine::SceneObject* entry = GetSceneObject().GetScene().Instantiate(_packageTemplate, _packages);
        // Named after its pack, so each entry has a path of its own.
        if (entry) entry->SetName(presets->Difficulties[i].LevelGroupName);
        // The loop position is handed over as the pack's index, which the entry later uses to
        // select its pack.
        if (auto* controller = entry ? entry->GetComponent<PackageController>() : nullptr)
            controller->SetDifficulty(static_cast<int>(i));
    }
}

void PackagesManager::OnDisable() {
    if (_packages) ClearListContainer(*_packages);
}

} // namespace UITemplate
