#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace UITemplate {

// The statistics screen: one row per level pack while the screen is shown.
class StatisticManager : public engine::Component {
public:
    engine::Template _statisticTemplate;
    engine::SceneObject* _statistics = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace UITemplate
