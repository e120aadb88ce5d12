/*
 * Replaces all five action events with fresh ones that hold just a no-op listener.
 */
#include "flow/GameEvents.h"

namespace UITemplate {

void GameEvents::ResetProcessState() {
    for (auto* event : {&OnContinueAction, &OnRestartAction, &OnSkipAction, &OnNextLevelAction, &OnHintAction})
        *event = engine::Event<>{engine::Event<>::WithNoOpListener{}};
}

} // namespace UITemplate
