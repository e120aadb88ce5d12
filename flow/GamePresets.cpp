/*
 * Finds the level pack chosen by the player record in the live component's list.
 */
#include "flow/GamePresets.h"

#include "progress/Scores.h"

namespace UITemplate {

const LevelGroup* GamePresets::CurrentLevelGroup() {
    if (!_instance) return nullptr;
    const int index = Scores::Instance().CurrentLevelGroupIndex();
    if (index < 0 || index >= static_cast<int>(_instance->Difficulties.size())) return nullptr;
    // Points into Difficulties, so resizing that vector can invalidate it.
    return &_instance->Difficulties[static_cast<size_t>(index)];
}

} // namespace UITemplate
