#pragma once

namespace engine {
class SceneObject;
}

// The how-to-play popup over everything on the canvas: its pages of game messages with back and
// next controls, closed by its close control, a tap beside it or the back key.
engine::SceneObject* BuildHowToPlayPopup(engine::SceneObject* canvas);
