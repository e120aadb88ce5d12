#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

// Announces a step up in grid size ("5 × 5!"): the banner pops in over the board, stays a
// moment and fades out. It never takes taps.
class GridSizeAnnouncer : public engine::Component {
public:
    static constexpr float PopSeconds = 0.25f;
    static constexpr float HoldSeconds = 0.9f;
    static constexpr float FadeSeconds = 0.4f;

    // Set by the scene: the banner's group (on this object) and its label.
    engine::CanvasGroup* _group = nullptr;
    engine::Text* _label = nullptr;

    void Announce(int itemsInRow);
};
