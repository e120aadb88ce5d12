#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class SceneObject;
class Text;
} // namespace engine

namespace UITemplate {

struct LevelGroup;
class LevelsManager;

// One level button: its number in the pack's colours, with a lock while the level before it is
// not cleared; a tap on an available level plays it, a tap on a locked one shakes the button and
// has the levels screen say why.
class LevelController : public engine::Component {
public:
    engine::Text* _levelText = nullptr;
    engine::Image* _levelImage = nullptr;
    engine::SceneObject* _lockIcon = nullptr;
    engine::Ref<LevelsManager> _levelsManager;

    void SetLevelInfo(int number, bool available, const LevelGroup& difficulty);
    void LoadLevel();
    static constexpr float ShakeSeconds = 0.4f;

    bool Available() const { return _available; }
    int Number() const { return _number; }

private:
    engine::Sequence Shake();

    bool _available = false;
    int _number = 0;
};

} // namespace UITemplate
