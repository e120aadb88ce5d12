#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "audio/MyToggle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "progress/Scores.h"
#include "screens/ChangeStateButton.h"
#include "screens/UiManager.h"

namespace {

// A row with a caption and a round switch that mirrors one of the player's sound choices.
engine::Toggle* SwitchRow(engine::SceneObject* card, const char* name, const char* captionId, const char* iconOn,
                          const char* iconOff, float y) {
    auto* row = UiKit::Place(card, name, {0.5f, 1.0f}, {760, 170}, {0, y});
    auto* caption = UiKit::Place(row, "Caption", {0.0f, 0.5f}, {480, 120}, {260, 0});
    UiKit::AddLabel(caption, captionId, 56, Palette::Text)->SetAlignment(engine::Alignment::MiddleLeft);
    auto* knob = UiKit::Place(row, "Switch", {1.0f, 0.5f}, {150, 150}, {-90, 0});
    auto* background = UiKit::AddImage(knob, "button_round", Palette::Mint);
    auto* toggle = knob->AddComponent<engine::Toggle>();
    auto* on = UiKit::Place(knob, "On", {0.5f, 0.5f}, {86, 86});
    auto* onImage = UiKit::AddImage(on, iconOn, Palette::Text);
    onImage->SetRaycastTarget(false);
    auto* off = UiKit::Place(knob, "Off", {0.5f, 0.5f}, {86, 86});
    auto* offImage = UiKit::AddImage(off, iconOff, Palette::Text);
    offImage->SetRaycastTarget(false);
    auto* look = knob->AddComponent<UITemplate::MyToggle>();
    look->SetToggle(toggle);
    look->SetIconImage(background);
    look->SetActiveColor(Palette::Mint);
    look->SetDisableColor(Palette::Grey);
    look->SetActiveStateImage(onImage);
    look->SetDisableStateImage(offImage);
    toggle->OnValueChanged.Subscribe(look, 0, [look](bool) { look->OnValueChanged(); });
    return toggle;
}

} // namespace

void BuildSettingsPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "SettingsPanel");
    ui._settingsPanel = panel;
    UiKit::AddHeader(panel, "Settings");
    auto* card = UiKit::AddCard(panel, {900, 900}, {0, 80});

    auto& record = UITemplate::Scores::Instance();
    auto* music = SwitchRow(card, "Music", "Music", "icon_music_on", "icon_music_off", -130);
    music->SetIsOnWithoutNotify(record.IsMusic());
    music->OnValueChanged.Subscribe(music, 1, [](bool on) {
        UITemplate::Scores::Instance().SetIsMusic(on);
        UITemplate::Scores::Save();
    });
    auto* sound = SwitchRow(card, "Sound", "Sound effects", "icon_sound_on", "icon_sound_off", -320);
    sound->SetIsOnWithoutNotify(record.IsSound());
    sound->OnValueChanged.Subscribe(sound, 1, [](bool on) {
        UITemplate::Scores::Instance().SetIsSound(on);
        UITemplate::Scores::Save();
    });

    auto* language = UiKit::AddButton(card, "Language", {0.5f, 0.0f}, {680, 160}, {0, 290},
                                      {.Color = Palette::Secondary, .Icon = "icon_language", .TextId = "Language"});
    language->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = GameState::Languages;
    auto* rate = UiKit::AddButton(card, "Rate", {0.5f, 0.0f}, {680, 160}, {0, 100},
                                  {.Color = Palette::Accent, .Icon = "icon_rate", .TextId = "Rate us"});
    rate->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = GameState::Rate;
}
