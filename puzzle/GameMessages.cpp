/*
 * Show turns -1 into the big message before anything uses the number, so -1 and 2 both pick the
 * big style and ask for "Message 2".
 */
#include "puzzle/GameMessages.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "localisation/MultiLanguageTextPic.h"
#include "screens/ContrastTexts.h"

void GameMessages::Show(int32_t index) {
    _currentIndex = index == -1 ? BigMessage : index;
    if (_messages) _messages->SetActive(true);
    if (!_text) return;
    _text->SetFontStylePreset(_currentIndex == BigMessage ? _bigStylePreset : _defaultStylePreset);
    _text->SetTranslateId(UITemplate::ContrastTexts::IdFor("Message " + std::to_string(_currentIndex)));
}
