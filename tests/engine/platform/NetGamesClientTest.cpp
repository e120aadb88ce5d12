/*
 * Tests NetGamesClient with a transport that records requests instead of sending them, and
 * CurlTransport over real loopback sockets. A client call puts a request in a shared list; the
 * test answers it through Finished and then calls DeliverCompletions, which runs the game's
 * callback. Until that last step the callback has not run, so a test can look at the state in
 * between. Open points requests at the newest client's list, so the list has to be read together
 * with the client it belongs to.
 */
#include "engine/platform/NetGamesClient.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/CurlTransport.h"
#include "tests/e2e/GameProcess.h"

namespace engine::platform {
namespace {

using Status = GamesClient::RequestStatus;
using Json = nlohmann::json;

// Keeps the requests; the test answers them, from this thread, as a transport's thread would.
class FakeTransport : public HttpTransport {
public:
    // Finished is the callback the client handed over with the request; calling it plays the part
    // of the answer arriving.
    struct Sent {
        HttpRequest Request;
        Done Finished;
    };
    void Send(HttpRequest request, Done done) override { Requests->push_back({std::move(request), std::move(done)}); }
    // Shared, because the client takes over the transport: the test's copy of the pointer stays
    // good after the move and shows what is sent later.
    std::shared_ptr<std::vector<Sent>> Requests = std::make_shared<std::vector<Sent>>();
};

// Failure::None means that an answer came, whatever its status, so the tests build refusals such
// as 401 and 409 with this too.
HttpResponse Ok(const Json& body, int status = 200) { return {HttpResponse::Failure::None, status, body.dump()}; }

// Gives the first header with exactly this name, or an empty string if there is none.
std::string Header(const HttpRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.Headers)
        if (key == name) return value;
    return {};
}

class NetGamesClientTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Clear(); }
    std::unique_ptr<NetGamesClient> Open() {
        auto transport = std::make_unique<FakeTransport>();
        // Copied before the transport moves into the client. A second Open swaps the list, so the
        // count starts again at zero for the new client.
        requests = transport->Requests;
        // The base URL ends in a slash, and the URLs the tests expect have a single slash before
        // v1, so joining the two must not double it.
        return std::make_unique<NetGamesClient>("http://127.0.0.1:8787/", dir.Path() / "games-account.json",
                                                std::move(transport));
    }
    // Signs in on a new account, answering the sign-up.
    void SignUp(NetGamesClient& client) {
        // Without an account file this sends the sign-up. With one it would ask for the stored
        // player instead, and the answer below would not fit the request.
        client.Authenticate([](bool) {});
        requests->back().Finished(Ok({{"playerId", "p1"}, {"token", "secret-token"}}, 201));
        client.DeliverCompletions();
        ASSERT_TRUE(client.IsAuthenticated());
    }
    void Commit(NetGamesClient& client, GamesClient::CommitCallback done) {
        const std::string text = "{\"Coin\":5}";
        client.CommitUpdate({"GameSave", "", 0}, "Saved game at now", {text.begin(), text.end()}, std::move(done));
    }

    TempDataDir dir;
    std::shared_ptr<std::vector<FakeTransport::Sent>> requests;
};

TEST_F(NetGamesClientTest, SignInCreatesThePlayerOnceAndKeepsTheTokenForTheUserAlone) {
    auto client = Open();
    bool signedIn = false;
    client->Authenticate([&](bool success) { signedIn = success; });
    ASSERT_EQ(requests->size(), 1u);
    EXPECT_EQ((*requests)[0].Request.Method, "POST");
    EXPECT_EQ((*requests)[0].Request.Url, "http://127.0.0.1:8787/v1/players");
    (*requests)[0].Finished(Ok({{"playerId", "p1"}, {"token", "secret-token"}}, 201));
    EXPECT_FALSE(signedIn) << "answers wait for the frame loop";
    EXPECT_EQ(client->PendingCompletions(), std::vector<std::string>{"Authenticate"});
    client->DeliverCompletions();
    EXPECT_TRUE(signedIn);
    EXPECT_EQ(client->PlayerId(), "p1");
    struct stat info {};
    ASSERT_EQ(stat((dir.Path() / "games-account.json").c_str(), &info), 0);
    // The mask 0777 keeps the permission bits; 0600 is read and write for the owner and nothing
    // for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Covers the log from SetUp to here, so both the sign-up and the saving of the account are
    // included.
    for (const std::string& line : Log::TakeNew()) EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;

    // The next start signs in as the same player.
    auto again = Open();
    again->Authenticate([](bool) {});
    // This is the new client's own list, and its one request asks for the stored player instead of
    // creating another. The token can only have come from the account file, which both clients
    // share.
    ASSERT_EQ(requests->size(), 1u);
    EXPECT_EQ((*requests)[0].Request.Url, "http://127.0.0.1:8787/v1/players/me");
    EXPECT_EQ(Header((*requests)[0].Request, "Authorization"), "Bearer secret-token");
}

