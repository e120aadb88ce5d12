#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "audio/MyToggle.h"
#include "audio/PlaySoundButton.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "localisation/Languages.h"
#include "screens/ChangeStateButton.h"
#include "screens/UiManager.h"
#include "services/SettingsManager.h"

namespace {

// A row with a caption and a round switch that shows one of the player's sound choices. The
// switch's state sits on a child of its own that no tap reaches: the settings screen flips it.
struct Switch {
    engine::Button* Control;
    engine::Toggle* State;
};

Switch SwitchRow(engine::SceneObject* card, const char* name, const char* captionId, const char* iconOn,
                 const char* iconOff, float y) {
    auto* row = UiKit::Place(card, name, {0.5f, 1.0f}, {760, 160}, {0, y});
    auto* caption = UiKit::Place(row, "Caption", {0.0f, 0.5f}, {480, 120}, {260, 0});
    UiKit::AddLabel(caption, captionId, 56, Palette::Text)->SetAlignment(engine::Alignment::MiddleLeft);
    auto* knob = UiKit::Place(row, "Switch", {1.0f, 0.5f}, {140, 140}, {-90, 0});
    auto* background = UiKit::AddImage(knob, "button_round", Palette::Mint);
    auto* control = knob->AddComponent<engine::Button>();
    knob->AddComponent<UITemplate::PlaySoundButton>();
    auto* toggle = UiKit::Fill(knob, "State")->AddComponent<engine::Toggle>();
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
    toggle->OnValueChanged.Subscribe(look, 0, [look](bool) { look->OnValueChanged(); });
    return {control, toggle};
}

engine::Button* WideButton(engine::SceneObject* card, const char* name, float y, engine::Color color, const char* icon,
                           const char* textId) {
    return UiKit::AddButton(card, name, {0.5f, 1.0f}, {680, 136}, {0, y},
                            {.Color = color, .Icon = icon, .TextId = textId, .TextSize = 48});
}

} // namespace

void BuildSettingsPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "SettingsPanel");
    ui._settingsPanel = panel;
    UiKit::AddHeader(panel, "Settings");
    auto* card = UiKit::AddCard(panel, {900, 1280}, {0, -40});
    auto* settings = panel->AddComponent<UITemplate::SettingsManager>();

    const Switch music = SwitchRow(card, "Music", "Music", "icon_music_on", "icon_music_off", -110);
    settings->_musicToggle = music.State;
    music.Control->OnClick.Subscribe(settings, &UITemplate::SettingsManager::ToggleMusic);
    const Switch sound = SwitchRow(card, "Sound", "Sound effects", "icon_sound_on", "icon_sound_off", -270);
    settings->_effectsToggle = sound.State;
    sound.Control->OnClick.Subscribe(settings, &UITemplate::SettingsManager::ToggleEffects);

    auto* language = WideButton(card, "Language", -440, Palette::Secondary, "icon_language", "Language");
    language->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = GameState::Languages;
    auto* languageName = UiKit::Place(card, "LanguageName", {0.5f, 1.0f}, {680, 70}, {0, -548});
    settings->_languageText = UiKit::AddValueLabel(languageName, "", 44, Palette::TextMuted);
    if (auto languages = MultiLanguage::Languages::Load("Languages")) settings->_languages = std::move(*languages);

    auto* rate = WideButton(card, "Rate", -670, Palette::Accent, "icon_rate", "Rate us");
    rate->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = GameState::Rate;
    WideButton(card, "Feedback", -830, Palette::PanelLight, "icon_mail", "Support")
        ->OnClick.Subscribe(settings, &UITemplate::SettingsManager::SendFeedback);
    WideButton(card, "Follow", -990, Palette::PanelLight, "icon_share", "Follow us")
        ->OnClick.Subscribe(settings, &UITemplate::SettingsManager::FollowUs);
    WideButton(card, "Privacy", -1150, Palette::PanelLight, "icon_lock", "Privacy policy")
        ->OnClick.Subscribe(settings, &UITemplate::SettingsManager::OpenPrivacyPolicy);
}
