#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// A label that shows the best score whenever it is switched on and each time it changes.
class HighScoreController : public engine::Component {
public:
    // The label to write, set by the scene.
    engine::Text* HighScoreText() const { return _highScoreText; }
    void SetHighScoreText(engine::Text* text) { _highScoreText = text; }

protected:
    // Each subscribes to, or unsubscribes from, the record that is current at that moment.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBestScoreChanged();

    engine::Text* _highScoreText = nullptr;
};
