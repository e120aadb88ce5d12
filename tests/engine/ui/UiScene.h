#pragma once

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/UiSystems.h"

// A scene with a canvas on a 1080 x 1920 screen (one unit per pixel) and the UI systems, with the
// static input, time and sprite state cleared before and after.
struct UiScene {
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    UiScene() {
        ResetStatics();
        engine::InstallUiSystems(Scene);
        Root = Scene.CreateObject("Canvas");
        Canvas = Root->AddComponent<engine::Canvas>();
        Canvas->ApplyScreenSize(1080, 1920);
    }
    ~UiScene() { ResetStatics(); }
    UiScene(const UiScene&) = delete;
    UiScene& operator=(const UiScene&) = delete;

    // An object of the given size whose centre sits at `centre`, measured from the parent's
    // bottom-left corner.
    engine::SceneObject* AddBox(const std::string& name, engine::SceneObject* parent, engine::Vector2 centre,
                                engine::Vector2 size) {
        engine::SceneObject* object = Scene.CreateObject(name, parent ? parent : Root);
        object->GetTransform().Place(engine::Vector2::Zero, size, centre);
        return object;
    }

    void Pointer(engine::PointerPhase phase, engine::Vector2 screen) {
        engine::Input::FeedPointer({phase, screen});
        Scene.Tick(FrameSeconds);
    }
    void Click(engine::Vector2 screen) {
        engine::Input::FeedPointer({engine::PointerPhase::Down, screen});
        engine::Input::FeedPointer({engine::PointerPhase::Up, screen});
        Scene.Tick(FrameSeconds);
    }

    engine::Scene Scene;
    engine::SceneObject* Root = nullptr;
    engine::Canvas* Canvas = nullptr;

private:
    static void ResetStatics() {
        engine::Input::Reset();
        engine::Time::Reset();
        engine::Sprites::Clear();
    }
};
