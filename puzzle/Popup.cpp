#include "puzzle/Popup.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Input.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenCover.h"

// Opening and closing are logged, so that a report shows what was on screen, and so that a script
// driving a real window knows when the popup is there to be answered.
void Popup::OnCreate() {
    AddBackground();
    engine::Log::Write(GetSceneObject().Name() + " opened");
}

// A plain rectangle in backgroundColor over the whole screen, drawn right below the popup; its
// opacity lives on a canvas group, so the fades leave the colour alone.
void Popup::AddBackground() {
    engine::Scene& scene = GetSceneObject().GetScene();
    engine::SceneObject* canvas = scene.Find("Canvas");
    if (!canvas) {
        engine::Log::Write("Popup: no Canvas to put the backdrop on");
        return;
    }
    engine::SceneObject* background = scene.CreateObject("PopupBackground", canvas);
    // The whole screen, side bars of a letterboxed canvas included.
    background->AddComponent<engine::ScreenCover>();
    auto* image = background->AddComponent<engine::Image>();
    image->SetColor(backgroundColor);
    auto* fade = background->AddComponent<engine::CanvasGroup>();
    fade->SetAlpha(0.0f);
    engine::Tweens::AlphaTo(*fade, 1.0f, FadeInSeconds, {.Easing = engine::Ease::Linear});
    background->AddComponent<engine::Button>()->OnClick.Subscribe(this, &Popup::Close);
    if (GetSceneObject().Parent() == canvas) background->SetSiblingIndex(GetSceneObject().SiblingIndex());
    m_background = background;
}

void Popup::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape) && engine::KeyValueStore::Current().GetInt("ExitPopup", 0) == 0) Close();
}

void Popup::Close() {
    if (engine::SceneObject* background = m_background.Get()) {
        if (auto* fade = background->GetComponent<engine::CanvasGroup>())
            engine::Tweens::AlphaTo(*fade, 0.0f, FadeOutSeconds, {.Easing = engine::Ease::Linear});
        // Taps during the fade reach nothing behind it, and do not close it again.
        if (auto* control = background->GetComponent<engine::Button>()) control->SetInteractable(false);
    }
    StartSequence(RemoveAfterFade());
}

engine::Sequence Popup::RemoveAfterFade() {
    co_await engine::WaitSeconds{CloseSeconds};
    engine::Scene& scene = GetSceneObject().GetScene();
    if (engine::SceneObject* background = m_background.Get()) scene.Destroy(background);
    engine::Log::Write(GetSceneObject().Name() + " closed");
    scene.Destroy(&GetSceneObject());
}
