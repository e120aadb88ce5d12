#pragma once

#include <string>
#include <vector>

#include "engine/platform/CompletionQueue.h"
#include "engine/system/GamesClient.h"

// A games client for unit tests: it records every call and completes only when the test says
// so, with the outcomes the test set beforehand.
class FakeGamesClient : public engine::platform::GamesClient {
public:
    bool SignInSucceeds = true;
    bool Authenticated = false;
    RequestStatus OpenStatus = RequestStatus::Success;
    RequestStatus CommitStatus = RequestStatus::Success;
    RequestStatus ReadStatus = RequestStatus::Success;
    std::string CloudText;
    bool ReportSucceeds = true;
    ScoreData Board;
    std::vector<UserProfile> Profiles;

    // Every call by name, in order.
    std::vector<std::string> Calls;
    // The texts committed, in order of their commits' completions.
    std::vector<std::string> Committed;
    std::vector<std::string> CommittedDescriptions;

    // Runs the completions waiting now; those they start wait for the next call.
    void Deliver() { _queue.DeliverDue(0.0); }
    // Delivers until nothing is waiting.
    void DeliverAll();

    void Activate() override { Calls.push_back("Activate"); }
    void Authenticate(SignInCallback done) override;
    bool IsAuthenticated() const override { return Authenticated; }
    void OpenSavedGame(const std::string& name, DataSource source, ConflictResolution policy, OpenCallback done) override;
    void CommitUpdate(const SavedGame& game, const std::string& description, std::vector<uint8_t> bytes,
                      CommitCallback done) override;
    void ReadBinaryData(const SavedGame& game, ReadCallback done) override;
    void ReportScore(int64_t score, const std::string& boardId, ReportCallback done) override;
    void LoadScores(const std::string& boardId, LeaderboardStart start, int rowCount, LeaderboardCollection collection,
                    LeaderboardTimeSpan span, ScoresCallback done) override;
    void LoadUsers(const std::vector<std::string>& userIds, UsersCallback done) override;
    void ShowLeaderboardUI(const std::string& boardId) override { Calls.push_back("ShowLeaderboardUI " + boardId); }
    void DeliverCompletions() override {}
    std::vector<std::string> PendingCompletions() const override { return _queue.PendingNames(); }

private:
    engine::platform::CompletionQueue _queue;
};
