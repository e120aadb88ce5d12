#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "localisation/CaseFormat.h"
#include "localisation/FontStylePreset.h"

namespace MultiLanguage {

// The app's UI text: fills itself from the dictionary by a translate id, takes font, style,
// size, line spacing and letter case from a preset with per-language alternatives, and
// refreshes both when the language changes. Hold it as a MultiLanguageText for SetText to apply
// the case format and announce the change; engine::Text::SetText bypasses both.
class MultiLanguageText : public engine::Text {
public:
    // When false, enabling, language changes and preset assignment leave the font alone.
    bool NeedToChangeFont = true;
    // Raised whenever a text is stored through the case formatting.
    engine::Event<> OnTextChanged{engine::Event<>::WithNoOpListener{}};

    // Empty: the text is never looked up. Setting the current id again does nothing.
    const std::string& TranslateId() const { return _translateId; }
    void SetTranslateId(std::string value);
    // Assigns the translation of the id, if the dictionary has it; else the text stays.
    void SetTranslateValue();

    // (The getter cannot share the preset type's name.)
    const std::shared_ptr<const MultiLanguage::FontStylePreset>& GetFontStylePreset() const { return _fontStylePreset; }
    void SetFontStylePreset(std::shared_ptr<const MultiLanguage::FontStylePreset> preset);
    // The preset for the current language, if there is a preset and NeedToChangeFont is on.
    void ApplyFontStylePreset(bool needChangeText);
    // The preset for a language; with needChangeText the current text is re-cased and announced.
    // Requires a preset.
    void SetFontCharacteristics(const std::string& language, bool needChangeText);
    // Stores the value in the case format and announces it.
    void ApplyFontStyleToText(const std::string& value);

    // Replaces the engine text's setter: the empty string empties the text without announcing;
    // the stored text again does nothing; anything else is re-cased, stored and announced.
    void SetText(std::string value);
    // A text that is not to be translated (a score): drops the id, then assigns the value.
    void SetLiteralText(std::string value);

    void OnLanguageChange();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _translateId;
    std::shared_ptr<const MultiLanguage::FontStylePreset> _fontStylePreset;
    MultiLanguage::CaseFormat _caseFormat = MultiLanguage::CaseFormat::Normal;
};

} // namespace MultiLanguage
