#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "localisation/Language.h"

namespace engine {
class Image;
}

namespace MultiLanguage {

class MultiLanguageText;

// One button of the language screen: its label shows the language's name in that language's
// font, and the current language's button carries a mark and the active colour.
class LanguageButton : public engine::Component {
public:
    // Scene set-up. The label must carry a font preset.
    void SetLanguageText(MultiLanguageText* text);
    void SetLanguageImage(engine::Image* image);
    void SetActiveColor(engine::Color color) { _activeColor = color; }
    void SetNotActiveColor(engine::Color color) { _notActiveColor = color; }

    const std::string& LanguageCode() const { return _language; }

    // Binds the button to a language (the language screen does it once per button).
    void SetLanguage(const Language& language);
    // The click: makes this button's language current and returns to the settings screen.
    void SetLanguage();
    // Refreshes the mark and the label colour.
    void OnLanguageChange();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<MultiLanguageText> _languageText;
    engine::Ref<engine::Image> _languageImage;
    std::string _language;
    engine::Color _activeColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color _notActiveColor{0.5f, 0.5f, 0.5f, 1.0f};
};

} // namespace MultiLanguage
