#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Component;

// Owns every running sequence and resumes each when its wait is over.
class SequenceScheduler {
public:
    using Id = uint64_t;

    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    // Runs the sequence at once up to its first wait; returns 0 when it finished right away.
    Id Start(const Component* owner, Sequence sequence);
    void Stop(Id id);
    void StopAll(const Component* owner);
    bool IsRunning(Id id) const;
    size_t Count() const { return _entries.size(); }

    // After the frame's updates: frame, time and condition waits.
    void ResumeFrameWaits();
    // After drawing: end-of-frame waits.
    void ResumeEndOfFrameWaits();
    void Clear();

private:
    struct Entry {
        Id SequenceId;
        const Component* Owner;
        Sequence::Handle Root;
        bool Running = false;
        bool Stopped = false;
    };

    void Resume(Entry& entry);
    // Resumes, in start order, the sequences whose wait was over when the pass began.
    void ResumeWhere(bool (*isOver)(const WaitCondition&));
    void DropFinished();
    static bool IsFrameWaitOver(const WaitCondition& wait);

    std::vector<std::unique_ptr<Entry>> _entries;
    // The pass's sequences to resume, kept so that a frame of waiting sequences allocates nothing.
    std::vector<Id> _ready;
    Id _nextId = 1;
};

} // namespace engine
