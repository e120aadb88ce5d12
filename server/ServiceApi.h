#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "server/RateLimiter.h"
#include "server/RequestLog.h"
#include "server/ServiceSettings.h"
#include "server/Storage.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace gameservices {

// The HTTP JSON API: players, the saved game and the boards. Stateless between requests beyond
// the storage (the rate limits are per server copy), so copies behind a load balancer agree.
class ServiceApi {
public:
    using Clock = std::function<int64_t()>; // milliseconds since 1970

    ServiceApi(Storage& storage, const ServiceSettings& settings, RequestLog& log, Clock clock = {});
    void Mount(httplib::Server& server);

private:
    struct Caller;
    using Handler = std::function<void(const httplib::Request&, httplib::Response&, const Caller&)>;

    // Wraps an operation with the address limit, the token check (unless `open`), the player
    // limit, and the answer and log line of a refusal.
    std::function<void(const httplib::Request&, httplib::Response&)> Guarded(bool open, Handler handler);
    std::string Address(const httplib::Request& request) const;

    void CreatePlayer(const httplib::Request&, httplib::Response&, const Caller&);
    void ShowPlayer(const httplib::Request&, httplib::Response&, const Caller&);
    void RenamePlayer(const httplib::Request&, httplib::Response&, const Caller&);
    void LookUpPlayers(const httplib::Request&, httplib::Response&, const Caller&);
    void ReadSave(const httplib::Request&, httplib::Response&, const Caller&);
    void WriteSave(const httplib::Request&, httplib::Response&, const Caller&);
    void ReportScore(const httplib::Request&, httplib::Response&, const Caller&);
    void ReadBoard(const httplib::Request&, httplib::Response&, const Caller&);

    Storage& _storage;
    ServiceSettings _settings;
    RequestLog& _log;
    Clock _clock;
    RateLimiter _players;
    RateLimiter _addresses;
};

} // namespace gameservices
