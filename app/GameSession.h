#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"

namespace engine::platform {
class GamesClient;
class LocalGamesClient;
} // namespace engine::platform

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
    // The game services' stand-in, or null with --games off.
    engine::platform::LocalGamesClient* LocalGames() const { return _localGames; }
    // Whichever client serves the game, or null with --games off.
    engine::platform::GamesClient* Games() const { return _games.get(); }

    void Step(float realDeltaSeconds) { _scene->Tick(realDeltaSeconds); }
    // Flushes the store; called when the game closes.
    void Shutdown();

private:
    // Before the scene, so the scene goes first.
    engine::EngineContext _context;
    Options _options;
    std::shared_ptr<engine::platform::GamesClient> _games;
    engine::platform::LocalGamesClient* _localGames = nullptr;
    std::unique_ptr<engine::Scene> _scene;
};
