#include <emscripten.h>

#include <iostream>
#include <memory>

#include "app/Options.h"
#include "app/web/PageGamesChoice.h"
#include "app/web/WebGame.h"
#include "engine/platform/FontLocator.h"

namespace {
// The page's one game, made by main and kept until the page goes away.
std::unique_ptr<WebGame> game;

void Frame() {
    if (!game->Frame()) emscripten_cancel_main_loop();
}
} // namespace

// The page's script reaches the game through these.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* TorsigridDriver(const char* line) {
    static const std::string notRunning = R"({"ok":false,"error":"the game is not running"})";
    return game ? game->Drive(line).c_str() : notRunning.c_str();
}

EMSCRIPTEN_KEEPALIVE int TorsigridBack() { return game && game->Back() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void TorsigridFontsArrived() {
    if (game) game->FontsArrived();
}

EMSCRIPTEN_KEEPALIVE void TorsigridPageHidden() {
    if (game) game->PageHidden();
}

EMSCRIPTEN_KEEPALIVE void TorsigridTimeFrames(int frames) {
    if (game) game->TimeFrames(frames);
}

EMSCRIPTEN_KEEPALIVE const char* TorsigridFrameReport() {
    static std::string report;
    report = game ? game->FrameReport() : std::string();
    return report.c_str();
}

} // extern "C"

// The page passes the options as a command line (the data folder, the platform, a test's seed).
int main(int argc, char** argv) {
    ParsedOptions parsed = ParseOptions(argc, argv);
    if (!parsed.Error.empty()) {
        std::cerr << "torsigrid: " << parsed.Error << '\n';
        return 2;
    }
    ApplyPageGamesChoice(parsed.Values);
    engine::platform::FontLocator::StartLoading();
    game = WebGame::Create(parsed.Values);
    if (!game) {
        std::cerr << "torsigrid: the page's canvas gives no renderer\n";
        return 1;
    }
    // The runtime stays after main returns; the browser calls Frame at each animation frame.
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
