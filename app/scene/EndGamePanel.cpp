/*
 * Builds the end-of-game card: picture, title, reason, two score rings and the buttons. The
 * objects are made first, then handed to the EndGameManager on the panel through its fields, along
 * with the sprites and colours for both endings. Restart, Store and Share call that manager, while
 * Rate and Home carry a ChangeStateButton holding the game state they lead to. The panel itself is
 * registered with the UiManager.
 */
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/ProgressWidgets.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FirstFocus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/MultiLanguageText.h"
#include "puzzle/EndGameManager.h"
#include "screens/ChangeStateButton.h"
#include "screens/UiManager.h"

namespace {

// A ring with a radially filled disc inside and a caption below.
engine::Image* ScoreCircle(engine::SceneObject* parent, const char* name, const char* captionId, float x,
                           engine::Color color) {
    auto* circle = UiKit::Place(parent, name, {0.5f, 0.5f}, {340, 340}, {x, 0});
    UiKit::AddImage(circle, "circle", Palette::Background)->SetRaycastTarget(false);
    // Track and fill use the same ring sprite, so the track shows wherever the fill does not
    // reach: at a fill amount of 0.25, a quarter of the ring has the score's colour and the rest
    // the track's.
    auto* track = UiKit::Fill(circle, "Track");
    UiKit::AddImage(track, "circle_ring", Palette::PanelLight)->SetRaycastTarget(false);
    auto* fill = UiKit::Fill(circle, "Fill");
    auto* image = UiKit::AddImage(fill, "circle_ring", color);
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Radial360);
    image->SetFillAmount(0);
    image->SetRaycastTarget(false);
    auto* caption = UiKit::Place(circle, "Caption", {0.5f, 0.0f}, {320, 70}, {0, -60});
    UiKit::AddLabel(caption, captionId, 44, Palette::TextMuted);
    // The fill is returned, not the circle object, because its amount is what changes later; the
    // circle is reached as its parent.
    return image;
}

} // namespace

void BuildEndGamePanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "EndGamePanel");
    ui._endGamePanel = panel;
    auto* card = UiKit::AddCard(panel, {960, 1300}, {0, 80});
    auto* cup = UiKit::Place(card, "Cup", {0.5f, 1.0f}, {220, 220}, {0, 20});
    auto* cupImage = UiKit::AddImage(cup, "cup", engine::Color::White);
    cupImage->SetRaycastTarget(false);
    auto* title = UiKit::Place(card, "Title", {0.5f, 1.0f}, {860, 150}, {0, -200});
    auto* titleText = UiKit::AddLabel(title, "Game Over", 100, Palette::GameOver, true);
    auto* reason = UiKit::Place(card, "Reason", {0.5f, 1.0f}, {860, 80}, {0, -315});
    auto* reasonText = UiKit::AddLabel(reason, "Time is up", 54, Palette::TextMuted, true);
    // Built inactive, so the line stays out of the card until something activates it. The manager
    // is given the label below, not this object.
    reason->SetActive(false);

    auto* circles = UiKit::Place(card, "ScoreCircles", {0.5f, 0.5f}, {900, 400}, {0, 70});
    // Centres 420 apart with rings 340 wide leave a gap of 80 between them.
    auto* record = ScoreCircle(circles, "Best", "Best", -210, Palette::Victory);
    auto* current = ScoreCircle(circles, "Score", "Score", 210, Palette::GameOver);
    // Inside the rings: a number of up to four digits keeps its full size.
    const auto valueIn = [](engine::Image* circle) {
        // The image passed in is the ring's fill, so its parent is the circle. The number becomes
        // a sibling of the fill, and insets of 50 leave it 240 of the circle's 340.
        return UiKit::AddValueLabel(UiKit::Fill(circle->GetSceneObject().Parent(), "Value", 50, 50, 50, 50), "0", 110,
                                    Palette::Text, true);
    };
    auto* recordText = valueIn(record);
    auto* scoreText = valueIn(current);

    // Added before the buttons because their clicks subscribe to it; its fields are filled at the
    // end, once the objects they point to exist.
    auto* manager = panel->AddComponent<EndGameManager>();
    auto* restart = UiKit::AddButton(card, "Restart", {0.5f, 0.0f}, {620, 170}, {0, 330},
                                     {.Color = Palette::Accent, .Icon = "icon_restart", .TextId = "Restart"});
    restart->OnClick.Subscribe(manager, &EndGameManager::Restart);
    restart->GetSceneObject().AddComponent<engine::FirstFocus>();
    // Rate has the same anchor, size and offset as Restart, so the two must not be active
    // together. Both objects go to the manager below.
    auto* rate = UiKit::AddButton(card, "Rate", {0.5f, 0.0f}, {620, 170}, {0, 330},
                                  {.Color = Palette::Secondary, .Icon = "icon_rate", .TextId = "Rate"});
    rate->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = GameState::Rate;

    // Shared by the three round buttons to keep them in one row; 150 wide and 200 apart, they have
    // 50 between neighbours.
    const float y = 130;
    auto* home = UiKit::AddButton(card, "Home", {0.5f, 0.0f}, {150, 150}, {-200, y},
                                  {.Sprite = "button_round", .Color = Palette::PanelLight, .Icon = "icon_home"});
    home->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = GameState::Home;
    auto* store = UiKit::AddButton(card, "Store", {0.5f, 0.0f}, {150, 150}, {0, y},
                                   {.Sprite = "button_round", .Color = Palette::PanelLight, .Icon = "icon_store"});
    store->OnClick.Subscribe(manager, &EndGameManager::OpenStore);
    auto* share = UiKit::AddButton(card, "Share", {0.5f, 0.0f}, {150, 150}, {200, y},
                                   {.Sprite = "button_round", .Color = Palette::PanelLight, .Icon = "icon_share"});
    share->OnClick.Subscribe(manager, &EndGameManager::Share);

    manager->_scoreCircles = circles;
    manager->_recordScoreCircle = record;
    manager->_currentScoreCircle = current;
    manager->_currentScoreText = scoreText;
    manager->_recordScoreText = recordText;
    manager->_endGameImage = cupImage;
    // One image serves both endings, so the manager gets both sprite names next to it. The image
    // starts out as the cup.
    manager->_victorySprite = "cup";
    manager->_gameOverSprite = "ghost_sad";
    // The cast gives null if AddLabel made another kind of text, so a change there would leave
    // these two fields empty with no error at this point.
    manager->_endGameText = dynamic_cast<MultiLanguage::MultiLanguageText*>(titleText);
    manager->_endReasonText = dynamic_cast<MultiLanguage::MultiLanguageText*>(reasonText);
    // A new best bursts from the cup in gold (the star sprite's own) and the palette's green.
    auto* burstAnchor = UiKit::Place(card, "BurstAnchor", {0.5f, 1.0f}, {10, 10}, {0, -90});
    manager->_newBestBursts = {ProgressWidgets::AddBurst(burstAnchor, "Gold", "star", engine::Color::White, 1000, 64),
                               ProgressWidgets::AddBurst(burstAnchor, "Green", "sparkle", Palette::Victory, 850, 72)};
    // The manager receives the scene objects, not the Button components, so a whole control with
    // its icon and caption can be switched on or off.
    manager->_restartButton = &restart->GetSceneObject();
    manager->_storeButton = &store->GetSceneObject();
    manager->_shareButton = &share->GetSceneObject();
    manager->_rateButton = &rate->GetSceneObject();
    // The title is built with the game-over wording and colour; the manager needs both colours to
    // restyle it for either ending.
    manager->_gameOverColor = Palette::GameOver;
    manager->_victoryColor = Palette::Victory;
}
