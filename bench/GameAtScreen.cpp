/*
 * Prepares the data folder and the player record first, then steers the game by driver commands
 * sent as JSON lines. The constructor works in a fixed order: emptied folder, session, record,
 * backend, driver, then the timed runs and clicks that lead to the screen. Shows reads the result
 * back through the same commands.
 */
#include "bench/GameAtScreen.h"

#include <filesystem>

#include "app/DriverCommands.h"
#include "app/scene/FirstRunKeys.h"
#include "engine/core/KeyValueStore.h"
#include "progress/Scores.h"

namespace {
// The home screen's opening animation, after which its buttons take presses.
constexpr double IntroductionSeconds = 2.5;
} // namespace

GameAtScreen::GameAtScreen(Screen screen, Options options, std::unique_ptr<engine::platform::Backend> backend)
    : _backend(std::move(backend)) {
    std::filesystem::remove_all(options.DataDir);
    _session = std::make_unique<GameSession>(options);
    engine::KeyValueStore::Current().SetInt(FirstRunKeys::HowToPlayShown, 1);
    engine::KeyValueStore::Current().SetInt(FirstRunKeys::TapToStartShown, 1);
    UITemplate::Scores::Instance().SetLastSpin(UITemplate::DateTime::Now());
    // Set before the save below, so the stored record already holds the game.
    if (screen == Screen::Recall7) StoreAnUnfinishedFullGrid();
    UITemplate::Scores::Save();
    _backend->InstallInto(_session->GetScene());
    _driver = std::make_unique<Driver>(*_session);
    RegisterAllCommands(*_driver, _backend.get());
    if (screen != Screen::HomeIntroduction) Run(IntroductionSeconds);
    if (screen == Screen::Recall7) EnterRecallOfTheStoredGame();
}

std::string GameAtScreen::Shows() {
    const Driver::Json state = Send(R"({"cmd":"state"})");
    const Driver::Json puzzle = Send(R"({"cmd":"puzzle"})");
    // A grid size of 7 in recall ends as "7x recall"; missing keys fall back to "?" and 0.
    return state.value("GameState", "?") + " " + std::to_string(puzzle.value("gridSize", 0)) + "x" +
           (puzzle.value("_isCheckCorrect", false) ? " recall" : "");
}

void GameAtScreen::StoreAnUnfinishedFullGrid() {
    QuandleGamePlaySave play;
    play.NumberItemInRow = 7;
    UITemplate::Scores::Instance().SetGamePlaySave(play);
}

void GameAtScreen::EnterRecallOfTheStoredGame() {
    Send(R"({"cmd":"click","path":"Canvas/HomePanel/StartButtons/Continue"})");
    Run(1.0);
    const Driver::Json puzzle = Send(R"({"cmd":"puzzle"})");
    // The puzzle's reply names the control to click, so it is asked for after the run.
    Send(Driver::Json{{"cmd", "click"}, {"path", puzzle.value("startRotationControl", "")}}.dump());
    Run(1.2);
}

void GameAtScreen::Run(double seconds) { Send(Driver::Json{{"cmd", "run"}, {"seconds", seconds}}.dump()); }
