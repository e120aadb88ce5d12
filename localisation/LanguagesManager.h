#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "localisation/Languages.h"

namespace MultiLanguage {

// Fills the language screen, once when it is created: one copy of the button template per listed
// language, in list order, as the last children of the container; then the container's first
// child moves to the end. With an empty container the first language's button thus ends last.
class LanguagesManager : public engine::Component {
public:
    // Scene set-up. The template's root carries a LanguageButton; the container must hold at
    // least one child once the buttons are added.
    void SetLanguageTemplate(engine::Template languageTemplate) { _languageTemplate = std::move(languageTemplate); }
    void SetLanguages(engine::SceneObject* container) { _languages = container; }
    void SetLanguagesList(MultiLanguage::Languages list) { _languagesList = std::move(list); }

protected:
    void OnCreate() override;

private:
    engine::Template _languageTemplate;
    engine::Ref<engine::SceneObject> _languages;
    MultiLanguage::Languages _languagesList;
};

} // namespace MultiLanguage
