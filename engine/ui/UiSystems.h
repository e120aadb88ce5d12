#pragma once

namespace engine {

class Scene;

// Adds the UI's per-frame work to the scene: pointer events in the input phase (one event system
// for the scene) and the layout pass in the layout phase.
void InstallUiSystems(Scene& scene);

} // namespace engine
