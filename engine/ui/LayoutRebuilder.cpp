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
    if (_stepsVersion != _scene.ComponentOrderVersion()) {
        CollectSteps(order);
        _stepsVersion = _scene.ComponentOrderVersion();
    }
    for (const Step& step : _steps) {
        if (!step.Target->IsActiveAndEnabled()) continue;
        if (step.Fitter) step.Fitter->Fit();
        else step.Group->ApplyLayout();
    }
}

void LayoutRebuilder::CollectSteps(const std::vector<Component*>& order) {
    _steps.clear();
    // Scene order is depth first, so parents come before their children; on one object, as in
    // ForceRebuild, its fitters size it before its groups place the children.
    for (size_t first = 0; first < order.size();) {
        const SceneObject* object = &order[first]->GetSceneObject();
        size_t end = first;
        while (end < order.size() && &order[end]->GetSceneObject() == object) ++end;
        for (size_t i = first; i < end; ++i) {
            if (auto* fitter = dynamic_cast<ContentSizeFitter*>(order[i])) _steps.push_back({order[i], fitter, nullptr});
        }
        for (size_t i = first; i < end; ++i) {
            if (auto* group = dynamic_cast<LayoutGroup*>(order[i])) _steps.push_back({order[i], nullptr, group});
        }
        first = end;
    }
}

} // namespace engine