TEST_F(NetGamesClientTest, ATokenTheServerRefusesFailsSignInAndKeepsTheAccount) {
    // An account as an earlier run would leave it, so that sign-in takes the way of the stored
    // token.
    ASSERT_TRUE(GamesAccountFile::Save(dir.Path() / "games-account.json", {"p1", "old-token"}));
    auto client = Open();
    // Empty until the callback runs, so the false expected below means an answered refusal and not
    // a missing answer.
    std::optional<bool> signedIn;
    client->Authenticate([&](bool success) { signedIn = success; });
    requests->back().Finished(Ok({{"error", "wrong token"}}, 401));
    client->DeliverCompletions();
    EXPECT_EQ(signedIn, false);
    EXPECT_FALSE(client->IsAuthenticated());
    EXPECT_EQ(requests->size(), 1u) << "no new player in its place";
    EXPECT_EQ(GamesAccountFile::Load(dir.Path() / "games-account.json")->Token, "old-token");
}

TEST_F(NetGamesClientTest, EveryFailureCompletesTheCommitWithItsStatus) {
    struct Case {
        const char* What;
        HttpResponse Answer;
        Status Expected;
    };
    // One signed-in client goes through the rows in order. The rows after the 401 still have to
    // get their own statuses, so a refused commit must not sign the client out. Where no answer
    // came the HTTP status is 0, and the last row has a body that is not JSON.
    const Case cases[] = {
        {"success", Ok({{"modified", 7}}), Status::Success},
        {"time-out", {HttpResponse::Failure::Timeout, 0, {}}, Status::TimeoutError},
        {"no network", {HttpResponse::Failure::Network, 0, {}}, Status::NetworkError},
        {"token refused", Ok({{"error", "wrong token"}}, 401), Status::AuthenticationError},
        {"later copy", Ok({{"stored", {{"modified", 99}}}}, 409), Status::ConflictError},
        {"too many", Ok({{"error", "slow down"}}, 429), Status::InternalError},
        {"server failed", {HttpResponse::Failure::None, 500, "<html>"}, Status::InternalError},
    };
    auto client = Open();
    SignUp(*client);
    for (const Case& c : cases) {
        std::optional<Status> status;
        // None of the answers contains -1, so the 99 checked below has to come from the stored
        // copy in the body of the 409.
        int64_t modified = -1;
        Commit(*client, [&](Status s, const GamesClient::SavedGame& game) {
            status = s;
            modified = game.Modified;
        });
        // The save travels as a JSON string and not as a nested object: once parsed, the field
        // equals the committed text itself.
        EXPECT_EQ(Json::parse(requests->back().Request.Body)["data"], "{\"Coin\":5}") << c.What;
        requests->back().Finished(c.Answer);
        client->DeliverCompletions();
        EXPECT_EQ(status, c.Expected) << c.What;
        if (c.Expected == Status::ConflictError) {
            EXPECT_EQ(modified, 99) << "the copy that stays";
        }
    }
}

TEST_F(NetGamesClientTest, CallsBeforeSignInFailInTheNextFrameWithoutANetworkRequest) {
    auto client = Open();
    std::optional<Status> status;
    // Starts true, so the false expected below has to come from the callback.
    bool scoresValid = true;
    client->OpenSavedGame("GameSave", GamesClient::DataSource::ReadNetworkOnly,
                          GamesClient::ConflictResolution::UseMostRecentlySaved,
                          [&](Status s, const GamesClient::SavedGame&) { status = s; });
    client->LoadScores("top", GamesClient::LeaderboardStart::TopScores, 10, GamesClient::LeaderboardCollection::Public,
                       GamesClient::LeaderboardTimeSpan::AllTime, [&](const GamesClient::ScoreData& d) { scoresValid = d.Valid; });
    EXPECT_FALSE(status);
    EXPECT_TRUE(requests->empty());
    client->DeliverCompletions();
    EXPECT_EQ(status, Status::AuthenticationError);
    EXPECT_FALSE(scoresValid);
}

