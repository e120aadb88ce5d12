#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {
class Image;
}

namespace UITemplate {

// The rate screen: one to five stars. Four or five open the store, fewer a feedback mail.
class RateManager : public engine::Component {
public:
    static constexpr float AnswerDelaySeconds = 0.5f;
    static constexpr float DimAlpha = 0.5f;

    // Left to right; set in the scene.
    std::vector<engine::Ref<engine::Image>> _stars;

    // Bound to the star controls, each passing its count (1 for the leftmost). Ignored while an
    // earlier tap waits for its answer.
    void RateApp(int starNumber);
    bool Blocked() const { return _block; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LightStars(int count);
    engine::Sequence Answer(int starNumber);

    bool _block = false;
};

} // namespace UITemplate
