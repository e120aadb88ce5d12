#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Every screen and mode of the app.
enum class GameState : int32_t {
    None = 0,
    Home = 1,
    Settings = 2,
    Packages = 3,
    Levels = 4,
    Wheel = 5,
    Statistics = 6,
    Rank = 7,
    Pause = 8,
    LevelClear = 9,
    GamePlay = 10,
    Rate = 11,
    Languages = 12,
    LeaderBoard = 13,
    EndGame = 14,
    LeaderBoards = 15,
    GamePlatformMessage = 16,
};

constexpr int GameStateCount = static_cast<int>(GameState::GamePlatformMessage) + 1;

// The name as the debug log shows it; a number outside the enumeration gives its digits.
std::string GameStateName(GameState state);
// The state by its exact name.
std::optional<GameState> GameStateFromName(std::string_view name);
// The state by its name, ignoring case ("home" is Home).
std::optional<GameState> GameStateFromNameIgnoringCase(std::string_view name);
