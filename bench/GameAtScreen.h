#pragma once

#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/GameSession.h"
#include "engine/platform/Backend.h"

// The game driven into a screen the way a player gets there, in a fresh data folder, as a
// returning player who has seen the first-run popups and taken today's free spin: either would
// stand in front of the way in, or open over the home screen later.
class GameAtScreen {
public:
    // HomeIntroduction: the home screen from its first frame, before its opening animation.
    enum class Screen { Home, Recall7, HomeIntroduction };

    // The backend is the window or the driver's offscreen target; the data folder is emptied.
    GameAtScreen(Screen screen, Options options, std::unique_ptr<engine::platform::Backend> backend);
    GameAtScreen(const GameAtScreen&) = delete;
    GameAtScreen& operator=(const GameAtScreen&) = delete;

    GameSession& Session() { return *_session; }
    engine::platform::Backend& Backend() { return *_backend; }
    // What the frames show, so a run tells when the way in went wrong.
    std::string Shows();

private:
    // Before the first frame, so the home screen offers to continue it.
    static void StoreAnUnfinishedFullGrid();
    // Continued, memorised and spun.
    void EnterRecallOfTheStoredGame();
    Driver::Json Send(const std::string& line) { return _driver->Handle(line); }
    void Run(double seconds);

    std::unique_ptr<engine::platform::Backend> _backend;
    std::unique_ptr<GameSession> _session;
    std::unique_ptr<Driver> _driver;
};
