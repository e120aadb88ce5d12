#pragma once

#include <cstdint>

namespace UITemplate {

// The game service a leaderboard table entry belongs to.
enum class Platform : std::int32_t {
    GameCenter = 0,
    PlayGames = 1,
};

} // namespace UITemplate
