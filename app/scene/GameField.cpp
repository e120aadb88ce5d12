/*
 * Builds the puzzle board and everything round it out of UiKit pieces, as templates: functions
 * that create nothing until they are called with a parent. Sizes flow from one figure, the canvas
 * width, through the constants below to the places of the countdown, the panels and the banner, so
 * a new margin moves them together. GameFieldTemplate puts the controller on the root first,
 * builds the parts, and hands the controller its references at the end. One of these is
 * CellTemplate's function, from which grid cells can be made.
 */
#include "app/scene/GameField.h"

#include <numbers>

#include "app/scene/Palette.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FirstFocus.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/CountdownWarning.h"
#include "puzzle/GridSizeAnnouncer.h"
#include "puzzle/ItemClick.h"
#include "puzzle/TorsigridGameControls.h"
#include "puzzle/TurnWithGrid.h"
#include "screens/ContrastTexts.h"

namespace {

// The canvas is 1080 wide on every screen. Turned by 45 degrees the board's diagonal, its spin
// radius, must fit across it with a margin, clear of the countdown above and the controls below.
constexpr float kSpinMargin = 60.0f;
// A square's diagonal is its side times the square root of 2, so the division makes the diagonal
// 1080 - 120 = 960 and the side about 679.
constexpr float kBoardSide = (1080.0f - 2.0f * kSpinMargin) / std::numbers::sqrt2_v<float>;
// Half the diagonal, 480 here: the circle the corners sweep, from which the controls above and
// below are placed.
constexpr float kSpinRadius = kBoardSide * std::numbers::sqrt2_v<float> / 2.0f;
// Leaves a border of 24 units of backing on each side of the grid.
constexpr float kGridSide = kBoardSide - 48.0f;
// Room for the perspective, which brings a tumbling corner nearer the eye.
constexpr float kSpinClearance = 30.0f;

} // namespace

// The children are made from back to front: shadow, ghost, then mark. Their images are taken out
// of raycasts, which leaves the cell's own image as the target.
engine::Template CellTemplate() {
    return [](engine::SceneObject* parent) {
        using UiKit::AddImage;
        engine::SceneObject* cell = parent->GetScene().CreateObject("Cell", parent);
        auto* image = AddImage(cell, "cell", engine::Color::White);
        cell->AddComponent<engine::BoxCollider2D>();
        auto* shadow = UiKit::Fill(cell, "Shadow");
        shadow->GetTransform().SetAnchors({0.2f, 0.08f}, {0.8f, 0.26f});
        AddImage(shadow, "shadow", engine::Color{1, 1, 1, 0.55f})->SetRaycastTarget(false);
        auto* ghost = UiKit::Fill(cell, "Ghost");
        ghost->GetTransform().SetAnchors({0.2f, 0.16f}, {0.8f, 0.86f});
        AddImage(ghost, "ghost", engine::Color::White)->SetRaycastTarget(false);
        // A dark badge in the corner clear of the ghost, so its white check or cross reads on
        // every cell colour.
        auto* mark = UiKit::Fill(cell, "Mark");
        mark->GetTransform().SetAnchors({0.6f, 0.6f}, {0.95f, 0.95f});
        AddImage(mark, "circle", Palette::Background)->SetRaycastTarget(false);
        auto* markIcon = UiKit::Fill(mark, "Icon");
        markIcon->GetTransform().SetAnchors({0.18f, 0.18f}, {0.82f, 0.82f});
        // ItemClick gets direct pointers to the parts, so a new or renamed child needs its field
        // set here too.
        auto* item = cell->AddComponent<ItemClick>();
        item->_image = image;
        item->_ghost = ghost;
        item->_shadow = shadow;
        item->_mark = mark;
        item->_markIcon = AddImage(markIcon, "icon_check", Palette::Text);
        item->_markIcon->SetRaycastTarget(false);
        // A new cell shows no mark until something activates it. The icon below it is hidden along
        // with it.
        mark->SetActive(false);
        return cell;
    };
}

