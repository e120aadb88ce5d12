#pragma once

#include <memory>

#include <SDL.h>

#include "engine/math/Vector2.h"
#include "engine/platform/SdlHandles.h"
#include "engine/platform/WindowOptions.h"

namespace engine::platform {

// The game's window with a vsynced renderer (accelerated when the system has one, else software).
class SdlWindow {
public:
    // Whether a display answers, not only SDL's off-screen stand-in (unless that was asked for).
    static bool DisplayFound();
    // Null, with a log line, when there is no display or no renderer.
    static std::unique_ptr<SdlWindow> Create(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return _window.get(); }
    SDL_Renderer* Renderer() const { return _renderer.get(); }
    // The pixel layout the software renderer draws into; unknown for other renderers.
    Uint32 TargetFormat() const;

    // The drawable area in pixels, which a high-density screen makes larger than the window.
    Vector2 PixelSize() const;
    // Window coordinates (as mouse events give them) to drawable pixels, origin still top-left.
    Vector2 ToPixels(float x, float y) const;

    // Shows a newly drawn frame, or keeps showing the last one; when frames are limited and no
    // vsync waited, it also waits out the rest of a 60 Hz frame, so the loop does not spin.
    void Present(bool newImage);

    // The game's logo as the window's icon, once; called after the first frame is shown, since
    // a start with an empty cache draws it from its SVG.
    void ShowIcon();

    // Between the window and the desktop-sized full screen.
    void ToggleFullscreen();

private:
    SdlWindow(WindowHandle window, RendererHandle renderer, bool frameLimit, bool vsync);

    WindowHandle _window;
    RendererHandle _renderer;
    bool _frameLimit;
    bool _vsync;
    Uint64 _lastPresent = 0;
    bool _iconShown = false;
};

} // namespace engine::platform
