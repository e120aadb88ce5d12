#include "engine/audio/AudioLog.h"

#include "engine/core/RecentItems.h"

namespace engine {

namespace {

// A game run without a driver never collects the log, so only the latest events are kept.
constexpr std::size_t MaxKeptEvents = 1000;

RecentItems<AudioEvent, MaxKeptEvents>& Pending() {
    static RecentItems<AudioEvent, MaxKeptEvents> pending;
    return pending;
}

} // namespace

void AudioLog::Record(AudioEvent event) {
    Pending().Add(std::move(event));
}

std::vector<AudioEvent> AudioLog::TakeNew() {
    return Pending().Take();
}

void AudioLog::Clear() { Pending().Clear(); }

} // namespace engine
