/*
 * Runs the game session on a windowed backend, one step for each Frame that finds the window open,
 * and asks the page to save the data folder when the store has changed. Frame and Drive share the
 * last seen change count, so a write made through either is synced once. Back feeds a key press
 * between frames, and the next Frame feeds its release before stepping.
 */
#include "app/web/WebGame.h"

#include <sqlite3.h>

#include <sstream>

#include "app/DriverCommands.h"
#include "app/web/WebPage.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/core/KeyValueStore.h"
#include "engine/platform/SdlAudioBackend.h"
#include "flow/GameManager.h"

namespace {
// SQLite's running count of rows inserted, updated or deleted on this connection, so two differing
// readings mean a write between them; 0 without a connection.
int StoreChanges() {
    sqlite3* db = engine::KeyValueStore::Current().Connection();
    return db ? sqlite3_total_changes(db) : 0;
}
} // namespace

std::unique_ptr<WebGame> WebGame::Create(const Options& options) {
    // The browser paces the frames; the page never waits inside one.
    auto backend = engine::platform::Backend::CreateWindowed(
        {options.WindowWidth, options.WindowHeight, false, "Torsigrid", false, true});
    if (!backend) return nullptr;
    // Before the scene exists, so that no source starts on the stand-in backend.
    engine::AudioBackend::SetCurrent(engine::platform::SdlAudioBackend::Open());
    // The constructor is private, out of std::make_unique's reach.
    return std::unique_ptr<WebGame>(new WebGame(options, std::move(backend)));
}

WebGame::WebGame(const Options& options, std::unique_ptr<engine::platform::Backend> backend)
    : _backend(std::move(backend)), _session(options), _driver(_session) {
    // Text in a CJK script, in a CJK language or the language list, brings the CJK fonts.
    _backend->SetOnFontMissing([] { WebPage::WantCjkFonts(); });
    _backend->InstallInto(_session.GetScene());
    engine::Device::SetUrlOpener([](const std::string& url) { WebPage::OpenLink(url); });
    RegisterAllCommands(_driver, _backend.get());
    _storeChanges = StoreChanges();
}

WebGame::~WebGame() {
    // Comes before the sync, so that whatever the session still writes goes with it.
    _session.Shutdown();
    WebPage::SyncData();
    engine::AudioBackend::SetCurrent(nullptr);
}

bool WebGame::Frame() {
    if (_releaseBack) {
        engine::Input::FeedKeyUp(engine::KeyCode::Escape);
        _releaseBack = false;
    }
    if (!_backend->PumpEvents()) {
        PageHidden();
        return false;
    }
    // Taken after the events are pumped, so a timed frame covers only the step and the present.
    const auto start = FrameTimings::Clock::now();
    _session.Step(_clock.Tick());
    _backend->Present();
    if (_timings && _timings->Count() < _framesToTime) _timings->FramePresented(start);
    engine::AudioBackend::Current().Update();
    SyncWhenStoreChanged();
    _accountSync.Watch(_session.Games());
    HandShares();
    return true;
}

const std::string& WebGame::Drive(const std::string& line) {
    // Kept in a member because the caller gets a reference, which holds this text until the next
    // command; invalid UTF-8 is replaced instead of throwing.
    _answer = _driver.Handle(line).dump(-1, ' ', false, Driver::Json::error_handler_t::replace);
    SyncWhenStoreChanged();
    return _answer;
}

bool WebGame::Back() {
    if (UITemplate::GameManager::GetGameState() == GameState::Home) return false;
    engine::Input::FeedKeyDown(engine::KeyCode::Escape);
    _releaseBack = true;
    return true;
}

void WebGame::FontsArrived() { _backend->FontFilesAdded(); }

void WebGame::PageHidden() {
    engine::KeyValueStore::Current().Flush();
    // Read again after the flush so the next Frame does not sync the same writes twice: if the
    // flush moves the count from 40 to 43, 43 is stored and the next comparison finds no change.
    _storeChanges = StoreChanges();
    WebPage::SyncData();
}

void WebGame::TimeFrames(int frames) {
    _framesToTime = frames;
    _timings.emplace(frames);
}

std::string WebGame::FrameReport() const {
    if (!_timings || _timings->Count() < _framesToTime) return {};
    std::ostringstream out;
    _timings->Print(out);
    return out.str();
}

void WebGame::SyncWhenStoreChanged() {
    const int changes = StoreChanges();
    if (changes == _storeChanges) return;
    _storeChanges = changes;
    WebPage::SyncData();
}

void WebGame::HandShares() {
    for (const auto& share : engine::Device::TakeShares()) WebPage::Share(share.Text, share.FilePath);
}
