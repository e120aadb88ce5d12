#include "localisation/LanguageButton.h"

#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "localisation/MultiLanguageManager.h"
#include "localisation/MultiLanguageText.h"
#include "progress/Scores.h"

namespace MultiLanguage {

void LanguageButton::SetLanguageText(MultiLanguageText* text) { _languageText = text; }

void LanguageButton::SetLanguageImage(engine::Image* image) { _languageImage = image; }

void LanguageButton::SetLanguage(const Language& language) {
    _language = language.LanguageCode;
    if (_languageText) {
        _languageText->SetText(language.LanguageString);
        // Each name keeps its own language's font whatever the current language.
        _languageText->NeedToChangeFont = false;
        _languageText->SetFontCharacteristics(language.LanguageCode, true);
    }
    OnLanguageChange();
}

void LanguageButton::SetLanguage() {
    // The stored record carries a language and switches to it when it loads: it is loaded before
    // the switch and saved with the choice, so an older record cannot undo it at the next start.
    UITemplate::Scores::Instance();
    MultiLanguageManager::SetCurrentLanguage(_language);
    UITemplate::Scores::Save();
    UITemplate::GameManager::SetGameState(GameState::Settings);
}

void LanguageButton::OnLanguageChange() {
    const bool current = _language == MultiLanguageManager::CurrentLanguage();
    if (_languageImage) _languageImage->SetEnabled(current);
    if (_languageText) _languageText->SetColor(current ? _activeColor : _notActiveColor);
}

void LanguageButton::OnEnable() {
    MultiLanguageManager::OnLanguageChange.Subscribe(this, &LanguageButton::OnLanguageChange);
}

void LanguageButton::OnDisable() {
    MultiLanguageManager::OnLanguageChange.Unsubscribe(this, &LanguageButton::OnLanguageChange);
}

} // namespace MultiLanguage
