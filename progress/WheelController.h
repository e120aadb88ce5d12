#pragma once

#include "engine/core/Component.h"

namespace UITemplate {

// Offers the daily wheel by itself: once per process, after some seconds of game time, when the
// last spin is more than a day old, from any screen but the sign-in prompt.
class WheelController : public engine::Component {
public:
    // Set once the wheel screen has been shown in this process, by whatever route.
    static inline bool AlreadyShowed = false;

    // Seconds of game time to count before the offer.
    float _wheelShowTime = 10.0f;

    float PrepareTime() const { return _prepareTime; }

    // Whether the last spin is less than a day old.
    static bool SpunToday();
    static void ResetProcessState() { AlreadyShowed = false; }

protected:
    void Update() override;

private:
    float _prepareTime = 0.0f;
};

} // namespace UITemplate
