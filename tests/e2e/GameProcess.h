#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/platform/Backend.h"

// The screen the device reports, in pixels.
struct GameScreen {
    int Width = 1080;
    int Height = 1920;
};

// One run of the game as a fresh process would see it: the session starts the process-wide state
// over, the scene is built on the given data folder, and every driver command answers through Send.
class GameProcess {
public:
    using Json = Driver::Json;

    // Drawn: with an offscreen renderer, for screenshots and the share sequence. A new player
    // meets the how-to-play popup and the tap-to-start cover; otherwise they count as seen.
    explicit GameProcess(const std::filesystem::path& dataDir, uint64_t seed = 7, bool offline = true,
                         bool drawn = false, bool newPlayer = false, GameScreen screen = {});
    ~GameProcess();

    Json Send(const Json& command);
    // Sends and expects {"ok": true}.
    Json Ok(const Json& command);
    Json Puzzle() { return Ok({{"cmd", "puzzle"}}); }
    Json State() { return Ok({{"cmd", "state"}}); }
    void Run(double seconds) { Ok({{"cmd", "run"}, {"seconds", seconds}}); }
    void Frames(int frames) { Ok({{"cmd", "step"}, {"frames", frames}}); }
    void Click(const std::string& path) { Ok({{"cmd", "click"}, {"path", path}}); }

    // Enough for the first home screen's introduction to end with its buttons shown.
    static constexpr double IntroductionSeconds = 2.5;

    // Ten seconds into every run the daily wheel offers itself, over a game too. Opened once from
    // the home screen, as a player might, it stays away from the games under test.
    void SeeTheWheelOffer();
    // From the home screen, past the wheel's offer, into a new game, up to the memorise phase of
    // its first grid.
    void StartNewGame();
    // Presses the memorise control and waits out the spin.
    void Spin();

    engine::Scene& Scene() { return _session->GetScene(); }
    // Solves the current grid by tapping its lit cells; call in the recall phase.
    void SolveGrid();
    // Taps a cell that was not lit.
    void TapWrongCell();
    // From the memorise phase: spins and taps three wrong cells, which ends the game.
    void LoseGame();
    // From a game: the pause screen, and from there the home screen.
    void PauseAndGoHome();
    // From the home screen: an endless game with one solved grid, paused and left for home.
    void LeaveAnEndlessGameOfOneGrid();
    // The play record of the stored GameSave.
    Json StoredPlay();
    // What the object at the path shows as text.
    std::string Text(const std::string& path) { return Ok({{"cmd", "get"}, {"path", path}})["text"]; }

private:
    std::unique_ptr<GameSession> _session;
    std::unique_ptr<engine::platform::Backend> _backend;
    std::unique_ptr<Driver> _driver;
};

// Whether two of the driver's screenRect answers share any pixel.
bool ScreenRectsOverlap(const GameProcess::Json& a, const GameProcess::Json& b);

// A temporary data folder, removed at the end of the test.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
