#pragma once

#include "engine/core/Event.h"

namespace UITemplate {

// The player's game actions, from the buttons that raise them to the components that act.
// Restart, skip, next level and hint take listeners from outside; continue reaches nobody.
class GameEvents {
public:
    static void ContinueAction() { OnContinueAction.Raise(); }
    static void RestartAction() { OnRestartAction.Raise(); }
    static void SkipAction() { OnSkipAction.Raise(); }
    static void NextLevel() { OnNextLevelAction.Raise(); }
    static void HintAction() { OnHintAction.Raise(); }

    static inline engine::Event<> OnRestartAction{engine::Event<>::WithNoOpListener{}};
    static inline engine::Event<> OnSkipAction{engine::Event<>::WithNoOpListener{}};
    // Raised after the hint's coins are paid; the puzzle shows a cell still to find.
    static inline engine::Event<> OnHintAction{engine::Event<>::WithNoOpListener{}};
    // The level-clear screen's next level: the level game goes on with the pack's next level.
    static inline engine::Event<> OnNextLevelAction{engine::Event<>::WithNoOpListener{}};

    static void ResetProcessState();

private:
    static inline engine::Event<> OnContinueAction{engine::Event<>::WithNoOpListener{}};
};

} // namespace UITemplate
