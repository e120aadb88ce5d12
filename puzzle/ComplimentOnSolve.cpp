/*
 * Watches the score while enabled and shows a random compliment when it rises, then hides it after
 * ShowSeconds.
 */
#include "puzzle/ComplimentOnSolve.h"

#include "engine/core/SceneObject.h"
#include "flow/ScorePop.h"
#include "localisation/MultiLanguageText.h"
#include "puzzle/Compliment.h"
#include "puzzle/QuandleGamePlaySave.h"

void ComplimentOnSolve::OnEnable() {
    _lastScore = UITemplate::ScorePop::CurrentScore();
    QuandleGamePlaySave::OnCorrectChanged.Subscribe(this, &ComplimentOnSolve::OnCorrectChanged);
}

void ComplimentOnSolve::OnDisable() {
    QuandleGamePlaySave::OnCorrectChanged.Unsubscribe(this, &ComplimentOnSolve::OnCorrectChanged);
}

void ComplimentOnSolve::OnCorrectChanged() {
    const int score = UITemplate::ScorePop::CurrentScore();
    const bool rose = score > _lastScore;
    // Stored on a fall too, so after 5 drops to 0 the next 1 counts as a rise.
    _lastScore = score;
    Compliment* compliment = Compliment::Instance();
    if (!rose || !compliment || !Compliment::IsAvailable2Show()) return;
    compliment->ShowRandom();
    // Ends the previous word's countdown, which would otherwise hide the new word too early.
    StopAllSequences();
    StartSequence(HideLater());
}

// Real time: the word goes on schedule also when the game's clock is slowed.
engine::Sequence ComplimentOnSolve::HideLater() {
    co_await engine::WaitRealSeconds{ShowSeconds};
    // Looked up again, since the compliment may have gone during the wait.
    if (Compliment* compliment = Compliment::Instance(); compliment && compliment->_text)
        compliment->_text->GetSceneObject().SetActive(false);
}
