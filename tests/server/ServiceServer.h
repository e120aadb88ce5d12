#pragma once

#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "server/ServiceApi.h"
#include "tests/server/StorageBackends.h"

namespace servicetests {

// The service in this process on a free port of 127.0.0.1, on a fresh store, with a clock the
// test moves and its log lines kept; stopped when the test ends.
class ServiceServer {
public:
    using Json = nlohmann::json;
    struct Reply {
        int Status = 0;
        Json Body;
    };
    struct Account {
        std::string Id;
        std::string Token;
    };

    explicit ServiceServer(const std::string& backend, gameservices::ServiceSettings settings = {});
    ~ServiceServer();

    Reply Call(const std::string& method, const std::string& path, const std::string& token = "",
               const std::string& body = "");
    Reply Call(const std::string& method, const std::string& path, const std::string& token, const Json& body) {
        return Call(method, path, token, body.dump());
    }
    Account CreatePlayer();
    // Sent as X-Forwarded-For with every call when set, as a proxy in front would.
    std::string ForwardedFor;
    void Advance(double seconds) { _now += static_cast<int64_t>(seconds * 1000); }
    std::vector<std::string> Lines();
    FreshStorage& Store() { return _store; }

private:
    FreshStorage _store;
    std::atomic<int64_t> _now{1'800'000'000'000};
    std::mutex _linesMutex;
    std::vector<std::string> _lines;
    gameservices::RequestLog _log;
    gameservices::ServiceApi _api;
    httplib::Server _server;
    std::thread _thread;
    std::unique_ptr<httplib::Client> _client;
};

} // namespace servicetests
