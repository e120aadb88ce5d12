/*
 * Builds the settings screen: two switches and a column of wide buttons on a card, with a round
 * button beside the header for the accessibility window. A SettingsManager on the panel receives
 * the switch taps and the support, follow and privacy taps, and is given the toggles and the
 * language label. Language and Rate go through a ChangeStateButton instead.
 */
#include "app/scene/AccessibilityPopup.h"
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/SwitchRow.h"
#include "app/scene/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "localisation/Languages.h"
#include "screens/ChangeStateButton.h"
#include "screens/UiManager.h"
#include "services/SettingsManager.h"

namespace {

// Here y runs from the card's top edge to the button's centre, so it is negative. The buttons from
// Rate down are 160 apart and 136 high, which leaves gaps of 24; the last ends at -1218 in a card
// of 1280.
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
    // Shapes, contrast and motion in a window of their own: the card is full on a tablet's screen.
    const engine::Template accessibility = [](engine::SceneObject* parent) { return BuildAccessibilityPopup(parent); };
    auto* access = UiKit::AddButton(panel, "Accessibility", {1.0f, 1.0f}, {130, 130}, {-110, -150},
                                    {.Sprite = "button_round", .Color = Palette::PanelLight, .Icon = "icon_accessibility"});
    // Each tap instantiates the window anew, under the canvas and not under this panel. The
    // template is captured by value because the local one is gone by the time of a tap.
    access->OnClick.Subscribe(access, 0, [canvas, accessibility] { canvas->GetScene().Instantiate(accessibility, canvas); });
    auto* card = UiKit::AddCard(panel, {900, 1280}, {0, -40});
    auto* settings = panel->AddComponent<UITemplate::SettingsManager>();

    const SwitchRow music = SwitchRow::Build(card, "Music", "Music", "icon_music_on", "icon_music_off", -110);
    // The manager holds the state while the tap goes to the control, so ToggleMusic has to flip
    // the toggle itself. The sound row is wired the same way.
    settings->_musicToggle = music.State;
    music.Control->OnClick.Subscribe(settings, &UITemplate::SettingsManager::ToggleMusic);
    const SwitchRow sound = SwitchRow::Build(card, "Sound", "Sound effects", "icon_sound_on", "icon_sound_off", -270);
    settings->_effectsToggle = sound.State;
    sound.Control->OnClick.Subscribe(settings, &UITemplate::SettingsManager::ToggleEffects);

    auto* language = WideButton(card, "Language", -440, Palette::Secondary, "icon_language", "Language");
    language->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = GameState::Languages;
    // Fits the gap left between two buttons: the label covers -513 to -583, the Language button
    // ends at -508 and Rate begins at -602.
    auto* languageName = UiKit::Place(card, "LanguageName", {0.5f, 1.0f}, {680, 70}, {0, -548});
    settings->_languageText = UiKit::AddValueLabel(languageName, "", 44, Palette::TextMuted);
    // If loading yields nothing, the manager keeps the list it already has and the rest of the
    // screen is still built.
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
