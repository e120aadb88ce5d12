/*
 * Subscribes to the button on its own object and passes the stored board name to OpenBoard;
 * without a button component, nothing is subscribed.
 */
#include "services/SingleLeaderBoardButton.h"

#include "engine/ui/Button.h"
#include "services/LeaderBoardManager.h"

namespace UITemplate {

void SingleLeaderBoardButton::OnCreate() {
    if (auto* button = GetComponent<engine::Button>()) button->OnClick.Subscribe(this, &SingleLeaderBoardButton::LoadLeaderBoard);
}

void SingleLeaderBoardButton::LoadLeaderBoard() { LeaderBoardManager::OpenBoard(_leaderBoard); }

} // namespace UITemplate
