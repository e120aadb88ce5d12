/*
 * Fills one pack entry and, on LoadLevel, makes that pack the current one and asks for the levels
 * screen. SetDifficulty has to come first, as LoadLevel uses the index it stored; without it that
 * is pack 0.
 */
#include "progress/PackageController.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/GamePresets.h"
#include "localisation/MultiLanguageText.h"
#include "progress/Scores.h"

namespace UITemplate {

void PackageController::SetDifficulty(int index) {
    _index = index;
    // An index outside the list makes at() throw, a negative one too, since it becomes a huge
    // size_t.
    const LevelGroup& pack = GamePresets::Instance()->Difficulties.at(static_cast<size_t>(index));
    if (_difficultyText) _difficultyText->SetTranslateId(pack.LevelGroupName);
    if (_levelsText) _levelsText->SetText(std::to_string(pack.CompletedLevel()) + "/" + std::to_string(pack.TotalLevel));
    if (_difficultyImage) _difficultyImage->SetColor(pack.MainColor);
    // Without an emoji the entry keeps the picture its template has.
    if (_emojiImage && !pack.Emoji.empty()) {
        _emojiImage->GetSceneObject().SetActive(true);
        _emojiImage->SetSprite(pack.Emoji);
    }
}

void PackageController::LoadLevel() {
    Scores::Instance().SetCurrentLevelGroupIndex(_index);
    GameManager::SetGameState(GameState::Levels);
}

} // namespace UITemplate
