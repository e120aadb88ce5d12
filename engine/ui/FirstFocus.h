#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks the control a screen opens with the keyboard's and gamepad's focus on: when it is
// enabled, the scene's focus navigator takes it as the screen's first focus.
class FirstFocus : public Component {
protected:
    void OnEnable() override;
};

} // namespace engine
