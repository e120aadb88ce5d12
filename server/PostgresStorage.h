#pragma once

#include <condition_variable>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Storage.h"

struct pg_conn;
struct pg_result;

namespace gameservices {

// PostgreSQL by connection string, for when players outgrow one machine: any number of server
// copies share one database. Each request thread borrows a connection from a small pool.
class PostgresStorage : public Storage {
public:
    PostgresStorage(const std::string& connectionString, int poolSize);
    ~PostgresStorage() override;
    PostgresStorage(const PostgresStorage&) = delete;
    PostgresStorage& operator=(const PostgresStorage&) = delete;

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
    struct ResultDeleter {
        void operator()(pg_result* result) const;
    };
    using Result = std::unique_ptr<pg_result, ResultDeleter>;

    // A borrowed connection, handed back when it goes out of scope.
    class Lease {
    public:
        explicit Lease(PostgresStorage& owner);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        // Every value goes as a bound parameter, never into the SQL text.
        Result Query(const char* sql, std::initializer_list<std::string> parameters = {});

    private:
        PostgresStorage& _owner;
        pg_conn* _connection;
    };

    pg_conn* Connect();
    pg_conn* Borrow();
    void GiveBack(pg_conn* connection);

    std::string _connectionString;
    int _poolSize;
    int _opened = 0;
    std::vector<pg_conn*> _idle;
    std::mutex _mutex;
    std::condition_variable _returned;
};

} // namespace gameservices
