#pragma once

#include <mutex>
#include <string>

#include "server/Storage.h"

struct sqlite3;

namespace gameservices {

// One SQLite file in WAL mode: enough for a household or a test. One connection, taken in turn
// by the request threads; each step is a few microseconds, so the turn is short.
class SqliteStorage : public Storage {
public:
    explicit SqliteStorage(const std::string& file);
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    void Migrate() override;
    int SchemaVersion() override;
    void CreatePlayer(const Player& player, const std::string& tokenHash) override;
    std::optional<Player> PlayerByTokenHash(const std::string& tokenHash) override;
    void SetPlayerName(const std::string& playerId, const std::string& name) override;
    std::vector<ProfileEntry> Profiles(const std::vector<std::string>& playerIds) override;
    std::optional<SavedGame> ReadSavedGame(const std::string& playerId, const std::string& name) override;
    WriteOutcome WriteSavedGame(const std::string& playerId, const SavedGame& game) override;
    void ReportScore(const std::string& playerId, const std::string& board, int64_t value, int64_t nowMs) override;
    std::vector<BoardEntry> TopScores(const std::string& board, int rows) override;
    std::optional<BoardEntry> ScoreOf(const std::string& board, const std::string& playerId) override;

private:
    void Exec(const char* sql);
    int VersionLocked();
    std::optional<SavedGame> ReadSavedGameLocked(const std::string& playerId, const std::string& name);

    sqlite3* _db = nullptr;
    std::mutex _mutex;
};

} // namespace gameservices
