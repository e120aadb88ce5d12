/*
 * Hosts a whole game inside the test program and steers it through the same driver commands as the
 * real one. Every action goes through Send as JSON text, and nearly all through Ok, which fails
 * the test on a refused command. The larger steps are built from clicks followed by waits in game
 * time, and each expects the game to be in a certain phase. The session resets process-wide state,
 * so a test should end one GameProcess before it creates the next.
 */
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <unistd.h>

#include "app/DriverCommands.h"
#include "app/scene/FirstRunKeys.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "progress/WheelController.h"

GameProcess::GameProcess(const std::filesystem::path& dataDir, uint64_t seed, bool offline, bool drawn, bool newPlayer,
                         GameScreen screen) {
    // The session starts the engine's services and the game's hubs over, as a new process would.
    engine::Log::SetEchoToStderr(false);
    // Drops lines left by an earlier run in the same test program, so they are not taken for this
    // one's.
    engine::Log::TakeNew();
    Options options;
    options.Driver = true;
    options.Seed = seed;
    options.Offline = offline;
    options.DataDir = dataDir.string();
    options.ScreenWidth = screen.Width;
    options.ScreenHeight = screen.Height;
    _session = std::make_unique<GameSession>(options);
    // Written after the session exists, since it sets up the current store, and before any frame
    // runs, since the first frames may already show the popup.
    if (!newPlayer) {
        engine::KeyValueStore::Current().SetInt(FirstRunKeys::HowToPlayShown, 1);
        engine::KeyValueStore::Current().SetInt(FirstRunKeys::TapToStartShown, 1);
    }
    if (drawn) {
        _backend = engine::platform::Backend::CreateOffscreen(options.ScreenWidth, options.ScreenHeight);
        // Without an offscreen renderer the game still runs undrawn, and the commands are
        // registered with a null backend.
        if (_backend) _backend->InstallInto(_session->GetScene());
    }
    _driver = std::make_unique<Driver>(*_session);
    RegisterAllCommands(*_driver, _backend.get());
}

// The driver refers to the session, so it goes first. The backend was installed into the session's
// scene and must outlive it. Left to the members' declaration order, the backend would be
// destroyed before the session.
GameProcess::~GameProcess() {
    _driver.reset();
    _session.reset();
    _backend.reset();
}

GameProcess::Json GameProcess::Send(const Json& command) { return _driver->Handle(command.dump()); }

// A missing "ok" counts as failure. The expectation does not stop the test, so the answer is
// returned either way and the caller carries on.
GameProcess::Json GameProcess::Ok(const Json& command) {
    Json answer = Send(command);
    EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
    return answer;
}

void GameProcess::SeeTheWheelOffer() {
    // The flag is static and tells whether the wheel has been shown in this run, so a repeated
    // call costs no time and leaves the screen alone.
    if (UITemplate::WheelController::AlreadyShowed) return;
    Ok({{"cmd", "goto"}, {"state", "Wheel"}});
    Run(1.0);
    Ok({{"cmd", "back"}});
    Run(1.0);
}

void GameProcess::StartNewGame() {
    Run(IntroductionSeconds);
    SeeTheWheelOffer();
    Click("Canvas/HomePanel/StartButtons/NewGame");
    Run(1.0);
}

void GameProcess::Spin() {
    // The control's path is taken from the puzzle's answer rather than fixed here.
    Click(Puzzle()["startRotationControl"].get<std::string>());
    Run(1.1);
}

void GameProcess::SolveGrid() {
    // The puzzle is read once, before the first tap, because solving the grid may replace it. The
    // results are indexes into cells.
    const Json puzzle = Puzzle();
    for (int index : puzzle["_pResults"].get<std::vector<int>>()) Click(puzzle["cells"][index]["path"]);
}

void GameProcess::TapWrongCell() {
    const Json puzzle = Puzzle();
    const auto lit = puzzle["_pResults"].get<std::vector<int>>();
    for (const auto& cell : puzzle["cells"]) {
        // Grey leaves out cells whose look a tap has changed, and the puzzle is read anew on each
        // call, so repeated calls move on to other cells. If no cell qualifies, nothing is tapped.
        if (cell["look"] == "grey" && std::find(lit.begin(), lit.end(), cell["index"].get<int>()) == lit.end()) {
            Click(cell["path"]);
            return;
        }
    }
}

void GameProcess::LoseGame() {
    Spin();
    for (int tap = 0; tap < 3; ++tap) TapWrongCell();
}

void GameProcess::PauseAndGoHome() {
    Click("Canvas/GamePanel/Pause");
    Run(1.0);
    Click("Canvas/PausePanel/Card/Home");
    Run(1.0);
}

void GameProcess::LeaveAnEndlessGameOfOneGrid() {
    StartNewGame();
    Spin();
    SolveGrid();
    // Gives the solved grid time to pass before the pause control is pressed.
    Run(1.1);
    PauseAndGoHome();
}

GameProcess::Json GameProcess::StoredPlay() {
    const Json prefs = Ok({{"cmd", "prefs"}})["prefs"];
    return Json::parse(prefs["GameSave"]["value"].get<std::string>())["GamePlaySave"];
}

bool ScreenRectsOverlap(const GameProcess::Json& a, const GameProcess::Json& b) {
    // Compares one axis as half-open ranges, so rectangles that only touch do not overlap: with x
    // 0, width 10 and x 10, the test 10 < 0 + 10 is false.
    const auto overlap = [&](const char* at, const char* length) {
        return a[at].get<double>() < b[at].get<double>() + b[length].get<double>() &&
               b[at].get<double>() < a[at].get<double>() + a[length].get<double>();
    };
    return overlap("x", "width") && overlap("y", "height");
}

TempDataDir::TempDataDir() {
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders within one.
    static std::atomic<int> counter{0};
    _path = std::filesystem::temp_directory_path() /
            ("torsigrid-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(_path);
}

TempDataDir::~TempDataDir() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
