#pragma once

#include "engine/core/Scene.h"

// Builds the game's one scene in code: the canvas, every panel and the game's hubs.
void BuildMainScene(engine::Scene& scene);
