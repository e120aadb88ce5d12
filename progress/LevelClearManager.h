#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace UITemplate {

// The level-clear screen: rewards a level cleared for the first time with the pack's stars and,
// when they complete a star level, celebrates with a burst, a coin bonus and the rank-up sound.
// Offers the next level while the pack has one.
class LevelClearManager : public engine::Component {
public:
    engine::SceneObject* _nextButton = nullptr;
    engine::Ref<engine::ParticleSystem> _goParticle;
    engine::Ref<engine::SceneObject> _addedCoinsLabel;

    // The rank-up bonus is drawn from MinBonus up to but not including BonusEnd.
    static constexpr int MinBonus = 30;
    static constexpr int BonusEnd = 45;

    void NextLevel();
    engine::Sequence EndGameIEnumerator();

protected:
    void OnEnable() override;
};

} // namespace UITemplate
