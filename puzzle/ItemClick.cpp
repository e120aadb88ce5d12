/*
 * Draws a cell's look and passes on its presses. The four public setters all go through Show,
 * which takes colour, pictures and badge from one table and records the state that OnPress checks.
 * A press is left in ObjIndex and CheckOk, which all cells share, so a later press overwrites an
 * earlier one.
 */
#include "puzzle/ItemClick.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "screens/AccessibilitySettings.h"
#include "screens/ColorsPreset.h"

using UITemplate::AccessibilitySettings;
using UITemplate::ColorName;
using UITemplate::ColorShade;
using UITemplate::ColorsPreset;

void ItemClick::OnCreate() {
    if (auto* collider = GetComponent<engine::BoxCollider2D>()) {
        collider->OnPress.Subscribe(this, &ItemClick::OnPress);
        collider->OnRelease.Subscribe(this, &ItemClick::OnRelease);
    }
}

void ItemClick::OnDestroy() {
    if (auto* collider = GetComponent<engine::BoxCollider2D>()) {
        collider->OnPress.Unsubscribe(this, &ItemClick::OnPress);
        collider->OnRelease.Unsubscribe(this, &ItemClick::OnRelease);
    }
}

void ItemClick::ShowUpright(engine::SceneObject* picture, bool shown) {
    if (!picture) return;
    picture->SetActive(shown);
    if (shown) picture->GetTransform().SetRotation(engine::Quaternion::Identity);
}

void ItemClick::SetActive() { Show(Look::Lit); }

void ItemClick::SetDisable() { Show(Look::Grey); }

void ItemClick::SetWrong() { Show(Look::Wrong); }

void ItemClick::SetHint() { Show(Look::Hint); }

void ItemClick::Show(Look look) {
    struct Style {
        ColorName Name;
        ColorShade Shade;
        bool Ghost;
        bool Shadow;
        const char* Mark;
    };
    // Indexed by the value of Look, so the rows must stay in the order of that enum.
    static constexpr Style kStyles[] = {
        {ColorName::Green, ColorShade::Normal, true, true, "icon_check"}, // lit
        {ColorName::Gray, ColorShade::Light, false, false, nullptr},      // grey
        {ColorName::Red, ColorShade::Normal, false, true, "icon_close"},  // wrong
        {ColorName::Green, ColorShade::Normal, true, true, "icon_check"}, // hint
    };
    const Style& style = kStyles[static_cast<int>(look)];
    _look = look;
    // A hint has the same style as a lit cell but leaves this false, which is what keeps it
    // pressable.
    _active = look == Look::Lit;
    if (_image) _image->SetColor(ColorsPreset::GetColorByNameShade(style.Name, style.Shade));
    ShowUpright(_ghost, style.Ghost);
    ShowUpright(_shadow, style.Shadow);
    ShowMark(style.Mark);
}

void ItemClick::ShowMark(const char* icon) {
    // With no icon or with shapes switched off the badge is hidden, and its old sprite stays until
    // the next mark is shown.
    const bool shown = icon && AccessibilitySettings::ShapesOnCells();
    ShowUpright(_mark, shown);
    if (shown && _markIcon) _markIcon->SetSprite(icon);
}

void ItemClick::OnPress() {
    if (_active || _look == Look::Wrong) return;
    // The cell is known by its place among its siblings, so reordering the children changes which
    // cell a press means.
    ObjIndex = GetSceneObject().SiblingIndex();
    CheckOk = true;
}

// Withdraws a press that is still waiting, whichever cell is released.
void ItemClick::OnRelease() { CheckOk = false; }

void ItemClick::ResetProcessState() {
    ObjIndex = -1;
    CheckOk = false;
}
