/*
 * Builds the level-clear screen and stores it in the UI manager. A card holds the coin counter,
 * the rank star with its glow and burst, the rank bar, the bonus pill and two buttons.
 * LevelClearManager on the panel is given the burst, the pill and the next button, while Home
 * works through a state component instead.
 */
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/ProgressWidgets.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/FirstFocus.h"
#include "progress/LevelClearManager.h"
#include "screens/ChangeStateButton.h"
#include "screens/UiManager.h"

void BuildLevelClearPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "LevelClearPanel");
    ui._levelClearPanel = panel;
    // There is no back control, so NextLevel and Home are the ways out built here, and NextLevel
    // takes the first focus that a back control would have had.
    UiKit::AddHeader(panel, "Level clear", false);
    auto* card = UiKit::AddCard(panel, {900, 1300}, {0, -20});
    ProgressWidgets::AddCoinCounter(card, "Coins", {1.0f, 1.0f}, {-155, -75});
    // The glow's points end short of the card's top and of the bar below, so it is seen whole. In
    // the palette's green: a faint gold over the card's blue reads as a muddy grey.
    auto* glow = UiKit::Place(card, "Glow", {0.5f, 1.0f}, {500, 500}, {0, -280});
    // The glow spans 30 to 530 below the card's top and the rank bar starts at 535, which leaves 5
    // units between them.
    UiKit::AddImage(glow, "sparkle", Palette::Victory.WithAlpha(0.5f))->SetRaycastTarget(false);
    ProgressWidgets::AddRankStar(card, "RankStar", {0.5f, 1.0f}, 360, {0, -280});
    ProgressWidgets::AddRankBar(card, "StarBar", {0.5f, 0.5f}, {720, 110}, {0, 60});

    auto* manager = panel->AddComponent<UITemplate::LevelClearManager>();
    // Same anchor and offset as the rank star, so the burst comes from the star's centre; move the
    // two together.
    auto* burstAnchor = UiKit::Place(card, "BurstAnchor", {0.5f, 1.0f}, {10, 10}, {0, -280});
    manager->_goParticle = ProgressWidgets::AddBurst(burstAnchor, "Burst", "star", engine::Color::White, 900, 70);

    auto* bonus = UiKit::Place(card, "Bonus", {0.5f, 0.5f}, {520, 120}, {0, -80});
    UiKit::AddImage(bonus, "panel", Palette::PanelLight, 40)->SetRaycastTarget(false);
    auto* bonusCoin = UiKit::Place(bonus, "Coin", {0.0f, 0.5f}, {84, 84}, {80, 0});
    UiKit::AddImage(bonusCoin, "coin", engine::Color::White)->SetRaycastTarget(false);
    auto* bonusText = UiKit::Fill(bonus, "Amount", 140, 10, 40, 10);
    UiKit::AddValueLabel(bonusText, "+0", 64, Palette::Coin, true);
    // The manager gets the whole pill and not just its text, so hiding or showing this object
    // takes the coin along.
    manager->_addedCoinsLabel = bonus;

    auto* next = UiKit::AddButton(card, "NextLevel", {0.5f, 0.0f}, {640, 170}, {0, 400},
                                  {.Color = Palette::Mint, .Icon = "icon_play", .TextId = "Next level"});
    next->OnClick.Subscribe(manager, &UITemplate::LevelClearManager::NextLevel);
    next->GetSceneObject().AddComponent<engine::FirstFocus>();
    manager->_nextButton = &next->GetSceneObject();
    auto* home = UiKit::AddButton(card, "Home", {0.5f, 0.0f}, {640, 150}, {0, 190},
                                  {.Color = Palette::Secondary, .Icon = "icon_home", .TextId = "Home"});
    home->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = GameState::Home;
}
