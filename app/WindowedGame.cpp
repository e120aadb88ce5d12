#include "app/WindowedGame.h"

#include <iostream>

#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/SdlAudioBackend.h"

int RunWindowed(const Options& options) {
    auto backend = engine::platform::Backend::CreateWindowed(
        {options.WindowWidth, options.WindowHeight, options.Fullscreen, "Torsigrid"});
    if (!backend) {
        std::cerr << "torsigrid: cannot open a window (see the log above); --driver runs without one\n";
        return 1;
    }
    // Before the scene exists, so that no source starts on the stand-in backend.
    engine::AudioBackend::SetCurrent(engine::platform::SdlAudioBackend::Open());
    {
        GameSession session(options);
        backend->InstallInto(session.GetScene());
        engine::platform::FrameClock clock;
        while (backend->PumpEvents()) {
            session.Step(clock.Tick());
            backend->Present();
        }
        session.Shutdown();
    }
    // The mixer closes while SDL is still up, not in a static destructor.
    engine::AudioBackend::SetCurrent(nullptr);
    return 0;
}
