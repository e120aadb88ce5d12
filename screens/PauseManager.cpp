/*
 * Passes the pause panel's choices on as game events, and on each enabling compares the coin
 * balance with the skip price; a balance equal to the price is enough.
 */
#include "screens/PauseManager.h"

#include "engine/ui/Selectable.h"
#include "flow/GameEvents.h"
#include "flow/UsableControl.h"
#include "progress/Scores.h"
#include "services/Utilities.h"

namespace UITemplate {

void PauseManager::OnEnable() {
    if (_skipButton)
        UsableControl::Set(*_skipButton, Scores::Instance().Coin() >= Utilities::GetAppInfo().NumCoinForSkipGame);
}

void PauseManager::Continue() { GameEvents::ContinueAction(); }
void PauseManager::Restart() { GameEvents::RestartAction(); }
void PauseManager::Skip() { GameEvents::SkipAction(); }

} // namespace UITemplate
