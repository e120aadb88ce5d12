#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/platform/GamesAccountFile.h"
#include "engine/system/GamesClient.h"
#include "engine/platform/HttpTransport.h"

namespace engine::platform {

// The game services of torsigrid-services, over its HTTP JSON API. Requests go out through the
// transport (off the main thread); their answers wait in an inbox until DeliverCompletions, so
// every completion runs on the main thread in the frame loop, as the stand-in's do. A failure
// or a time-out completes with the matching status. Sign-in creates the anonymous player on
// first use and keeps its id and token in the account file.
class NetGamesClient : public GamesClient {
public:
    NetGamesClient(std::string serverUrl, std::filesystem::path accountFile, std::unique_ptr<HttpTransport> transport);
    ~NetGamesClient() override;
    NetGamesClient(const NetGamesClient&) = delete;
    NetGamesClient& operator=(const NetGamesClient&) = delete;

    // The signed-in player's id, empty before sign-in.
    const std::string& PlayerId() const;

    void Activate() override {}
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
    std::vector<std::string> PendingCompletions() const override;

    static RequestStatus StatusOf(const HttpResponse& response);

private:
    using Handler = std::function<void(const HttpResponse&)>;
    struct Waiting {
        uint64_t Id;
        const char* CallName;
        Handler Handle;
    };
    // Shared with the transport's thread, which may outlive a call but never the client's reach.
    struct Inbox {
        std::mutex Mutex;
        std::vector<std::pair<uint64_t, HttpResponse>> Answers;
    };

    // Sends one request; `signedIn` calls answer AuthenticationError at once before sign-in.
    void Call(const char* callName, const char* method, const std::string& path, std::string body, bool signedIn,
              Handler handle);
    void AnswerLater(const char* callName, HttpResponse response, Handler handle);
    void SignUp(SignInCallback done);
    std::string Path(const char* prefix, const std::string& name, const char* suffix = "") const;

    std::string _serverUrl;
    std::filesystem::path _accountFile;
    std::optional<GamesAccountFile::Account> _account;
    bool _authenticated = false;
    uint64_t _nextId = 1;
    std::vector<Waiting> _waiting;
    std::vector<std::pair<uint64_t, HttpResponse>> _delivering;
    std::shared_ptr<Inbox> _inbox;
    // Last: stopped first, so its thread is gone before anything it could reach.
    std::unique_ptr<HttpTransport> _transport;
};

} // namespace engine::platform
