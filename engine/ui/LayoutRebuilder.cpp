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

void LayoutRebuilder::RebuildScene() {
    const auto& order = _scene.ComponentOrder();
    if (_groupsVersion != _scene.ComponentOrderVersion()) {
        _groups.clear();
        for (Component* component : order) {
            if (auto* group = dynamic_cast<LayoutGroup*>(component)) _groups.push_back(group);
        }
        _groupsVersion = _scene.ComponentOrderVersion();
    }
    // Scene order is depth first, so parents come before their children.
    for (LayoutGroup* group : _groups) {
        if (group->IsActiveAndEnabled()) group->ApplyLayout();
    }
}

} // namespace engine
