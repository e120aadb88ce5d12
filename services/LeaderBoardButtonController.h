#pragma once

#include "engine/core/Component.h"
#include "progress/LevelGroup.h"

namespace engine {
class Image;
}
namespace MultiLanguage {
class MultiLanguageText;
}

namespace UITemplate {

// A chooser button standing for one level pack's board.
class LeaderBoardButtonController : public engine::Component {
public:
    MultiLanguage::MultiLanguageText* _difficultyText = nullptr;
    engine::Image* _difficultyImage = nullptr;
    LevelGroup _difficulty;

    // Shows the pack's name and colour.
    void SetDifficulty(const LevelGroup& difficulty);
    // Bound to the button: opens the pack's board.
    void LoadLeaderBoard();
};

} // namespace UITemplate
