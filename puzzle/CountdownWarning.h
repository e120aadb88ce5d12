#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Graphic;
}

// The countdown's last seconds: the label turns to the warning colour, pulses and ticks once for
// each second it shows.
class CountdownWarning : public engine::Component {
public:
    static constexpr float WarningSeconds = 5.0f;

    // Set by the scene.
    engine::Graphic* _label = nullptr;
    engine::Color _normalColor;
    engine::Color _warningColor;

    // Each frame the countdown runs, with the time left.
    void Show(float remaining);
    // The countdown stands still: the plain look.
    void Calm();

private:
    void SetWarning(bool warning);

    bool _warning = false;
    // The second last ticked for, 0 when none is: a pause and its return tick no second twice.
    int _tickedSecond = 0;
};
