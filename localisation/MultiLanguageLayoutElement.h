#pragma once

#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"

namespace MultiLanguage {
class MultiLanguageText;
}

namespace UITemplate {

// A layout element that follows the MultiLanguageText on its object: the preferred width and
// height left unset in the scene are the text's own preferred size, measured again whenever the
// text changes, so the group above gives a new translation the room it needs. The engine's
// layout groups read only layout elements, which is why the size is handed over here.
class MultiLanguageLayoutElement : public engine::LayoutElement {
public:
    void OnTextChanged();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<MultiLanguage::MultiLanguageText> _text;
    bool _measuresWidth = false;
    bool _measuresHeight = false;
};

} // namespace UITemplate
