/*
 * Builds the screen of level packs: a header, a column of cards and a button to the statistics.
 * PackagesManager gets the column and the card template. A card made from the template carries its
 * own PackageController, which holds the card's image, emoji, name and progress text and takes its
 * tap.
 */
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localisation/MultiLanguageText.h"
#include "progress/PackageController.h"
#include "progress/PackagesManager.h"
#include "screens/ChangeStateButton.h"
#include "screens/UiManager.h"

namespace {

constexpr engine::Vector2 EntrySize{920, 250};

// One pack: a card in the pack's colour with its emoji, its name and how far the player got.
engine::SceneObject* BuildPackageEntry(engine::SceneObject* parent) {
    auto* entry = UiKit::AddButton(parent, "Package", {0.5f, 1.0f}, EntrySize, {}, {.Color = engine::Color::White});
    engine::SceneObject& object = entry->GetSceneObject();
    auto* controller = object.AddComponent<UITemplate::PackageController>();
    controller->_difficultyImage = object.GetComponent<engine::Image>();

    // Across the 920 card the disc covers 40 to 230, the name and progress 260 to 680 and the
    // arrow 795 to 885.
    auto* disc = UiKit::Place(&object, "EmojiDisc", {0.0f, 0.5f}, {190, 190}, {135, 0});
    // The pictures on the card do not take taps, so a tap on one still reaches the card's button.
    UiKit::AddImage(disc, "circle", engine::Color{1, 1, 1, 0.25f})->SetRaycastTarget(false);
    // The template's own picture, kept for a pack without an emoji.
    auto* emoji = UiKit::Place(disc, "Emoji", {0.5f, 0.5f}, {150, 150});
    controller->_emojiImage = UiKit::AddImage(emoji, "icon_packs", engine::Color::White);
    controller->_emojiImage->SetRaycastTarget(false);
    // A picture that is not square keeps its shape inside the 150-unit box.
    controller->_emojiImage->SetPreserveAspect(true);

    auto* name = UiKit::Place(&object, "Name", {0.0f, 0.5f}, {420, 110}, {470, 38});
    auto* title = UiKit::AddLabel(name, "Easy", 68, Palette::Text, true);
    title->SetAlignment(engine::Alignment::MiddleLeft);
    // The cast gives null if the label is not a MultiLanguageText.
    controller->_difficultyText = dynamic_cast<MultiLanguage::MultiLanguageText*>(title);

    auto* progress = UiKit::Place(&object, "Progress", {0.0f, 0.5f}, {420, 70}, {470, -50});
    auto* check = UiKit::Place(progress, "Check", {0.0f, 0.5f}, {56, 56}, {28, 0});
    UiKit::AddImage(check, "icon_check", Palette::Text)->SetRaycastTarget(false);
    auto* count = UiKit::Fill(progress, "Count", 74, 0, 0, 0);
    controller->_levelsText = UiKit::AddValueLabel(count, "0/50", 50, Palette::Text, true);
    controller->_levelsText->SetAlignment(engine::Alignment::MiddleLeft);

    auto* chevron = UiKit::Place(&object, "Open", {1.0f, 0.5f}, {90, 90}, {-80, 0});
    auto* arrow = UiKit::AddImage(chevron, "icon_back", Palette::Text);
    arrow->SetRaycastTarget(false);
    // Half a turn makes the back arrow point the other way, into the pack, so the card needs no
    // second picture.
    chevron->GetTransform().SetLocalEulerAngles({0, 0, 180});

    auto* layout = object.AddComponent<engine::LayoutElement>();
    // Asks the column for the card's own height of 250.
    layout->SetPreferredHeight(EntrySize.Y);
    entry->OnClick.Subscribe(controller, &UITemplate::PackageController::LoadLevel);
    return &object;
}

} // namespace

void BuildPackagesPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "PackagesPanel");
    ui._packagesPanel = panel;
    UiKit::AddHeader(panel, "Level packs");

    // The list holds four cards: 4 * 250 + 3 * 40 = 1120 of its 1160 units. A fifth would need
    // 1410, so more packs call for a taller list or smaller cards.
    auto* list = UiKit::Place(panel, "Packages", {0.5f, 0.5f}, {EntrySize.X, 1160}, {0, 40});
    auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(40);
    layout->SetChildAlignment(engine::Alignment::UpperCenter);
    layout->SetChildForceExpandHeight(false);
    auto* manager = panel->AddComponent<UITemplate::PackagesManager>();
    manager->_packages = list;
    manager->_packageTemplate = BuildPackageEntry;

    auto* stats = UiKit::AddButton(panel, "Statistics", {0.5f, 0.0f}, {640, 160}, {0, 240},
                                   {.Color = Palette::Secondary, .Icon = "icon_stats", .TextId = "Statistics"});
    stats->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = GameState::Statistics;
}
