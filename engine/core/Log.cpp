#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "engine/core/RecentItems.h"

namespace engine {

namespace {

constexpr std::size_t MaxKeptLines = 1000;
// Lines quote stored texts, file names and driver input; a few hundred bytes say what happened.
constexpr std::size_t MaxLineBytes = 400;

// Audio and platform callbacks may log from their own threads.
struct LogState {
    std::mutex Mutex;
    RecentItems<std::string, MaxKeptLines> Pending;
    bool Echo = true;
};

// Never destroyed, so that destructors of other statics may still log at exit.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string OneLine(std::string_view line) {
    std::size_t kept = std::min(line.size(), MaxLineBytes);
    while (kept > 0 && kept < line.size() && IsUtf8Continuation(line[kept])) --kept;
    std::string text(line.substr(0, kept));
    if (kept < line.size()) text += "... (" + std::to_string(line.size() - kept) + " more bytes)";
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) c = ' ';
    }
    return text;
}

} // namespace

void Log::Write(std::string_view line) {
    std::string text = OneLine(line);
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    if (state.Echo) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    state.Pending.Add(std::move(text));
}

std::vector<std::string> Log::TakeNew() {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    return state.Pending.Take();
}

void Log::Clear() {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    state.Pending.Clear();
}

bool Log::EchoToStderr() {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    return state.Echo;
}

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    state.Echo = echo;
}

} // namespace engine
