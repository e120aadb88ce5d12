/*
 * Animates the score counter when the score rises. OnEnable takes the current score as the
 * baseline, and OnCorrectChanged compares each new score with it. OnDisable stops the animation
 * and restores the resting look.
 */
#include "flow/ScorePop.h"

#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "progress/Scores.h"
#include "puzzle/QuandleGamePlaySave.h"

namespace UITemplate {

namespace {

constexpr float kPopScale = 1.3f;

} // namespace

int ScorePop::CurrentScore() {
    const QuandleGamePlaySave* play = Scores::Instance().GamePlaySave();
    return play ? play->Correct() : 0;
}

void ScorePop::OnEnable() {
    // A score shown on coming back (a continued game) is no rise.
    _lastScore = CurrentScore();
    QuandleGamePlaySave::OnCorrectChanged.Subscribe(this, &ScorePop::OnCorrectChanged);
}

void ScorePop::OnDisable() {
    QuandleGamePlaySave::OnCorrectChanged.Unsubscribe(this, &ScorePop::OnCorrectChanged);
    engine::Tweens::Cancel(GetSceneObject());
    // The cancelled animation may have stopped halfway, so scale and colour are put back by hand.
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (_label) _label->SetColor(_normalColor);
}

void ScorePop::OnCorrectChanged() {
    const int score = CurrentScore();
    const bool rose = score > _lastScore;
    // Stored before the early return so that a fall lowers the baseline: after 12 to 2, a rise to
    // 3 pops again.
    _lastScore = score;
    if (!rose) return;
    engine::SceneObject& counter = GetSceneObject();
    // Ends an earlier pop first, so that two animations do not drive the same scale.
    engine::Tweens::Cancel(counter);
    if (_label) _label->SetColor(_popColor);
    engine::Tweens::ScaleTo(counter, {kPopScale, kPopScale, 1.0f}, GrowSeconds,
                            {.OnComplete = [this, &counter] {
                                // Runs after the swell and uses the raw this and counter, so the
                                // cancel in OnDisable must stay.
                                if (_label) _label->SetColor(_normalColor);
                                engine::Tweens::ScaleTo(counter, {1.0f, 1.0f, 1.0f}, SettleSeconds);
                            }});
}

} // namespace UITemplate
