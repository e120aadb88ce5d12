#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"

// One run of the game: the engine's services, the game's static hubs, the device settings, the
// store, the resources and the scene, built from the command line. The services and hubs start
// over when a session begins and when it ends. The windowed game and the driver each drive its
// frames with their own clock.
class GameSession {
public:
    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Scene& GetScene() { return *_scene; }
    const Options& GetOptions() const { return _options; }

    void Step(float realDeltaSeconds) { _scene->Tick(realDeltaSeconds); }
    // Flushes the store; called when the game closes.
    void Shutdown();

private:
    // Before the scene, so the scene goes first.
    engine::EngineContext _context;
    Options _options;
    std::unique_ptr<engine::Scene> _scene;
};
