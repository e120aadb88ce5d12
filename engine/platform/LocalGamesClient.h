#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/CompletionQueue.h"
#include "engine/system/GamesClient.h"

struct sqlite3;

namespace engine::platform {

// The desktop's stand-in for the game services: one local player, the saved games and the
// leaderboards in a SQLite file of their own. Every board is seeded once with a fixed set of
// other players. Completions come due after the set latency of real time; a commit is durable
// on disk before its completion runs. "Most recently saved wins" between a commit and a copy
// written by another device; a commit that writes nothing answers ConflictError.
class LocalGamesClient : public GamesClient {
public:
    static constexpr const char* PlayerId = "local-player";
    static constexpr const char* PlayerName = "Player";
    // How far ahead of this device's clock another device's copy may be dated and still count
    // as saved later than a commit made now.
    static constexpr int64_t ClockToleranceMs = 5 * 60 * 1000;

    // The file is opened at the first call that reads or writes it, so that a start that needs
    // no service does not wait for it. A file that cannot be opened then gives a client in memory,
    // with a log line.
    explicit LocalGamesClient(const std::filesystem::path& databaseFile);
    ~LocalGamesClient() override;
    LocalGamesClient(const LocalGamesClient&) = delete;
    LocalGamesClient& operator=(const LocalGamesClient&) = delete;

    // Seconds of real time between a saved-game or leaderboard call and its completion; sign-in
    // answers in the next frame.
    double Latency() const { return _latency; }
    void SetLatency(double seconds) { _latency = seconds < 0 ? 0 : seconds; }
    bool RefuseSignIn() const { return _refuseSignIn; }
    void SetRefuseSignIn(bool refuse) { _refuseSignIn = refuse; }
    // Each makes the next call of its kind complete with an error.
    void FailNextOpen() { _failOpen = true; }
    void FailNextRead() { _failRead = true; }
    void FailNextCommit() { _failCommit = true; }
    void FailNextScores() { _failScores = true; }
    struct Failures {
        bool Open, Read, Commit, Scores;
    };
    Failures PendingFailures() const { return {_failOpen, _failRead, _failCommit, _failScores}; }

    struct CloudCopy {
        std::string Text;
        int64_t Modified = 0;
    };
    // Another device wrote this copy of the saved game.
    void WriteCloudCopy(const std::string& name, const CloudCopy& copy);
    std::optional<CloudCopy> ReadCloudCopy(const std::string& name) const;

    struct BoardRow {
        std::string UserId;
        std::string UserName; // empty for a player without a profile
        int64_t Value = 0;
        int32_t Rank = 0;
    };
    struct Board {
        std::string Id;
        std::vector<BoardRow> Rows; // best first
    };
    std::vector<Board> Boards() const;

    void Activate() override;
    void Authenticate(SignInCallback done) override;
    bool IsAuthenticated() const override { return _authenticated; }
    void OpenSavedGame(const std::string& name, DataSource source, ConflictResolution policy, OpenCallback done) override;
    void CommitUpdate(const SavedGame& game, const std::string& description, std::vector<uint8_t> bytes,
                      CommitCallback done) override;
    void ReadBinaryData(const SavedGame& game, ReadCallback done) override;
    void ReportScore(int64_t score, const std::string& boardId, ReportCallback done) override;
    void LoadScores(const std::string& boardId, LeaderboardStart start, int rowCount, LeaderboardCollection collection,
                    LeaderboardTimeSpan span, ScoresCallback done) override;
    void LoadUsers(const std::vector<std::string>& userIds, UsersCallback done) override;
    void ShowLeaderboardUI(const std::string& boardId) override;
    void DeliverCompletions() override;
    std::vector<std::string> PendingCompletions() const override { return _queue.PendingNames(); }

private:
    sqlite3* Db() const;
    void OpenDatabase(const std::string& location) const;
    void StorePlayers() const;
    void Post(const char* callName, std::function<void()> completion);
    void SeedBoard(const std::string& boardId);
    std::optional<SavedGame> FindSavedGame(const std::string& name) const;
    std::vector<Score> TopScores(const std::string& boardId, int rowCount) const;
    std::optional<Score> ScoreOf(const std::string& boardId, const std::string& userId) const;

    std::filesystem::path _databaseFile;
    mutable sqlite3* _db = nullptr;
    CompletionQueue _queue;
    double _latency = 0.0;
    bool _refuseSignIn = false;
    bool _failOpen = false;
    bool _failRead = false;
    bool _failCommit = false;
    bool _failScores = false;
    bool _authenticated = false;
};

} // namespace engine::platform
