#include "app/WindowedGame.h"

#include <iostream>
#include <optional>

#include "app/FrameTimings.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FontLocator.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/IcuLineBreaker.h"
#include "engine/platform/MixerLibrary.h"
#include "engine/platform/SdlAudioBackend.h"

int RunWindowed(const Options& options) {
    if (!engine::platform::Backend::DisplayFound()) {
        std::cerr << "no display found: set DISPLAY, or run with --driver\n";
        return 1;
    }
    // Only now, while the window opens and the scene is built: SDL's first video start may fork
    // (the session bus's launcher), and a child forked while these threads hold a lock never
    // reaches exec, which left the game waiting on it for good.
    engine::platform::FontLocator::StartLoading();
    engine::platform::IcuLineBreaker::StartLoading();
    const bool benchmark = options.ExitAfterFrames > 0;
    auto backend = engine::platform::Backend::CreateWindowed(
        {options.WindowWidth, options.WindowHeight, options.Fullscreen, "Torsigrid", !benchmark, !benchmark});
    if (!backend) {
        std::cerr << "torsigrid: cannot open a window (see the log above); --driver runs without one\n";
        return 1;
    }
    // Before the scene exists, so that no source starts on the stand-in backend.
    engine::AudioBackend::SetCurrent(engine::platform::SdlAudioBackend::Open());
    std::optional<FrameTimings> timings;
    if (benchmark) timings.emplace(options.ExitAfterFrames);
    {
        GameSession session(options);
        backend->InstallInto(session.GetScene());
        engine::platform::FrameClock clock;
        while (backend->PumpEvents()) {
            const auto start = FrameTimings::Clock::now();
            session.Step(clock.Tick());
            backend->Present();
            if (timings) timings->FramePresented(start);
            // After the frame is shown: the gamepad scan and the audio backend's late start must
            // not hold it back.
            backend->AfterFrameShown();
            engine::AudioBackend::Current().Update();
            if (timings && timings->Count() >= options.ExitAfterFrames) break;
        }
        session.Shutdown();
    }
    // The mixer closes while SDL is still up, not in a static destructor.
    engine::AudioBackend::SetCurrent(nullptr);
    engine::platform::MixerLibrary::Reset();
    if (timings) timings->Print(std::cout);
    return 0;
}
