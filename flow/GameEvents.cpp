/*
 * Puts the five events back to a lone no-op listener, dropping whoever had subscribed.
 */
#include "flow/GameEvents.h"

namespace UITemplate {

void GameEvents::ResetForTests() {
    for (auto* event : {&OnContinueAction, &OnRestartAction, &OnSkipAction, &OnNextLevelAction, &OnHintAction})
        *event = engine::Event<>{engine::Event<>::WithNoOpListener{}};
}

} // namespace UITemplate
