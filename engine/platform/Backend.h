#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/platform/WindowOptions.h"

namespace engine {
class Scene;
} // namespace engine

namespace engine::platform {

class OffscreenTarget;
class SdlEventPump;
class SdlFontProvider;
class SdlRenderer;
class SdlWindow;

// What the game's main loop and the driver need from SDL: a window that draws every frame and
// feeds input, or an offscreen target that draws only when a frame is captured.
class Backend {
public:
    // Whether a window could be shown: a display answers.
    static bool DisplayFound();
    // Null, with a log line, when no window can be opened.
    static std::unique_ptr<Backend> CreateWindowed(const WindowOptions& options);
    // Needs no display. Null, with a log line, when the target cannot be made.
    static std::unique_ptr<Backend> CreateOffscreen(int width, int height);
    // The backend made last that still exists, for the game's own screenshots.
    static Backend* Current() { return _current; }

    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Loads the sprites, sets text in the system's fonts, sizes the device screen and the scene's
    // canvases to the target and, with a window, draws the scene in the render phase of every
    // frame and opens links in the system's browser. The scene must outlive its use here.
    void InstallInto(Scene& scene);

    // Handles the window's events; false once it has been closed. Always true offscreen.
    bool PumpEvents();
    // Shows the frame drawn in the last tick; with nothing drawn since the last present, waits
    // out the frame instead.
    void Present();
    // Work that waits until a frame is on screen: the first one's window icon and gamepad scan.
    void AfterFrameShown();
    // Draws the installed scene as it is now and writes it to a PNG file.
    bool Capture(const std::filesystem::path& file);

    int Width() const;
    int Height() const;
    // Font faces opened so far; each stays open for the backend's life.
    int OpenFontFaces() const;
    // Called when a text needs a font face that is not there (the browser's page then fetches the
    // fonts it keeps apart), once per face until FontFilesAdded.
    void SetOnFontMissing(std::function<void()> handler);
    // Font files have arrived since start-up: faces missing until now are looked for again and
    // every text is laid out anew on the next frame.
    void FontFilesAdded();

private:
    Backend(std::unique_ptr<SdlWindow> window, std::unique_ptr<OffscreenTarget> offscreen, bool skipUnchangedFrames);
    void ApplyScreenSize();

    static inline Backend* _current = nullptr;
    Backend* _previous = nullptr;

    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<OffscreenTarget> _offscreen;
    std::unique_ptr<SdlEventPump> _events;
    std::unique_ptr<SdlFontProvider> _fonts;
    std::function<void()> _onFontMissing;
    // Shared with the render system, which does nothing once the backend is gone.
    std::shared_ptr<SdlRenderer> _renderer;
    Scene* _scene = nullptr;
    bool _skipUnchangedFrames = false;
    bool _drawnSincePresent = false;
};

} // namespace engine::platform
