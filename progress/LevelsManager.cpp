/*
 * Builds the levels screen anew each time it is enabled, from the current pack and its completed
 * count, and empties the list when it is disabled. Each button gets a reference back to this
 * manager, through which a tap on a locked level reaches ShowLockedNote and its timed sequence.
 */
#include "progress/LevelsManager.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GamePresets.h"
#include "localisation/MultiLanguageText.h"
#include "progress/LevelController.h"
#include "progress/ListContainer.h"

namespace UITemplate {

void LevelsManager::OnEnable() {
    const LevelGroup* pack = GamePresets::CurrentLevelGroup();
    if (!pack) return;
    const int completed = pack->CompletedLevel();
    if (_currentDifficultyText) _currentDifficultyText->SetTranslateId(pack->LevelGroupName);
    if (_completedLevelsText) _completedLevelsText->SetText(std::to_string(completed) + "/" + std::to_string(pack->TotalLevel));
    if (_levelsImage) _levelsImage->SetColor(pack->MainColor);
    // The title, count and colour above are filled in even when the list cannot be built.
    if (!_levels || !_levelTemplate) return;
    for (int number = 1; number <= pack->TotalLevel; ++number) {
        engine::SceneObject* button = GetSceneObject().GetScene().Instantiate(_levelTemplate, _levels);
        // Named by its number, so each button has a path of its own.
        if (button) button->SetName("Level" + std::to_string(number));
        if (auto* controller = button ? button->GetComponent<LevelController>() : nullptr) {
            // Levels up to one past the completed count are open: with 3 completed, 1 to 4 can be
            // played and 5 is locked. With none completed, level 1 is open.
            controller->SetLevelInfo(number, completed + 1 >= number, *pack);
            controller->_levelsManager = this;
        }
    }
}

void LevelsManager::OnDisable() {
    // OnEnable only adds buttons, so without this the next showing would list every level twice.
    if (_levels) ClearListContainer(*_levels);
    // The note starts hidden on the next showing, however much of its wait was left.
    if (_lockedNote) _lockedNote->SetActive(false);
}

void LevelsManager::ShowLockedNote() {
    if (!_lockedNote) return;
    // A second tap while it shows keeps it up for the whole time again.
    StopSequence(_lockedNoteSequence);
    _lockedNoteSequence = StartSequence(LockedNote());
}

// Uses _lockedNote unchecked; ShowLockedNote has tested it before starting this.
engine::Sequence LevelsManager::LockedNote() {
    _lockedNote->SetActive(true);
    co_await engine::WaitRealSeconds{_lockedNoteSeconds};
    _lockedNote->SetActive(false);
}

} // namespace UITemplate
