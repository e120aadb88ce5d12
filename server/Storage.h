#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gameservices {

struct Player {
    std::string Id;
    std::string Name;
    int64_t CreatedMs = 0;
    // The last accepted score report, or 0 before the first.
    int64_t LastReportMs = 0;
};

struct SavedGame {
    std::string Name;
    std::string Description;
    std::string Data;
    int64_t Modified = 0; // milliseconds since 1970, 0 for a game never written
};

struct BoardEntry {
    std::string PlayerId;
    int64_t Value = 0;
    int64_t Rank = 0; // 1 for the best; equal values share a rank
};

struct ProfileEntry {
    std::string Id;
    std::string Name;
};

// Where accounts, saved games and boards live. Every call is one atomic step, safe to make from
// many request threads at once; a failure of the database throws StorageError.
class Storage {
public:
    virtual ~Storage() = default;

    // Brings the schema up to the newest version; run once at start.
    virtual void Migrate() = 0;
    virtual int SchemaVersion() = 0;

    virtual void CreatePlayer(const Player& player, const std::string& tokenHash) = 0;
    virtual std::optional<Player> PlayerByTokenHash(const std::string& tokenHash) = 0;
    virtual void SetPlayerName(const std::string& playerId, const std::string& name) = 0;
    virtual std::vector<ProfileEntry> Profiles(const std::vector<std::string>& playerIds) = 0;

    virtual std::optional<SavedGame> ReadSavedGame(const std::string& playerId, const std::string& name) = 0;
    // Writes unless the stored copy was modified later than this one; answers the copy that is
    // stored afterwards, so a refused write shows what won.
    struct WriteOutcome {
        bool Written = false;
        SavedGame Stored;
    };
    virtual WriteOutcome WriteSavedGame(const std::string& playerId, const SavedGame& game) = 0;

    // Keeps the player's best: a lower value changes nothing. Stamps the report's time on the player.
    virtual void ReportScore(const std::string& playerId, const std::string& board, int64_t value, int64_t nowMs) = 0;
    virtual std::vector<BoardEntry> TopScores(const std::string& board, int rows) = 0;
    virtual std::optional<BoardEntry> ScoreOf(const std::string& board, const std::string& playerId) = 0;
};

} // namespace gameservices
