#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace UITemplate {

// The home screen's continue and new-game buttons: they tell the puzzle whether to continue the
// stored game, and continue is offered only when one is stored.
class StartButtonsController : public engine::Component {
public:
    engine::SceneObject* _continueButton = nullptr;
    engine::SceneObject* _newGameButton = nullptr;
    engine::Color _greenColor;
    engine::Color _grayColor;

    void HideButton();
    void PlayAnimation();

protected:
    void OnCreate() override;
    void OnEnable() override { PlayAnimation(); }

private:
    static void Recolour(engine::SceneObject* button, engine::Color color);
};

} // namespace UITemplate
