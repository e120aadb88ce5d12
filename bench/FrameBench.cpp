#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameSession.h"
#include "bench/GameAtScreen.h"
#include "bench/HeapCounter.h"
#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "progress/Scores.h"

namespace {

Options BenchOptions() {
    engine::Log::SetEchoToStderr(false);
    Options options;
    options.Driver = true;
    options.Seed = 1;
    options.Offline = true;
    options.DataDir = (std::filesystem::temp_directory_path() / "torsigrid-bench").string();
    return options;
}

// Frames of the whole scene in the driver, set up as the driver sets itself up (the offscreen
// target installed, which draws nothing until a frame is captured) and walked into a screen.
void DriverFrames(benchmark::State& state, GameAtScreen::Screen screen, const char* dataFolder) {
    Options options = BenchOptions();
    options.DataDir = (std::filesystem::temp_directory_path() / dataFolder).string();
    auto backend = engine::platform::Backend::CreateOffscreen(options.ScreenWidth, options.ScreenHeight);
    if (!backend) {
        state.SkipWithError("no offscreen target");
        return;
    }
    GameAtScreen game(screen, options, std::move(backend));
    for (int warm = 0; warm < 10; ++warm) game.Session().Step(Driver::DefaultFrameTime);
    state.SetLabel(game.Shows());
    const std::uint64_t before = HeapAllocations();
    int allocatingFrames = 0;
    for (auto _ : state) {
        const std::uint64_t frameBefore = HeapAllocations();
        game.Session().Step(Driver::DefaultFrameTime);
        if (HeapAllocations() != frameBefore) ++allocatingFrames;
    }
    state.counters["allocsPerFrame"] =
        benchmark::Counter(static_cast<double>(HeapAllocations() - before) / static_cast<double>(state.iterations()));
    // Frames that allocated at all, so that a few heavy frames do not hide among many still ones.
    state.counters["allocatingFrames"] = allocatingFrames;
}

// The home screen once its introduction is over, logic and layout only.
void BM_SceneFrame(benchmark::State& state) {
    DriverFrames(state, GameAtScreen::Screen::Home, "torsigrid-bench-driver-home");
}
BENCHMARK(BM_SceneFrame);

// A 7 x 7 recall.
void BM_DriverRecallFrame(benchmark::State& state) {
    DriverFrames(state, GameAtScreen::Screen::Recall7, "torsigrid-bench-driver-recall");
}
// Two seconds of the recall's clock, well within its time limit; once per process, as the game's
// hubs are process-wide.
BENCHMARK(BM_DriverRecallFrame)->Iterations(120);

// Stamping, serialising and storing the player record, as every new grid does.
void BM_Save(benchmark::State& state) {
    GameSession session(BenchOptions());
    session.Step(1.0f / 60.0f);
    for (auto _ : state) UITemplate::Scores::Save();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

// One frame drawn with the software renderer at the reference size and written as a PNG, as a
// screenshot does.
void BM_CapturedFrame(benchmark::State& state) {
    GameSession session(BenchOptions());
    auto backend = engine::platform::Backend::CreateOffscreen(1080, 1920);
    if (!backend) {
        state.SkipWithError("no offscreen target");
        return;
    }
    backend->InstallInto(session.GetScene());
    const auto file = std::filesystem::temp_directory_path() / "torsigrid-bench.png";
    for (auto _ : state) {
        session.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(backend->Capture(file));
    }
}
BENCHMARK(BM_CapturedFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
