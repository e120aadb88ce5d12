/*
 * Gives render tests a scene drawn into memory whose pixels can be read back. The constructor
 * builds the canvas, the target and the renderer; a test adds images, calls Render and compares
 * what Pixel returns by means of the operators at the end. Input, Time and Sprites are shared by
 * the process and reset at both ends of a scene's life, so two scenes alive at once would wipe
 * each other's state.
 */
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/OffscreenTarget.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/UiSystems.h"

// A scene whose canvas is a software-rendered surface, by default a small one with one canvas unit
// per pixel.
struct OffscreenScene {
    static constexpr int Size = 200;

    explicit OffscreenScene(int width = Size, int height = Size, engine::Vector2 reference = {Size, Size}) {
        ResetStatics();
        engine::InstallUiSystems(Scene);
        Root = Scene.CreateObject("Canvas");
        Canvas = Root->AddComponent<engine::Canvas>();
        Canvas->SetReferenceResolution(reference);
        Canvas->ApplyScreenSize(width, height);
        Target = engine::platform::OffscreenTarget::Create(width, height);
        Renderer = std::make_unique<engine::platform::SdlRenderer>(Target->Renderer(), Target->TargetFormat());
    }
    ~OffscreenScene() { ResetStatics(); }
    OffscreenScene(const OffscreenScene&) = delete;
    OffscreenScene& operator=(const OffscreenScene&) = delete;

    // An image of the given size whose centre sits at `centre`, from the parent's bottom-left.
    engine::Image* AddImage(const std::string& name, engine::SceneObject* parent, engine::Vector2 centre,
                            engine::Vector2 size, engine::Color color) {
        engine::SceneObject* object = Scene.CreateObject(name, parent ? parent : Root);
        // This y counts from the bottom and Pixel's from the top: at the default size an image
        // centred at (50, 150) on the canvas has its centre at window pixel (50, 50), as 200 - 150
        // = 50.
        object->GetTransform().Place(engine::Vector2::Zero, size, centre);
        auto* image = object->AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }

    // Runs a frame (for the layout) and draws it.
    void Render() {
        Scene.Tick(1.0f / 60.0f);
        Renderer->Draw(Scene);
        Pixels = engine::platform::ReadRendererPixels(Target->Renderer());
        ASSERT_TRUE(Pixels);
    }

    // The pixel at window coordinates (origin top-left).
    SDL_Color Pixel(int x, int y) const {
        // A pixel takes three bytes, and rows lie pitch bytes apart, which can be more than width
        // * 3. Pixel (10, 2) starts at byte 2 * pitch + 30. Needs a Render first and a point
        // inside the surface.
        const auto* row = static_cast<const Uint8*>(Pixels->pixels) + y * Pixels->pitch;
        return {row[x * 3], row[x * 3 + 1], row[x * 3 + 2], 255};
    }

    engine::Scene Scene;
    engine::SceneObject* Root = nullptr;
    engine::Canvas* Canvas = nullptr;
    std::unique_ptr<engine::platform::OffscreenTarget> Target;
    // Declared after Target so that it is destroyed before it, as it draws with the SDL renderer
    // it got from there.
    std::unique_ptr<engine::platform::SdlRenderer> Renderer;
    engine::platform::SurfaceHandle Pixels;

private:
    static void ResetStatics() {
        engine::Input::Reset();
        engine::Time::Reset();
        engine::Sprites::Clear();
    }
};

// Leaves alpha out of the comparison; Pixel sets it to 255 whatever was drawn.
inline bool operator==(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

inline std::ostream& operator<<(std::ostream& out, SDL_Color c) {
    // Without the casts the Uint8 values would print as characters.
    return out << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
