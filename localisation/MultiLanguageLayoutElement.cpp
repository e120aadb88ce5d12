/*
 * Copies the preferred size of the text on the same object into the layout element, at enabling
 * and at later text changes. OnCreate decides which of the two dimensions are measured.
 */
#include "localisation/MultiLanguageLayoutElement.h"

#include <cassert>

#include "engine/core/SceneObject.h"
#include "localisation/MultiLanguageText.h"

namespace UITemplate {

void MultiLanguageLayoutElement::OnCreate() {
    _text = GetComponent<MultiLanguage::MultiLanguageText>();
    assert(_text && "a MultiLanguageLayoutElement needs a MultiLanguageText on its object");
    // Must be read before the first measurement, which overwrites Unset and would make a measured
    // size look authored.
    _measuresWidth = PreferredWidth() == Unset;
    _measuresHeight = PreferredHeight() == Unset;
}

void MultiLanguageLayoutElement::OnEnable() {
    if (!_text) return;
    // Measured at once, because changes made while the element was disabled were not heard.
    OnTextChanged();
    _text->OnTextChanged.Subscribe(this, &MultiLanguageLayoutElement::OnTextChanged);
}

void MultiLanguageLayoutElement::OnDisable() {
    if (_text) _text->OnTextChanged.Unsubscribe(this, &MultiLanguageLayoutElement::OnTextChanged);
}

void MultiLanguageLayoutElement::OnTextChanged() {
    if (!_text) return;
    // The layout pass of the next frame places the element with these sizes.
    if (_measuresWidth) SetPreferredWidth(_text->PreferredWidth());
    if (_measuresHeight) SetPreferredHeight(_text->PreferredHeight());
}

} // namespace UITemplate
