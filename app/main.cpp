#include <iostream>

#include "app/Driver.h"
#include "app/EngineCommands.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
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
    if (options.Driver) {
        // Standard output carries the answers only; the log goes to stderr and the log command.
        GameSession session(options);
        Driver driver(session);
        RegisterEngineCommands(driver);
        return driver.Run(std::cin, std::cout);
    }
    std::cerr << "torsigrid: the windowed game is not built yet; run with --driver\n";
    return 2;
}
