#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "progress/LevelGroup.h"

namespace UITemplate {

// The app's level packs (difficulties).
class GamePresets : public engine::Component {
public:
    static GamePresets* Instance() { return _instance; }
    std::vector<LevelGroup> Difficulties;

    // The pack the player record points at, or null when the index is out of range.
    static const LevelGroup* CurrentLevelGroup();

protected:
    void OnCreate() override { _instance = this; }
    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline GamePresets* _instance = nullptr;
};

} // namespace UITemplate
