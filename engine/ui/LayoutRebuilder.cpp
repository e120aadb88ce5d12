#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void LayoutRebuilder::ForceRebuild(SceneObject& root) {
    if (!root.ActiveInHierarchy()) return;
    root.ForEachComponent<ContentSizeFitter>([](ContentSizeFitter* fitter) {
        if (fitter->IsActiveAndEnabled()) fitter->Fit();
    });
    root.ForEachComponent<LayoutGroup>([](LayoutGroup* group) {
        if (group->IsActiveAndEnabled()) group->ApplyLayout();
    });
    for (SceneObject* child : root.Children()) ForceRebuild(*child);
}

void LayoutRebuilder::RebuildScene() {
    const bool treeChanged = _stepsVersion != _scene.ComponentOrderVersion();
    // A pass over unchanged inputs would write what is already there.
    if (!treeChanged && _laidOutVersion == _scene.LayoutVersion()) return;
    if (treeChanged) {
        CollectSteps(_scene.ComponentOrder());
        _stepsVersion = _scene.ComponentOrderVersion();
    }
    // Taken before the pass: whatever the pass moves is looked at again next frame, as a child
    // group or a fitter may still depend on it, until a pass moves nothing.
    const uint64_t seen = _scene.LayoutVersion();
    for (const Step& step : _steps) {
        if (!step.Target->IsActiveAndEnabled()) continue;
        if (step.Fitter) step.Fitter->Fit();
        else step.Group->ApplyLayout();
    }
    _laidOutVersion = seen;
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
