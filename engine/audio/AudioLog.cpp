#include "engine/audio/AudioLog.h"

#include <deque>

namespace engine {

namespace {

// A game run without a driver never collects the log, so only the latest events are kept.
constexpr std::size_t MaxKeptEvents = 1000;

std::deque<AudioEvent>& Pending() {
    static std::deque<AudioEvent> pending;
    return pending;
}

} // namespace

void AudioLog::Record(AudioEvent event) {
    std::deque<AudioEvent>& pending = Pending();
    pending.push_back(std::move(event));
    if (pending.size() > MaxKeptEvents) pending.pop_front();
}

std::vector<AudioEvent> AudioLog::TakeNew() {
    std::deque<AudioEvent>& pending = Pending();
    std::vector<AudioEvent> taken(std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    pending.clear();
    return taken;
}

void AudioLog::Clear() { Pending().clear(); }

} // namespace engine
