/*
 * Carries one spin of the wheel from the button press to the payout. The press draws the sector
 * first and then starts a tween to its angle. While the tween runs, the frame update counts
 * passing sector edges and restarts the sound; its completion pays the coins. Game state changes
 * stay blocked from the press to that completion.
 */
#include "progress/DailyWheel.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/GameManager.h"
#include "progress/Scores.h"
#include "progress/WheelController.h"

namespace UITemplate {

// With 8 sectors, index 3 gives 45 * 3 + 2520 - 22.5 = 2632.5 degrees. The division is by whole
// numbers, so sectors must not be 0; OnSpinBtn turns back on an empty reward list first.
float DailyWheel::StopAngle(int index, int sectors) {
    return static_cast<float>((360 / sectors) * index) + 2520.0f - 22.5f;
}

void DailyWheel::OnEnable() {
    if (rewardParticle) rewardParticle->Emission.Enabled = false;
    WheelController::AlreadyShowed = true;
    if (WheelController::SpunToday() && _spinButton) _spinButton->SetActive(false);
    ShowComeBackNote();
}

void DailyWheel::ShowComeBackNote() {
    if (!_comeBackNote) return;
    // A missing spin button counts as hidden, a missing close button as shown.
    const bool spinShown = _spinButton && _spinButton->ActiveSelf();
    const bool closeShown = !_closeButton || _closeButton->ActiveSelf();
    _comeBackNote->SetActive(!spinShown && closeShown);
}

void DailyWheel::OnSpinBtn() {
    if (rewardAmount.empty() || !spinWheel) return;
    if (_spinButton) _spinButton->SetActive(false);
    if (_closeButton) _closeButton->SetActive(false);
    ShowComeBackNote();
    GameManager::SetBlockChangeGameState(true);
    Scores::Instance().SetLastSpin(DateTime::Now());
    const int sectors = static_cast<int>(rewardAmount.size());
    _chosen = engine::Random::Range(0, sectors);
    SoundManager::Play(SoundType::Wheel, 1.0f, true);
    _spinning = true;
    _lastAngle = spinWheel->GetTransform().LocalEulerAngles().Z;
    // Counting starts from where the wheel stands, so edges already behind it make no sound: at
    // 112.5 degrees with 8 sectors, 2 edges count as passed.
    _turned = std::fmod(_lastAngle + 360.0f, 360.0f);
    _edgesPassed = static_cast<int>(_turned * static_cast<float>(sectors) / 360.0f);
    // The callback runs after _spinTime and looks the component up again through the reference; if
    // that gives null, nothing is paid.
    const engine::Ref<DailyWheel> self = this;
    const int sector = _chosen;
    engine::Tweens::RotateZTo(*spinWheel, StopAngle(sector, sectors), _spinTime, {.OnComplete = [self, sector] {
                                  if (DailyWheel* wheel = self.Get()) wheel->OnSpinEnd(sector);
                              }});
}

void DailyWheel::Update() {
    if (!_spinning || !spinWheel || rewardAmount.empty()) return;
    // The angle reads back within one turn; the wheel only goes forwards.
    const float angle = spinWheel->GetTransform().LocalEulerAngles().Z;
    // Adding 720 keeps the difference positive across the wrap: from 350 to 10 degrees is -340 +
    // 720 = 380, so 20 degrees forwards.
    _turned += std::fmod(angle - _lastAngle + 720.0f, 360.0f);
    _lastAngle = angle;
    const int edges = static_cast<int>(_turned * static_cast<float>(rewardAmount.size()) / 360.0f);
    if (edges == _edgesPassed) return;
    _edgesPassed = edges;
    SoundManager::Play(SoundType::Wheel, 1.0f, true);
}

void DailyWheel::OnSpinEnd(int sector) {
    // Cleared before the loop is stopped, so no later Update starts the sound again.
    _spinning = false;
    SoundManager::StopSoundLooping();
    const int coins = rewardAmount[static_cast<size_t>(sector)];
    GameScores& record = Scores::Instance();
    record.SetCoin(record.Coin() + coins);
    if (engine::ParticleSystem* shower = rewardParticle.Get()) {
        shower->Emission.Enabled = true;
        shower->Emit(coins);
    }
    SoundManager::Play(SoundType::Money, 0.6f, false);
    GameManager::SetBlockChangeGameState(false);
    // Must come before ShowComeBackNote, which reads the close button's state.
    if (_closeButton) _closeButton->SetActive(true);
    ShowComeBackNote();
}

} // namespace UITemplate
