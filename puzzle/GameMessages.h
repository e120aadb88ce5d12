#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}
namespace MultiLanguage {
struct FontStylePreset;
class MultiLanguageTextPic;
} // namespace MultiLanguage

// A message panel that shows one of the numbered messages ("Message 0", "Message 1", ...);
// message 2 in the big style, the others in the default one.
class GameMessages : public engine::Component {
public:
    static constexpr int32_t BigMessage = 2;

    // The one most recently created, while it exists.
    static GameMessages* Instance() { return _instance.Get(); }

    // Set in the scene.
    engine::Ref<engine::SceneObject> _messages;
    engine::Ref<MultiLanguage::MultiLanguageTextPic> _text;
    std::shared_ptr<const MultiLanguage::FontStylePreset> _defaultStylePreset;
    std::shared_ptr<const MultiLanguage::FontStylePreset> _bigStylePreset;

    // -1 stands for the big message.
    void Show(int32_t index);
    int32_t CurrentIndex() const { return _currentIndex; }

protected:
    void OnCreate() override { _instance = this; }
    void OnEnable() override { Show(_currentIndex); }

private:
    int32_t _currentIndex = -1;
    static inline engine::Ref<GameMessages> _instance;
};
