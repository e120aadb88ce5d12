#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/core/Scene.h"

// One run of the game: the device settings, the store, the resources and the scene, built from
// the command line. The windowed game and the driver each drive its frames with their own clock.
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
    Options _options;
    std::unique_ptr<engine::Scene> _scene;
};
