#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace UITemplate {

struct LevelGroup;

// One level button: its number in the pack's colours; a tap on an available level plays it.
class LevelController : public engine::Component {
public:
    engine::Text* _levelText = nullptr;
    engine::Image* _levelImage = nullptr;

    void SetLevelInfo(int number, bool available, const LevelGroup& difficulty);
    // Only an available level does anything.
    void LoadLevel();

    bool Available() const { return _available; }
    int Number() const { return _number; }

private:
    bool _available = false;
    int _number = 0;
};

} // namespace UITemplate
