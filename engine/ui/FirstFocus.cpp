#include "engine/ui/FirstFocus.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {

void FirstFocus::OnEnable() {
    // A copy of the order: enabling may happen while the scene walks its own.
    for (Component* component : GetSceneObject().GetScene().ComponentsInSceneOrder()) {
        if (auto* navigator = dynamic_cast<FocusNavigator*>(component)) navigator->Offer(GetSceneObject());
    }
}

} // namespace engine
