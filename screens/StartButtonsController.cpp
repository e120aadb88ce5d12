/*
 * Sets up the continue and new-game buttons according to whether a save exists, and drives their
 * show and hide triggers. PlayAnimation settles activity and colours before it starts the reveal,
 * because the reveal collects only animators that are active at that moment. Clicks are handled
 * separately: they record in Scores whether the game comes from the save.
 */
#include "screens/StartButtonsController.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progress/Scores.h"

namespace UITemplate {

namespace {

constexpr float SecondsBetweenButtons = 0.2f;

// The live animators of the object and its descendants, in hierarchy order.
void CollectActiveAnimators(const engine::SceneObject& object, std::vector<engine::Ref<engine::Animator>>& out) {
    // An inactive object ends the walk for its whole subtree, which keeps a switched-off continue
    // button out of the sequence.
    if (!object.ActiveInHierarchy()) return;
    for (engine::Animator* animator : object.GetComponents<engine::Animator>()) {
        if (animator->IsActiveAndEnabled()) out.emplace_back(animator);
    }
    for (const engine::SceneObject* child : object.Children()) CollectActiveAnimators(*child, out);
}

} // namespace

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
    std::vector<engine::Ref<engine::Animator>> animators;
    CollectActiveAnimators(GetSceneObject(), animators);
    for (const auto& animator : animators) animator->SetTrigger("hide");
}

void StartButtonsController::Recolour(engine::SceneObject* button, engine::Color color) {
    if (!button) return;
    // The image keeps its current alpha, so recolouring does not make a faded button appear.
    if (auto* image = button->GetComponentInChildren<engine::Image>(true)) image->SetColor(color.WithAlpha(image->GetColor().A));
}

void StartButtonsController::PlayAnimation() {
    const bool hasSave = Scores::HasSave();
    if (_continueButton) _continueButton->SetActive(hasSave);
    Recolour(_continueButton, hasSave ? _greenColor : _grayColor);
    Recolour(_newGameButton, hasSave ? _grayColor : _greenColor);
    ShowButton();
}

void StartButtonsController::ShowButtons(const std::string& animation) { StartSequence(Reveal(animation)); }

// The name is taken by value because the sequence outlives the call that passed it.
engine::Sequence StartButtonsController::Reveal(std::string animation) {
    co_await engine::WaitRealSeconds{engine::Time::UnscaledDeltaTime()};
    std::vector<engine::Ref<engine::Animator>> animators;
    CollectActiveAnimators(GetSceneObject(), animators);
    for (const auto& animator : animators) {
        // An animator may be gone by the time its turn comes, so each reference is checked again;
        // a vanished one still takes its 0.2 s slot.
        if (engine::Animator* live = animator.Get()) live->SetTrigger(animation);
        co_await engine::WaitRealSeconds{SecondsBetweenButtons};
    }
}

} // namespace UITemplate
