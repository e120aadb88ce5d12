#pragma once

#include "engine/core/Component.h"

// A window over the whole screen that grows in when it starts and goes when asked.
class PopupFullScreen : public engine::Component {
public:
    static constexpr float GrowSeconds = 0.1f;

    // Removes the window.
    void StartGame();

protected:
    void Start() override;
};
