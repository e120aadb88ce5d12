#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Driver.h"
#include "app/FrameTimings.h"
#include "app/GameSession.h"
#include "app/web/AccountSync.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FrameClock.h"

struct Options;

// The game in a browser page: one frame per animation frame of the page, the data folder written
// back to IndexedDB after every store commit, the browser's back button as the back key, and the
// driver's commands for the page's script.
class WebGame {
public:
    // Null, with a log line, when the canvas gives no renderer.
    static std::unique_ptr<WebGame> Create(const Options& options);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // False once the window has been closed: the game is saved and runs no more frames.
    bool Frame();
    // One driver command line in, its answer line out.
    const std::string& Drive(const std::string& line);
    // The browser's back: the game's back key, or false where the game has nowhere to go back
    // to and the page is to be left.
    bool Back();
    // Text is laid out again, now with the CJK faces.
    void FontsArrived();
    // The page goes out of sight and may be closed without a word: everything reaches the disk.
    void PageHidden();
    // Times the next frames; FrameReport then answers with the figures (empty until then).
    void TimeFrames(int frames);
    std::string FrameReport() const;

private:
    explicit WebGame(const Options& options, std::unique_ptr<engine::platform::Backend> backend);
    void SyncWhenStoreChanged();
    void HandShares();

    std::unique_ptr<engine::platform::Backend> _backend;
    GameSession _session;
    Driver _driver;
    engine::platform::FrameClock _clock;
    AccountSync _accountSync;
    std::optional<FrameTimings> _timings;
    int _framesToTime = 0;
    std::string _answer;
    int _storeChanges = 0;
    bool _releaseBack = false;
};
