/*
 * Queues HTTP requests and performs them one after another through libcurl. Send adds a job and
 * wakes Work, which takes the oldest, runs Perform outside the lock and calls the job's Finished
 * on the worker thread. The mutex guards the queue; the atomic _stopping is also read without it,
 * by Progress, to break off a transfer under way.
 */
#include "engine/platform/CurlTransport.h"

#include <memory>

#include "engine/platform/CurlLibrary.h"

namespace engine::platform {

namespace {

// Answers of the game services are small; a larger one is no answer of theirs.
constexpr size_t MaxResponseBytes = 1 << 20;

struct Received {
    std::string Body;
    const std::atomic<bool>* Stopping;
};

// curl may call this several times for one answer, and returning fewer bytes than it offered ends
// the transfer. With 1,048,000 bytes held, a piece of 1,000 would pass the limit of 1,048,576, so
// 0 is returned and Perform reports Network.
size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* received = static_cast<Received*>(user);
    if (received->Body.size() + size * count > MaxResponseBytes) return 0; // curl stops with an error
    received->Body.append(data, size * count);
    return size * count;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Received*>(user)->Stopping->load() ? 1 : 0;
}

} // namespace

CurlTransport::CurlTransport(long timeoutMilliseconds) : _timeout(timeoutMilliseconds) {
    _worker = std::thread([this] { Work(); });
}

CurlTransport::~CurlTransport() {
    {
        std::lock_guard lock(_mutex);
        // Set under the lock, so Work cannot test its condition, miss the change and then sleep
        // through the notify.
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    _worker.join();
}

void CurlTransport::Send(HttpRequest request, Done done) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back({std::move(request), std::move(done)});
    }
    _wake.notify_one();
}

void CurlTransport::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        HttpResponse response = Perform(job.Request);
        if (_stopping) return;
        // Called without the mutex held, so the callback may itself call Send.
        job.Finished(std::move(response));
    }
}

HttpResponse CurlTransport::Perform(const HttpRequest& request) {
    const CurlLibrary::Table* c = CurlLibrary::Functions();
    if (!c) return {HttpResponse::Failure::Network, 0, {}};
    const std::unique_ptr<CURL, decltype(c->EasyCleanup)> curl(c->EasyInit(), c->EasyCleanup);
    if (!curl) return {HttpResponse::Failure::Network, 0, {}};
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.Headers) headers = c->SlistAppend(headers, (name + ": " + value).c_str());
    const std::unique_ptr<curl_slist, decltype(c->SlistFreeAll)> headerList(headers, c->SlistFreeAll);
    Received received{{}, &_stopping};
    CURL* handle = curl.get();
    c->EasySetopt(handle, CURLOPT_URL, request.Url.c_str());
    c->EasySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    c->EasySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    c->EasySetopt(handle, CURLOPT_TIMEOUT_MS, _timeout);
    c->EasySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, _timeout);
    c->EasySetopt(handle, CURLOPT_HTTPHEADER, headerList.get());
    c->EasySetopt(handle, CURLOPT_WRITEFUNCTION, Write);
    c->EasySetopt(handle, CURLOPT_WRITEDATA, &received);
    c->EasySetopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    c->EasySetopt(handle, CURLOPT_XFERINFODATA, &received);
    // Without this curl does not call Progress, and the destructor would wait until the transfer
    // ends or times out.
    c->EasySetopt(handle, CURLOPT_NOPROGRESS, 0L);
    if (request.Method != "GET") {
        c->EasySetopt(handle, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        c->EasySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        // curl keeps this pointer, not a copy, so the request must outlive EasyPerform. The size
        // set above lets the body contain zero bytes.
        c->EasySetopt(handle, CURLOPT_POSTFIELDS, request.Body.c_str());
    }
    const CURLcode result = c->EasyPerform(handle);
    if (result == CURLE_OPERATION_TIMEDOUT) return {HttpResponse::Failure::Timeout, 0, {}};
    if (result != CURLE_OK) return {HttpResponse::Failure::Network, 0, {}};
    // A status such as 404 still counts as an answer: it is returned with Failure::None.
    long status = 0;
    c->EasyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return {HttpResponse::Failure::None, static_cast<int>(status), std::move(received.Body)};
}

} // namespace engine::platform
