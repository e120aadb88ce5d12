/*
 * Builds two screens, a chooser of leaderboards and the board itself. Each panel carries a manager
 * that is given a parent column and a template function, BuildBoardButton or BuildRow, which
 * returns one finished entry with its controller already wired. The two builders share the canvas
 * and the UiManager, where each stores its own panel, and do not depend on each other's order.
 */
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localisation/MultiLanguageText.h"
#include "screens/UiManager.h"
#include "services/LeaderBoardButtonController.h"
#include "services/LeaderBoardManager.h"
#include "services/LeaderBoardsManager.h"
#include "services/LeaderboardElement.h"
#include "services/SingleLeaderBoardButton.h"

namespace {

constexpr float RowWidth = 920.0f;
constexpr float RowHeight = 104.0f;
constexpr float RowSpacing = 10.0f;
// Eight characters of a nickname at 50 units each.
constexpr float NicknameWidth = 400.0f;
constexpr float BoardButtonHeight = 150.0f;
constexpr float BoardButtonSpacing = 30.0f;

// Forced expansion is off both ways, so spare room in the column does not stretch its entries or
// spread them apart.
engine::VerticalLayoutGroup* AddColumn(engine::SceneObject* object, float spacing) {
    auto* column = object->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    return column;
}

// Template for one entry of the chooser. It gets an empty position because the column lays it out,
// and "Easy" is just the text it starts with.
engine::SceneObject* BuildBoardButton(engine::SceneObject* parent) {
    auto* button = UiKit::AddButton(parent, "Board", {0.5f, 1.0f}, {760, BoardButtonHeight}, {},
                                    {.Color = Palette::PanelLight, .Icon = "icon_leaderboard", .TextId = "Easy"});
    engine::SceneObject& object = button->GetSceneObject();
    auto* controller = object.AddComponent<UITemplate::LeaderBoardButtonController>();
    controller->_difficultyImage = object.GetComponent<engine::Image>();
    // The caption is found by its name under the button; if there is no such child, the
    // controller's text field is left as it was.
    if (engine::SceneObject* label = object.Find("Label"))
        controller->_difficultyText = label->GetComponent<MultiLanguage::MultiLanguageText>();
    button->OnClick.Subscribe(controller, &UITemplate::LeaderBoardButtonController::LoadLeaderBoard);
    return &object;
}

// The offset x is the centre of the box, not its left edge, so a left-aligned text has to add half
// its width. The box is 16 lower than the row, which leaves 8 units above and below.
engine::Text* AddRowText(engine::SceneObject* row, const std::string& name, engine::Vector2 anchor, float width,
                         float x, engine::Alignment alignment, bool bold) {
    auto* box = UiKit::Place(row, name, anchor, {width, RowHeight - 16}, {x, 0});
    engine::Text* text = UiKit::AddValueLabel(box, "", 46, Palette::Text, bold);
    text->SetAlignment(alignment);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    return text;
}

// Across the 920 row the number covers 30 to 130, the cup 144 to 216, the nickname 240 to 640 and
// the score 670 to 890. A wider nickname box has 30 units before it meets the score.
engine::SceneObject* BuildRow(engine::SceneObject* parent) {
    auto* row = UiKit::Place(parent, "Highscore", {0.5f, 1.0f}, {RowWidth, RowHeight});
    UiKit::AddImage(row, "panel", Palette::PanelLight, 30)->SetRaycastTarget(false);
    auto* element = row->AddComponent<UITemplate::LeaderboardElement>();
    element->_number = AddRowText(row, "Number", {0.0f, 0.5f}, 100, 80, engine::Alignment::MiddleCenter, true);
    auto* cup = UiKit::Place(row, "Cup", {0.0f, 0.5f}, {72, 72}, {180, 0});
    UiKit::AddImage(cup, "cup", engine::Color::White)->SetRaycastTarget(false);
    // The field takes the cup's scene object, not its Image component.
    element->_cupImage = cup;
    element->_nickname = AddRowText(row, "Nickname", {0.0f, 0.5f}, NicknameWidth, 240 + NicknameWidth / 2,
                                    engine::Alignment::MiddleLeft, false);
    element->_score = AddRowText(row, "Score", {1.0f, 0.5f}, 220, -140, engine::Alignment::MiddleRight, true);
    return row;
}

void BuildChooser(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "LeaderBoardsPanel");
    ui._leaderBoardsPanel = panel;
    UiKit::AddHeader(panel, "Leaderboards");
    auto* top = UiKit::AddButton(panel, "Top10", {0.5f, 1.0f}, {760, 180}, {0, -420},
                                 {.Color = Palette::Accent, .Icon = "icon_trophy", .TextId = "Top 10", .TextSize = 60});
    // The board's name is separate from the caption above, though both read "Top 10", so rewording
    // the caption leaves the board unchanged.
    top->GetSceneObject().AddComponent<UITemplate::SingleLeaderBoardButton>()->_leaderBoard = "Top 10";
    auto* caption = UiKit::Place(panel, "PacksCaption", {0.5f, 1.0f}, {760, 90}, {0, -610});
    UiKit::AddLabel(caption, "Level packs", 48, Palette::TextMuted);
    // Room for four board buttons and three gaps: 4 * 150 + 3 * 30 = 690. Half of that is taken
    // off below, so the column's top stays at -680 if the height changes.
    const float height = 4 * BoardButtonHeight + 3 * BoardButtonSpacing;
    auto* boards = UiKit::Place(panel, "Boards", {0.5f, 1.0f}, {760, height}, {0, -680 - height / 2});
    AddColumn(boards, BoardButtonSpacing);
    auto* chooser = panel->AddComponent<UITemplate::LeaderBoardsManager>();
    chooser->_leaderBoardsTemplate = BuildBoardButton;
    chooser->_parent = boards;
}

