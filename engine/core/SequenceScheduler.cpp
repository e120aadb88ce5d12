#include "engine/core/SequenceScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

namespace {
// Frame times are sums of floats; a deadline met to within this counts as met.
constexpr double kDeadlineSlack = 1e-6;
} // namespace

SequenceScheduler::~SequenceScheduler() { Clear(); }

SequenceScheduler::Id SequenceScheduler::Start(const Component* owner, Sequence sequence) {
    if (!sequence.Valid()) return 0;
    auto handle = sequence.Release();
    handle.promise().Leaf = handle;
    _entries.push_back(std::make_unique<Entry>(Entry{_nextId++, owner, handle}));
    Entry& entry = *_entries.back();
    const Id id = entry.SequenceId;
    Resume(entry);
    DropFinished();
    return IsRunning(id) ? id : 0;
}

void SequenceScheduler::Resume(Entry& entry) {
    entry.Running = true;
    entry.Root.promise().Wait = {};
    entry.Root.promise().Leaf.resume();
    entry.Running = false;
    if (entry.Root.done()) entry.Stopped = true;
}

void SequenceScheduler::Stop(Id id) {
    for (auto& entry : _entries) {
        if (entry->SequenceId == id) entry->Stopped = true;
    }
    DropFinished();
}

void SequenceScheduler::StopAll(const Component* owner) {
    for (auto& entry : _entries) {
        if (entry->Owner == owner) entry->Stopped = true;
    }
    DropFinished();
}

bool SequenceScheduler::IsRunning(Id id) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [id](const auto& e) { return e->SequenceId == id && !e->Stopped; });
}

// A sequence that stops itself (or is stopped by one it resumed) is freed once it is no longer on
// the stack.
void SequenceScheduler::DropFinished() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        Entry& entry = **it;
        if (entry.Stopped && !entry.Running) {
            auto handle = entry.Root;
            it = _entries.erase(it);
            handle.destroy();
        } else {
            ++it;
        }
    }
}

bool SequenceScheduler::IsFrameWaitOver(const WaitCondition& wait) {
    if (Time::FrameCount() <= wait.SuspendedFrame) return false;
    switch (wait.What) {
    case WaitCondition::Kind::NextFrame: return true;
    case WaitCondition::Kind::GameSeconds: return Time::GameTime() + kDeadlineSlack >= wait.Deadline;
    case WaitCondition::Kind::RealSeconds: return Time::RealTime() + kDeadlineSlack >= wait.Deadline;
    case WaitCondition::Kind::Until: return (*wait.Predicate)();
    default: return false;
    }
}

void SequenceScheduler::ResumeFrameWaits() { ResumeWhere(IsFrameWaitOver); }

void SequenceScheduler::ResumeEndOfFrameWaits() {
    ResumeWhere([](const WaitCondition& wait) { return wait.What == WaitCondition::Kind::EndOfFrame; });
}

void SequenceScheduler::ResumeWhere(bool (*isOver)(const WaitCondition&)) {
    // Taken out while the pass runs, so a pass started by a resumed sequence has a list of its own.
    std::vector<Id> ready = std::move(_ready);
    ready.clear();
    for (const auto& entry : _entries) {
        if (!entry->Stopped && isOver(entry->Root.promise().Wait)) ready.push_back(entry->SequenceId);
    }
    for (Id id : ready) {
        for (size_t i = 0; i < _entries.size(); ++i) {
            Entry& entry = *_entries[i];
            if (entry.SequenceId != id) continue;
            // An earlier sequence in this pass may have stopped this one or changed its wait.
            if (!entry.Stopped && isOver(entry.Root.promise().Wait)) Resume(entry);
            break;
        }
    }
    _ready = std::move(ready);
    DropFinished();
}

void SequenceScheduler::Clear() {
    for (auto& entry : _entries) entry->Stopped = true;
    DropFinished();
}

} // namespace engine
