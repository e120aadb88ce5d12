#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "localisation/Languages.h"

namespace engine {
class Text;
class Toggle;
} // namespace engine

namespace UITemplate {

// The settings screen: music and effects switches, the current language's name, and the
// feedback, follow and privacy controls. The switches are saved when the screen is left.
class SettingsManager : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Toggle> _musicToggle;
    engine::Ref<engine::Toggle> _effectsToggle;
    MultiLanguage::Languages _languages;
    engine::Ref<engine::Text> _languageText;

    void ToggleEffects();
    void ToggleMusic();
    void SendFeedback();
    void FollowUs();
    void OpenPrivacyPolicy();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLanguageName();
};

} // namespace UITemplate
