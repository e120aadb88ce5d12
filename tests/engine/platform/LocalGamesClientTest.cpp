/*
 * Drives LocalGamesClient against a database file in a temporary directory and checks sign-in,
 * saved games, leaderboards and user profiles. A call with a callback leaves its answer waiting;
 * Frame moves the clock on and then delivers what is due, so a test makes a call, runs a frame and
 * looks at what the callback stored. Clients opened one after another share the fixture's file,
 * which is how the tests see what was really kept. Time and Log are shared by the whole process
 * and are cleared before a test starts.
 */
#include "engine/platform/LocalGamesClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/e2e/GameProcess.h"

namespace engine::platform {
namespace {

using Status = GamesClient::RequestStatus;

class LocalGamesClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Log::Clear();
    }
    void TearDown() override { Time::Reset(); }

    // Makes a new client on the same file at each call, so a later one sees what an earlier one
    // stored.
    std::unique_ptr<LocalGamesClient> Open() { return std::make_unique<LocalGamesClient>(dir.Path() / "games.sqlite3"); }
    // The clock goes first, so a completion that falls due within these seconds is delivered in
    // this very frame. With a latency of 2 seconds, frames of 1.9 and 0.2 add up to 2.1 and the
    // second one releases the answer.
    static void Frame(LocalGamesClient& client, float seconds = 1.0f / 60) {
        Time::BeginFrame(seconds);
        client.DeliverCompletions();
    }
    // Ignores the outcome. The frame is what completes the sign-in, so a test can make its real
    // call right after.
    static void SignIn(LocalGamesClient& client) {
        client.Authenticate([](bool) {});
        Frame(client);
    }
    static void OpenGame(LocalGamesClient& client, const GamesClient::OpenCallback& done) {
        client.OpenSavedGame("GameSave", GamesClient::DataSource::ReadNetworkOnly,
                             GamesClient::ConflictResolution::UseMostRecentlySaved, done);
    }
    static void Commit(LocalGamesClient& client, const std::string& text, const GamesClient::CommitCallback& done) {
        client.CommitUpdate({"GameSave", "", 0}, "Saved game at now", {text.begin(), text.end()}, done);
    }

    // Outlives the clients, which are locals of the test bodies and keep their database in it.
    TempDataDir dir;
};