engine::Template GameFieldTemplate() {
    return [](engine::SceneObject* parent) {
        engine::SceneObject* field = UiKit::Fill(parent, "GameField");
        auto* controls = field->AddComponent<TorsigridGameControls>();

        auto* board = UiKit::Place(field, "Board", {0.5f, 0.5f}, {kBoardSide, kBoardSide});
        auto* backing = UiKit::Fill(board, "Backing");
        UiKit::AddImage(backing, "panel", Palette::Panel, 40)->SetRaycastTarget(false);
        auto* grid = UiKit::Place(board, "Grid", {0.5f, 0.5f}, {kGridSide, kGridSide});
        // The backing is a sibling made before the grid: it is drawn behind the cells, and the
        // layout group does not count it as one of them. It therefore needs its own component,
        // with a reference to the grid.
        backing->AddComponent<TurnWithGrid>()->_grid = grid;
        auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
        layout->SetSpacing({6, 6});
        layout->SetChildAlignment(engine::Alignment::MiddleCenter);

        // 65 is half the timer's height of 130. The centre lies at 480 + 30 + 65 = 575, so the
        // lower edge is at 510, clear of the spin circle by 30.
        const engine::Vector2 timerPosition{0, kSpinRadius + kSpinClearance + 65};
        auto* timer = UiKit::Place(field, "Timer", {0.5f, 0.5f}, {300, 130}, timerPosition);
        auto* timeText = UiKit::AddValueLabel(timer, "15", 96, Palette::Text, true);
        auto* warning = timer->AddComponent<CountdownWarning>();
        // The same label goes to the controller as TimeText below, so two components share one
        // text.
        warning->_label = timeText;
        warning->_normalColor = Palette::Text;
        warning->_warningColor = Palette::GameOver;

        // 135 is half the height of 270, which puts the top edge at -510, the mirror of the
        // timer's lower edge.
        auto* memorize = UiKit::Place(field, "MemorizePanel", {0.5f, 0.5f}, {900, 270}, {0, -kSpinRadius - kSpinClearance - 135});
        memorize->AddComponent<engine::CanvasGroup>();
        auto* hint = UiKit::Place(memorize, "Hint", {0.5f, 1.0f}, {900, 80}, {0, -40});
        UiKit::AddLabel(hint, UITemplate::ContrastTexts::IdFor("Memorize the green cells"), 48, Palette::TextMuted);
        auto* ready = UiKit::AddButton(memorize, "Ready", {0.5f, 0.0f}, {520, 150}, {0, 75},
                                       {.Color = Palette::Accent, .Icon = "icon_play", .TextId = "Ready!", .TextSize = 60});
        ready->OnClick.Subscribe(controls, 0, [controls] { controls->StartRotation(); });
        ready->GetSceneObject().AddComponent<engine::FirstFocus>();

        // With half its height of 120 this also has its top edge at -510, so it shares its room
        // with the memorise panel.
        auto* bottom = UiKit::Place(field, "BottomButtons", {0.5f, 0.5f}, {900, 120}, {0, -kSpinRadius - kSpinClearance - 60});
        auto* group = bottom->AddComponent<engine::CanvasGroup>();
        UiKit::AddLabel(bottom, UITemplate::ContrastTexts::IdFor("Tap where the green cells went"), 46, Palette::TextMuted);

        // Over the countdown, which stands still while a new grid is memorised, so the lit cells
        // stay in view; it takes no taps.
        auto* banner = UiKit::Place(field, "SizeBanner", {0.5f, 0.5f}, {460, 150}, timerPosition);
        auto* bannerGroup = banner->AddComponent<engine::CanvasGroup>();
        bannerGroup->SetBlocksRaycasts(false);
        UiKit::AddImage(banner, "panel", Palette::Panel, 40)->SetRaycastTarget(false);
        // The label starts empty and is passed to the announcer, together with the group, before
        // the banner is switched off.
        auto* bannerText = UiKit::AddValueLabel(UiKit::Fill(banner, "Label"), "", 96, Palette::Victory, true);
        auto* announcer = banner->AddComponent<GridSizeAnnouncer>();
        announcer->_group = bannerGroup;
        announcer->_label = bannerText;
        banner->SetActive(false);

        controls->gridLayout = layout;
        controls->colorObj = CellTemplate();
        controls->TimeText = timeText;
        controls->memorizedPanel = memorize;
        controls->_bottomButtons = group;
        controls->_countdownWarning = warning;
        controls->_sizeAnnouncer = announcer;
        return field;
    };
}
