#pragma once

#include <string>
#include <vector>

#include "progress/DateTime.h"

namespace UITemplate {

// One finished game.
struct HistoryEntry {
    DateTime Date;
    std::string Mode;
    int Score = 0;
    int Mistakes = 0;
    // Cells in a row of the largest grid the game reached.
    int LargestGrid = 0;
    bool operator==(const HistoryEntry&) const = default;
};

// The finished games, newest kept, in a table of their own in the key-value store's database
// (history), made on first use. Values are always bound, never written into the SQL. A failing
// statement logs one line and the game goes on without the entry.
class GameHistory {
public:
    static constexpr int Capacity = 1000;
    // The game mode of the endless game from the home screen.
    static constexpr const char* EndlessMode = "Endless";
    // A game of a level of a pack.
    static constexpr const char* LevelMode = "Level";

    // Adds the game and drops the oldest beyond Capacity.
    static void Record(const HistoryEntry& entry);
    // The newest games first, at most count of them.
    static std::vector<HistoryEntry> Latest(int count);

    struct Summary {
        int Games = 0;
        int Best = 0;
        float Average = 0.0f;
    };
    // Over the games played at or after from.
    static Summary Since(DateTime from);
};

} // namespace UITemplate
