/*
 * Opens the SDL window and renderer, shows frames at a limited rate and turns window coordinates
 * into pixels. Create starts SDL's video subsystem and hands that start to the object it returns,
 * whose destructor gives it back; when Create fails it gives it back itself. DisplayFound makes
 * its own start and stop, so it leaves no window behind. Present relies on the vsync answer that
 * Create took from the renderer, and waits by SDL's clock where vsync does not.
 */
#include "engine/platform/SdlWindow.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/SoftwareRenderer.h"
#include "engine/platform/SpriteDiskCache.h"
#include "engine/platform/SpriteFile.h"

namespace engine::platform {

namespace {
constexpr Uint64 FallbackFrameRate = 60;
// The window managers' usual largest icon; they scale it down for the task bar.
constexpr int IconSide = 128;

// SDL stands in its off-screen or dummy driver when no display answers; that is only wanted when
// someone asked for it by name.
bool DriverIsReal() {
    // Null until the video subsystem is initialised, so this is asked between its init and its
    // quit.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    // With SDL_VIDEODRIVER=dummy the dummy driver counts as a display; with the variable unset it
    // does not.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

// Drawn once and kept in the sprites' disk cache: a warm start needs no SVG loader for it.
SurfaceHandle IconPixels(const std::string& svg) {
    SpriteDiskCache disk;
    // Its own key: the sprite of the same picture is drawn with a margin.
    const uint64_t key = SpriteDiskCache::Hash(svg + "\nwindow icon");
    if (auto stored = disk.OpenRaster(key, IconSide, IconSide)) {
        // RGBA32 is the layout the cache stores. A row is 128 * 4 = 512 bytes. If the read fails,
        // control falls through and the icon is drawn anew.
        SurfaceHandle pixels{SDL_CreateRGBSurfaceWithFormat(0, IconSide, IconSide, 32, SDL_PIXELFORMAT_RGBA32)};
        if (pixels && SpriteDiskCache::ReadRows(*stored, pixels->pixels, pixels->pitch)) return pixels;
    }
    SurfaceHandle drawn = SpriteFile::DrawSvgText(svg, IconSide, IconSide);
    // The cache names a raster by its real size, so one of another size would never be found by
    // the lookup above.
    if (drawn && drawn->w == IconSide && drawn->h == IconSide) {
        disk.StoreRaster(key, *drawn, false);
        disk.Flush();
    }
    return drawn;
}

RendererHandle CreateRenderer(SDL_Window* window, Uint32 vsyncFlag) {
    // Accelerated (OpenGL also through Mesa under Xvfb): smoother turned edges, filtered linearly.
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag))
        return RendererHandle{renderer};
    // SDL's error is read before the second attempt can replace it. If software fails too, the
    // handle is null and Create reports that.
    Log::Write(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    return RendererHandle{SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag)};
}
} // namespace

SdlWindow::SdlWindow(WindowHandle window, RendererHandle renderer, bool frameLimit, bool vsync)
    : _window(std::move(window)), _renderer(std::move(renderer)), _frameLimit(frameLimit), _vsync(vsync) {}

SdlWindow::~SdlWindow() {
    // Members would be destroyed only after this body, when video has already quit, so both are
    // released here: the renderer first, since it draws into the window.
    _renderer.reset();
    _window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::DisplayFound() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool found = DriverIsReal();
    // SDL counts the starts of a subsystem, so this undoes only the one above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return found;
}

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The phone's back key arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Write(std::string("No display: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowHandle window{SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.Width, options.Height, flags)};
    const Uint32 vsyncFlag = options.FrameLimit ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Without a window no renderer is tried, so SDL's error still tells why the window failed.
    RendererHandle renderer = window ? CreateRenderer(window.get(), vsyncFlag) : nullptr;
    if (!renderer) {
        Log::Write(std::string("Cannot open the window: ") + SDL_GetError());
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Zeroed, so a failed query reads as no name and no vsync, and Present then does the waiting.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    const std::string name = info.name ? info.name : "unknown";
    // The software renderer reports vsync but presents at once.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && name != "software";
    Log::Write("Renderer: " + name + (vsync ? ", vsync" : ", no vsync"));
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(window), std::move(renderer), options.FrameLimit, vsync));
}

void SdlWindow::ShowIcon() {
    // Marked before loading, so a failed icon is not tried again.
    if (std::exchange(_iconShown, true)) return;
    const auto svg = Resources::LoadText("Sprites/logo.svg");
    const SurfaceHandle icon = svg ? IconPixels(*svg) : nullptr;
    if (!icon) {
        Log::Write("The window has no icon: Sprites/logo.svg cannot be drawn");
        return;
    }
    SDL_SetWindowIcon(_window.get(), icon.get());
}

Uint32 SdlWindow::TargetFormat() const {
    return IsSoftwareRenderer(_renderer.get()) ? SDL_GetWindowPixelFormat(_window.get()) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
}

void SdlWindow::ToggleFullscreen() {
    // SDL's desktop flag contains the plain full-screen bit, so either kind counts as full.
    const bool full = (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(_window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Write(std::string("Cannot change full screen: ") + SDL_GetError());
        return;
    }
    // The variable holds the mode before the switch, so the message names the new one.
    Log::Write(full ? "Windowed" : "Full screen");
}

void SdlWindow::Present(bool newImage) {
    if (newImage) SDL_RenderPresent(_renderer.get());
    // Vsync waits inside SDL_RenderPresent, so a call without a new image has to wait here even
    // when vsync is on.
    if (!_frameLimit || (_vsync && newImage)) return;
    const Uint64 frame = SDL_GetPerformanceFrequency() / FallbackFrameRate;
    const Uint64 elapsed = SDL_GetPerformanceCounter() - _lastPresent;
    // At 1,000,000,000 ticks a second a frame is 16,666,666 ticks; after 6,666,666 of them
    // 10,000,000 remain, a delay of 10 ms. The comparison also keeps the unsigned subtraction from
    // wrapping.
    if (_lastPresent != 0 && elapsed < frame)
        SDL_Delay(static_cast<Uint32>((frame - elapsed) * 1000 / SDL_GetPerformanceFrequency()));
    _lastPresent = SDL_GetPerformanceCounter();
}

Vector2 SdlWindow::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vector2 SdlWindow::ToPixels(float x, float y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const Vector2 pixels = PixelSize();
    if (width <= 0 || height <= 0) return {x, y};
    // In an 800x600 window with 1600x1200 pixels, (100, 50) becomes (200, 100). A window without a
    // size was answered above, which avoids dividing by zero.
    return {x * pixels.X / static_cast<float>(width), y * pixels.Y / static_cast<float>(height)};
}

} // namespace engine::platform
