/*
 * Answers for an object by walking from it up to the root and folding in each enabled group met on
 * the way; with no group the answers are opaque, interactable and blocking.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {

namespace {
template <class Visit>
void ForEachGroupUpwards(const SceneObject& object, Visit visit) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        o->ForEachComponent<const CanvasGroup>([&visit](const CanvasGroup* group) {
            // A disabled group is passed over, but the groups above it still count.
            if (group->Enabled()) visit(*group);
        });
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    // Two nested groups at 0.5 give 0.25.
    ForEachGroupUpwards(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool CanvasGroup::IsInteractable(const SceneObject& object) {
    bool all = true;
    ForEachGroupUpwards(object, [&](const CanvasGroup& g) { all = all && g.Interactable(); });
    return all;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool all = true;
    ForEachGroupUpwards(object, [&](const CanvasGroup& g) { all = all && g.BlocksRaycasts(); });
    return all;
}

} // namespace engine
