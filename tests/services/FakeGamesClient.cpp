/*
 * Each request that takes a callback is noted in Calls at once and posts a completion that is due
 * immediately but runs only when the queue is delivered. Completions read the outcome fields at
 * delivery, so a test may still change them after making the call.
 */
#include "tests/services/FakeGamesClient.h"

// A completion may issue further requests, so this repeats until none is left; a callback that
// always starts another request would keep it from returning.
void FakeGamesClient::DeliverAll() {
    while (!_queue.Empty()) Deliver();
}

void FakeGamesClient::Authenticate(SignInCallback done) {
    Calls.push_back("Authenticate");
    _queue.Post("Authenticate", 0.0, [this, done = std::move(done)] {
        // Set before the callback runs, so code inside it already sees the new state through
        // IsAuthenticated.
        Authenticated = SignInSucceeds;
        done(SignInSucceeds);
    });
}

void FakeGamesClient::OpenSavedGame(const std::string& name, DataSource source, ConflictResolution policy,
                                    OpenCallback done) {
    // A request with other arguments is still answered, but its entry in Calls gets a suffix, so a
    // test comparing the list fails with a readable difference.
    const bool asExpected = source == DataSource::ReadNetworkOnly && policy == ConflictResolution::UseMostRecentlySaved;
    Calls.push_back("OpenSavedGame " + name + (asExpected ? "" : " (unexpected source or policy)"));
    _queue.Post("OpenSavedGame", 0.0, [this, name, done = std::move(done)] { done(OpenStatus, SavedGame{name, "", 1}); });
}

void FakeGamesClient::CommitUpdate(const SavedGame& game, const std::string& description, std::vector<uint8_t> bytes,
                                   CommitCallback done) {
    Calls.push_back("CommitUpdate " + game.Name);
    _queue.Post("CommitUpdate", 0.0, [this, game, description, bytes = std::move(bytes), done = std::move(done)] {
        // A failed commit leaves no text behind but still reaches the callback. The two lists grow
        // together, so equal indexes belong to the same commit.
        if (CommitStatus == RequestStatus::Success) {
            Committed.emplace_back(bytes.begin(), bytes.end());
            CommittedDescriptions.push_back(description);
        }
        done(CommitStatus, game);
    });
}

void FakeGamesClient::ReadBinaryData(const SavedGame& game, ReadCallback done) {
    Calls.push_back("ReadBinaryData " + game.Name);
    _queue.Post("ReadBinaryData", 0.0, [this, done = std::move(done)] {
        // On failure the callback gets empty bytes, whatever CloudText holds.
        done(ReadStatus, ReadStatus == RequestStatus::Success ? std::vector<uint8_t>(CloudText.begin(), CloudText.end())
                                                             : std::vector<uint8_t>());
    });
}

void FakeGamesClient::ReportScore(int64_t score, const std::string& boardId, ReportCallback done) {
    Calls.push_back("ReportScore " + std::to_string(score) + " " + boardId);
    _queue.Post("ReportScore", 0.0, [this, done = std::move(done)] { done(ReportSucceeds); });
}

void FakeGamesClient::LoadScores(const std::string& boardId, LeaderboardStart start, int rowCount,
                                 LeaderboardCollection collection, LeaderboardTimeSpan span, ScoresCallback done) {
    const bool asExpected = start == LeaderboardStart::TopScores && rowCount == 10 &&
                            collection == LeaderboardCollection::Public && span == LeaderboardTimeSpan::AllTime;
    Calls.push_back("LoadScores " + boardId + (asExpected ? "" : " (unexpected request)"));
    _queue.Post("LoadScores", 0.0, [this, done = std::move(done)] { done(Board); });
}

void FakeGamesClient::LoadUsers(const std::vector<std::string>& userIds, UsersCallback done) {
    Calls.push_back("LoadUsers " + std::to_string(userIds.size()));
    _queue.Post("LoadUsers", 0.0, [this, userIds, done = std::move(done)] {
        std::vector<UserProfile> found;
        // Results follow the order of Profiles, not of the ids. Unknown ids are left out, and the
        // break keeps a repeated id from adding a profile twice: profiles a, b with ids b, b, x
        // give just b.
        for (const UserProfile& profile : Profiles) {
            for (const std::string& id : userIds) {
                if (profile.Id == id) {
                    found.push_back(profile);
                    break;
                }
            }
        }
        done(found);
    });
}
