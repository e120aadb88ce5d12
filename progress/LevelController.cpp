/*
 * Colours a level button and starts its level; until SetLevelInfo has marked it available,
 * LoadLevel does nothing.
 */
#include "progress/LevelController.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/LevelGroup.h"
#include "progress/LevelSession.h"

namespace UITemplate {

void LevelController::SetLevelInfo(int number, bool available, const LevelGroup& difficulty) {
    _number = number;
    _available = available;
    if (_levelText) {
        _levelText->SetText(std::to_string(number));
        // Text and image take opposite colours: MainColor on white when available, white on
        // SecondColor when not.
        _levelText->SetColor(available ? difficulty.MainColor : engine::Color::White);
    }
    if (_levelImage) _levelImage->SetColor(available ? engine::Color::White : difficulty.SecondColor);
}

void LevelController::LoadLevel() {
    if (!_available) return;
    LevelSession::Play(_number);
}

} // namespace UITemplate
