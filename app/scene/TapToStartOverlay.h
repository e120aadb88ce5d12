#pragma once

namespace engine {
class SceneObject;
}

// The "tap to start" cover over the game panel on a new player's first game: any tap removes it.
engine::SceneObject* BuildTapToStartOverlay(engine::SceneObject* gamePanel);
