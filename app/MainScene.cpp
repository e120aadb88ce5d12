#include "app/MainScene.h"

#include "engine/core/SceneObject.h"

void BuildMainScene(engine::Scene& scene) {
    engine::Scene::BuildScope scope(scene);
    scene.CreateObject("Canvas");
}
