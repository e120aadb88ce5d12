#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/DriverCommands.h"
#include "app/GameSession.h"
#include "app/scene/FirstRunKeys.h"
#include "bench/HeapCounter.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "progress/Scores.h"

namespace {

enum class Screen { Home, Recall7 };

// The game in a window (the dummy video driver under the harness), driven into a screen the
// way a player gets there, then drawn and presented frame after frame.
class WindowedGameAt {
public:
    // Skipping: a frame that would show the image already shown is neither drawn nor presented.
    WindowedGameAt(Screen screen, int width, int height, bool skipping) {
        engine::Log::SetEchoToStderr(false);
        const auto dataDir = std::filesystem::temp_directory_path() / "torsigrid-bench-window";
        std::filesystem::remove_all(dataDir);
        Options options;
        options.Seed = 1;
        options.Offline = true;
        options.DataDir = dataDir.string();
        options.WindowWidth = width;
        options.WindowHeight = height;
        _backend = engine::platform::Backend::CreateWindowed({width, height, false, "Torsigrid", false, skipping});
        if (!_backend) return;
        _session = std::make_unique<GameSession>(options);
        // A returning player: the first-run popups would stand in front of the way in.
        engine::KeyValueStore::Current().SetInt(FirstRunKeys::HowToPlayShown, 1);
        engine::KeyValueStore::Current().SetInt(FirstRunKeys::TapToStartShown, 1);
        _backend->InstallInto(_session->GetScene());
        _driver = std::make_unique<Driver>(*_session);
        RegisterAllCommands(*_driver, _backend.get());
        if (screen == Screen::Recall7) StoreAnUnfinishedFullGrid();
        Run(IntroductionSeconds);
        if (screen == Screen::Recall7) EnterRecallOfTheStoredGame();
    }

    bool Ready() const { return _backend != nullptr; }
    // What the frames show, so a run tells when the way in went wrong.
    std::string Shows() {
        const Driver::Json state = Send(R"({"cmd":"state"})");
        const Driver::Json puzzle = Send(R"({"cmd":"puzzle"})");
        return state.value("GameState", "?") + " " + std::to_string(puzzle.value("gridSize", 0)) + "x" +
               (puzzle.value("_isCheckCorrect", false) ? " recall" : "");
    }

    void Frame() {
        _backend->PumpEvents();
        _session->Step(Driver::DefaultFrameTime);
        _backend->Present();
    }

private:
    // The home screen's opening animation, after which its buttons take presses.
    static constexpr double IntroductionSeconds = 2.5;

    // Before the first frame, so the home screen offers to continue it.
    static void StoreAnUnfinishedFullGrid() {
        QuandleGamePlaySave play;
        play.NumberItemInRow = 7;
        UITemplate::Scores::Instance().SetGamePlaySave(play);
        UITemplate::Scores::Save();
    }

    // Continued, memorised and spun.
    void EnterRecallOfTheStoredGame() {
        Send(R"({"cmd":"click","path":"Canvas/HomePanel/StartButtons/Continue"})");
        Run(1.0);
        const Driver::Json puzzle = Send(R"({"cmd":"puzzle"})");
        Send(Driver::Json{{"cmd", "click"}, {"path", puzzle.value("startRotationControl", "")}}.dump());
        Run(1.2);
    }

    Driver::Json Send(const std::string& line) { return _driver->Handle(line); }
    void Run(double seconds) { Send(Driver::Json{{"cmd", "run"}, {"seconds", seconds}}.dump()); }

    std::unique_ptr<engine::platform::Backend> _backend;
    std::unique_ptr<GameSession> _session;
    std::unique_ptr<Driver> _driver;
};

void BM_WindowFrame(benchmark::State& state) {
    WindowedGameAt game(static_cast<Screen>(state.range(0)), static_cast<int>(state.range(1)),
                        static_cast<int>(state.range(2)), state.range(3) != 0);
    if (!game.Ready()) {
        state.SkipWithError("no window");
        return;
    }
    for (int warm = 0; warm < 10; ++warm) game.Frame();
    state.SetLabel(game.Shows());
    std::vector<double> frameSeconds;
    frameSeconds.reserve(static_cast<size_t>(state.max_iterations));
    const std::uint64_t before = HeapAllocations();
    int allocatingFrames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t frameBefore = HeapAllocations();
        game.Frame();
        if (HeapAllocations() != frameBefore) ++allocatingFrames;
        frameSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["allocsPerFrame"] =
        benchmark::Counter(static_cast<double>(HeapAllocations() - before) / static_cast<double>(state.iterations()));
    // Frames that allocated at all: in a recall, those in which the clock's text changed.
    state.counters["allocatingFrames"] = allocatingFrames;
    std::nth_element(frameSeconds.begin(), frameSeconds.begin() + frameSeconds.size() / 2, frameSeconds.end());
    state.counters["frameMedianMs"] = frameSeconds[frameSeconds.size() / 2] * 1000.0;
}
BENCHMARK(BM_WindowFrame)
    ->ArgNames({"recall7", "w", "h", "skipping"})
    ->Args({0, 540, 960, 0})
    ->Args({1, 540, 960, 0})
    ->Args({1, 1080, 1920, 0})
    ->Args({0, 540, 960, 1})
    ->Args({1, 540, 960, 1})
    ->Iterations(120) // once per process: the game's hubs are process-wide
    ->Unit(benchmark::kMillisecond);

} // namespace
