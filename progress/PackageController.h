#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine
namespace MultiLanguage {
class MultiLanguageText;
}

namespace UITemplate {

// One level pack in the packs list: its title, progress, colour and emoji; a tap opens its levels.
class PackageController : public engine::Component {
public:
    MultiLanguage::MultiLanguageText* _difficultyText = nullptr;
    engine::Text* _levelsText = nullptr;
    engine::Image* _difficultyImage = nullptr;
    engine::Image* _emojiImage = nullptr;

    // The pack at this index of the game's presets.
    void SetDifficulty(int index);
    void LoadLevel();

    int Index() const { return _index; }

private:
    int _index = 0;
};

} // namespace UITemplate
