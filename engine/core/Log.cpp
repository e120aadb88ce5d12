#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {

namespace {

constexpr std::size_t MaxKeptLines = 1000;
// Lines quote stored texts, file names and driver input; a few hundred bytes say what happened.
constexpr std::size_t MaxLineBytes = 400;
// A session left running for days must not fill the player's disk; the start of a run is what a
// bug report needs.
constexpr std::size_t MaxFileBytes = 8 * 1024 * 1024;

// Audio and platform callbacks may log from their own threads.
struct LogState {
    std::mutex Mutex;
    std::deque<std::string> Pending;
    bool Echo = true;
    std::FILE* File = nullptr;
    std::size_t FileBytes = 0;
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

void Put(std::FILE* to, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), to);
    std::fputc('\n', to);
}

void CloseFileLocked(LogState& state) {
    if (state.File) std::fclose(state.File);
    state.File = nullptr;
}

} // namespace

void Log::Write(std::string_view line) {
    std::string text = OneLine(line);
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    if (state.Echo) Put(stderr, text);
    if (state.File) {
        state.FileBytes += text.size() + 1;
        Put(state.File, state.FileBytes <= MaxFileBytes ? text : "Log file full: later lines are left out");
        std::fflush(state.File);
        if (state.FileBytes > MaxFileBytes) CloseFileLocked(state);
    }
    state.Pending.push_back(std::move(text));
    if (state.Pending.size() > MaxKeptLines) state.Pending.pop_front();
}

std::vector<std::string> Log::TakeNew() {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    std::vector<std::string> lines(std::make_move_iterator(state.Pending.begin()),
                                   std::make_move_iterator(state.Pending.end()));
    state.Pending.clear();
    return lines;
}

void Log::Clear() {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    state.Pending.clear();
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

bool Log::WriteToFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::rename(file, file.string() + ".old", ignored);
    std::FILE* opened = std::fopen(file.c_str(), "w");
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    CloseFileLocked(state);
    state.File = opened;
    state.FileBytes = 0;
    return opened != nullptr;
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    CloseFileLocked(state);
}

} // namespace engine