TEST_F(LocalGamesClientTest, CompletionsComeFromTheFrameLoopAfterTheLatency) {
    auto client = Open();
    client->SetLatency(2.0);
    bool signedIn = false;
    client->Authenticate([&](bool success) { signedIn = success; });
    EXPECT_FALSE(signedIn) << "never inside the call that asked";
    Frame(*client);
    EXPECT_TRUE(signedIn) << "sign-in answers in the next frame";

    int opened = 0;
    OpenGame(*client, [&](Status, const GamesClient::SavedGame&) { ++opened; });
    // The sign-in answered above is no longer in the list; the open, which the latency holds back,
    // is.
    EXPECT_EQ(client->PendingCompletions(), std::vector<std::string>{"OpenSavedGame"});
    Frame(*client, 1.9f);
    EXPECT_EQ(opened, 0);
    Frame(*client, 0.2f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(client->PendingCompletions().empty());
}

TEST_F(LocalGamesClientTest, ACommitIsOnDiskWhenItsCompletionRuns) {
    auto client = Open();
    SignIn(*client);
    std::string seenByAnotherClient;
    Commit(*client, "mine", [&](Status status, const GamesClient::SavedGame&) {
        EXPECT_EQ(status, Status::Success);
        // Opens a second client inside the callback, since the first could answer from its own
        // memory while this one has to find the commit in the file. A missing copy reads as a
        // default one and fails the comparison below.
        seenByAnotherClient = Open()->ReadCloudCopy("GameSave").value_or(LocalGamesClient::CloudCopy{}).Text;
    });
    Frame(*client);
    EXPECT_EQ(seenByAnotherClient, "mine");
}

// Another device's copy dated later wins and the commit says it wrote nothing; a copy dated
// beyond any clock difference counts as dated now, so it cannot refuse every commit.
TEST_F(LocalGamesClientTest, ACopyDatedLaterWinsUnlessOnlyAClockThatRanAheadCanHaveDatedIt) {
    // Taken once, before the cases. The commits run a little later, and the margins of 60 000 ms
    // absorb that delay.
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    struct Case {
        int64_t AheadMs;
        Status Answer;
        const char* Stored;
    };
    // The first copy lies one minute ahead, inside the tolerance, and wins. The second lies one
    // minute past the tolerance and loses. The third subtracts now, so that adding it again below
    // gives exactly 4102444800000, a date that does not move with the clock.
    for (const Case& c : {Case{60'000, Status::ConflictError, "theirs"},
                          Case{LocalGamesClient::ClockToleranceMs + 60'000, Status::Success, "mine"},
                          Case{4102444800000 - now, Status::Success, "mine"}}) {
        SCOPED_TRACE(c.AheadMs);
        auto client = Open();
        SignIn(*client);
        // Replaces what the case before left in the shared file.
        client->WriteCloudCopy("GameSave", {"theirs", now + c.AheadMs});
        // Starts at a status that none of the cases expects, so a callback that does not run shows
        // as a failure.
        Status answer = Status::InternalError;
        Commit(*client, "mine", [&](Status status, const GamesClient::SavedGame&) { answer = status; });
        Frame(*client);
        EXPECT_EQ(answer, c.Answer);
        EXPECT_EQ(client->ReadCloudCopy("GameSave").value_or(LocalGamesClient::CloudCopy{}).Text, c.Stored);
    }
}

TEST_F(LocalGamesClientTest, EachFailureSettingFailsOnlyTheNextCallOfItsKind) {
    // A row pairs a failure switch with the call it hits. Call returns a function that reads the
    // outcome later, because the callback has not run when Call returns; the shared_ptr keeps the
    // flag alive for both closures.
    const struct {
        const char* Setting;
        std::function<void(LocalGamesClient&)> Fail;
        // Makes the call and tells whether it succeeded, once delivered.
        std::function<std::function<bool()>(LocalGamesClient&)> Call;
    } rows[] = {
        {"failOpen", &LocalGamesClient::FailNextOpen,
         [](LocalGamesClient& client) {
             auto ok = std::make_shared<bool>(false);
             OpenGame(client, [ok](Status status, const GamesClient::SavedGame&) { *ok = status == Status::Success; });
             return [ok] { return *ok; };
         }},
        {"failRead", &LocalGamesClient::FailNextRead,
         [](LocalGamesClient& client) {
             // No commit has been made in this test yet, and the second read is still expected to
             // succeed.
             auto ok = std::make_shared<bool>(false);
             client.ReadBinaryData({"GameSave", "", 0},
                                   [ok](Status status, const std::vector<uint8_t>&) { *ok = status == Status::Success; });
             return [ok] { return *ok; };
         }},
        {"failCommit", &LocalGamesClient::FailNextCommit,
         [](LocalGamesClient& client) {
             auto ok = std::make_shared<bool>(false);
             Commit(client, "text", [ok](Status status, const GamesClient::SavedGame&) { *ok = status == Status::Success; });
             return [ok] { return *ok; };
         }},
        {"failScores", &LocalGamesClient::FailNextScores,
         [](LocalGamesClient& client) {
             // The scores callback gets no status, so the Valid flag of the data tells the
             // outcome.
             auto ok = std::make_shared<bool>(false);
             client.LoadScores("board", GamesClient::LeaderboardStart::TopScores, 10,
                               GamesClient::LeaderboardCollection::Public, GamesClient::LeaderboardTimeSpan::AllTime,
                               [ok](const GamesClient::ScoreData& data) { *ok = data.Valid; });
             return [ok] { return *ok; };
         }},
    };
    // The switch is set once and the call made twice: the first has to fail and the second to
    // succeed, which shows that the switch clears itself.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Setting);
        auto client = Open();
        SignIn(*client);
        row.Fail(*client);
        const auto failed = row.Call(*client);
        Frame(*client);
        EXPECT_FALSE(failed());
        const auto next = row.Call(*client);
        Frame(*client);
        EXPECT_TRUE(next()) << "only the next call fails";
    }
}

TEST_F(LocalGamesClientTest, ABoardIsSeededOnceAndKeepsThePlayersBest) {
    // Two clients in turn, so the second one finds a board that already exists. The lower 3 after
    // the 5 must not replace the best, and a second seeding that added players would push the
    // count past 13.
    for (const int64_t score : {5, 3}) {
        auto client = Open();
        SignIn(*client);
        client->ReportScore(score, "board", [](bool) {});
        Frame(*client);
    }
    const auto boards = Open()->Boards();
    ASSERT_EQ(boards.size(), 1u);
    ASSERT_EQ(boards[0].Rows.size(), 13u) << "twelve seeded players and the player, once";
    int playerRows = 0;
    for (const auto& row : boards[0].Rows) {
        if (row.UserId != LocalGamesClient::PlayerId) continue;
        ++playerRows;
        EXPECT_EQ(row.Value, 5);
        // The rank depends on the seeded values, so a change to the seeds can move it.
        EXPECT_EQ(row.Rank, 11);
    }
    EXPECT_EQ(playerRows, 1);
}

TEST_F(LocalGamesClientTest, AFileThatIsNoDatabaseIsLeftAsItIsAndTheGamesLiveInMemory) {
    const std::string notADatabase = "not a database, but a file some other program wrote here\n";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the client opens it.
    std::ofstream(dir.Path() / "games.sqlite3", std::ios::binary) << notADatabase;
    auto client = Open();
    SignIn(*client);
    std::vector<GamesClient::UserProfile> users;
    // The profiles come in the order asked, so index 1 below is seed-03.
    client->LoadUsers({LocalGamesClient::PlayerId, "seed-03"}, [&](const std::vector<GamesClient::UserProfile>& found) { users = found; });
    Frame(*client);
    ASSERT_EQ(users.size(), 2u) << "the players are there in memory too";
    EXPECT_EQ(users[1].UserName, "Светлана");
    client->WriteCloudCopy("GameSave", {"kept", 1});
    EXPECT_EQ(client->ReadCloudCopy("GameSave").value_or(LocalGamesClient::CloudCopy{}).Text, "kept");

    bool told = false;
    // One matching line is enough. SetUp cleared the log, so the line comes from this test.
    for (const std::string& line : Log::TakeNew()) told = told || line.find("keeping it in memory") != std::string::npos;
    EXPECT_TRUE(told);
    std::ifstream file(dir.Path() / "games.sqlite3", std::ios::binary);
    // Compared byte for byte while the client is still open, so even an added header would show.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), notADatabase);
}

} // namespace
} // namespace engine::platform
