#pragma once

#include "engine/core/Component.h"

namespace engine {
class Selectable;
}

namespace UITemplate {

// The pause panel's controls: continue, restart, and a skip that the coin balance unlocks.
class PauseManager : public engine::Component {
public:
    engine::Selectable* _skipButton = nullptr;

    void Continue();
    void Restart();
    void Skip();

protected:
    void OnEnable() override;
};

} // namespace UITemplate
