#include "puzzle/ItemClick.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "screens/ColorsPreset.h"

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

void ItemClick::SetActive() {
    _active = true;
    if (_image) _image->SetColor(ColorsPreset::GetColorByNameShade(ColorName::Green, ColorShade::Normal));
    ShowUpright(_ghost, true);
    ShowUpright(_shadow, true);
}

void ItemClick::SetDisable() {
    _active = false;
    if (_image) _image->SetColor(ColorsPreset::GetColorByNameShade(ColorName::Gray, ColorShade::Light));
    ShowUpright(_ghost, false);
    ShowUpright(_shadow, false);
}

void ItemClick::SetWrong() {
    _active = false;
    if (_image) _image->SetColor(ColorsPreset::GetColorByNameShade(ColorName::Red, ColorShade::Normal));
    ShowUpright(_ghost, false);
    ShowUpright(_shadow, true);
}

void ItemClick::OnPress() {
    if (_active) return;
    ObjIndex = GetSceneObject().SiblingIndex();
    CheckOk = true;
}

void ItemClick::OnRelease() { CheckOk = false; }

void ItemClick::ResetForTests() {
    ObjIndex = -1;
    CheckOk = false;
}
