/*
 * Tweens the window from its scale in the scene to full size, and destroys its whole object on
 * StartGame().
 */
#include "puzzle/PopupFullScreen.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

void PopupFullScreen::Start() { engine::Tweens::ScaleTo(GetSceneObject(), engine::Vector3::One, GrowSeconds); }

void PopupFullScreen::StartGame() { GetSceneObject().GetScene().Destroy(&GetSceneObject()); }
