#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}
namespace MultiLanguage {
class MultiLanguageText;
}

namespace UITemplate {

// The sign-in prompt: asks the player once whether the game may connect to the platform's game
// services, and keeps the answer in the key-value store.
class GooglePlayMessage : public engine::Component {
public:
    MultiLanguage::MultiLanguageText* _multiLanguageText = nullptr;

    // The player has answered the prompt at least once ("GooglePlayMessageShowed" is 1).
    static bool GooglePlayMessageShowed();
    static void SetGooglePlayMessageShowed(bool value);
    // The player's last answer was to connect ("GooglePlayMessageAllowed" is 1).
    static bool GooglePlayMessageAllowed();
    static void SetGooglePlayMessageAllowed(bool value);

    // The message for the current platform, by whether the prompt was answered before.
    static std::string MessageText(bool answeredBefore);

    void ConnectToGooglePlay();
    void Decline();

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Sequence WaitForSave();
    // Writes the chosen message in the current language.
    void ShowMessage();
    // Faded out while it connects, the prompt also takes no presses: its buttons are not there.
    void SetVisible(bool visible);

    // Which message this prompt shows, chosen once when it starts (none before).
    std::optional<bool> _answeredBefore;

    engine::CanvasGroup* _canvasGroup = nullptr;
};

} // namespace UITemplate
