#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

// A control the pointer can press. Its state tints a target graphic; the tint is multiplied in at
// draw time (TintFor), so the graphic's own colour stays what the game set.
class Selectable : public Component, public PointerHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Interactable, and no enclosing canvas group turns interaction off.
    bool IsInteractable() const;

    // The graphic on this object unless another one is set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    Color NormalColor() const { return _normalColor; }
    void SetNormalColor(Color color) { _normalColor = color; }
    // Of the pointer over it; other graphics that follow the control (inline icons) take it.
    Color HighlightedColor() const { return _highlightedColor; }
    void SetHighlightedColor(Color color) { _highlightedColor = color; }
    Color PressedColor() const { return _pressedColor; }
    void SetPressedColor(Color color) { _pressedColor = color; }
    Color DisabledColor() const { return _disabledColor; }
    void SetDisabledColor(Color color) { _disabledColor = color; }

    // Held down with the pointer still over it.
    bool IsPressed() const { return _pressed && _hovered; }
    Color TintMultiplier() const;
    // The product of the tints of the live selectables among `enclosing` (those on the graphic's
    // object and its ancestors, outermost first) that target it; white when none does.
    static Color TintFor(const Graphic& graphic, std::span<const Selectable* const> enclosing);

    bool Handles(PointerEventKind kind) const override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Color _normalColor = Color::White;
    Color _highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool _pressed = false;
    bool _hovered = false;
};

} // namespace engine
