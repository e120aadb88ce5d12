#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Graphic;
}

namespace UITemplate {

// A short pop of the score counter each time the score rises (a solved grid): it swells, takes
// the pop colour and settles back. Falls (a skip, a new game) pass quietly.
class ScorePop : public engine::Component {
public:
    static constexpr float GrowSeconds = 0.12f;
    static constexpr float SettleSeconds = 0.25f;

    // Set by the scene.
    engine::Graphic* _label = nullptr;
    engine::Color _normalColor;
    engine::Color _popColor;

    // Of the game in progress; 0 without one.
    static int CurrentScore();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCorrectChanged();

    int _lastScore = 0;
};

} // namespace UITemplate
