#pragma once

#include "engine/core/Event.h"

namespace UITemplate {

// The player's game actions, from the buttons that raise them to the components that act.
// Only restart and skip take listeners from outside; the other three reach nobody.
class GameEvents {
public:
    static void ContinueAction() { OnContinueAction.Raise(); }
    static void RestartAction() { OnRestartAction.Raise(); }
    static void SkipAction() { OnSkipAction.Raise(); }
    static void NextLevel() { OnNextLevelAction.Raise(); }
    static void HintAction() { OnHintAction.Raise(); }

    static inline engine::Event<> OnRestartAction{engine::Event<>::WithNoOpListener{}};
    static inline engine::Event<> OnSkipAction{engine::Event<>::WithNoOpListener{}};

    static void ResetForTests();

private:
    static inline engine::Event<> OnContinueAction{engine::Event<>::WithNoOpListener{}};
    static inline engine::Event<> OnNextLevelAction{engine::Event<>::WithNoOpListener{}};
    static inline engine::Event<> OnHintAction{engine::Event<>::WithNoOpListener{}};
};

} // namespace UITemplate
