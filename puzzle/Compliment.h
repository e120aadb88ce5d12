#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MultiLanguage {
class MultiLanguageText;
}

// A short word of praise, hidden until asked for.
class Compliment : public engine::Component {
public:
    enum class Type : int32_t { None = 0, Amazing = 1, Good = 2, Welldone = 3 };

    // The one most recently created, while it exists.
    static Compliment* Instance() { return _instance.Get(); }

    // Set in the scene.
    engine::Ref<MultiLanguage::MultiLanguageText> _text;

    // Shows the word whose translate id is the type's name.
    void Show(Type type);
    // Any of the four types, None included, with equal chances.
    void ShowRandom();
    static bool IsAvailable2Show() { return true; }

    static std::string NameOf(Type type);

protected:
    void OnCreate() override { _instance = this; }
    void OnEnable() override;

private:
    static inline engine::Ref<Compliment> _instance;
};
