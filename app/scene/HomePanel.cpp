#include <string>

#include "app/scene/FirstRunKeys.h"
#include "app/scene/HomeIntroduction.h"
#include "app/scene/HowToPlayPopup.h"
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/ProgressWidgets.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FirstFocus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameState.h"
#include "progress/Scores.h"
#include "puzzle/HighScoreController.h"
#include "screens/ChangeStateButton.h"
#include "screens/PracticeControls.h"
#include "screens/ShowOnceOnEnable.h"
#include "screens/StartButtonsController.h"
#include "screens/UiManager.h"

namespace {

// The tap's destination is carried by a ChangeStateButton next to the button, so no click handler
// is subscribed here. The scene object is returned rather than the button because
// StartButtonsController holds its two buttons as scene objects.
engine::SceneObject* StateButton(engine::SceneObject* parent, const std::string& name, engine::Vector2 anchor,
                                 engine::Vector2 size, engine::Vector2 position, const UiKit::ButtonLook& look,
                                 GameState state) {
    auto* button = UiKit::AddButton(parent, name, anchor, size, position, look);
    button->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = state;
    return &button->GetSceneObject();
}

} // namespace

void BuildHomePanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "HomePanel");
    ui._homePanel = panel;

    // How to play: on a tap, and once by itself before a new player's first game.
    const engine::Template howToPlay = [](engine::SceneObject* parent) { return BuildHowToPlayPopup(parent); };
    auto* help = UiKit::AddButton(panel, "HowToPlay", {1.0f, 1.0f}, {130, 130}, {-110, -150},
                                  {.Sprite = "button_round", .Color = Palette::PanelLight, .Icon = "icon_help"});
    help->OnClick.Subscribe(help, 0, [canvas, howToPlay] { canvas->GetScene().Instantiate(howToPlay, canvas); });
    auto* firstVisit = panel->AddComponent<UITemplate::ShowOnceOnEnable>();
    firstVisit->_storeKey = FirstRunKeys::HowToPlayShown;
    firstVisit->_template = howToPlay;
    firstVisit->_parent = canvas;
    firstVisit->_delaySeconds = HomeIntroductionSeconds;
    // A player with a game behind them (an older version kept no flag) needs no introduction.
    firstVisit->_condition = [] {
        const UITemplate::GameScores& record = UITemplate::Scores::Instance();
        return record.BestScore() == 0 && !record.HasGamePlaySave();
    };

    // The player's rank and coins at the top, where a player looks for them; the rank opens its screen.
    auto* rank = ProgressWidgets::AddRankBar(panel, "Rank", {0.0f, 1.0f}, {300, 100}, {205, -150});
    // A button: its pill takes the taps.
    rank->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rank->AddComponent<engine::Button>();
    rank->AddComponent<UITemplate::ChangeStateButton>()->_nextState = GameState::Rank;
    ProgressWidgets::AddCoinCounter(panel, "Coins", {0.0f, 1.0f}, {515, -150}, 250);

    // The logo down to the start buttons keep together about the middle; a taller screen adds
    // room above them and below, where the shortcuts stay at the bottom edge.
    // Practice, untimed and unscored, beside the help control.
    auto* practice = UiKit::AddButton(panel, "Practice", {1.0f, 1.0f}, {130, 130}, {-270, -150},
                                      {.Sprite = "button_round", .Color = Palette::PanelLight, .Icon = "icon_practice"});
    practice->OnClick.Subscribe(practice, 0, [] { UITemplate::PracticeControls::StartPractice(); });
    auto* practiceCaption = UiKit::Place(panel, "PracticeCaption", {1.0f, 1.0f}, {220, 56}, {-270, -245});
    UiKit::AddLabel(practiceCaption, "Practice", 36, Palette::TextMuted)
        ->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);

    auto* logo = UiKit::Place(panel, "Logo", {0.5f, 0.5f}, {600, 600}, {0, 500});
    UiKit::AddImage(logo, "logo", engine::Color::White);
    auto* title = UiKit::Place(panel, "Title", {0.5f, 0.5f}, {900, 170}, {0, 110});
    UiKit::AddValueLabel(title, "Torsigrid", 140, Palette::Text, true);

    auto* best = UiKit::Place(panel, "BestScore", {0.5f, 0.5f}, {760, 110}, {0, -30});
    UiKit::AddImage(best, "panel", Palette::Panel, 40)->SetRaycastTarget(false);
    auto* cup = UiKit::Place(best, "Cup", {0.0f, 0.5f}, {80, 80}, {70, 0});
    UiKit::AddImage(cup, "cup", engine::Color::White)->SetRaycastTarget(false);
    // One line between the cup and the number: a long caption shrinks rather than wraps.
    auto* caption = UiKit::Fill(best, "Caption", 130, 10, 170, 10);
    UiKit::AddLabel(caption, "Best score", 44, Palette::TextMuted)
        ->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    auto* value = UiKit::Place(best, "Value", {1.0f, 0.5f}, {150, 90}, {-95, 0});
    auto* valueText = UiKit::AddValueLabel(value, std::to_string(UITemplate::Scores::Instance().BestScore()), 58,
                                      Palette::Coin, true);
    value->AddComponent<HighScoreController>()->SetHighScoreText(valueText);

    auto* buttons = UiKit::Place(panel, "StartButtons", {0.5f, 0.5f}, {700, 420}, {0, -320});
    auto* resume = StateButton(buttons, "Continue", {0.5f, 1.0f}, {640, 170}, {0, -95},
                               {.Color = Palette::Mint, .Icon = "icon_play", .TextId = "Continue"}, GameState::GamePlay);
    auto* newGame = StateButton(buttons, "NewGame", {0.5f, 0.0f}, {640, 170}, {0, 95},
                               {.Color = Palette::Mint, .Icon = "icon_new_game", .TextId = "New game"}, GameState::GamePlay);
    newGame->AddComponent<engine::FirstFocus>();
    auto* start = buttons->AddComponent<UITemplate::StartButtonsController>();
    start->_continueButton = resume;
    start->_newGameButton = newGame;
    start->_greenColor = Palette::Accent;
    start->_grayColor = Palette::Secondary;
    BuildHomeIntroduction(panel, logo, *start);

    // Each round shortcut says what it opens under it, so a heart reads as rating the game.
    const struct {
        const char* Name;
        const char* Icon;
        const char* CaptionId;
        GameState State;
    } shortcuts[] = {{"Settings", "icon_settings", "Settings", GameState::Settings},
                     {"Packages", "icon_packs", "Level packs", GameState::Packages},
                     {"LeaderBoards", "icon_leaderboard", "Leaderboards", GameState::LeaderBoards},
                     {"Wheel", "icon_gift", "Daily reward", GameState::Wheel},
                     {"Rate", "icon_rate", "Rate us", GameState::Rate}};
    const float spacing = 190.0f;
    for (int i = 0; i < 5; ++i) {
        const float x = static_cast<float>(i - 2) * spacing;
        StateButton(panel, shortcuts[i].Name, {0.5f, 0.0f}, {150, 150}, {x, 250},
                    {.Sprite = "button_round", .Color = Palette::PanelLight, .Icon = shortcuts[i].Icon},
                    shortcuts[i].State);
        auto* label = UiKit::Place(panel, std::string(shortcuts[i].Name) + "Caption", {0.5f, 0.0f}, {spacing - 16, 84}, {x, 125});
        UiKit::AddLabel(label, shortcuts[i].CaptionId, 29, Palette::TextMuted);
    }
}
