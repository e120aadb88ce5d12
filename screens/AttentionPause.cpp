#include "screens/AttentionPause.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Input.h"
#include "flow/GameManager.h"

namespace UITemplate {

void AttentionPause::Update() {
    const bool away = !engine::Input::HasFocus();
    if (engine::Input::FocusChanged()) engine::AudioBackend::Current().SetSuspended(away);
    // Asked again each frame while away: a screen change under way drops the request.
    if (away && GameManager::GetGameState() == GameState::GamePlay && !GameManager::BlockChangeGameState())
        GameManager::SetGameState(GameState::Pause);
}

} // namespace UITemplate
