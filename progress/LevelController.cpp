/*
 * Drives one level button: SetLevelInfo stores the number and availability and colours the parts,
 * and LoadLevel later acts on those stored values. An available level goes to LevelSession, a
 * locked one starts the Shake sequence and notifies the LevelsManager.
 */
#include "progress/LevelController.h"

#include <string>

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/LevelGroup.h"
#include "progress/LevelSession.h"
#include "progress/LevelsManager.h"

namespace UITemplate {

void LevelController::SetLevelInfo(int number, bool available, const LevelGroup& difficulty) {
    _number = number;
    _available = available;
    if (_levelText) {
        _levelText->SetText(std::to_string(number));
        _levelText->SetColor(available ? difficulty.MainColor : engine::Color::White);
    }
    if (_levelImage) _levelImage->SetColor(available ? engine::Color::White : difficulty.SecondColor);
    if (_lockIcon) _lockIcon->SetActive(!available);
}

void LevelController::LoadLevel() {
    if (_available) {
        LevelSession::Play(_number);
        return;
    }
    // A repeated tap starts the shake over, so two sequences never turn the button at once.
    StopAllSequences();
    StartSequence(Shake());
    if (LevelsManager* levels = _levelsManager.Get()) levels->ShowLockedNote();
}

engine::Sequence LevelController::Shake() {
    // A quick fading wiggle about the button's centre: the layout owns its position, not its turn.
    constexpr float Degrees = 9.0f;
    constexpr float Wiggles = 3.0f;
    float elapsed = 0.0f;
    while (elapsed < ShakeSeconds) {
        const float t = elapsed / ShakeSeconds;
        // The sine gives three full swings while the factor 1 - t shrinks them to nothing. At t =
        // 1/12, about 0.033 seconds in, the sine first peaks and the angle is 9 * 11/12 = 8.25
        // degrees.
        const float angle = Degrees * (1.0f - t) * std::sin(2.0f * std::numbers::pi_v<float> * Wiggles * t);
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
        co_await engine::WaitFrame{};
        elapsed += engine::Time::UnscaledDeltaTime();
    }
    // The loop ends without drawing t = 1, so the last frame's tilt has to be cleared here.
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

} // namespace UITemplate
