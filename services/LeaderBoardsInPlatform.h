#pragma once

#include <vector>

#include "services/LeaderBoard.h"
#include "services/Platform.h"

namespace UITemplate {

// The leaderboards of one game service.
struct LeaderBoardsInPlatform {
    UITemplate::Platform Platform = UITemplate::Platform::GameCenter;
    std::vector<LeaderBoard> LeaderBoards;

    bool operator==(const LeaderBoardsInPlatform&) const = default;
};

} // namespace UITemplate
