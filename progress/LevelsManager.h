#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {
class Image;
class Text;
} // namespace engine
namespace MultiLanguage {
class MultiLanguageText;
}

namespace UITemplate {

// The levels screen of the chosen pack: its title, progress and colour, and one button per level
// while the screen is shown.
class LevelsManager : public engine::Component {
public:
    engine::Template _levelTemplate;
    engine::SceneObject* _levels = nullptr;
    MultiLanguage::MultiLanguageText* _currentDifficultyText = nullptr;
    engine::Text* _completedLevelsText = nullptr;
    engine::Image* _levelsImage = nullptr;
    // "Previous level first", shown for a while after a tap on a locked level.
    engine::SceneObject* _lockedNote = nullptr;
    float _lockedNoteSeconds = 2.0f;

    void ShowLockedNote();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence LockedNote();

    engine::SequenceScheduler::Id _lockedNoteSequence{};
};

} // namespace UITemplate
