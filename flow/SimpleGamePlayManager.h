#pragma once

#include "engine/core/Component.h"

namespace engine {
class Selectable;
class Text;
} // namespace engine

namespace UITemplate {

// The game panel's score and wrong-tap counters, the best-score rule and the skip paid in score.
class SimpleGamePlayManager : public engine::Component {
public:
    static constexpr int DefaultHintScoreCost = 10;
    static inline int HintScoreCost = DefaultHintScoreCost;

    engine::Selectable* HintButton = nullptr;
    engine::Text* _correctText = nullptr;
    engine::Text* _incorrectText = nullptr;
    // The skip's price in score points, shown on the skip control.
    engine::Text* _skipCostText = nullptr;

    void Skip();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnCorrectChanged();
    void OnIncorrectChanged();
};

} // namespace UITemplate
