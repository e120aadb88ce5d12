/*
 * Builds a caption and a round switch made of a Button that takes the tap, a Toggle that holds the
 * state and a MyToggle that shows it. A change runs from the Toggle through OnValueChanged to the
 * MyToggle. Nothing here joins the Button to the Toggle, so the caller has to subscribe to Control
 * and flip State.
 */
#include "app/scene/SwitchRow.h"

#include "app/scene/Palette.h"
#include "app/scene/UiKit.h"
#include "audio/MyToggle.h"
#include "audio/PlaySoundButton.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

SwitchRow SwitchRow::Build(engine::SceneObject* card, const char* name, const char* captionId, const char* iconOn,
                           const char* iconOff, float y) {
    auto* row = UiKit::Place(card, name, {0.5f, 1.0f}, {760, 160}, {0, y});
    auto* caption = UiKit::Place(row, "Caption", {0.0f, 0.5f}, {480, 120}, {260, 0});
    UiKit::AddLabel(caption, captionId, 56, Palette::Text)->SetAlignment(engine::Alignment::MiddleLeft);
    auto* knob = UiKit::Place(row, "Switch", {1.0f, 0.5f}, {140, 140}, {-90, 0});
    auto* background = UiKit::AddImage(knob, "button_round", Palette::Mint);
    auto* control = knob->AddComponent<engine::Button>();
    knob->AddComponent<UITemplate::PlaySoundButton>();
    auto* toggle = UiKit::Fill(knob, "State")->AddComponent<engine::Toggle>();
    // Both icons share one spot on the knob, and the MyToggle below is given one for each state.
    auto* on = UiKit::Place(knob, "On", {0.5f, 0.5f}, {80, 80});
    auto* onImage = UiKit::AddImage(on, iconOn, Palette::Text);
    onImage->SetRaycastTarget(false);
    auto* off = UiKit::Place(knob, "Off", {0.5f, 0.5f}, {80, 80});
    auto* offImage = UiKit::AddImage(off, iconOff, Palette::Text);
    offImage->SetRaycastTarget(false);
    auto* look = knob->AddComponent<UITemplate::MyToggle>();
    look->SetToggle(toggle);
    look->SetIconImage(background);
    look->SetActiveColor(Palette::Mint);
    look->SetDisableColor(Palette::Grey);
    look->SetActiveStateImage(onImage);
    look->SetDisableStateImage(offImage);
    // Subscribed after the setters, so a change never meets a half-configured look. The bool is
    // ignored because the look already holds the toggle.
    toggle->OnValueChanged.Subscribe(look, 0, [look](bool) { look->OnValueChanged(); });
    return {control, toggle};
}
