#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises OnClick when the pointer goes down and comes up on it while it is interactable.
class Button : public Selectable {
public:
    Event<> OnClick;

    bool Handles(PointerEventKind kind) const override { return IsPressKind(kind); }
    void OnPointerClick(const PointerEventData& data) override;
};

} // namespace engine
