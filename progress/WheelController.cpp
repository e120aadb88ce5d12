#include "progress/WheelController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "progress/Scores.h"

namespace UITemplate {

namespace {
constexpr int64_t TicksPerDay = 24LL * 60 * 60 * DateTime::TicksPerSecond;
}

bool WheelController::SpunToday() {
    return Scores::Instance().LastSpin().Ticks() + TicksPerDay >= DateTime::Now().Ticks();
}

void WheelController::Update() {
    const GameState state = GameManager::GetGameState();
    if (AlreadyShowed || state == GameState::Wheel) return;
    if (SpunToday() || state == GameState::GamePlatformMessage) return;
    _prepareTime += engine::Time::DeltaTime();
    // A request that a transition or a loader blocks is made again in the next frames.
    if (_prepareTime <= _wheelShowTime) return;
    GameManager::SetGameState(GameState::Wheel);
    if (GameManager::GetGameState() == GameState::Wheel) engine::Log::Write("Daily wheel offered");
}

} // namespace UITemplate
