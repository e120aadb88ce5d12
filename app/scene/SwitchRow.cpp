/*
 * Builds a row with a caption and a switch in one of two looks. BuildControl makes the row and the
 * control's face, the public builder adds an on mark and an off mark, and Finish adds the
 * behaviour. Taps go to the Button; the Toggle only holds the state, and its change event calls
 * MyToggle, which has the face, both colours and both marks.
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

namespace {

// The row and its caption, and a control on its right of the given face; the caller adds the
// marks of the two states.
struct Parts {
    // The whole tappable control, which for the sliding switch is the track and not the small knob
    // on it.
    engine::SceneObject* Knob;
    engine::Image* Face;
};

Parts BuildControl(engine::SceneObject* card, const char* name, const char* captionId, float y, const char* sprite,
                   engine::Vector2 size, float slice) {
    auto* row = UiKit::Place(card, name, {0.5f, 1.0f}, {760, 160}, {0, y});
    auto* caption = UiKit::Place(row, "Caption", {0.0f, 0.5f}, {480, 120}, {260, 0});
    UiKit::AddLabel(caption, captionId, 56, Palette::Text)->SetAlignment(engine::Alignment::MiddleLeft);
    // The right edge stays 20 from the row's end at any width: a 180 track is centred at -110, a
    // 140 button at -90.
    auto* knob = UiKit::Place(row, "Switch", {1.0f, 0.5f}, size, {-(size.X / 2 + 20), 0});
    return {knob, UiKit::AddImage(knob, sprite, Palette::Mint, slice)};
}

SwitchRow Finish(const Parts& parts, engine::Image* onMark, engine::Image* offMark) {
    auto* control = parts.Knob->AddComponent<engine::Button>();
    parts.Knob->AddComponent<UITemplate::PlaySoundButton>();
    auto* toggle = UiKit::Fill(parts.Knob, "State")->AddComponent<engine::Toggle>();
    onMark->SetRaycastTarget(false);
    offMark->SetRaycastTarget(false);
    auto* look = parts.Knob->AddComponent<UITemplate::MyToggle>();
    look->SetToggle(toggle);
    look->SetIconImage(parts.Face);
    look->SetActiveColor(Palette::Mint);
    look->SetDisableColor(Palette::Grey);
    look->SetActiveStateImage(onMark);
    look->SetDisableStateImage(offMark);
    // The new value is not passed on, as MyToggle has the toggle itself from SetToggle.
    toggle->OnValueChanged.Subscribe(look, 0, [look](bool) { look->OnValueChanged(); });
    return {control, toggle};
}

} // namespace

SwitchRow SwitchRow::Build(engine::SceneObject* card, const char* name, const char* captionId, const char* iconOn,
                           const char* iconOff, float y) {
    // A slice of 0 leaves the round sprite unsliced, since AddImage slices only for a border above
    // 0.
    const Parts parts = BuildControl(card, name, captionId, y, "button_round", {140, 140}, 0);
    auto* on = UiKit::Place(parts.Knob, "On", {0.5f, 0.5f}, {80, 80});
    auto* off = UiKit::Place(parts.Knob, "Off", {0.5f, 0.5f}, {80, 80});
    return Finish(parts, UiKit::AddImage(on, iconOn, Palette::Text), UiKit::AddImage(off, iconOff, Palette::Text));
}

SwitchRow SwitchRow::BuildOnOff(engine::SceneObject* card, const char* name, const char* captionId, float y) {
    // A track in green with its knob at the right when on, in grey with it at the left when off.
    constexpr engine::Vector2 Track{180, 100};
    constexpr float Knob = 78;
    // (100 - 78) / 2 + 78 / 2 = 50: a gap of 11 plus the knob's radius, from the track's end to
    // the knob's centre. The gap at the end thus equals the one above and below.
    constexpr float Inset = (Track.Y - Knob) / 2 + Knob / 2;
    const Parts parts = BuildControl(card, name, captionId, y, "button", Track, Track.Y / 2);
    auto* on = UiKit::Place(parts.Knob, "On", {1.0f, 0.5f}, {Knob, Knob}, {-Inset, 0});
    auto* off = UiKit::Place(parts.Knob, "Off", {0.0f, 0.5f}, {Knob, Knob}, {Inset, 0});
    return Finish(parts, UiKit::AddImage(on, "circle", Palette::Text), UiKit::AddImage(off, "circle", Palette::Text));
}
