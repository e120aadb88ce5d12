/*
 * Builds the level list screen: a title, a progress badge, a scrolled grid and a note about locked
 * levels. No level tile is created here. LevelsManager receives the grid's content object and
 * BuildLevelButton as a function, together with the labels, badge image and note it works on, and
 * a tile's clicks go to the LevelController on that same tile.
 */
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/ScrollList.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "localisation/MultiLanguageText.h"
#include "progress/LevelController.h"
#include "progress/LevelsManager.h"
#include "screens/UiManager.h"

namespace {

constexpr float ButtonSide = 160.0f;
constexpr float Gap = 30.0f;
constexpr int Columns = 5;

// A level: its number on a tile, white with the pack's colour while it can be played.
engine::SceneObject* BuildLevelButton(engine::SceneObject* parent) {
    // No position is given because the grid layout places the tile.
    auto* button = UiKit::AddButton(parent, "Level", {0.0f, 1.0f}, {ButtonSide, ButtonSide}, {},
                                    {.Color = engine::Color::White});
    engine::SceneObject& object = button->GetSceneObject();
    auto* controller = object.AddComponent<UITemplate::LevelController>();
    // AddButton put this Image on the button's own object, so it is the tile's face.
    controller->_levelImage = object.GetComponent<engine::Image>();
    auto* number = UiKit::Fill(&object, "Number", 12, 14, 12, 10);
    controller->_levelText = UiKit::AddValueLabel(number, "1", 70, Palette::Text, true);
    // The disc is 58 wide with its centre 26 in from the corner, so it stands 3 units out over the
    // tile's edges. The controller gets the disc, which has the lock picture as its child.
    auto* lock = UiKit::Place(&object, "Lock", {1.0f, 0.0f}, {58, 58}, {-26, 26});
    UiKit::AddImage(lock, "circle", Palette::Background)->SetRaycastTarget(false);
    auto* lockIcon = UiKit::Place(lock, "Icon", {0.5f, 0.5f}, {36, 36});
    UiKit::AddImage(lockIcon, "icon_lock", Palette::Text)->SetRaycastTarget(false);
    controller->_lockIcon = lock;
    button->OnClick.Subscribe(controller, &UITemplate::LevelController::LoadLevel);
    return &object;
}

} // namespace

void BuildLevelsPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "LevelsPanel");
    ui._levelsPanel = panel;
    // Has to come before the title lookup below, which finds the object by the name AddHeader
    // gives it. The cast there fits because AddLabel creates a MultiLanguageText.
    UiKit::AddHeader(panel, "Levels");
    auto* manager = panel->AddComponent<UITemplate::LevelsManager>();
    // The header shows the pack's name instead of the word "Levels".
    manager->_currentDifficultyText = dynamic_cast<MultiLanguage::MultiLanguageText*>(
        panel->Find("Title")->GetComponent<engine::Text>());

    auto* badge = UiKit::Place(panel, "Progress", {0.5f, 1.0f}, {360, 100}, {0, -290});
    manager->_levelsImage = UiKit::AddImage(badge, "button", Palette::Mint, 32);
    manager->_levelsImage->SetRaycastTarget(false);
    auto* check = UiKit::Place(badge, "Check", {0.0f, 0.5f}, {60, 60}, {60, 0});
    UiKit::AddImage(check, "icon_check", Palette::Text)->SetRaycastTarget(false);
    auto* count = UiKit::Fill(badge, "Count", 100, 8, 30, 8);
    manager->_completedLevelsText = UiKit::AddValueLabel(count, "0/50", 54, Palette::Text, true);

    // The board behind the list, and the list inset in it so clipped rows end inside its edge.
    const float listWidth = Columns * ButtonSide + (Columns - 1) * Gap;
    auto* board = UiKit::Place(panel, "Board", {0.5f, 0.5f}, {listWidth + 80, 1380}, {0, -150});
    UiKit::AddImage(board, "panel", Palette::Panel, 40)->SetRaycastTarget(false);
    auto* content = AddScrollList(board, "LevelList", {listWidth, 1300}, {});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({ButtonSide, ButtonSide});
    grid->SetSpacing({Gap, Gap});
    // Rows break after five tiles: 12 levels give rows of 5, 5 and 2.
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(Columns);
    grid->SetPadding({0, 0, 10, 10});
    manager->_levels = content;
    manager->_levelTemplate = BuildLevelButton;

    // Over the foot of the board, where the eye is after a tap on a level.
    auto* note = UiKit::Place(board, "LockedNote", {0.5f, 0.0f}, {900, 130}, {0, 110});
    // The note's parts are not raycast targets, so taps go through to the tiles beneath it.
    UiKit::AddImage(note, "panel", Palette::PanelLight, 40)->SetRaycastTarget(false);
    auto* noteIcon = UiKit::Place(note, "Icon", {0.0f, 0.5f}, {64, 64}, {70, 0});
    UiKit::AddImage(noteIcon, "icon_lock", Palette::Coin)->SetRaycastTarget(false);
    auto* noteText = UiKit::Fill(note, "Text", 120, 10, 30, 10);
    // Kept on one line: best fit shrinks a long translation from 46 to 35 at the lowest, the
    // three-quarter limit set in MakeLabel.
    UiKit::AddLabel(noteText, "Previous level first", 46, Palette::Text, true)
        ->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    note->SetActive(false);
    manager->_lockedNote = note;
}
