#pragma once

#include <string>

namespace UITemplate {

// A leaderboard as code names it, and the service's id for it.
struct LeaderBoard {
    std::string Name;
    std::string Id;

    bool operator==(const LeaderBoard&) const = default;
};

} // namespace UITemplate
