#include "screens/StartButtonsController.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progress/Scores.h"

namespace UITemplate {

void StartButtonsController::OnCreate() {
    if (_continueButton) {
        if (auto* button = _continueButton->GetComponent<engine::Button>())
            button->OnClick.Subscribe(this, 0, [] { Scores::Instance().SetFromSave(true); });
    }
    if (_newGameButton) {
        if (auto* button = _newGameButton->GetComponent<engine::Button>())
            button->OnClick.Subscribe(this, 1, [] { Scores::Instance().SetFromSave(false); });
    }
}

void StartButtonsController::HideButton() {
    for (engine::SceneObject* button : {_continueButton, _newGameButton}) {
        if (button) button->SetActive(false);
    }
}

void StartButtonsController::Recolour(engine::SceneObject* button, engine::Color color) {
    if (!button) return;
    if (auto* image = button->GetComponentInChildren<engine::Image>(true)) image->SetColor(color.WithAlpha(image->GetColor().A));
}

void StartButtonsController::PlayAnimation() {
    const bool hasSave = Scores::HasSave();
    if (_continueButton) _continueButton->SetActive(hasSave);
    if (_newGameButton) _newGameButton->SetActive(true);
    Recolour(_continueButton, hasSave ? _greenColor : _grayColor);
    Recolour(_newGameButton, hasSave ? _grayColor : _greenColor);
}

} // namespace UITemplate
