#pragma once

namespace engine {

// The engine's process-wide services for one run of the game: time, input, the device settings,
// random numbers, resource roots, the data folder, the key-value store, registered templates, the
// audio log, the clip cache and the sprite sizes. A run owns one context; it starts every service
// from its start state and puts each back when the run ends, so a later run in the same process
// (the tests) starts clean. The services keep their static accessors; the context is their one reset list.
// The log and the installed backends are not in it: the program sets those up around a run.
class EngineContext {
public:
    EngineContext() { Reset(); }
    ~EngineContext() { Reset(); }
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // Only while no scene exists: scenes hold clips and templates.
    static void Reset();
};

} // namespace engine