TEST_F(NetGamesClientTest, ABoardArrivesWithThePlayersOwnScoreAndShapelessAnswersDegrade) {
    auto client = Open();
    SignUp(*client);
    GamesClient::ScoreData data;
    const auto load = [&] {
        client->LoadScores("Top 10", GamesClient::LeaderboardStart::TopScores, 10, GamesClient::LeaderboardCollection::Public,
                           GamesClient::LeaderboardTimeSpan::AllTime, [&](const GamesClient::ScoreData& d) { data = d; });
    };
    load();
    // The space in the board's name is percent-encoded, so Top 10 becomes Top%2010, and the number
    // of rows travels in the query.
    EXPECT_EQ(requests->back().Request.Url, "http://127.0.0.1:8787/v1/boards/Top%2010?rows=10");
    // nlohmann::json turns a braced list of pairs that begin with a string into an object and
    // other lists into arrays. So scores is an array of two objects here, and player is a single
    // object.
    requests->back().Finished(Ok({{"scores", {{{"playerId", "p2"}, {"value", 9}, {"rank", 1}}, {{"playerId", "p1"}, {"value", 4}, {"rank", 2}}}},
                                  {"player", {{"playerId", "p1"}, {"value", 4}, {"rank", 2}}}}));
    client->DeliverCompletions();
    ASSERT_TRUE(data.Valid);
    ASSERT_EQ(data.Scores.size(), 2u);
    EXPECT_EQ(data.Scores[0].UserId, "p2");
    ASSERT_TRUE(data.PlayerScore);
    EXPECT_EQ(data.PlayerScore->Rank, 2);

    load();
    // Both fields have the wrong type: the list reads as empty and the value as 0, while the
    // answer stays valid. Before this, data still holds the two rows of the first load, so the
    // empty list shows that the callback replaced them.
    requests->back().Finished(Ok({{"scores", "nonsense"}, {"player", {{"value", "high"}}}}));
    client->DeliverCompletions();
    EXPECT_TRUE(data.Valid);
    EXPECT_TRUE(data.Scores.empty());
    EXPECT_EQ(data.PlayerScore->Value, 0);
}

// The real transport against a port that answers nothing, and one where nothing listens.
TEST(CurlTransportTest, ASilentServerTimesOutAndAClosedPortIsANetworkError) {
    // Port 0 in the zeroed address lets the system choose a free port, which getsockname then
    // reads back. After listen the kernel completes connections by itself, and as nothing here
    // accepts or replies, the request waits until its time runs out.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 4), 0);
    socklen_t length = sizeof address;
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string silentUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/v1/players/me";

    const int closed = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in unused{};
    unused.sin_family = AF_INET;
    unused.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(closed, reinterpret_cast<sockaddr*>(&unused), sizeof unused);
    length = sizeof unused;
    getsockname(closed, reinterpret_cast<sockaddr*>(&unused), &length);
    close(closed); // bound once, so the port is free and nothing listens
    const std::string closedUrl = "http://127.0.0.1:" + std::to_string(ntohs(unused.sin_port)) + "/";

    // Atomic, because the callbacks may run on another thread. They raise it after writing their
    // results, so a count of 2 means both results are there. These variables stand outside the
    // block to outlive the transport, whose callbacks refer to them.
    std::atomic<int> answered = 0;
    std::optional<HttpResponse::Failure> first, second;
    {
        CurlTransport transport(300);
        transport.Send({"GET", silentUrl, {}, {}}, [&](HttpResponse r) { first = r.Failed; ++answered; });
        transport.Send({"GET", closedUrl, {}, {}}, [&](HttpResponse r) { second = r.Failed; ++answered; });
        // Polls up to 300 times for 10 ms, about 3 seconds, and leaves early once both requests
        // have answered.
        for (int i = 0; i < 300 && answered < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Closed after the transport is gone. Closing it while the request waits would end the
    // connection, and the result would no longer be a time-out.
    close(silent);
    EXPECT_EQ(first, HttpResponse::Failure::Timeout);
    EXPECT_EQ(second, HttpResponse::Failure::Network);
}

} // namespace
} // namespace engine::platform
