#include "flow/UsableControl.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace UITemplate {

void UsableControl::Set(engine::Selectable& control, bool usable) {
    control.SetInteractable(usable);
    // The fade is the whole look of it; the face's own disabled tint would fade it twice.
    control.SetDisabledColor(engine::Color::White);
    engine::SceneObject& object = control.GetSceneObject();
    auto* group = object.GetComponent<engine::CanvasGroup>();
    if (!group) group = object.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(usable ? 1.0f : DimmedAlpha);
}

} // namespace UITemplate
