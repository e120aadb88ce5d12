#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::platform {

struct HttpRequest {
    std::string Method; // GET, POST, PUT
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
};

struct HttpResponse {
    enum class Failure { None, Timeout, Network };
    Failure Failed = Failure::None;
    int Status = 0; // the HTTP status when nothing failed
    std::string Body;
};

// How the game reaches a web service: a request in, a response or a failure out. The desktop's is
// libcurl on a thread of its own; a browser build supplies one on the browser's fetch.
class HttpTransport {
public:
    using Done = std::function<void(HttpResponse)>;
    virtual ~HttpTransport() = default;
    // `done` runs once, on any thread, possibly before Send returns; whoever asked hands the
    // answer on to the main thread.
    virtual void Send(HttpRequest request, Done done) = 0;
};

} // namespace engine::platform
