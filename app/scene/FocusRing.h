#pragma once

namespace engine {
class Scene;
}

// The ring that shows where the keyboard's or gamepad's focus is: on a canvas of its own, made
// after the game's, so it is drawn over every screen (the panel manager brings each incoming
// panel to the front of the game's canvas).
void BuildFocusRing(engine::Scene& scene);
