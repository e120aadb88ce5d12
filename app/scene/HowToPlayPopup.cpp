/*
 * Builds the how-to-play popup under the canvas and returns its root. Popup, HowToPlayPages and
 * GameMessages all sit on that root: the close control calls Popup, the back and next controls
 * call the pages, and the pages are given the picture, the GameMessages and the page label. Each
 * component is added before a control subscribes to it, because the subscription needs its
 * pointer.
 */
#include "app/scene/HowToPlayPopup.h"

#include <memory>

#include "app/scene/Palette.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FirstFocus.h"
#include "localisation/FontStylePreset.h"
#include "localisation/MultiLanguageTextPic.h"
#include "puzzle/GameMessages.h"
#include "puzzle/Popup.h"
#include "screens/HowToPlayPages.h"

namespace {

constexpr int kMessageSize = 56;
constexpr int kBigMessageSize = 84;
// Each page's drawing of its step, between the title and the text.
constexpr engine::Vector2 kPictureSize{360, 300};
constexpr float kPictureTop = 190;

// Gives a shared copy of the preset at the wanted size. If Load yields null the result is null
// too, so the style fields of GameMessages can hold null.
std::shared_ptr<const MultiLanguage::FontStylePreset> Preset(const char* path, int size) {
    const auto preset = MultiLanguage::FontStylePreset::Load(path);
    return preset ? std::make_shared<const MultiLanguage::FontStylePreset>(preset->WithSize(size)) : nullptr;
}

// The message text: the game's own pictures inline and the colour words.
MultiLanguage::MultiLanguageTextPic* AddMessageText(engine::SceneObject* messages) {
    // The text sits on a child that fills the messages object, so GameMessages can be given the
    // container and the text separately.
    auto* text = UiKit::Fill(messages, "Text")->AddComponent<MultiLanguage::MultiLanguageTextPic>();
    text->inspectorIconList = {{"[lit]", "icon_cell_lit", {}, {1.0f, 1.0f}},
                               {"[wrong]", "icon_cell_wrong", {}, {1.0f, 1.0f}},
                               {"[ready]", "icon_ready", {}, {1.0f, 1.0f}},
                               {"[pause]", "icon_pause_control", {}, {1.0f, 1.0f}}};
    text->ImageScalingFactor = 1.1f;
    text->SetColor(Palette::Text);
    text->SetLineSpacing(1.25f);
    return text;
}

// Returns the scene object, which is what the pages keep; the caller gets the Button back with
// GetComponent to subscribe to it. With an icon and no text, AddButton centres the icon at 0.56 of
// the side, 84 of 150.
engine::SceneObject* PageButton(engine::SceneObject* card, const char* name, engine::Vector2 anchor,
                                engine::Vector2 position, const char* icon, engine::Color color) {
    return &UiKit::AddButton(card, name, anchor, {150, 150}, position,
                             {.Sprite = "button_round", .Color = color, .Icon = icon})
                ->GetSceneObject();
}

} // namespace

engine::SceneObject* BuildHowToPlayPopup(engine::SceneObject* canvas) {
    engine::SceneObject* root = UiKit::Place(canvas, "HowToPlayPopup", {0.5f, 0.5f}, {960, 1360});
    auto* popup = root->AddComponent<Popup>();
    UiKit::AddImage(root, "panel", Palette::Panel, 40);

    auto* title = UiKit::Place(root, "Title", {0.5f, 1.0f}, {640, 130}, {0, -100});
    UiKit::AddLabel(title, "How to play", 76, Palette::Text, true);
    auto* close = UiKit::AddButton(root, "Close", {1.0f, 1.0f}, {120, 120}, {-90, -90},
                                   {.Sprite = "button_round", .Color = Palette::PanelLight, .Icon = "icon_close"});
    close->OnClick.Subscribe(popup, &Popup::Close);
    close->GetSceneObject().AddComponent<engine::FirstFocus>();

    // The offset is to the picture's centre, so half its height is added to the top: 190 + 150
    // puts it 340 below the popup's upper edge.
    auto* picture = UiKit::Place(root, "Picture", {0.5f, 1.0f}, kPictureSize, {0, -kPictureTop - kPictureSize.Y / 2});
    auto* pictureImage = UiKit::AddImage(picture, "logo", engine::Color::White);
    pictureImage->SetRaycastTarget(false);
    pictureImage->SetPreserveAspect(true);
    // The insets run left, bottom, right, top. The top one is 190 + 300 + 20 = 510, just under the
    // picture; the bottom 230 clears the page controls, whose upper edge is at 120 + 75 = 195.
    // That leaves 820 by 620 for the text.
    auto* messages = UiKit::Fill(root, "Messages", 70, 230, 70, kPictureTop + kPictureSize.Y + 20);
    auto* text = AddMessageText(messages);
    auto* pages = root->AddComponent<UITemplate::HowToPlayPages>();
    pages->_picture = pictureImage;
    auto* gameMessages = root->AddComponent<GameMessages>();
    gameMessages->_messages = messages;
    gameMessages->_text = text;
    gameMessages->_defaultStylePreset = Preset("FontPresets/Regular", kMessageSize);
    gameMessages->_bigStylePreset = Preset("FontPresets/Bold", kBigMessageSize);
    pages->_messages = gameMessages;

    pages->_backControl = PageButton(root, "Back", {0.0f, 0.0f}, {130, 120}, "icon_back", Palette::PanelLight);
    pages->_nextControl = PageButton(root, "Next", {1.0f, 0.0f}, {-130, 120}, "icon_play", Palette::Mint);
    pages->_backControl->GetComponent<engine::Button>()->OnClick.Subscribe(pages, &UITemplate::HowToPlayPages::Back);
    pages->_nextControl->GetComponent<engine::Button>()->OnClick.Subscribe(pages, &UITemplate::HowToPlayPages::Next);
    auto* count = UiKit::Place(root, "Page", {0.5f, 0.0f}, {300, 90}, {0, 120});
    pages->_pageText = UiKit::AddValueLabel(count, "", 44, Palette::TextMuted);
    return root;
}
