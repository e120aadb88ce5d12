#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <unistd.h>

#include "app/DriverCommands.h"
#include "app/scene/FirstRunKeys.h"
#include "engine/core/KeyValueStore.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "flow/GameEvents.h"
#include "flow/GameManager.h"
#include "localisation/MultiLanguageManager.h"
#include "progress/Scores.h"
#include "puzzle/ItemClick.h"
#include "puzzle/QuandleGamePlaySave.h"
#include "puzzle/TorsigridGameControls.h"
#include "screens/ColorsPreset.h"
#include "screens/UiManager.h"
#include "services/Utilities.h"

void GameProcess::ResetProcessState() {
    UITemplate::GameManager::ResetForTests();
    UITemplate::GameEvents::ResetForTests();
    UITemplate::Scores::ResetForTests();
    UITemplate::SoundManager::ResetForTests();
    UITemplate::Utilities::ResetForTests();
    UITemplate::ColorsPreset::ResetCache();
    UITemplate::UiManager::_firstLoad = true;
    MultiLanguage::MultiLanguageManager::ResetForTests();
    QuandleGamePlaySave::ResetForTests();
    ItemClick::ResetForTests();
    TorsigridGameControls::ResetForTests();
    engine::AudioLog::Clear();
    engine::Log::SetEchoToStderr(false);
    engine::Log::TakeNew();
}

GameProcess::GameProcess(const std::filesystem::path& dataDir, uint64_t seed, bool offline, bool drawn, bool newPlayer) {
    ResetProcessState();
    Options options;
    options.Driver = true;
    options.Seed = seed;
    options.Offline = offline;
    options.DataDir = dataDir.string();
    _session = std::make_unique<GameSession>(options);
    if (!newPlayer) {
        engine::KeyValueStore::Current().SetInt(FirstRunKeys::HowToPlayShown, 1);
        engine::KeyValueStore::Current().SetInt(FirstRunKeys::TapToStartShown, 1);
    }
    if (drawn) {
        _backend = engine::platform::Backend::CreateOffscreen(options.ScreenWidth, options.ScreenHeight);
        if (_backend) _backend->InstallInto(_session->GetScene());
    }
    _driver = std::make_unique<Driver>(*_session);
    RegisterAllCommands(*_driver, _backend.get());
}

GameProcess::~GameProcess() {
    _driver.reset();
    _session.reset();
    _backend.reset();
    ResetProcessState();
    engine::Device::Reset();
    engine::DataFolder::SetPath({});
}

GameProcess::Json GameProcess::Send(const Json& command) { return _driver->Handle(command.dump()); }

GameProcess::Json GameProcess::Ok(const Json& command) {
    Json answer = Send(command);
    EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
    return answer;
}

void GameProcess::StartNewGame() {
    Run(1.0);
    Click("Canvas/HomePanel/StartButtons/NewGame");
    Run(1.0);
}

void GameProcess::Spin() {
    Click(Puzzle()["startRotationControl"].get<std::string>());
    Run(1.1);
}

void GameProcess::SolveGrid() {
    const Json puzzle = Puzzle();
    for (int index : puzzle["_pResults"].get<std::vector<int>>()) Click(puzzle["cells"][index]["path"]);
}

void GameProcess::TapWrongCell() {
    const Json puzzle = Puzzle();
    const auto lit = puzzle["_pResults"].get<std::vector<int>>();
    for (const auto& cell : puzzle["cells"]) {
        if (cell["look"] == "grey" && std::find(lit.begin(), lit.end(), cell["index"].get<int>()) == lit.end()) {
            Click(cell["path"]);
            return;
        }
    }
}

void GameProcess::LoseGame() {
    Spin();
    for (int tap = 0; tap < 3; ++tap) TapWrongCell();
}

TempDataDir::TempDataDir() {
    static std::atomic<int> counter{0};
    _path = std::filesystem::temp_directory_path() /
            ("torsigrid-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(_path);
}

TempDataDir::~TempDataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
