#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/platform/HttpTransport.h"

namespace engine::platform {

// HTTP through libcurl on one worker thread, so the frame loop never waits for the network.
// Requests run in the order sent; one that takes longer than the time-out fails as Timeout.
// Redirects are not followed: a token never goes to a host it was not meant for.
class CurlTransport : public HttpTransport {
public:
    explicit CurlTransport(long timeoutMilliseconds = 10000);
    // Cuts a request in flight short and drops the ones still waiting, unanswered.
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Send(HttpRequest request, Done done) override;

private:
    struct Job {
        HttpRequest Request;
        Done Finished;
    };
    void Work();
    HttpResponse Perform(const HttpRequest& request);

    long _timeout;
    std::atomic<bool> _stopping{false};
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    std::thread _worker;
};

} // namespace engine::platform
