/*
 * Creates the language buttons under the container by running the template for the listed
 * languages, and binds them to their language. The template, container and list must be set before
 * OnCreate runs, since they are read only there.
 */
#include "localisation/LanguagesManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "localisation/LanguageButton.h"

namespace MultiLanguage {

void LanguagesManager::OnCreate() {
    engine::SceneObject* container = _languages.Get();
    if (!container || !_languageTemplate) {
        engine::Log::Write("Language screen has no container or button template");
        return;
    }
    for (const Language& language : _languagesList.LanguageList) {
        engine::SceneObject* copy = GetSceneObject().GetScene().Instantiate(_languageTemplate, container);
        auto* button = copy ? copy->GetComponent<LanguageButton>() : nullptr;
        if (!button) {
            engine::Log::Write("Language button template has no LanguageButton");
            continue;
        }
        // Named by its code, so every button has a path of its own.
        copy->SetName("Language " + language.LanguageCode);
        button->SetLanguage(language);
    }
    // In a container that was empty, the list ru, en, de ends up as en, de, ru.
    if (engine::SceneObject* first = container->Child(0)) first->SetAsLastSibling();
}

} // namespace MultiLanguage
