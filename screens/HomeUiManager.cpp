#include "screens/HomeUiManager.h"

#include "effects/GhostAnimatorController.h"
#include "effects/RocketGhostController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "screens/AccessibilitySettings.h"
#include "screens/StartButtonsController.h"
#include "services/GooglePlayMessage.h"
#include "services/SocialFunctions.h"

namespace UITemplate {

namespace {
constexpr int TapsToReplay = 5;
constexpr const char* LoaderPath = "Prefabs/Loader";
} // namespace

void HomeUiManager::OnCreate() {
    _animator = GetComponent<engine::Animator>();
    if (!_animator) return;
    _animator->RegisterEventReceiver("SetupGhost", [this] { SetupGhost(); });
    _animator->RegisterEventReceiver("PlayGhost", [this] { PlayGhost(); });
    _animator->RegisterEventReceiver("PlayButtonsAnimation", [this] { PlayButtonsAnimation(); });
    _animator->RegisterEventReceiver("UnlockAnimation", [this] { UnlockAnimation(); });
}

void HomeUiManager::SetupGhost() {
    // With reduced motion the ghost stays at its rest and fades in with the panel.
    GhostAnimatorController* ghost = _ghostAnimator.Get();
    if (ghost && !AccessibilitySettings::ReducedMotion()) ghost->SetupGhost();
    _blockAnimation = true;
    if (StartButtonsController* buttons = _startButtonsController.Get()) buttons->HideButton();
}

void HomeUiManager::PlayGhost() {
    GhostAnimatorController* ghost = _ghostAnimator.Get();
    if (ghost && !AccessibilitySettings::ReducedMotion()) ghost->Play();
}

void HomeUiManager::PlayButtonsAnimation() {
    if (!_blockAnimation) {
        if (StartButtonsController* buttons = _startButtonsController.Get()) buttons->PlayAnimation();
        return;
    }
    StartSequence(WaitForSaves());
}

engine::Sequence HomeUiManager::WaitForSaves() {
    engine::SceneObject* loader =
        engine::Templates::Find(LoaderPath) ? engine::Templates::Instantiate(LoaderPath, &GetSceneObject()) : nullptr;
    _loader = loader;
    const engine::Ref<RocketGhostController> rocket(loader ? loader->GetComponentInChildren<RocketGhostController>(true)
                                                           : nullptr);
    // Checked in this frame already, so a player offline or without consent sees no loader.
    // A loader gone (it removes itself a second after its timeout) ends the wait too.
    while (!SocialFunctions::SaveLoaded() && GooglePlayMessage::GooglePlayMessageAllowed() && rocket && !rocket->TimeOut())
        co_await engine::WaitFrame{};
    // At once, not at the end of the frame: the loader's block on screen changes goes with it.
    if (engine::SceneObject* live = _loader.Get()) live->GetScene().DestroyImmediate(live);
    if (StartButtonsController* buttons = _startButtonsController.Get()) buttons->PlayAnimation();
}

void HomeUiManager::PlayAnimationAgain() {
    if (!_blockAnimation) ++_clicks;
    if (_clicks < TapsToReplay) return;
    _clicks = 0;
    if (_animator) _animator->SetTrigger("firstShow");
}

} // namespace UITemplate
