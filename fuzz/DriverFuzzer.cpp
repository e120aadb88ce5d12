// The driver's command reader over the real game: every line gets exactly one answer object
// with "ok", and nothing escapes as an exception.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/DriverCommands.h"
#include "app/GameSession.h"
#include "fuzz/FuzzSetup.h"

namespace {

// Never destroyed: at exit the static hubs the scene unsubscribes from are already gone.
GameSession* Session = nullptr;
Driver* Commands = nullptr;

// Long runs of the clock are valid commands that only cost time; the driver's tests cover them.
bool StepsFar(const std::string& line) {
    const auto request = nlohmann::json::parse(line, nullptr, false);
    if (!request.is_object()) return false;
    for (const char* amount : {"frames", "seconds"}) {
        const auto found = request.find(amount);
        if (found != request.end() && found->is_number() && found->get<double>() > 5.0) return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Options options;
    options.Driver = true;
    options.Seed = 1;
    options.DataDir = FuzzSetup::Prepare("driver").string();
    setenv("TORSIGRID_ASSETS", TORSIGRID_SOURCE_DIR "/assets", 1);
    Session = new GameSession(options);
    Commands = new Driver(*Session);
    RegisterAllCommands(*Commands, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    if (StepsFar(line)) return 0;
    const Driver::Json answer = Commands->Handle(line);
    if (!answer.is_object() || !answer.contains("ok")) std::abort();
    answer.dump(-1, ' ', false, Driver::Json::error_handler_t::replace);
    return 0;
}
