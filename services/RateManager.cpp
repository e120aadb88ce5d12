/*
 * Turns a tap on a star into a store visit or a feedback mail. RateApp blocks further taps and
 * lights the stars, and Answer acts after a short delay that lets the player see the choice.
 */
#include "services/RateManager.h"

#include <string>

#include "engine/ui/Image.h"
#include "localisation/MultiLanguageManager.h"
#include "services/Utilities.h"

namespace UITemplate {

void RateManager::OnEnable() { LightStars(0); }

// Leaving the screen stops the wait; the next visit starts unblocked rather than dead.
void RateManager::OnDisable() { _block = false; }

void RateManager::RateApp(int starNumber) {
    if (_block) return;
    _block = true;
    LightStars(starNumber);
    StartSequence(Answer(starNumber));
}

void RateManager::LightStars(int count) {
    for (size_t i = 0; i < _stars.size(); ++i) {
        engine::Image* star = _stars[i].Get();
        if (!star) continue;
        // A count of 3 lights indices 0 to 2 and dims the rest; 0 dims the whole row. Only the
        // alpha changes, so each star keeps its own colour.
        star->SetColor(star->GetColor().WithAlpha(static_cast<int>(i) < count ? 1.0f : DimAlpha));
    }
}

engine::Sequence RateManager::Answer(int starNumber) {
    co_await engine::WaitRealSeconds{AnswerDelaySeconds};
    _block = false;
    if (starNumber >= 4) {
        Utilities::OpenStore();
        co_return;
    }
    std::string recommendation;
    MultiLanguage::MultiLanguageManager::GetTranslateString("My recommendations for improving the game", recommendation);
    Utilities::ContactUs(Utilities::SupportSubject(), recommendation + ": ");
}

} // namespace UITemplate
