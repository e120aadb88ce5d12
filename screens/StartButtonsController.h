#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace UITemplate {

// The home screen's continue and new-game buttons: they tell the puzzle whether to continue the
// stored game, continue is offered only when one is stored, and they appear one after another.
class StartButtonsController : public engine::Component {
public:
    engine::SceneObject* _continueButton = nullptr;
    engine::SceneObject* _newGameButton = nullptr;
    engine::Color _greenColor;
    engine::Color _grayColor;

    // "hide" on every active animator of the buttons at once.
    void HideButton();
    // Decides which buttons are offered and in which colours, then reveals them.
    void PlayAnimation();
    void ShowButton() { ShowButtons("show"); }
    // Sets the trigger on each active animator of the buttons in turn, 0.2 s of real time apart.
    void ShowButtons(const std::string& animation);

protected:
    void OnCreate() override;

private:
    static void Recolour(engine::SceneObject* button, engine::Color color);
    engine::Sequence Reveal(std::string animation);
};

} // namespace UITemplate
