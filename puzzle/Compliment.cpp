/*
 * Shows a word of praise by using the type's name as the translate id. Enabling hides the word
 * again; nothing here hides it after Show, so the caller has to.
 */
#include "puzzle/Compliment.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "localisation/MultiLanguageText.h"

std::string Compliment::NameOf(Type type) {
    switch (type) {
    case Type::None: return "None";
    case Type::Amazing: return "Amazing";
    case Type::Good: return "Good";
    case Type::Welldone: return "Welldone";
    }
    // Reached by a value cast from outside the enum.
    return "None";
}

void Compliment::OnEnable() {
    if (_text) _text->GetSceneObject().SetActive(false);
}

void Compliment::Show(Type type) {
    if (!_text) return;
    _text->SetTranslateId(NameOf(type));
    _text->GetSceneObject().SetActive(true);
}

void Compliment::ShowRandom() { Show(static_cast<Type>(engine::Random::Range(0, 4))); }
