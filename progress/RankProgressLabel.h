#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace UITemplate {

// The rank screen's numbers: stars collected of those the next star level needs, and how many
// are still missing. Kept up to date while shown.
class RankProgressLabel : public engine::Component {
public:
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Text> _neededText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCurrentStarChanged(float lastProgress, float newProgress);
    void Refresh();
};

} // namespace UITemplate
