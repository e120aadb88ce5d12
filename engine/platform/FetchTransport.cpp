#include "engine/platform/FetchTransport.h"

#include <emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine::platform {

namespace {

// Answers of the game services are small; a larger one is no answer of theirs.
constexpr int MaxResponseBytes = 1 << 20;

// The page's fetches in flight, by the address of their Pending, so that one can be aborted.
// An answer is copied into the buffer the game gives for it, then reported with its status
// (failure 0 none, 1 time-out, 2 network).
EM_JS(void, FetchStart, (void* pending, const char* method, const char* url, const char* headers, const char* body,
                         int bodySize, int timeout, int maxBytes), {
    const fetches = Module.torsigridFetches || (Module.torsigridFetches = new Map());
    const controller = new AbortController();
    const entry = { controller, cancelled: false, timedOut: false };
    fetches.set(pending, entry);
    const timer = setTimeout(() => { entry.timedOut = true; controller.abort(); }, timeout);
    const init = {
        method: UTF8ToString(method), headers: JSON.parse(UTF8ToString(headers)), signal: controller.signal,
        redirect: "error", credentials: "omit", cache: "no-store", mode: "cors",
    };
    if (bodySize > 0) init.body = HEAPU8.slice(body, body + bodySize);
    // Settles once: an answer, a failure, or nothing at all once cancelled.
    const finish = (failure, status, bytes) => {
        clearTimeout(timer);
        if (entry.cancelled) return;
        entry.cancelled = true;
        fetches.delete(pending);
        if (bytes && bytes.length > 0) {
            // The call may grow the memory, which gives HEAPU8 a new buffer: read it after.
            const at = Module._TorsigridFetchBuffer(pending, bytes.length);
            HEAPU8.set(bytes, at);
        }
        Module._TorsigridFetchAnswered(pending, failure, status);
    };
    fetch(UTF8ToString(url), init)
        .then((response) => response.arrayBuffer().then((buffer) => {
            if (buffer.byteLength > maxBytes) finish(2, 0, null);
            else finish(0, response.status, new Uint8Array(buffer));
        }))
        .catch(() => finish(entry.timedOut ? 1 : 2, 0, null));
});

EM_JS(void, FetchCancel, (void* pending), {
    const entry = Module.torsigridFetches && Module.torsigridFetches.get(pending);
    if (!entry) return;
    entry.cancelled = true;
    Module.torsigridFetches.delete(pending);
    entry.controller.abort();
});

} // namespace

FetchTransport::FetchTransport(int timeoutMilliseconds) : _timeout(timeoutMilliseconds) {}

FetchTransport::~FetchTransport() {
    for (const auto& pending : _inFlight) FetchCancel(pending.get());
}

void FetchTransport::Send(HttpRequest request, Done done) {
    nlohmann::json headers = nlohmann::json::object();
    for (const auto& [name, value] : request.Headers) headers[name] = value;
    auto& pending = _inFlight.emplace_back(std::make_unique<Pending>(Pending{this, std::move(done), {}}));
    FetchStart(pending.get(), request.Method.c_str(), request.Url.c_str(), headers.dump().c_str(), request.Body.data(),
               static_cast<int>(request.Body.size()), _timeout, MaxResponseBytes);
}

char* FetchTransport::AnswerBuffer(Pending* pending, int size) {
    pending->Body.resize(static_cast<size_t>(std::clamp(size, 0, MaxResponseBytes)));
    return pending->Body.data();
}

void FetchTransport::Answered(Pending* pending, int failure, int status) {
    auto& inFlight = pending->Owner->_inFlight;
    const auto it = std::find_if(inFlight.begin(), inFlight.end(), [pending](const auto& p) { return p.get() == pending; });
    if (it == inFlight.end()) return;
    const std::unique_ptr<Pending> done = std::move(*it);
    inFlight.erase(it);
    const auto failed = failure == 1 ? HttpResponse::Failure::Timeout
                        : failure == 2 ? HttpResponse::Failure::Network
                                       : HttpResponse::Failure::None;
    done->Finished({failed, failed == HttpResponse::Failure::None ? status : 0, std::move(done->Body)});
}

} // namespace engine::platform

// The page's script reaches the transport through these.
extern "C" {

EMSCRIPTEN_KEEPALIVE char* TorsigridFetchBuffer(engine::platform::FetchTransport::Pending* pending, int size) {
    return engine::platform::FetchTransport::AnswerBuffer(pending, size);
}

EMSCRIPTEN_KEEPALIVE void TorsigridFetchAnswered(engine::platform::FetchTransport::Pending* pending, int failure, int status) {
    engine::platform::FetchTransport::Answered(pending, failure, status);
}

} // extern "C"
