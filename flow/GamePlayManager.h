#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class SceneObject;
class Selectable;
class Text;
} // namespace engine
namespace MultiLanguage {
class MultiLanguageText;
}

namespace UITemplate {

// The game panel's level pack and level, the rewarded-video amount and the hint paid in coins,
// sold only while the puzzle has a cell to show.
class GamePlayManager : public engine::Component {
public:
    // The level pack's pill: shown in a level game only, which is the one with a pack and a level.
    engine::SceneObject* _levelPill = nullptr;
    engine::Image* _mainImageLevel = nullptr;
    engine::Image* _secondImageLevel = nullptr;
    engine::Text* _textLevel = nullptr;
    MultiLanguage::MultiLanguageText* _difficultyText = nullptr;
    engine::Text* _rewardCostText = nullptr;
    engine::Text* _hintCostText = nullptr;
    engine::Selectable* _hintButton = nullptr;
    engine::Color _hintEnabledColor;
    engine::Color _hintDisabledColor;

    void OnHint();
    void OnRestart();
    void OnVideoRewarded();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnCoinChanged(int oldValue, int newValue);
    void OnHintAvailableChanged(bool available);

    bool _hintAvailable = false;
};

} // namespace UITemplate
