#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace UITemplate {

class GhostAnimatorController;
class StartButtonsController;

// The home screen's introduction: the mascot's fly-in, the wait behind the loader for the cloud
// copy of the player record, and then the start buttons. The panel's animations call these
// operations at points of their timelines; five taps on the logo replay the introduction.
class HomeUiManager : public engine::Component {
public:
    engine::Ref<GhostAnimatorController> _ghostAnimator;
    engine::Ref<StartButtonsController> _startButtonsController;

    void SetupGhost();
    void PlayGhost();
    // Reveals the start buttons: at once outside the introduction, else once the cloud copy has
    // been loaded, the player has not allowed sign-in, or the loader has timed out.
    void PlayButtonsAnimation();
    void UnlockAnimation() { _blockAnimation = false; }
    void PlayAnimationAgain();

    bool BlockAnimation() const { return _blockAnimation; }
    int Clicks() const { return _clicks; }
    bool LoaderExists() const { return static_cast<bool>(_loader); }

protected:
    void OnCreate() override;

private:
    engine::Sequence WaitForSaves();

    engine::Animator* _animator = nullptr;
    bool _blockAnimation = false;
    int32_t _clicks = 0;
    engine::Ref<engine::SceneObject> _loader;
};

} // namespace UITemplate
