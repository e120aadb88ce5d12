/*
 * Keeps the score and wrong-tap labels in step with the saved game and lets the player trade score
 * for a skip. The save's change events carry no values here, so the handlers read the save afresh
 * each time, and they can also be called directly when the panel starts or is enabled. Without a
 * save, the handlers and the skip do nothing.
 */
#include "flow/SimpleGamePlayManager.h"

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "flow/GameEvents.h"
#include "flow/UsableControl.h"
#include "progress/KeptEndlessGame.h"
#include "progress/LevelSession.h"
#include "progress/PracticeSession.h"
#include "progress/Scores.h"
#include "puzzle/QuandleGamePlaySave.h"
#include "puzzle/TorsigridGameControls.h"

namespace UITemplate {

void SimpleGamePlayManager::Start() {
    QuandleGamePlaySave::OnCorrectChanged.Subscribe(this, &SimpleGamePlayManager::OnCorrectChanged);
    QuandleGamePlaySave::OnIncorrectChanged.Subscribe(this, &SimpleGamePlayManager::OnIncorrectChanged);
    // The events report later changes only, so the first values are drawn by hand.
    OnCorrectChanged();
    OnIncorrectChanged();
}

void SimpleGamePlayManager::OnEnable() {
    // HintScoreCost can be changed while the app runs, so the label is written again at each
    // enabling.
    if (_skipCostText) _skipCostText->SetText("-" + std::to_string(HintScoreCost));
    if (Scores::HasSave()) {
        OnCorrectChanged();
        OnIncorrectChanged();
    }
}

void SimpleGamePlayManager::OnDestroy() {
    QuandleGamePlaySave::OnCorrectChanged.Unsubscribe(this, &SimpleGamePlayManager::OnCorrectChanged);
    QuandleGamePlaySave::OnIncorrectChanged.Unsubscribe(this, &SimpleGamePlayManager::OnIncorrectChanged);
}

void SimpleGamePlayManager::OnCorrectChanged() {
    if (!Scores::HasSave()) return;
    auto& record = Scores::Instance();
    const int correct = record.GamePlaySave()->Correct();
    // A level game shows how far its target is.
    if (_correctText)
        _correctText->SetText(LevelSession::Active() ? std::to_string(correct) + " / " + std::to_string(LevelSession::Target())
                                                     : std::to_string(correct));
    // Uses the same bound as Skip: at the default cost of 10, a score of 9 disables the button and
    // 10 enables it.
    if (HintButton) UsableControl::Set(*HintButton, correct >= HintScoreCost);
    // The best score is the endless game's.
    if (correct > record.BestScore() && !KeptEndlessGame::Kept()) record.SetBestScore(correct);
}

void SimpleGamePlayManager::OnIncorrectChanged() {
    if (!Scores::HasSave()) return;
    // Counted against the limit, so the player sees how many wrong taps are left; practice has
    // no limit.
    const std::string count = std::to_string(Scores::Instance().GamePlaySave()->Incorrect());
    // Three wrong taps read "3" in practice; otherwise the limit follows after a slash.
    if (_incorrectText)
        _incorrectText->SetText(PracticeSession::Active()
                                    ? count
                                    : count + " / " + std::to_string(TorsigridGameControls::MaxIncorrect));
}

void SimpleGamePlayManager::Skip() {
    auto* play = Scores::Instance().GamePlaySave();
    if (!play || play->Correct() < HintScoreCost) return;
    // The test above keeps the result from falling below zero: 12 points at a cost of 10 leave 2.
    // The score is lowered before the event, so skip listeners read the reduced one.
    play->SetCorrect(play->Correct() - HintScoreCost);
    GameEvents::SkipAction();
}

} // namespace UITemplate
