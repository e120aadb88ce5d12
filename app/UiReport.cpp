/*
 * Adds the visible state of one object's UI components to a JSON object that the caller has
 * already begun. Each component is looked up separately, and its keys are written only if it is
 * there, so the set of keys tells which kinds were found. Opacity and screenRect are the
 * exceptions and are written for every object.
 */
#include "app/UiReport.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace UiReport {

void Describe(const engine::SceneObject& object, nlohmann::ordered_json& out) {
    if (const auto* graphic = object.GetComponent<engine::Graphic>()) out["color"] = graphic->GetColor().ToHex();
    // Asked of the object and not of a component, so it needs no graphic to be present.
    out["opacity"] = engine::CanvasGroup::EffectiveAlpha(object);
    if (const auto* image = object.GetComponent<engine::Image>()) {
        out["sprite"] = image->Sprite();
        out["fillAmount"] = image->FillAmount();
    }
    if (const auto* selectable = object.GetComponent<engine::Selectable>()) out["interactable"] = selectable->IsInteractable();
    if (const auto* toggle = object.GetComponent<engine::Toggle>()) out["isOn"] = toggle->IsOn();
    if (const auto* text = object.GetComponent<engine::Text>()) out["text"] = text->GetText();
    // All scroll values are read in the same call, so position, velocity and settled belong to the
    // same moment.
    if (const auto* scroll = object.GetComponent<engine::ScrollRect>()) {
        const auto position = scroll->ScrollPosition();
        const auto normalized = scroll->NormalizedPosition();
        out["scrollPosition"] = {{"x", position.X}, {"y", position.Y}};
        out["normalizedPosition"] = {{"x", normalized.X}, {"y", normalized.Y}};
        out["scrollVelocity"] = {{"x", scroll->Velocity().X}, {"y", scroll->Velocity().Y}};
        out["settled"] = scroll->Settled();
    }
    if (const auto rect = engine::EventSystem::ScreenRect(object)) {
        out["screenRect"] = {{"x", rect->X}, {"y", rect->Y}, {"width", rect->Width}, {"height", rect->Height}};
    } else {
        // An explicit null tells an object without a screen rectangle from one whose rectangle has
        // zero size.
        out["screenRect"] = nullptr;
    }
}

} // namespace UiReport
