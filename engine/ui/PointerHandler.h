#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

enum class PointerEventKind { Down, Up, Click, Enter, Exit };

// Implemented by components that react to the pointer. The event system hands each kind of event
// to the first component, from the hit object up through its ancestors, that handles that kind.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool Handles(PointerEventKind kind) const = 0;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

} // namespace engine
