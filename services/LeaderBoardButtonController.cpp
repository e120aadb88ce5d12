/*
 * Keeps its own copy of the level pack given to SetDifficulty, so that a later press can open the
 * board named after that pack.
 */
#include "services/LeaderBoardButtonController.h"

#include "engine/ui/Image.h"
#include "localisation/MultiLanguageText.h"
#include "services/LeaderBoardManager.h"

namespace UITemplate {

void LeaderBoardButtonController::SetDifficulty(const LevelGroup& difficulty) {
    _difficulty = difficulty;
    if (_difficultyText) _difficultyText->SetTranslateId(difficulty.LevelGroupName);
    if (_difficultyImage) _difficultyImage->SetColor(difficulty.MainColor);
}

void LeaderBoardButtonController::LoadLeaderBoard() { LeaderBoardManager::OpenBoard(_difficulty.LevelGroupName); }

} // namespace UITemplate
