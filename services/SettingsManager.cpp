/*
 * Connects the settings controls to the score record, which also holds the sound switches.
 * OnEnable copies the record into the toggles, each later switch writes back to the record in
 * memory, and OnDisable saves it. The language name is refreshed by an event, subscribed only
 * while the screen is enabled.
 */
#include "services/SettingsManager.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "localisation/MultiLanguageManager.h"
#include "progress/Scores.h"
#include "services/Utilities.h"

namespace UITemplate {

void SettingsManager::OnEnable() {
    const GameScores& record = Scores::Instance();
    if (_effectsToggle) _effectsToggle->SetIsOn(record.IsSound());
    if (_musicToggle) _musicToggle->SetIsOn(record.IsMusic());
    MultiLanguage::MultiLanguageManager::OnLanguageChange.Subscribe(this, &SettingsManager::ShowLanguageName);
    // The subscription reports later changes only, so the current name is written here.
    ShowLanguageName();
}

void SettingsManager::OnDisable() {
    MultiLanguage::MultiLanguageManager::OnLanguageChange.Unsubscribe(this, &SettingsManager::ShowLanguageName);
    Scores::Save();
}

void SettingsManager::ShowLanguageName() {
    if (!_languageText) return;
    // A language code that is not in the list leaves the label as it was.
    for (const MultiLanguage::Language& language : _languages.LanguageList) {
        if (language.LanguageCode == MultiLanguage::MultiLanguageManager::CurrentLanguage()) {
            _languageText->SetText(language.LanguageString);
            return;
        }
    }
}

void SettingsManager::ToggleEffects() {
    if (!_effectsToggle) return;
    // The toggle is flipped first and then read back, so the record gets the state on display.
    _effectsToggle->SetIsOn(!_effectsToggle->IsOn());
    Scores::Instance().SetIsSound(_effectsToggle->IsOn());
}

void SettingsManager::ToggleMusic() {
    if (!_musicToggle) return;
    _musicToggle->SetIsOn(!_musicToggle->IsOn());
    Scores::Instance().SetIsMusic(_musicToggle->IsOn());
}

void SettingsManager::SendFeedback() { Utilities::ContactUs(Utilities::SupportSubject(), ""); }

void SettingsManager::FollowUs() { Utilities::OpenTwitterPage(); }

void SettingsManager::OpenPrivacyPolicy() { Utilities::OpenPrivacyPolicy(); }

} // namespace UITemplate
