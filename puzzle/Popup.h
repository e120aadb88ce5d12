#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/math/Color.h"

namespace engine {
class SceneObject;
}

// A window that dims the screen behind it with a backdrop of its own, made when it is created and
// faded out with it when it closes. The back key closes it unless "ExitPopup" is stored as 1, and
// so does a tap on the backdrop.
class Popup : public engine::Component {
public:
    static constexpr float FadeInSeconds = 0.4f;
    static constexpr float FadeOutSeconds = 0.2f;
    static constexpr float CloseSeconds = 0.5f;

    // Near-black at 85 %.
    engine::Color backgroundColor{10.0f / 255.0f, 10.0f / 255.0f, 10.0f / 255.0f, 0.85f};

    // Fades the backdrop out, then removes it and the popup.
    void Close();

    // The backdrop while it exists.
    engine::SceneObject* Background() const { return m_background.Get(); }

protected:
    void OnCreate() override;
    void Update() override;

private:
    void AddBackground();
    engine::Sequence RemoveAfterFade();

    engine::Ref<engine::SceneObject> m_background;
};
