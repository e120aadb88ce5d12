#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/GameAtScreen.h"
#include "bench/HeapCounter.h"
#include "engine/core/Log.h"

namespace {

// The game in a window (the dummy video driver under the harness), drawn and presented frame
// after frame.
class WindowedGameAt {
public:
    // Skipping: a frame that would show the image already shown is neither drawn nor presented.
    WindowedGameAt(GameAtScreen::Screen screen, int width, int height, bool skipping) {
        engine::Log::SetEchoToStderr(false);
        auto backend = engine::platform::Backend::CreateWindowed({width, height, false, "Torsigrid", false, skipping});
        if (!backend) return;
        Options options;
        options.Seed = 1;
        options.Offline = true;
        options.DataDir = (std::filesystem::temp_directory_path() / "torsigrid-bench-window").string();
        options.WindowWidth = width;
        options.WindowHeight = height;
        _game.emplace(screen, options, std::move(backend));
    }

    bool Ready() const { return _game.has_value(); }
    std::string Shows() { return _game->Shows(); }

    void Frame() {
        _game->Backend().PumpEvents();
        _game->Session().Step(Driver::DefaultFrameTime);
        _game->Backend().Present();
        _game->Backend().AfterFrameShown();
    }

private:
    std::optional<GameAtScreen> _game;
};

void BM_WindowFrame(benchmark::State& state) {
    WindowedGameAt game(static_cast<GameAtScreen::Screen>(state.range(0)), static_cast<int>(state.range(1)),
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
    // The process's CPU time, every thread's: a GL renderer through Mesa rasterises on workers.
    const std::clock_t cpuBefore = std::clock();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t frameBefore = HeapAllocations();
        game.Frame();
        if (HeapAllocations() != frameBefore) ++allocatingFrames;
        frameSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // Read before the counters are set: each one set is a node of their map.
    const std::uint64_t allocations = HeapAllocations() - before;
    state.counters["cpuMsPerFrame"] = static_cast<double>(std::clock() - cpuBefore) * 1000.0 / CLOCKS_PER_SEC /
                                      static_cast<double>(state.iterations());
    state.counters["allocsPerFrame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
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
    ->Args({0, 1080, 1920, 0})
    ->Args({0, 540, 960, 1})
    ->Args({1, 540, 960, 1})
    ->Iterations(120) // once per process: the game's hubs are process-wide
    ->Unit(benchmark::kMillisecond);

// The home screen's opening animation in a window as the game runs it (unchanged frames are
// skipped): the heap allocations of its first 600 frames after the first, which loads what the
// others reuse.
void BM_HomeIntroduction(benchmark::State& state) {
    WindowedGameAt game(GameAtScreen::Screen::HomeIntroduction, 540, 960, true);
    if (!game.Ready()) {
        state.SkipWithError("no window");
        return;
    }
    game.Frame();
    const std::uint64_t before = HeapAllocations();
    for (auto _ : state) game.Frame();
    state.counters["allocsPerFrame"] =
        benchmark::Counter(static_cast<double>(HeapAllocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HomeIntroduction)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
