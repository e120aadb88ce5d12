/*
 * Fills a text from the dictionary and dresses it with the current language's preset. A lookup
 * goes through SetTranslateValue to SetText, which filters out empty and repeated values, and on
 * to ApplyFontStyleToText, which applies the case format and raises OnTextChanged. Enabling and
 * language changes run the preset first, because it sets the _caseFormat that the lookup then
 * uses. The text listens for language changes only between OnEnable and OnDisable; OnEnable
 * catches up on what was missed.
 */
#include "localisation/MultiLanguageText.h"

#include <cassert>

#include "localisation/MultiLanguageManager.h"

namespace MultiLanguage {

void MultiLanguageText::SetTranslateId(std::string value) {
    if (value == _translateId) return;
    _translateId = std::move(value);
    SetTranslateValue();
}

void MultiLanguageText::SetTranslateValue() {
    std::string translate;
    if (MultiLanguageManager::GetTranslateString(_translateId, translate)) SetText(std::move(translate));
}

void MultiLanguageText::SetFontStylePreset(std::shared_ptr<const MultiLanguage::FontStylePreset> preset) {
    _fontStylePreset = std::move(preset);
    ApplyFontStylePreset(false);
}

void MultiLanguageText::ApplyFontStylePreset(bool needChangeText) {
    if (!_fontStylePreset || !NeedToChangeFont) return;
    SetFontCharacteristics(MultiLanguageManager::CurrentLanguage(), needChangeText);
}

void MultiLanguageText::SetFontCharacteristics(const std::string& language, bool needChangeText) {
    assert(_fontStylePreset && "a text without a font preset was given a language's font");
    if (!_fontStylePreset) return;
    const LanguageFontPreset& preset = _fontStylePreset->For(language);
    SetFont(preset.Font);
    SetFontStyle(preset.FontStyle);
    SetFontSize(preset.Size);
    SetLineSpacing(preset.LineSpacing);
    _caseFormat = preset.CaseFormat;
    // _caseFormat is already the new one here. Passing false suits callers that assign a text
    // straight afterwards.
    if (needChangeText) ApplyFontStyleToText(GetText());
}

void MultiLanguageText::ApplyFontStyleToText(const std::string& value) {
    engine::Text::SetText(ApplyCaseFormat(_caseFormat, value, MultiLanguageManager::CurrentLanguage()));
    OnTextChanged.Raise();
}

void MultiLanguageText::SetText(std::string value) {
    // The mesh and the layout are rebuilt every frame, so nothing needs marking here.
    if (value.empty()) {
        if (!GetText().empty()) engine::Text::SetText({});
        return;
    }
    // The comparison is with the stored, already cased text, not with the raw value last passed
    // in.
    if (GetText() == value) return;
    ApplyFontStyleToText(value);
}

void MultiLanguageText::SetLiteralText(std::string value) {
    _translateId.clear();
    SetText(std::move(value));
}

void MultiLanguageText::OnLanguageChange() {
    ApplyFontStylePreset(false);
    SetTranslateValue();
}

void MultiLanguageText::OnCreate() {
    // The lookup runs before the preset has set the case format, so the call below passes true to
    // re-case the stored text.
    SetTranslateValue();
    // Unlike a language change, creation applies the preset even to a pinned font.
    if (_fontStylePreset) SetFontCharacteristics(MultiLanguageManager::CurrentLanguage(), true);
}

void MultiLanguageText::OnEnable() {
    MultiLanguageManager::OnLanguageChange.Subscribe(this, &MultiLanguageText::OnLanguageChange);
    ApplyFontStylePreset(false);
    SetTranslateValue();
}

void MultiLanguageText::OnDisable() { MultiLanguageManager::OnLanguageChange.Unsubscribe(this, &MultiLanguageText::OnLanguageChange); }

} // namespace MultiLanguage
