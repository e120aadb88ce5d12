#pragma once

#include "engine/core/Component.h"

namespace UITemplate {

// The keyboard's mute key: M turns sound and music off together, and on again when either was
// off, through the player record's switches, saved as the settings screen saves them.
class MuteKey : public engine::Component {
protected:
    void Update() override;
};

} // namespace UITemplate
