/*
 * Runs the service and an HTTP client for it inside the test process. The constructor mounts the
 * API, binds a free port and listens on a second thread; Call then goes through one kept-alive
 * client and hands back the status and the parsed body. Log lines arrive on the server's side and
 * are read on the test's, so both hold _linesMutex.
 */
#include "tests/server/ServiceServer.h"

namespace servicetests {

ServiceServer::ServiceServer(const std::string& backend, gameservices::ServiceSettings settings)
    : _store(backend),
      _log([this](const std::string& line) {
          std::lock_guard lock(_linesMutex);
          _lines.push_back(line);
      }),
      _api(_store.Get(), settings, _log, [this] { return _now.load(); }) {
    _api.Mount(_server);
    // Binding here, before the thread starts, gives the client its port at once.
    const int port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    _client = std::make_unique<httplib::Client>("127.0.0.1", port);
    _client->set_keep_alive(true);
    _client->set_tcp_nodelay(true);
}

ServiceServer::~ServiceServer() {
    // stop() before the listener runs would be lost, and the join would wait for ever.
    while (!_server.is_running()) std::this_thread::yield();
    _client->stop(); // else the server waits out the kept-alive connection
    _server.stop();
    _thread.join();
}

ServiceServer::Reply ServiceServer::Call(const std::string& method, const std::string& path, const std::string& token,
                                         const std::string& body) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    if (!ForwardedFor.empty()) headers.emplace("X-Forwarded-For", ForwardedFor);
    httplib::Result result = method == "GET"    ? _client->Get(path.c_str(), headers)
                             : method == "PUT"  ? _client->Put(path.c_str(), headers, body, "application/json")
                                                : _client->Post(path.c_str(), headers, body, "application/json");
    // No answer at all shows as status 0, and a body that is not JSON as null, so the test's own
    // checks report it.
    if (!result) return {};
    Json parsed = Json::parse(result->body, nullptr, false);
    return {result->status, parsed.is_discarded() ? Json() : parsed};
}

ServiceServer::Account ServiceServer::CreatePlayer() {
    const Reply reply = Call("POST", "/v1/players");
    return {reply.Body.value("playerId", ""), reply.Body.value("token", "")};
}

std::vector<std::string> ServiceServer::Lines() {
    // Returns a copy, since a reference would be read after the lock is gone.
    std::lock_guard lock(_linesMutex);
    return _lines;
}

} // namespace servicetests
