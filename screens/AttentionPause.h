#pragma once

#include "engine/core/Component.h"

namespace UITemplate {

// While the window is in the background or minimised, the game is paused (as its pause control
// pauses it, which saves the record) and no sound plays; back again, the sound goes on and the
// game waits on its pause screen.
class AttentionPause : public engine::Component {
protected:
    void Update() override;
};

} // namespace UITemplate
