#include <csignal>
#include <iostream>

#include "app/Driver.h"
#include "app/DriverCommands.h"
#include "app/GameSession.h"
#include "app/LogDestination.h"
#include "app/Options.h"
#include "app/WindowedGame.h"
#include "engine/platform/AllocatorSettings.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FontLocator.h"
#include "engine/platform/IcuLineBreaker.h"

namespace {

int RunDriver(const Options& options) {
    // Standard output carries the answers only; the log goes to its file and the log command.
    GameSession session(options);
    auto backend = engine::platform::Backend::CreateOffscreen(options.ScreenWidth, options.ScreenHeight);
    if (backend) backend->InstallInto(session.GetScene());
    Driver driver(session);
    RegisterAllCommands(driver, backend.get());
    return driver.Run(std::cin, std::cout);
}

} // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails with EFBIG, which the store handles like a full
    // disk, instead of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    engine::platform::AllocatorSettings::Apply();
    const ParsedOptions parsed = ParseOptions(argc, argv);
    if (!parsed.Error.empty()) {
        std::cerr << "torsigrid: " << parsed.Error << "\n\n" << OptionsHelp();
        return 2;
    }
    const Options& options = parsed.Values;
    if (options.Help) {
        std::cout << OptionsHelp();
        return 0;
    }
    if (options.Version) {
        std::cout << "torsigrid " << TORSIGRID_VERSION << '\n';
        return 0;
    }
    DirectLog(options);
    if (!options.Driver) return RunWindowed(options);
    // While the scene is built.
    engine::platform::FontLocator::StartLoading();
    engine::platform::IcuLineBreaker::StartLoading();
    return RunDriver(options);
}
