#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace UITemplate {

// The daily wheel screen: the spin button turns the wheel seven times and more, to a sector
// drawn at random, then pays its coins with a shower and a sound. No screen change happens
// during a spin.
class DailyWheel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> spinWheel;
    engine::Ref<engine::ParticleSystem> rewardParticle;
    // Coins of each sector in sector order; its length is the number of sectors.
    std::vector<int> rewardAmount;
    float _spinTime = 8.0f;
    engine::SceneObject* _spinButton = nullptr;
    engine::Ref<engine::SceneObject> _closeButton;
    // "Come back tomorrow", in the spin button's place: shown while the spin button is hidden and
    // no spin runs.
    engine::Ref<engine::SceneObject> _comeBackNote;

    void OnSpinBtn();

    // Where the wheel stops for sector `index` of `sectors`: seven turns, the sector's angle by
    // whole degrees, less half of a 45-degree sector.
    static float StopAngle(int index, int sectors);
    // The sector of the spin under way or last made, -1 before any.
    int ChosenSector() const { return _chosen; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void OnSpinEnd(int sector);
    void ShowComeBackNote();

    int _chosen = -1;
    // The flapper: the looped wheel sound restarts each time a sector's edge passes the pointer,
    // so its ticks slow down with the wheel.
    bool _spinning = false;
    float _lastAngle = 0.0f;
    float _turned = 0.0f;  // degrees since the spin began, past whole turns
    int _edgesPassed = 0;
};

} // namespace UITemplate
