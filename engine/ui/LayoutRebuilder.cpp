#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void LayoutRebuilder::ForceRebuild(SceneObject& root) {
    if (!root.ActiveInHierarchy()) return;
    for (ContentSizeFitter* fitter : root.GetComponents<ContentSizeFitter>()) {
        if (fitter->IsActiveAndEnabled()) fitter->Fit();
    }
    for (LayoutGroup* group : root.GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) group->ApplyLayout();
    }
    for (SceneObject* child : root.Children()) ForceRebuild(*child);
}

void LayoutRebuilder::RebuildScene(Scene& scene) {
    for (SceneObject* root : scene.Roots()) ForceRebuild(*root);
}

} // namespace engine
