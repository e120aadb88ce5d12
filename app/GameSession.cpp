/*
 * Sets up one run of the game from the command line and takes it down again. The constructor works
 * in dependency order: static hubs, device, random numbers, clock, data folder and store, then the
 * games client, and last the scene, whose building already reads the device's screen size. After
 * that the scene's own ticks deliver the games client's answers.
 */
#include "app/GameSession.h"

#include <chrono>
#include <cmath>

#include "app/MainScene.h"
#include "app/StaticHubs.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Device.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#ifndef __EMSCRIPTEN__
#include "engine/platform/CurlTransport.h"
#endif
#include "engine/platform/LocalGamesClient.h"
#include "engine/platform/NetGamesClient.h"
#include "services/SocialFunctions.h"

namespace {

void ConfigureDevice(const Options& options) {
    engine::Device::SetPlatform(options.Platform);
    engine::Device::SetSystemLanguage(options.DeviceLanguage);
    engine::Device::SetAppVersion(TORSIGRID_VERSION);
    engine::Device::SetScreenSize(options.ScreenWidth, options.ScreenHeight);
    engine::Device::SetInternetReachability(options.Offline
                                                ? engine::NetworkReachability::NotReachable
                                                : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

} // namespace

GameSession::GameSession(const Options& options) : _options(options) {
    StaticHubs::Reset();
    ConfigureDevice(options);
    // Without a seed option the steady clock's count is used, so runs differ. A seed of 0 counts
    // as given, because the test is for presence.
    const uint64_t seed = options.Seed ? *options.Seed
                                       : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(seed);
    if (options.Clock) {
        const UITemplate::DateTime start = *options.Clock;
        // The start date is captured by value, as the source is called long after the constructor
        // returns. Now is that date plus the real time played: after 2.5 seconds it is 2.5 *
        // TicksPerSecond ticks later, with the same Kind.
        UITemplate::DateTime::SetNowSource([start] {
            const auto elapsed = static_cast<int64_t>(std::llround(engine::Time::RealTime() * UITemplate::DateTime::TicksPerSecond));
            return UITemplate::DateTime(start.Ticks() + elapsed, start.Kind());
        });
    }
    // The path must be set before Ensure and File, which work from it.
    if (!options.DataDir.empty()) engine::DataFolder::SetPath(options.DataDir);
    engine::DataFolder::Ensure();
    engine::KeyValueStore::Open(engine::DataFolder::File("prefs.sqlite3"));
    engine::Resources::SetRoots({engine::Resources::DefaultRoot()});
    if (options.Games == Options::GamesService::Local) {
        auto local = std::make_shared<engine::platform::LocalGamesClient>(engine::DataFolder::File("games.sqlite3"));
        local->SetLatency(options.GamesLatency);
        // A borrowed pointer, taken before the move below. _games keeps the client alive, and with
        // other services this stays null.
        _localGames = local.get();
        _games = std::move(local);
    } else if (options.Games == Options::GamesService::Net) {
#ifdef __EMSCRIPTEN__
        // The browser's transport (on fetch) is not there yet: the game runs without services.
        engine::Log::Write("Games service: no HTTP transport in this build; services are off");
#else
        _games = std::make_shared<engine::platform::NetGamesClient>(options.GamesServer,
                                                                     engine::DataFolder::File("games-account.json"),
                                                                     std::make_unique<engine::platform::CurlTransport>());
#endif
    }
    // With the services off this passes null, which is why the system below tests the client on
    // each frame.
    UITemplate::SocialFunctions::UseClient(_games);
    _scene = std::make_unique<engine::Scene>();
    // The service's answers arrive on the main thread, at the start of a frame.
    _scene->AddSystem(engine::FramePhase::Input, [] {
        if (auto* client = UITemplate::SocialFunctions::Client()) client->DeliverCompletions();
    });
    BuildMainScene(*_scene);
}

GameSession::~GameSession() {
    // The store is flushed while the engine context still exists, and the scene is destroyed
    // before the hubs its components used are reset.
    Shutdown();
    _scene.reset();
    StaticHubs::Reset();
}

// Reached from the quit command, the end of Driver::Run and the destructor, so one run may flush
// several times.
void GameSession::Shutdown() { engine::KeyValueStore::Current().Flush(); }
