/*
 * Runs the sign-in prompt, from its wording to the outcome of a press. Start fixes which of two
 * messages applies, and ShowMessage writes it again when the language changes. A connect stores
 * the answer, starts the login and cloud load in SocialFunctions, then waits in a sequence until
 * the save has loaded or the loader times out. Sound is muted on enable and unmuted on disable,
 * after the wait, or at once when offline.
 */
#include "services/GooglePlayMessage.h"

#include "audio/SoundManager.h"
#include "effects/RocketGhostController.h"
#include "engine/core/Device.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/GameManager.h"
#include "localisation/MultiLanguageManager.h"
#include "localisation/MultiLanguageText.h"
#include "services/SocialFunctions.h"

namespace UITemplate {

namespace {

constexpr const char* ShowedKey = "GooglePlayMessageShowed";
constexpr const char* AllowedKey = "GooglePlayMessageAllowed";
constexpr std::string_view Placeholder = "${Google Play}";

const char* ServiceName() {
    switch (engine::Device::Platform()) {
    case engine::RuntimePlatform::Android: return "Google Play";
    case engine::RuntimePlatform::IPhonePlayer: return "Game Center";
    case engine::RuntimePlatform::Other: return "";
    }
    return "";
}

} // namespace

// A key that was never written reads as 0, so a new player counts as not having answered.
bool GooglePlayMessage::GooglePlayMessageShowed() { return engine::KeyValueStore::Current().GetInt(ShowedKey, 0) == 1; }

void GooglePlayMessage::SetGooglePlayMessageShowed(bool value) {
    engine::KeyValueStore::Current().SetInt(ShowedKey, value ? 1 : 0);
}

bool GooglePlayMessage::GooglePlayMessageAllowed() { return engine::KeyValueStore::Current().GetInt(AllowedKey, 0) == 1; }

void GooglePlayMessage::SetGooglePlayMessageAllowed(bool value) {
    engine::KeyValueStore::Current().SetInt(AllowedKey, value ? 1 : 0);
}

std::string GooglePlayMessage::MessageText(bool answeredBefore) {
    const std::string id = answeredBefore
                               ? "To use this feature, your account must be connected to ${Google Play}."
                               : "Connect the app to ${Google Play} to participate in the player rating and to be "
                                 "able to continue the game on any device associated with your account.";
    std::string text;
    // The English text doubles as the translation key, so a failed lookup still leaves a readable
    // message.
    if (!MultiLanguage::MultiLanguageManager::GetTranslateString(id, text)) text = id;
    // In the shorter English message the 14-character placeholder starts at 55; an 11-character
    // service name replaces it and the search goes on from 66, past the inserted text.
    for (size_t at = text.find(Placeholder); at != std::string::npos; at = text.find(Placeholder, at)) {
        text.replace(at, Placeholder.size(), ServiceName());
        at += std::char_traits<char>::length(ServiceName());
    }
    return text;
}

void GooglePlayMessage::OnCreate() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    // Hidden or shown, the message follows the language; which message it is stays as chosen.
    MultiLanguage::MultiLanguageManager::OnLanguageChange.Subscribe(this, &GooglePlayMessage::ShowMessage);
}

void GooglePlayMessage::OnDestroy() {
    MultiLanguage::MultiLanguageManager::OnLanguageChange.Unsubscribe(this, &GooglePlayMessage::ShowMessage);
}

void GooglePlayMessage::Start() {
    _answeredBefore = GooglePlayMessageShowed();
    ShowMessage();
}

void GooglePlayMessage::ShowMessage() {
    // Tests that a choice was made, not its value: false is a valid choice, while a language
    // change before Start finds none and writes nothing.
    if (_answeredBefore && _multiLanguageText) _multiLanguageText->SetLiteralText(MessageText(*_answeredBefore));
}

void GooglePlayMessage::OnEnable() {
    // Shown again after a connect faded it out, the prompt is seen again.
    SetVisible(true);
    SoundManager::SetMute(true);
}

void GooglePlayMessage::OnDisable() { SoundManager::SetMute(false); }

// Fades through the canvas group and leaves the object active, since disabling it would unmute the
// sound in the middle of a connect.
void GooglePlayMessage::SetVisible(bool visible) {
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    _canvasGroup->SetInteractable(visible);
}

void GooglePlayMessage::ConnectToGooglePlay() {
    SetVisible(false);
    // Stored before the login result is known, so the answer stands even if the connection fails.
    // The text on screen keeps the choice made in Start.
    SetGooglePlayMessageShowed(true);
    SetGooglePlayMessageAllowed(true);
    SocialFunctions::ConnectWithSave();
    if (GameManager::IsInternetAvailable()) {
        StartSequence(WaitForSave());
    } else {
        SetVisible(true);
        SoundManager::SetMute(false);
    }
}

engine::Sequence GooglePlayMessage::WaitForSave() {
    // Made beside the prompt rather than under it, outside the canvas group that was just faded
    // out.
    engine::Ref<engine::SceneObject> loader(engine::Templates::Instantiate("Prefabs/Loader", GetSceneObject().Parent()));
    engine::Ref<RocketGhostController> ghost(loader ? loader->GetComponent<RocketGhostController>() : nullptr);
    // Checked in this frame first, so an answer already there returns at once.
    while (!SocialFunctions::SaveLoaded() && !(ghost && ghost->TimeOut())) co_await engine::WaitFrame{};
    // At once, so that the loader's block is gone before the change.
    if (engine::SceneObject* live = loader.Get()) live->GetScene().DestroyImmediate(live);
    GameManager::ToLastState();
    SoundManager::SetMute(false);
}

// The stored refusal keeps SocialFunctions from connecting at its start and makes OpenBoard lead
// to this prompt again.
void GooglePlayMessage::Decline() {
    SetGooglePlayMessageAllowed(false);
    SetGooglePlayMessageShowed(true);
}

} // namespace UITemplate
