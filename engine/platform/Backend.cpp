/*
 * Ties an SDL window or an offscreen target to the engine: it owns the renderer, supplies fonts,
 * line breaking and screen capture through process-wide hooks, and draws a scene. A factory builds
 * the backend, then InstallInto sets the hooks and, with a window, adds the drawing step to the
 * scene's Render phase. From then on PumpEvents, the scene's frame and Present share one flag that
 * tells the window whether anything was drawn since the last present. Resizes come in through
 * PumpEvents and reach the canvases and glyphs in ApplyScreenSize.
 */
#include "engine/platform/Backend.h"

#include <utility>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/IcuLineBreaker.h"
#include "engine/platform/OffscreenTarget.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/platform/SdlFontProvider.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/platform/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LineBreaks.h"

namespace engine::platform {

// Exactly one of window and offscreen must be set, as both factories ensure: without a window the
// target is dereferenced unchecked. The backend current until now is remembered, so that the
// destructor can put it back.
Backend::Backend(std::unique_ptr<SdlWindow> window, std::unique_ptr<OffscreenTarget> offscreen, bool skipUnchangedFrames)
    : _previous(_current), _window(std::move(window)), _offscreen(std::move(offscreen)),
      _skipUnchangedFrames(skipUnchangedFrames) {
    SDL_Renderer* renderer = _window ? _window->Renderer() : _offscreen->Renderer();
    _renderer = std::make_shared<SdlRenderer>(renderer, _window ? _window->TargetFormat() : _offscreen->TargetFormat());
    // Offscreen frames are drawn one at a time, for screenshots, never as an animation.
    if (!_window) _renderer->Textures().DrawEverySizeAtRest();
    if (_window) _events = std::make_unique<SdlEventPump>(*_window);
    if (_window) _renderer->Textures().ExpectFirstFrame();
    _current = this;
}

Backend::~Backend() {
    // A backend made later may be current by now; it then stays so.
    if (_current == this) _current = _previous;
    if (_fonts && &FontProvider::Current() == _fonts.get()) FontProvider::SetCurrent(nullptr);
    if (_scene) LineBreaks::SetBreaker(nullptr);
    // The capturer holds a raw pointer to this backend, so it must not outlive it.
    if (_scene) Device::SetScreenCapturer(nullptr);
    // Textures go before the renderer that owns them.
    _renderer.reset();
}

bool Backend::DisplayFound() { return SdlWindow::DisplayFound(); }

std::unique_ptr<Backend> Backend::CreateWindowed(const WindowOptions& options) {
    auto window = SdlWindow::Create(options);
    if (!window) return nullptr;
    return std::unique_ptr<Backend>(new Backend(std::move(window), nullptr, options.SkipUnchangedFrames));
}

std::unique_ptr<Backend> Backend::CreateOffscreen(int width, int height) {
    auto target = OffscreenTarget::Create(width, height);
    if (!target) return nullptr;
    return std::unique_ptr<Backend>(new Backend(nullptr, std::move(target), false));
}

void Backend::InstallInto(Scene& scene) {
    _scene = &scene;
    _renderer->Textures().ProvideSpriteSizes();
    if (!_fonts) {
        _fonts = std::make_unique<SdlFontProvider>();
        _fonts->SetOnFaceMissing(_onFontMissing);
    }
    FontProvider::SetCurrent(_fonts.get());
    LineBreaks::SetBreaker(&IcuLineBreaker::Find);
    // Needs _scene and the current font provider set above: without the scene it would stop before
    // reaching the canvases.
    ApplyScreenSize();
    Device::SetScreenCapturer([this](const std::string& path) { return Capture(path); });
    if (!_window) return;
    Device::SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Write("Cannot open " + url + ": " + SDL_GetError());
    });
    const auto redraw = _skipUnchangedFrames ? SdlRenderer::Redraw::IfChanged : SdlRenderer::Redraw::Always;
    // The scene can outlive the backend. The weak pointer then fails to lock, and the
    // short-circuit keeps the dead this from being touched.
    scene.AddSystem(FramePhase::Render, [this, renderer = std::weak_ptr<SdlRenderer>(_renderer), &scene, redraw] {
        if (auto live = renderer.lock(); live && live->Draw(scene, redraw)) _drawnSincePresent = true;
    });
}

int Backend::OpenFontFaces() const { return _fonts ? _fonts->OpenFaceCount() : 0; }

void Backend::SetOnFontMissing(std::function<void()> handler) {
    // Kept here as well, because the fonts don't exist before InstallInto, which passes the
    // handler on.
    _onFontMissing = std::move(handler);
    if (_fonts) _fonts->SetOnFaceMissing(_onFontMissing);
}

void Backend::FontFilesAdded() {
    if (!_fonts) return;
    _fonts->ForgetMissingFaces();
    // Setting it again moves the fonts' generation on, so laid-out text is laid out again.
    if (&FontProvider::Current() == _fonts.get()) FontProvider::SetCurrent(_fonts.get());
}

bool Backend::PumpEvents() {
    if (!_events) return true;
    const SdlEventPump::Result result = _events->Pump();
    if (result.Resized) ApplyScreenSize();
    if (result.TargetDisturbed) _renderer->Invalidate();
    return !result.Quit;
}

void Backend::Present() {
    if (_window) _window->Present(_drawnSincePresent);
    _drawnSincePresent = false;
}

void Backend::AfterFrameShown() {
    if (_window) _window->ShowIcon();
    if (_events) _events->OpenControllers();
}

bool Backend::Capture(const std::filesystem::path& file) {
    // Draws afresh even if nothing changed, so the pixels saved show the scene as it is now.
    // Before InstallInto there is no scene, and the target is saved as it stands.
    if (_scene) _drawnSincePresent = _renderer->Draw(*_scene, SdlRenderer::Redraw::Always);
    return SaveRendererPixels(_renderer->Handle(), file);
}

int Backend::Width() const {
    int width = 0;
    SDL_GetRendererOutputSize(_renderer->Handle(), &width, nullptr);
    return width;
}

int Backend::Height() const {
    int height = 0;
    SDL_GetRendererOutputSize(_renderer->Handle(), nullptr, &height);
    return height;
}

void Backend::ApplyScreenSize() {
    const int width = Width(), height = Height();
    Device::SetScreenSize(width, height);
    if (!_scene) return;
    // Compared after the loop: a resize that leaves this counter alone keeps the glyphs already
    // made.
    const uint64_t scales = Canvas::ScaleChanges();
    for (Component* component : _scene->ComponentsInSceneOrder()) {
        if (auto* canvas = dynamic_cast<Canvas*>(component)) canvas->ApplyScreenSize(width, height);
    }
    if (_fonts && Canvas::ScaleChanges() != scales && &FontProvider::Current() == _fonts.get()) {
        _fonts->ForgetGlyphs();
        // Moves the fonts' generation on: every text makes its glyphs again, prepared ones too.
        FontProvider::SetCurrent(_fonts.get());
    }
}

} // namespace engine::platform
