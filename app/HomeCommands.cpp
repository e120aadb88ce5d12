/*
 * Reports the state of the home screen by searching the live scene for its components at each
 * call, so it holds no pointers between commands. It only reads and steps no frames.
 */
#include "app/HomeCommands.h"

#include "app/Driver.h"
#include "app/GameSession.h"
#include "effects/GhostAnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "screens/HomeUiManager.h"
#include "screens/StarEasterEggCollection.h"

namespace {

using Json = Driver::Json;

// Takes the roots in scene order and returns the first match, or null when no root has one. The
// pointer belongs to the scene.
template <class T>
T* FindInScene(const engine::Scene& scene) {
    for (const engine::SceneObject* root : scene.Roots()) {
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

Json HomeAnswer(const engine::Scene& scene) {
    const auto* home = FindInScene<UITemplate::HomeUiManager>(scene);
    // The home screen is required, unlike the ghost and the star below.
    if (!home) throw DriverError("the scene has no home screen");
    Json answer{{"_blockAnimation", home->BlockAnimation()},
                {"_clicks", home->Clicks()},
                {"loader", home->LoaderExists()},
                {"CanvasScale", UITemplate::GhostAnimatorController::CanvasScale}};
    // Without a ghost both of its members are left out, not set to null, so a script should test
    // for their presence.
    if (const auto* ghost = home->_ghostAnimator.Get()) {
        answer["_ghostStage"] = UITemplate::GhostStageName(ghost->Stage());
        answer["ghost"] = ghost->GetSceneObject().Path();
    }
    // The star is searched for on its own, and its member is likewise absent when there is none.
    if (const auto* star = FindInScene<UITemplate::StarEasterEggCollection>(scene)) {
        answer["star"] = {{"path", star->GetSceneObject().Path()}, {"_clicks", star->Clicks()}};
    }
    return answer;
}

} // namespace

void RegisterHomeCommands(Driver& driver) {
    driver.Register("home", [&driver](const Json&) { return HomeAnswer(driver.Session().GetScene()); });
}
