#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine
namespace MultiLanguage {
class MultiLanguageText;
}

namespace UITemplate {

struct LevelGroup;

// One row of the statistics: a pack's title, progress and average time, in its colour.
class StatisticController : public engine::Component {
public:
    MultiLanguage::MultiLanguageText* _difficultyText = nullptr;
    engine::Text* _levelsText = nullptr;
    engine::Text* _timeText = nullptr;
    engine::Image* _difficultyImage = nullptr;

    void SetDifficulty(const LevelGroup& difficulty);

    // Minutes (whole hours dropped) and seconds of a time to the nearest millisecond, without
    // leading zeros: "1:5" for 65 seconds and for 3725.
    static std::string TimeText(float seconds);
};

} // namespace UITemplate
