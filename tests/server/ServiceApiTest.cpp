/*
 * Drives the whole service over HTTP, from request to stored row, once per storage backend. The
 * tests sign players up, send the returned token with later calls, and compare the reply, the log
 * lines and what the store holds. The service clock stands still unless a test advances it, and
 * that decides how large a score is believable. The tests of request limits and proxies start
 * servers of their own with other settings.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "server/Credentials.h"
#include "tests/server/ServiceServer.h"

namespace {

using servicetests::ServiceServer;
using Json = ServiceServer::Json;

// The server is a member, so each test starts with an empty store, an empty log and the clock at
// its starting value.
class ServiceApiTest : public ::testing::TestWithParam<std::string> {
protected:
    ServiceServer server{GetParam()};
};

TEST_P(ServiceApiTest, APlayerSignsUpNamesThemselfAndFindsThemselfOnTheBoard) {
    const auto ann = server.CreatePlayer();
    ASSERT_EQ(ann.Token.size(), 64u);
    EXPECT_EQ(server.Call("GET", "/v1/players/me", ann.Token).Body["playerId"], ann.Id);
    const auto renamed = server.Call("PUT", "/v1/players/me/name", ann.Token, Json{{"name", "  Anneliese Konstantinopoulou  "}});
    EXPECT_EQ(renamed.Status, 200);
    EXPECT_EQ(renamed.Body["name"], "Anneliese Konstantinopou") << "cut to 24 characters";
    const auto bob = server.CreatePlayer();

    // Scores are checked against elapsed time, so 12 and 20 points need this minute first.
    server.Advance(60);
    // %20 in the path decodes to a space, so the board is "Top 10". Ann is first while alone on
    // it; Bob's 20 then pushes her 12 to rank 2.
    EXPECT_EQ(server.Call("POST", "/v1/boards/Top%2010/scores", ann.Token, Json{{"value", 12}}).Body["rank"], 1);
    const auto bobs = server.Call("POST", "/v1/boards/Top%2010/scores", bob.Token, Json{{"value", 20}});
    EXPECT_EQ(bobs.Body["rank"], 1);
    const auto board = server.Call("GET", "/v1/boards/Top%2010?rows=5", ann.Token);
    ASSERT_EQ(board.Status, 200);
    ASSERT_EQ(board.Body["scores"].size(), 2u);
    EXPECT_EQ(board.Body["scores"][0]["playerId"], bob.Id);
    EXPECT_EQ(board.Body["player"]["rank"], 2);
    EXPECT_EQ(board.Body["player"]["value"], 12);

    // An unknown id is left out of the answer rather than failing it, and the known ones keep the
    // order asked for.
    const auto names = server.Call("POST", "/v1/players/lookup", ann.Token, Json{{"ids", {bob.Id, ann.Id, "nobody"}}});
    ASSERT_EQ(names.Body["players"].size(), 2u);
    EXPECT_EQ(names.Body["players"][1]["name"], "Anneliese Konstantinopou");
    EXPECT_TRUE(server.Lines().empty()) << server.Lines().front();
}

TEST_P(ServiceApiTest, TheSavedGameRoundTripsAndALaterCopyWinsWithAConflict) {
    const auto ann = server.CreatePlayer();
    const auto empty = server.Call("GET", "/v1/saves/GameSave", ann.Token);
    EXPECT_EQ(empty.Status, 200);
    EXPECT_EQ(empty.Body["modified"], 0);
    // The data is JSON text inside a JSON string, with quotes and a non-ASCII letter, so the
    // comparison below catches escaping or encoding damage.
    const Json later{{"description", "Saved game at 3 Jan"}, {"data", "{\"Coin\":50,\"Name\":\"Ölaf\"}"}, {"modified", 5000}};
    EXPECT_EQ(server.Call("PUT", "/v1/saves/GameSave", ann.Token, later).Status, 200);
    const auto read = server.Call("GET", "/v1/saves/GameSave", ann.Token);
    EXPECT_EQ(read.Body["data"], later["data"]);
    EXPECT_EQ(read.Body["modified"], 5000);

    // 4000 is before the stored 5000, so the write is refused; the 409 carries the stored copy,
    // which saves the caller a second read.
    const Json older{{"description", "older"}, {"data", "{\"Coin\":1}"}, {"modified", 4000}};
    const auto conflict = server.Call("PUT", "/v1/saves/GameSave", ann.Token, older);
    EXPECT_EQ(conflict.Status, 409);
    EXPECT_EQ(conflict.Body["stored"]["data"], later["data"]);
    EXPECT_EQ(server.Call("GET", "/v1/saves/GameSave", ann.Token).Body["data"], later["data"]);
    ASSERT_EQ(server.Lines().size(), 1u);
    EXPECT_NE(server.Lines()[0].find("refused 409 PUT /v1/saves/GameSave"), std::string::npos) << server.Lines()[0];
}

TEST_P(ServiceApiTest, AScoreBelowTheBestChangesNothing) {
    const auto ann = server.CreatePlayer();
    server.Advance(100);
    server.Call("POST", "/v1/boards/easy/scores", ann.Token, Json{{"value", 30}});
    // Ten seconds are worth five points, so the 2 is believable and gets a 200; the answer still
    // gives the best, 30.
    server.Advance(10);
    const auto lower = server.Call("POST", "/v1/boards/easy/scores", ann.Token, Json{{"value", 2}});
    EXPECT_EQ(lower.Status, 200);
    EXPECT_EQ(lower.Body["value"], 30);
}

// The hostile requests: each answered with its status and one log line, and nothing stored.
TEST_P(ServiceApiTest, HostileRequestsAreRefusedLoggedAndStoreNothing) {
    const auto ann = server.CreatePlayer();
    const Json save{{"description", "x"}, {"data", "{}"}, {"modified", 1}};
    struct Case {
        const char* What;
        // Body is a string and not Json, so that a case can send text that does not parse.
        std::string Method, Path, Token, Body;
        int Status;
        const char* Logged;
    };
    // The wrong token has the 64 characters of a real one, so its length does not give it away.
    // The %0A in the bad board decodes to a line break, which would split the log entry in two if
    // written as it came.
    const Case cases[] = {
        {"no token", "PUT", "/v1/saves/GameSave", "", save.dump(), 401, "no token"},
        {"wrong token", "PUT", "/v1/saves/GameSave", std::string(64, 'a'), save.dump(), 401, "wrong token"},
        {"10 MB body", "PUT", "/v1/saves/GameSave", ann.Token,
         Json{{"description", "x"}, {"data", std::string(10 << 20, 'x')}, {"modified", 1}}.dump(), 413, "body over"},
        {"markup in the name", "PUT", "/v1/players/me/name", ann.Token, Json{{"name", "<color=red>Ann</color>"}}.dump(), 400,
         "markup in name"},
        {"impossible score", "POST", "/v1/boards/top/scores", ann.Token, Json{{"value", 1000}}.dump(), 422, "impossible score"},
        {"bad board name", "POST", "/v1/boards/top%0Arefused/scores", ann.Token, Json{{"value", 0}}.dump(), 400, "bad board"},
        {"not JSON", "PUT", "/v1/saves/GameSave", ann.Token, "{\"data\":", 400, "no JSON"},
    };
    server.Advance(10); // five points' worth of time: 1000 is far beyond it
    for (const Case& c : cases) {
        const size_t before = server.Lines().size();
        const auto reply = server.Call(c.Method, c.Path, c.Token, c.Body);
        EXPECT_EQ(reply.Status, c.Status) << c.What;
        ASSERT_EQ(server.Lines().size(), before + 1) << c.What;
        // Lines() returns a copy that ends with this statement, so the line is copied out instead
        // of referred to.
        const std::string line = server.Lines().back();
        EXPECT_NE(line.find(c.Logged), std::string::npos) << c.What << ": " << line;
        EXPECT_EQ(line.find(ann.Token), std::string::npos) << "a token in the log: " << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
    EXPECT_EQ(server.Store().Rows("saved_games"), 0);
    EXPECT_EQ(server.Store().Rows("scores"), 0);
    EXPECT_EQ(server.Call("GET", "/v1/players/me", ann.Token).Body["name"].get<std::string>().find('<'), std::string::npos);
}

TEST_P(ServiceApiTest, AThousandRequestsInASecondFromOnePlayerAreCutToTheLimit) {
    gameservices::ServiceSettings settings;
    settings.AddressRate = settings.AddressBurst = 1e6; // the player's own limit is the one under test
    ServiceServer busy(GetParam(), settings);
    const auto ann = busy.CreatePlayer();
    int refused = 0;
    std::string lastAccepted;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) {
        const std::string name = "Name " + std::to_string(i);
        const auto reply = busy.Call("PUT", "/v1/players/me/name", ann.Token, Json{{"name", name}});
        if (reply.Status == 429) ++refused;
        if (reply.Status == 200) lastAccepted = name;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // 40 at once, then 20 a second: on a slow machine the thousand take longer and more pass.
    EXPECT_GE(refused, 1000 - 40 - static_cast<int>(20 * seconds) - 1) << seconds << " s";
    EXPECT_GT(refused, 0);
    ASSERT_EQ(static_cast<int>(busy.Lines().size()), refused);
    EXPECT_NE(busy.Lines().back().find("too many requests from the player"), std::string::npos);
    // The store finds players by the hash of their token, so the token is hashed before the
    // lookup. Reading here goes past the API, whose limit the player has just used up.
    const std::string stored = busy.Store().Get().PlayerByTokenHash(gameservices::Credentials::HashToken(ann.Token))->Name;
    EXPECT_EQ(stored, lastAccepted) << "a refused rename was stored";
}

TEST_P(ServiceApiTest, OneAddressCannotCreatePlayersWithoutEnd) {
    gameservices::ServiceSettings settings;
    settings.AddressRate = 1;
    settings.AddressBurst = 10;
    ServiceServer strict(GetParam(), settings);
    int created = 0, refused = 0;
    for (int i = 0; i < 100; ++i) {
        const int status = strict.Call("POST", "/v1/players").Status;
        created += status == 201;
        refused += status == 429;
    }
    EXPECT_LE(created, 20) << "a burst of 10, refilled at one a second";
    EXPECT_EQ(created + refused, 100);
    EXPECT_EQ(strict.Store().Rows("players"), created);
    ASSERT_EQ(static_cast<int>(strict.Lines().size()), refused);
    EXPECT_NE(strict.Lines().back().find("too many requests from the address"), std::string::npos);
}

TEST_P(ServiceApiTest, TheCallerBehindAProxyIsTheLastForwardedAddressOnlyWhenTrusted) {
    for (const bool trusted : {false, true}) {
        gameservices::ServiceSettings settings;
        settings.TrustForwardedFor = trusted;
        ServiceServer proxied(GetParam(), settings);
        proxied.ForwardedFor = "203.0.113.9, 198.51.100.7";
        EXPECT_EQ(proxied.Call("GET", "/v1/players/me").Status, 401);
        ASSERT_EQ(proxied.Lines().size(), 1u);
        // The call has no token, so it is refused and its log line names the caller. Each proxy
        // appends the address it was called from, so the last entry comes from the nearest one,
        // while earlier entries can be written by the caller. Untrusted, the header is ignored and
        // the connection's own address counts.
        const std::string caller = trusted ? "from 198.51.100.7:" : "from 127.0.0.1:";
        EXPECT_NE(proxied.Lines()[0].find(caller), std::string::npos) << proxied.Lines()[0];
    }
}

// The backend name becomes the test's suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, ServiceApiTest, ::testing::ValuesIn(servicetests::Backends()),
                         [](const auto& backend) { return backend.param; });

} // namespace