void BuildBoard(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "LeaderBoardPanel");
    ui._leaderBoardPanel = panel;
    UiKit::AddHeader(panel, "Top 10");
    // Twelve rows, eleven gaps and the two 30-unit insets: 1248 + 110 + 60 = 1418. The dots line
    // and the footer take a row each, which leaves room for ten scores.
    const float height = 12 * RowHeight + 11 * RowSpacing + 60;
    auto* card = UiKit::AddCard(panel, {RowWidth + 60, height}, {0, -90});
    auto* content = UiKit::Fill(card, "Content", 30, 30, 30, 30);
    AddColumn(content, RowSpacing);

    // The dots line and the footer live in the same column as the scores and are made here, before
    // a score row exists.
    auto* line = UiKit::Place(content, "Line", {0.5f, 1.0f}, {RowWidth, RowHeight});
    auto* dots = UiKit::Place(line, "Dots", {0.5f, 0.5f}, {300, 80});
    UiKit::AddValueLabel(dots, "• • •", 48, Palette::TextMuted, true);
    auto* footer = UiKit::Place(content, "YourScore", {0.5f, 1.0f}, {RowWidth, RowHeight});
    UiKit::AddImage(footer, "panel", Palette::Secondary, 30)->SetRaycastTarget(false);

    auto* manager = panel->AddComponent<UITemplate::LeaderBoardManager>();
    manager->_highScoreTemplate = BuildRow;
    manager->_contentTransform = content;
    manager->_lineTransform = line;
    manager->_yourScoreTransform = footer;
    manager->_youOnPlaceText = AddRowText(footer, "YouOnPlace", {0.0f, 0.5f}, 580, 330, engine::Alignment::MiddleLeft, true);
    // Same width and offset as the score in BuildRow, so the player's rank lines up with the
    // scores above it.
    manager->_yourRankText = AddRowText(footer, "YourRank", {1.0f, 0.5f}, 220, -140, engine::Alignment::MiddleRight, true);
    if (engine::SceneObject* title = panel->Find("Title"))
        manager->_gameModeText = title->GetComponent<MultiLanguage::MultiLanguageText>();
}

} // namespace

void BuildLeaderBoardPanels(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    BuildChooser(canvas, ui);
    BuildBoard(canvas, ui);
}
