#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

enum class PointerEventKind { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Scroll };

// The kinds a pressable control takes: everything but drags and the wheel, which belong to a
// scroll view around it.
inline bool IsPressKind(PointerEventKind kind) {
    return kind == PointerEventKind::Down || kind == PointerEventKind::Up || kind == PointerEventKind::Click ||
           kind == PointerEventKind::Enter || kind == PointerEventKind::Exit;
}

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
    // Once the pointer has moved far enough from where it went down; the press then ends without
    // a click.
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}
};

} // namespace engine
