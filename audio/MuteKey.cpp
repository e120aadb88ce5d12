/*
 * Polls for the key and writes one shared value to both switches.
 */
#include "audio/MuteKey.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "progress/Scores.h"

namespace UITemplate {

void MuteKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::M)) return;
    GameScores& record = Scores::Instance();
    // With sound on and music off this gives true, so both go on.
    const bool on = !(record.IsSound() && record.IsMusic());
    record.SetIsSound(on);
    record.SetIsMusic(on);
    Scores::Save();
    engine::Log::Write(on ? "Sound and music on" : "Sound and music off");
}

} // namespace UITemplate
