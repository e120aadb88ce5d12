#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

// The phone's game-services client as the game uses it: sign-in, saved games and leaderboards.
// Every completion arrives later, on the main thread, from DeliverCompletions in the frame loop;
// never inside the call that asked for it.
class GamesClient {
public:
    // ConflictError: a commit that wrote nothing because the stored copy is newer.
    enum class RequestStatus { Success, TimeoutError, NetworkError, AuthenticationError, InternalError, BadInputError,
                               ConflictError };
    enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
    enum class ConflictResolution { UseLongestPlaytime, UseMostRecentlySaved };
    enum class LeaderboardStart { TopScores, PlayerCentered };
    enum class LeaderboardCollection { Public, Social };
    enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };

    // An opened saved game. Modified is milliseconds since the Unix epoch, 0 for a game never
    // written.
    struct SavedGame {
        std::string Name;
        std::string Description;
        int64_t Modified = 0;
    };
    struct Score {
        int64_t Value = 0;
        int32_t Rank = 0; // 1 for the best; equal values share a rank
        std::string UserId;
    };
    struct ScoreData {
        bool Valid = false;
        std::vector<Score> Scores;          // best first
        std::optional<Score> PlayerScore;   // the signed-in player's own, when there is one
    };
    struct UserProfile {
        std::string Id;
        std::string UserName;
    };

    using SignInCallback = std::function<void(bool success)>;
    using OpenCallback = std::function<void(RequestStatus, const SavedGame&)>;
    using CommitCallback = std::function<void(RequestStatus, const SavedGame&)>;
    using ReadCallback = std::function<void(RequestStatus, const std::vector<uint8_t>&)>;
    using ReportCallback = std::function<void(bool success)>;
    using ScoresCallback = std::function<void(const ScoreData&)>;
    using UsersCallback = std::function<void(const std::vector<UserProfile>&)>;

    virtual ~GamesClient() = default;

    // Makes this client the game's social platform.
    virtual void Activate() = 0;
    virtual void Authenticate(SignInCallback done) = 0;
    // Answered at once.
    virtual bool IsAuthenticated() const = 0;
    virtual void OpenSavedGame(const std::string& name, DataSource source, ConflictResolution policy,
                               OpenCallback done) = 0;
    virtual void CommitUpdate(const SavedGame& game, const std::string& description, std::vector<uint8_t> bytes,
                              CommitCallback done) = 0;
    virtual void ReadBinaryData(const SavedGame& game, ReadCallback done) = 0;
    virtual void ReportScore(int64_t score, const std::string& boardId, ReportCallback done) = 0;
    virtual void LoadScores(const std::string& boardId, LeaderboardStart start, int rowCount,
                            LeaderboardCollection collection, LeaderboardTimeSpan span, ScoresCallback done) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds, UsersCallback done) = 0;
    // The service's own leaderboard screen.
    virtual void ShowLeaderboardUI(const std::string& boardId) = 0;

    // Runs the completions that are due; called once per frame.
    virtual void DeliverCompletions() = 0;
    // What is still waiting to complete, by call name, oldest first.
    virtual std::vector<std::string> PendingCompletions() const = 0;
};

const char* RequestStatusName(GamesClient::RequestStatus status);

} // namespace engine::platform
