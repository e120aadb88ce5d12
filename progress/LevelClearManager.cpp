/*
 * Runs the level-clear screen: OnEnable resets its parts and starts EndGameIEnumerator, which pays
 * the pack's stars and then, if the star level rose, a coin bonus. The sequence pauses twice, and
 * after each pause it fetches the score record again instead of holding a reference across the
 * wait.
 */
#include "progress/LevelClearManager.h"

#include <string>

#include "audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "flow/GameEvents.h"
#include "flow/GamePresets.h"
#include "progress/LevelSession.h"
#include "progress/Scores.h"

namespace UITemplate {

void LevelClearManager::OnEnable() {
    if (_goParticle) _goParticle->GetSceneObject().SetActive(false);
    const LevelGroup* pack = GamePresets::CurrentLevelGroup();
    // The button shows while the index is below the pack's total: at 49 of 50 it does, at 50 it
    // does not.
    if (_nextButton) _nextButton->SetActive(pack && Scores::Instance().CurrentLevelIndex() < pack->TotalLevel);
    if (_addedCoinsLabel) _addedCoinsLabel->SetActive(false);
    StartSequence(EndGameIEnumerator());
}

void LevelClearManager::NextLevel() { GameEvents::NextLevel(); }

engine::Sequence LevelClearManager::EndGameIEnumerator() {
    const LevelGroup* pack = GamePresets::CurrentLevelGroup();
    if (!pack) co_return;
    // With 4 completed before and an index now at 5, the sequence goes on to the reward; with 5
    // before, it stops.
    const int currentLevel = LevelSession::CompletedLevelBeforeClear(*pack);
    co_await engine::WaitRealSeconds{0.2f};
    GameScores& record = Scores::Instance();
    // A level cleared before earns nothing.
    if (currentLevel >= record.CurrentLevelIndex()) co_return;
    // Looked up again: the packs may have changed while this waited.
    pack = GamePresets::CurrentLevelGroup();
    if (!pack) co_return;
    // Read before AddStar, as the comparison after the next wait needs the old level.
    const int sl = record.StarLevel();
    record.AddStar(pack->StarXPReward);
    co_await engine::WaitRealSeconds{0.3f};
    GameScores& after = Scores::Instance();
    if (after.StarLevel() <= sl) co_return;

    // One draw, from 30 to 44, serves as particle count, label text and coins, so the three agree.
    const int bonus = engine::Random::Range(MinBonus, BonusEnd);
    if (engine::ParticleSystem* burst = _goParticle.Get()) {
        burst->GetSceneObject().SetActive(true);
        burst->Emission.Enabled = true;
        burst->Emit(bonus);
    }
    if (engine::SceneObject* label = _addedCoinsLabel.Get()) {
        if (auto* text = label->GetComponentInChildren<engine::Text>(true)) text->SetText("+" + std::to_string(bonus));
        label->SetActive(true);
    }
    after.SetCoin(after.Coin() + bonus);
    SoundManager::Play(SoundType::RankUp, 1.0f, false);
}

} // namespace UITemplate
