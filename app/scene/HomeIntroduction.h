#pragma once

namespace engine {
class SceneObject;
}
namespace UITemplate {
class StartButtonsController;
}

// Real seconds from the first showing of the home screen to the end of its introduction.
inline constexpr float HomeIntroductionSeconds = 1.7f;

// The home screen's introduction on its panel: the panel's own animations with the events of
// the introduction, the mascot ghost, the logo as the replay target, the reveal animations of the
// start buttons and the star with its sparkle burst.
void BuildHomeIntroduction(engine::SceneObject* panel, engine::SceneObject* logo,
                           UITemplate::StartButtonsController& startButtons);
