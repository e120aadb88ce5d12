/*
 * Turns the wheel frame by frame for 0.5 to 2 seconds, then brings it back onto a sector boundary.
 * Spin starts Rotate, which waits for DetectSector as its last step. The result goes only to the
 * log.
 */
#include "progress/WheelManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace UITemplate {

void WheelManager::Spin() {
    // A second tap mid-spin starts over rather than running two spins against each other.
    StopAllSequences();
    StartSequence(Rotate());
}

engine::Sequence WheelManager::Rotate() {
    const float duration = engine::Random::Range(0.5f, 2.0f);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float dt = engine::Time::DeltaTime();
        elapsed += dt;
        // Fetched anew each frame, as the wheel may be destroyed during a wait; the loop then just
        // runs out its time.
        if (engine::SceneObject* wheel = _wheelTransform.Get()) wheel->GetTransform().Rotate(_rotateSpeed * dt);
        co_await engine::WaitFrame{};
    }
    auto settle = DetectSector();
    co_await settle;
}

engine::Sequence WheelManager::DetectSector() {
    if (!_wheelTransform) co_return;
    const float angle = engine::MathUtil::Repeat(_wheelTransform->GetTransform().LocalEulerAngles().Z, 360.0f);
    // 100 degrees give sector 2 and a target of 90; the clamp keeps the index inside the table
    // whatever the division gives.
    const int sector = std::clamp(static_cast<int>(angle / 45.0f), 0, static_cast<int>(_sectors.size()) - 1);
    engine::Log::Write("Sector " + std::to_string(sector));
    const float target = static_cast<float>(sector) * 45.0f;
    engine::Log::Write(std::to_string(_sectors[static_cast<size_t>(sector)]));
    float elapsed = 0.0f;
    while (elapsed < 0.5f) {
        elapsed += engine::Time::DeltaTime();
        // Linear over half a second: from 100 towards 90 it stands at 95 after 0.25 seconds, and
        // the cap stops a long frame overshooting.
        if (engine::SceneObject* wheel = _wheelTransform.Get())
            wheel->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle + std::min(1.0f, 2.0f * elapsed) * (target - angle)});
        co_await engine::WaitFrame{};
    }
}

} // namespace UITemplate
