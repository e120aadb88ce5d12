/*
 * Checks which web pages may call the service from a browser. The first two tests send requests
 * with an Origin to a running ServiceServer and look at the status, the Access-Control headers and
 * the log. The third feeds --allow-origin values to ServiceOptions::Parse and needs no server.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "server/CrossOrigin.h"
#include "server/ServiceOptions.h"
#include "tests/server/ServiceServer.h"

namespace {

using servicetests::ServiceServer;
using Json = ServiceServer::Json;

constexpr const char* Page = "http://127.0.0.1:8210";

gameservices::ServiceSettings AllowingThePage() {
    gameservices::ServiceSettings settings;
    settings.AllowedOrigins = {Page};
    return settings;
}

// A missing header comes back as an empty string instead of failing, so the tests can compare
// absent headers like present ones.
std::string HeaderOf(const ServiceServer::Reply& reply, const char* name) {
    const auto it = reply.Headers.find(name);
    return it == reply.Headers.end() ? std::string() : it->second;
}

TEST(CrossOriginTest, AnAllowedPageIsAnsweredByNameAndMayReadRefusalsToo) {
    ServiceServer server("sqlite", AllowingThePage());
    server.Origin = Page;
    const auto preflight = server.Call("OPTIONS", "/v1/saves/GameSave");
    EXPECT_EQ(preflight.Status, 204);
    EXPECT_EQ(HeaderOf(preflight, "Access-Control-Allow-Origin"), Page);
    EXPECT_NE(HeaderOf(preflight, "Access-Control-Allow-Methods").find("PUT"), std::string::npos);
    EXPECT_NE(HeaderOf(preflight, "Access-Control-Allow-Headers").find("Authorization"), std::string::npos);
    EXPECT_EQ(HeaderOf(preflight, "Access-Control-Allow-Credentials"), "") << "the token travels in a header, never a cookie";

    const auto created = server.Call("POST", "/v1/players");
    EXPECT_EQ(created.Status, 201);
    EXPECT_EQ(HeaderOf(created, "Access-Control-Allow-Origin"), Page);
    // The answer differs by Origin, and Vary tells caches not to hand one page's copy to another.
    EXPECT_EQ(HeaderOf(created, "Vary"), "Origin");
    // The page must see a refusal for what it is, not as a failed connection.
    const Json small{{"description", "x"}, {"data", "{}"}, {"modified", 1}};
    // 100 << 10 is 102,400 characters of data, enough for a 413 on a saved game.
    const Json huge{{"description", "x"}, {"data", std::string(100 << 10, 'x')}, {"modified", 1}};
    const std::string token = created.Body.value("token", "");
    // Both tuples must have the same type for the braced list to work, hence std::string() for the
    // missing token. The 413 case sends a valid token, so that the size and not the caller is what
    // gets refused.
    for (const auto& [sentToken, body, status] : {std::tuple{std::string(), small, 401}, std::tuple{token, huge, 413}}) {
        const auto refused = server.Call("PUT", "/v1/saves/GameSave", sentToken, body);
        EXPECT_EQ(refused.Status, status);
        EXPECT_EQ(HeaderOf(refused, "Access-Control-Allow-Origin"), Page) << status;
    }
}

TEST(CrossOriginTest, AnyOtherPageIsRefusedAtThePreflightAndItsAnswersStayUnreadable) {
    struct Case {
        const char* What;
        gameservices::ServiceSettings Settings;
        std::string Origin;
        const char* Logged;
    };
    const Case cases[] = {
        {"by default", {}, Page, "origin http://127.0.0.1:8210 is not allowed"},
        {"another page", AllowingThePage(), "https://evil.example.org", "origin https://evil.example.org is not allowed"},
        {"no origin", AllowingThePage(), "", "no origin"},
    };
    for (const Case& c : cases) {
        // A new server per case, so the log holds just the line of this preflight when it is
        // counted.
        ServiceServer server("sqlite", c.Settings);
        server.Origin = c.Origin;
        const auto preflight = server.Call("OPTIONS", "/v1/players");
        EXPECT_EQ(preflight.Status, 403) << c.What;
        EXPECT_EQ(HeaderOf(preflight, "Access-Control-Allow-Origin"), "") << c.What;
        ASSERT_EQ(server.Lines().size(), 1u) << c.What;
        EXPECT_NE(server.Lines()[0].find(c.Logged), std::string::npos) << server.Lines()[0];
        // A caller outside a browser still gets its answer; only a browser's page is kept from reading it.
        const auto created = server.Call("POST", "/v1/players");
        EXPECT_EQ(created.Status, 201) << c.What;
        EXPECT_EQ(HeaderOf(created, "Access-Control-Allow-Origin"), "") << c.What;
    }
}

TEST(CrossOriginTest, TheOptionTakesOriginsOnlyInTheFormBrowsersSend) {
    struct Case {
        const char* Given;
        const char* Kept; // nullptr: refused
    };
    // Browsers send an origin as a lowercase scheme and host with an optional port, and no path or
    // closing slash. Case and a closing slash are normalised away, so the second row is kept in
    // the same form as the first. A path, another scheme, a port that is no number or an
    // unbalanced bracket is refused, as are * and null.
    const Case cases[] = {
        {"https://play.example.org", "https://play.example.org"},
        {"HTTPS://Play.Example.org/", "https://play.example.org"},
        {"http://127.0.0.1:8210", "http://127.0.0.1:8210"},
        {"http://[::1]:8210", "http://[::1]:8210"},
        {"*", nullptr},
        {"null", nullptr},
        {"https://play.example.org/game", nullptr},
        {"https://", nullptr},
        {"ftp://play.example.org", nullptr},
        {"https://play.example.org:port", nullptr},
        {"http://[::1", nullptr},
        {"http://a]b", nullptr},
    };
    for (const Case& c : cases) {
        // argv is an array of char*, so the arguments need writable buffers, and given must live
        // until Parse returns.
        std::string given = c.Given;
        char name[] = "torsigrid-services", option[] = "--allow-origin", other[] = "--allow-origin",
             second[] = "https://second.example.org";
        char* argv[] = {name, option, given.data(), other, second};
        gameservices::ServiceOptions options;
        const std::string error = gameservices::ServiceOptions::Parse(5, argv, options);
        if (!c.Kept) {
            EXPECT_NE(error.find("--allow-origin needs"), std::string::npos) << c.Given;
            continue;
        }
        EXPECT_EQ(error, "") << c.Given;
        // The option was given twice: both values are kept, in the order given.
        EXPECT_EQ(options.Limits.AllowedOrigins, (std::vector<std::string>{c.Kept, second})) << c.Given;
    }
}

} // namespace
