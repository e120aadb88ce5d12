#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void LayoutRebuilder::ForceRebuild(SceneObject& root) {
    if (!root.ActiveInHierarchy()) return;
    // Walked in place rather than collected: the pass runs every frame and should not allocate.
    for (const auto& component : root.Components()) {
        auto* fitter = dynamic_cast<ContentSizeFitter*>(component.get());
        if (fitter && !fitter->IsDestroyed() && fitter->IsActiveAndEnabled()) fitter->Fit();
    }
    for (const auto& component : root.Components()) {
        auto* group = dynamic_cast<LayoutGroup*>(component.get());
        if (group && !group->IsDestroyed() && group->IsActiveAndEnabled()) group->ApplyLayout();
    }
    for (SceneObject* child : root.Children()) ForceRebuild(*child);
}

void LayoutRebuilder::RebuildScene(Scene& scene) {
    for (SceneObject* root : scene.Roots()) ForceRebuild(*root);
}

} // namespace engine
