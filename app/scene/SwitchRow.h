#pragma once

namespace engine {
class Button;
class SceneObject;
class Toggle;
} // namespace engine

// A row with a caption and a round switch that shows one of the player's choices. The switch's
// state sits on a child of its own that no tap reaches: the screen's manager flips it.
struct SwitchRow {
    engine::Button* Control;
    engine::Toggle* State;

    static SwitchRow Build(engine::SceneObject* card, const char* name, const char* captionId, const char* iconOn,
                           const char* iconOff, float y);
    // The same row with a sliding switch: a track and a knob, for a choice with no picture of its own.
    static SwitchRow BuildOnOff(engine::SceneObject* card, const char* name, const char* captionId, float y);
};
