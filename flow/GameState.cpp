/*
 * Converts game states to names and back through one table indexed by the state's number. The
 * lookups scan that table and give nullopt for an unknown name.
 */
#include "flow/GameState.h"

#include <array>
#include <cctype>
#include <string>

namespace {
// The order must follow the enum values: Pause is 8 and its name sits at index 8. A new state
// needs its name at the matching place.
constexpr std::array<std::string_view, GameStateCount> kNames = {
    "None",  "Home",       "Settings", "Packages",  "Levels",      "Wheel",   "Statistics",   "Rank",
    "Pause", "LevelClear", "GamePlay", "Rate",      "Languages",   "LeaderBoard", "EndGame", "LeaderBoards",
    "GamePlatformMessage"};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, so each char is made unsigned first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}
} // namespace

std::string GameStateName(GameState state) {
    const auto value = static_cast<int32_t>(state);
    if (value >= 0 && value < static_cast<int32_t>(kNames.size())) return std::string(kNames[value]);
    // A value such as 17 gives "17", which the name lookups do not read back.
    return std::to_string(value);
}

std::optional<GameState> GameStateFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<GameState>(i);
    }
    return std::nullopt;
}

std::optional<GameState> GameStateFromNameIgnoringCase(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (EqualIgnoringCase(kNames[i], name)) return static_cast<GameState>(i);
    }
    return std::nullopt;
}
