#include "app/scene/FirstRunKeys.h"
#include "app/scene/GameField.h"
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/ProgressWidgets.h"
#include "app/scene/TapToStartOverlay.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GamePlayController.h"
#include "flow/GamePlayManager.h"
#include "flow/ScorePop.h"
#include "flow/SimpleGamePlayManager.h"
#include "flow/UsableControl.h"
#include "localisation/MultiLanguageText.h"
#include "progress/Scores.h"
#include "puzzle/Compliment.h"
#include "puzzle/ComplimentOnSolve.h"
#include "screens/ChangeStateButton.h"
#include "screens/LevelGameControls.h"
#include "screens/PracticeControls.h"
#include "screens/ShowOnceOnEnable.h"
#include "screens/UiManager.h"

namespace {

// A small card with a caption above a value.
engine::Text* Counter(engine::SceneObject* parent, const char* name, const char* captionId, float x, const char* value) {
    auto* card = UiKit::Place(parent, name, {0.5f, 0.5f}, {300, 170}, {x, 0});
    UiKit::AddImage(card, "panel", Palette::Panel, 40)->SetRaycastTarget(false);
    auto* caption = UiKit::Place(card, "Caption", {0.5f, 1.0f}, {280, 60}, {0, -42});
    UiKit::AddLabel(caption, captionId, 38, Palette::TextMuted);
    auto* valueObject = UiKit::Place(card, "Value", {0.5f, 0.0f}, {280, 90}, {0, 55});
    // Returns the value's text, not the card; the caller keeps it to update the number, and the
    // caption needs no further handling.
    return UiKit::AddValueLabel(valueObject, value, 72, Palette::Text, true);
}

} // namespace

void BuildGamePanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "GamePanel");
    ui._gamePanel = panel;

    // The field goes in at child position 2: above the backdrop and the top bar, below the rest.
    auto* topBar = UiKit::Place(panel, "TopBar", {0.5f, 1.0f}, {1000, 180}, {0, -150});
    auto* pause = UiKit::AddButton(panel, "Pause", {0.0f, 1.0f}, {140, 140}, {110, -150},
                                   {.Sprite = "button_round", .Color = Palette::Accent, .Icon = "icon_pause"});
    pause->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = GameState::Pause;

    auto* score = Counter(topBar, "Score", "Score", -20, "0");
    auto* mistakes = Counter(topBar, "Mistakes", "Mistakes", 310, "0 / 3");
    auto* pop = score->GetSceneObject().AddComponent<UITemplate::ScorePop>();
    pop->_label = score;
    pop->_normalColor = Palette::Text;
    pop->_popColor = Palette::Victory;

    auto* skip = UiKit::AddButton(panel, "Skip", {1.0f, 0.0f}, {150, 150}, {-110, 110},
                                  {.Sprite = "button_round", .Color = Palette::Secondary, .Icon = "icon_skip"});
    // A new game starts below the skip price, which it shows in score points like the hint's
    // price in coins.
    UITemplate::UsableControl::Set(*skip, false);
    auto* skipCost = UiKit::Place(&skip->GetSceneObject(), "Cost", {0.5f, 1.0f}, {120, 56}, {0, 20});
    auto* skipCostText = UiKit::AddValueLabel(skipCost, "", 40, Palette::Text, true);
    auto* manager = panel->AddComponent<UITemplate::SimpleGamePlayManager>();
    manager->_correctText = score;
    manager->_incorrectText = mistakes;
    manager->HintButton = skip;
    manager->_skipCostText = skipCostText;
    skip->OnClick.Subscribe(manager, &UITemplate::SimpleGamePlayManager::Skip);

    // The level pack's badge at the top right, and the hint paid in coins at the bottom left.
    auto* pack = UiKit::Place(panel, "Pack", {1.0f, 1.0f}, {300, 110}, {-190, -330});
    auto* packImage = UiKit::AddImage(pack, "button", engine::Color::White, 32);
    packImage->SetRaycastTarget(false);
    auto* levelBadge = UiKit::Place(pack, "Level", {0.0f, 0.5f}, {90, 90}, {55, 0});
    auto* levelImage = UiKit::AddImage(levelBadge, "button_round", engine::Color::White);
    levelImage->SetRaycastTarget(false);
    auto* levelText = UiKit::AddValueLabel(levelBadge, "0", 44, Palette::Text, true);
    auto* packName = UiKit::Fill(pack, "Name", 108, 10, 20, 10);
    auto* packText = UiKit::AddLabel(packName, "Easy", 40, Palette::Text, true);

    auto* hint = UiKit::AddButton(panel, "Hint", {0.0f, 0.0f}, {150, 150}, {110, 110},
                                  {.Sprite = "button_round", .Color = Palette::Coin, .Icon = "icon_hint"});
    // The balance the hint is paid from, beside it and clear of the Ready control above.
    ProgressWidgets::AddCoinCounter(panel, "Coins", {0.0f, 0.0f}, {330, 75}, 240);
    auto* hintCost = UiKit::Place(&hint->GetSceneObject(), "Cost", {0.5f, 1.0f}, {120, 56}, {0, 20});
    auto* hintCostText = UiKit::AddValueLabel(hintCost, "", 40, Palette::Coin, true);
    auto* reward = UiKit::Place(panel, "Reward", {0.0f, 0.0f}, {150, 60}, {110, 220});
    auto* rewardText = UiKit::AddValueLabel(reward, "", 36, Palette::TextMuted);
    reward->SetActive(false);
    auto* level = panel->AddComponent<UITemplate::GamePlayManager>();
    level->_levelPill = pack;
    level->_mainImageLevel = packImage;
    level->_secondImageLevel = levelImage;
    level->_textLevel = levelText;
    level->_difficultyText = dynamic_cast<MultiLanguage::MultiLanguageText*>(packText);
    level->_rewardCostText = rewardText;
    level->_hintCostText = hintCostText;
    level->_hintButton = hint;
    level->_hintEnabledColor = Palette::Coin;
    level->_hintDisabledColor = Palette::Grey;
    hint->OnClick.Subscribe(level, &UITemplate::GamePlayManager::OnHint);

    auto* controller = panel->AddComponent<UITemplate::GamePlayController>();
    controller->_gameFieldTemplate = GameFieldTemplate();

    // Praise for a solved grid, on the countdown's line to its left, clear of the grid-size banner
    // that shows over the countdown.
    auto* praise = UiKit::Place(panel, "Compliment", {0.0f, 1.0f}, {280, 110}, {170, -385});
    auto* word = UiKit::Fill(praise, "Word");
    auto* wordText = UiKit::AddLabel(word, "Good", 56, Palette::Victory, true);
    auto* compliment = praise->AddComponent<Compliment>();
    compliment->_text = dynamic_cast<MultiLanguage::MultiLanguageText*>(wordText);
    praise->AddComponent<ComplimentOnSolve>();

    // Practice ends at its own control, at the bottom between the coins and the skip, as wide as
    // the room between them lets a translation keep its size.
    auto* finish = UiKit::AddButton(panel, "Finish", {0.5f, 0.0f}, {400, 130}, {130, 110},
                                    {.Color = Palette::Secondary, .Icon = "icon_check", .TextId = "Finish", .TextSize = 44});
    auto* practice = panel->AddComponent<UITemplate::PracticeControls>();
    practice->_finishButton = &finish->GetSceneObject();
    finish->OnClick.Subscribe(practice, &UITemplate::PracticeControls::Finish);
    panel->AddComponent<UITemplate::LevelGameControls>();

    auto* firstGame = panel->AddComponent<UITemplate::ShowOnceOnEnable>();
    firstGame->_storeKey = FirstRunKeys::TapToStartShown;
    firstGame->_template = [](engine::SceneObject* parent) { return BuildTapToStartOverlay(parent); };
    firstGame->_parent = panel;
    firstGame->_condition = [] { return UITemplate::Scores::Instance().BestScore() == 0; };
}
