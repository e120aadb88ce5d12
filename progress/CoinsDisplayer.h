#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace UITemplate {

// Shows the player's coins; a change counts up or down to the new balance over one second of
// real time.
class CoinsDisplayer : public engine::Component {
public:
    void GameManagerOnOnCoinChanged(int lastValue, int newValue);
    engine::Sequence UpdateCoins(int lastValue, int newValue);

    static constexpr float CountSeconds = 1.0f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int value);

    engine::Ref<engine::Text> _coinsText;
    // What the text shows, so a frame of the count that lands on the same number writes nothing.
    int _shown = -1;
};

} // namespace UITemplate
