#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace UITemplate {

// Shows the player's star level and, in every fill image, the progress towards the next one.
// A gain of stars fills the bar over 0.3 seconds of real time, running on to full and starting
// again from empty when a star level is gained; the level itself changes at once.
class RankDisplayer : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> _rankImages;

    void GameManagerOnOnStarChanged(int lastValue, int newValue);
    void GameScoresOnOnCurrentStarChanged(float lastValue, float newValue);
    engine::Sequence UpdateValue(float lastProgress, float newProgress);
    void UpdateAllFills(float value);

    static constexpr float FillSeconds = 0.3f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Text> _rankText;
};

} // namespace UITemplate
