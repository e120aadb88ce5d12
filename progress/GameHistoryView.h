#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class Text;
} // namespace engine

namespace UITemplate {

// The statistics screen's history: the best and the average score of the last 7 and the last 30
// days, and a bar for each of the last 30 games, oldest at the left; read each time the screen
// opens.
class GameHistoryView : public engine::Component {
public:
    static constexpr int ChartGames = 30;

    // Set in the scene.
    engine::Text* _weekBest = nullptr;
    engine::Text* _weekAverage = nullptr;
    engine::Text* _monthBest = nullptr;
    engine::Text* _monthAverage = nullptr;
    // ChartGames bars, left to right, each anchored at the chart's bottom.
    std::vector<engine::SceneObject*> _bars;
    float _chartHeight = 0.0f;

protected:
    void OnEnable() override;
};

} // namespace UITemplate
