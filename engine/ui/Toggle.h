#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off control: a click flips it. The checkmark graphic's object is shown only while on, so
// it must sit on an object of its own (a child), not on the toggle's object.
class Toggle : public Selectable {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* Checkmark() const { return _checkmark.Get(); }
    void SetCheckmark(Graphic* checkmark);

    bool Handles(PointerEventKind kind) const override { return IsPressKind(kind); }
    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowCheckmark();

    bool _isOn = false;
    Ref<Graphic> _checkmark;
};

} // namespace engine
