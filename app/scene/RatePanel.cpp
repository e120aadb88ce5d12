/*
 * Builds the rating screen, with a row of five star buttons on a card. Each star's image goes into
 * the RateManager's list, and a tap calls RateApp with that star's number, from 1 to 5.
 */
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/UiManager.h"
#include "services/RateManager.h"

void BuildRatePanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "RatePanel");
    ui._ratePanel = panel;
    UiKit::AddHeader(panel, "Do you like the game?");
    auto* card = UiKit::AddCard(panel, {960, 760}, {0, 60});
    auto* icon = UiKit::Place(card, "Icon", {0.5f, 1.0f}, {220, 220}, {0, -170});
    UiKit::AddImage(icon, "icon_rate", Palette::Coin)->SetRaycastTarget(false);
    auto* prompt = UiKit::Place(card, "Prompt", {0.5f, 1.0f}, {840, 120}, {0, -360});
    UiKit::AddLabel(prompt, "Rate us", 60, Palette::Text, true);

    auto* rate = panel->AddComponent<UITemplate::RateManager>();
    auto* stars = UiKit::Place(card, "Stars", {0.5f, 0.0f}, {900, 170}, {0, 150});
    constexpr int kStars = 5;
    constexpr float kSpacing = 172.0f;
    for (int i = 0; i < kStars; ++i) {
        // Subtracting 2 centres the row: the stars lie at -344, -172, 0, 172 and 344, with 12
        // between neighbours. Another star count needs another offset.
        auto* star = UiKit::Place(stars, "Star" + std::to_string(i + 1), {0.5f, 0.5f}, {160, 160},
                                  {(static_cast<float>(i) - 2.0f) * kSpacing, 0});
        // Appended from left to right, so index i holds the star that submits i + 1.
        rate->_stars.emplace_back(UiKit::AddImage(star, "star", Palette::Coin));
        const int count = i + 1;
        // The count is captured by value because the handler runs long after this pass of the loop
        // has ended.
        star->AddComponent<engine::Button>()->OnClick.Subscribe(rate, count, [rate, count] { rate->RateApp(count); });
    }
}
