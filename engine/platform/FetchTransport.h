#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpTransport.h"

namespace engine::platform {

// HTTP through the browser's fetch, for the page: the request runs while the page's frames go
// on, and its answer comes back between two frames, on the page's one thread. One that takes
// longer than the time-out is aborted and fails as Timeout; a refused connection, a page the
// server does not allow (CORS) or a redirect fails as Network. Redirects are not followed: a
// token never goes to a host it was not meant for.
class FetchTransport : public HttpTransport {
public:
    explicit FetchTransport(int timeoutMilliseconds = 10000);
    // Aborts the requests in flight; their answers never come.
    ~FetchTransport() override;
    FetchTransport(const FetchTransport&) = delete;
    FetchTransport& operator=(const FetchTransport&) = delete;

    void Send(HttpRequest request, Done done) override;

    // One request in flight, known to the page's script by its address.
    struct Pending {
        FetchTransport* Owner;
        Done Finished;
        std::string Body;
    };
    // The page's script hands an answer back through these (see the .cpp).
    static char* AnswerBuffer(Pending* pending, int size);
    static void Answered(Pending* pending, int failure, int status);

private:
    int _timeout;
    std::vector<std::unique_ptr<Pending>> _inFlight;
};

} // namespace engine::platform
