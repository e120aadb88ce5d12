#include "app/scene/UiKit.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scene/Palette.h"
#include "audio/PlaySoundButton.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FirstFocus.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenCover.h"
#include "engine/ui/Text.h"
#include "localisation/FontStylePreset.h"
#include "localisation/MultiLanguageText.h"
#include "screens/ChangeStateButton.h"
#include "screens/PanelMotion.h"

namespace UiKit {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Keyframe;

// Fades and scales over `length` seconds, then holds for `hold` seconds more.
std::shared_ptr<AnimationClip> FadeClip(const std::vector<std::string>& targets, const char* name, float length,
                                        float alphaFrom, float alphaTo, float scaleFrom, float scaleTo,
                                        float hold = 0.0f) {
    // The clip is longer than its curves by the hold: the last keys sit at `length`, and the end
    // values stay until the clip ends.
    auto clip = std::make_shared<AnimationClip>(name, length + hold);
    for (const std::string& target : targets) {
        clip->AddCurve(target, AnimatedProperty::CanvasGroupAlpha,
                       AnimationCurve::Smooth({Keyframe{0, alphaFrom}, Keyframe{length, alphaTo}}));
        clip->AddCurve(target, AnimatedProperty::LocalScale,
                       AnimationCurve::Smooth({Keyframe{0, scaleFrom}, Keyframe{length, scaleTo}}));
    }
    return clip;
}

// One controller of each kind serves every panel: clips keep no per-object state.
std::shared_ptr<const engine::AnimatorController> PanelController() {
    // Built on the first call and then shared, so a change to these clips would show on each panel
    // using them. A screen that needs its own events makes a fresh set with MakePanelClips.
    static const auto controller = MakePanelController(MakePanelClips());
    return controller;
}

std::shared_ptr<const engine::AnimatorController> CrossFadePanelController() {
    // Same timing as the usual set, with the scale held at 1.
    static const auto controller = MakePanelController(MakePanelClips(0.6f, false));
    return controller;
}

} // namespace

// The hide clip grows to 1.04 while it fades, so a panel comes in from smaller and leaves larger.
// Each target gets the same pair of curves in all three clips.
PanelClips MakePanelClips(float firstShowSeconds, bool scaling, const std::vector<std::string>& targets) {
    constexpr float FadeIn = 0.6f;
    // Without scaling the scale curves stay in the clips but run from 1 to 1, which also resets a
    // scale left over from another clip.
    const auto scale = [scaling](float value) { return scaling ? value : 1.0f; };
    return {FadeClip(targets, "show", 0.25f, 0, 1, scale(0.94f), 1),
            FadeClip(targets, "firstShow", FadeIn, 0, 1, scale(0.85f), 1, std::max(firstShowSeconds - FadeIn, 0.0f)),
            FadeClip(targets, "hide", 0.18f, 1, 0, 1, scale(1.04f))};
}

std::shared_ptr<const engine::AnimatorController> MakePanelController(const PanelClips& clips) {
    auto c = std::make_shared<engine::AnimatorController>();
    // Has no clip, so nothing is animated before the first trigger. No transition leads back here:
    // a panel rests in the state it last played.
    c->AddState({"Idle"});
    c->AddState({"show", clips.Show});
    c->AddState({"firstShow", clips.FirstShow});
    c->AddState({"hide", clips.Hide});
    c->AddAnyStateTransition("show", "show");
    c->AddAnyStateTransition("firstShow", "firstShow");
    c->AddAnyStateTransition("hide", "hide");
    return c;
}

engine::SceneObject* Place(engine::SceneObject* parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position) {
    engine::SceneObject* object = parent->GetScene().CreateObject(name, parent);
    object->GetTransform().Place(anchor, size, position);
    return object;
}

engine::SceneObject* Fill(engine::SceneObject* parent, const std::string& name, float left, float bottom, float right,
                          float top) {
    engine::SceneObject* object = parent->GetScene().CreateObject(name, parent);
    object->GetTransform().Stretch(left, bottom, right, top);
    return object;
}

engine::Image* AddImage(engine::SceneObject* object, const std::string& sprite, engine::Color color, float sliceBorder) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    // A border of zero leaves the image at its default type, with the sprite drawn whole.
    if (sliceBorder > 0) {
        image->SetType(engine::Image::Type::Sliced);
        image->SetSliceBorder({sliceBorder, sliceBorder, sliceBorder, sliceBorder});
    }
    return image;
}

namespace {

MultiLanguage::MultiLanguageText* MakeLabel(engine::SceneObject* object, int size, engine::Color color, bool bold) {
    auto* text = object->AddComponent<MultiLanguage::MultiLanguageText>();
    text->SetFontSize(size);
    if (bold) text->SetFontStyle(engine::FontStyle::Bold);
    if (const auto preset = MultiLanguage::FontStylePreset::Load(bold ? "FontPresets/Bold" : "FontPresets/Regular"))
        text->SetFontStylePreset(std::make_shared<const MultiLanguage::FontStylePreset>(preset->WithSize(size)));
    text->SetColor(color);
    text->SetRaycastTarget(false);
    text->SetBestFit(true);
    // Smaller than three quarters a text no longer reads as its style: a longer one gets a bigger
    // box or a shorter translation instead.
    text->SetMinSize(std::max(12, (size * 3 + 3) / 4));
    text->SetMaxSize(size);
    return text;
}

} // namespace

engine::Text* AddLabel(engine::SceneObject* object, const std::string& textId, int size, engine::Color color, bool bold) {
    auto* text = MakeLabel(object, size, color, bold);
    // The id doubles as the text shown while no dictionary has it.
    text->SetText(textId);
    text->SetTranslateId(textId);
    return text;
}

engine::Text* AddValueLabel(engine::SceneObject* object, const std::string& value, int size, engine::Color color,
                            bool bold) {
    auto* text = MakeLabel(object, size, color, bold);
    text->SetLiteralText(value);
    return text;
}

engine::Button* AddButton(engine::SceneObject* parent, const std::string& name, engine::Vector2 anchor,
                          engine::Vector2 size, engine::Vector2 position, const ButtonLook& look) {
    engine::SceneObject* object = Place(parent, name, anchor, size, position);
    AddImage(object, look.Sprite, look.Color, look.Sprite == "button" ? 32 : 0);
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<UITemplate::PlaySoundButton>();
    const bool both = !look.Icon.empty() && !look.TextId.empty();
    if (!look.Icon.empty()) {
        const float side = std::min(size.X, size.Y) * 0.56f;
        const engine::Vector2 at = both ? engine::Vector2{0.0f, 0.5f} : engine::Vector2{0.5f, 0.5f};
        auto* icon = Place(object, "Icon", at, {side, side}, both ? engine::Vector2{size.Y * 0.55f, 0} : engine::Vector2{});
        AddImage(icon, look.Icon, Palette::Text)->SetRaycastTarget(false);
    }
    if (!look.TextId.empty()) {
        // Beside an icon the label keeps a margin as wide as the icon's from the far edge, so a long
        // translation does not run up against it.
        auto* label = Fill(object, "Label", both ? size.Y : 24, 8, both ? 44 : 24, 8);
        // One line: a long translation shrinks rather than wraps.
        AddLabel(label, look.TextId, look.TextSize, Palette::Text, true)
            ->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    }
    return button;
}

namespace {
// Enough that a shade scaling in from 0.85 still covers the screen's edges. The picture goes
// without: SDL's software renderer drops a textured quad reaching far past the screen, and the
// background shown under a scaling panel's edges is the same picture.
constexpr float ShadeOverscan = 0.1f;
// background.svg is drawn for the reference canvas.
constexpr float BackgroundAspect = 1080.0f / 1920.0f;

engine::SceneObject* AddCover(engine::SceneObject* parent, const std::string& name, float overscan, float aspect) {
    engine::SceneObject* object = parent->GetScene().CreateObject(name, parent);
    auto* cover = object->AddComponent<engine::ScreenCover>();
    cover->SetOverscan(overscan);
    cover->SetAspect(aspect);
    return object;
}
} // namespace

engine::Image* AddScreenBackground(engine::SceneObject* parent, const std::string& name) {
    return AddImage(AddCover(parent, name, 0.0f, BackgroundAspect), "background", engine::Color::White);
}

void SetPanelControllers(engine::SceneObject* panel, std::shared_ptr<const engine::AnimatorController> usual,
                         std::shared_ptr<const engine::AnimatorController> reduced) {
    // The panel must already have an Animator and a PanelMotion, as neither lookup is checked. The
    // animator is served first because `usual` is moved from just below and would be empty
    // afterwards.
    panel->GetComponent<engine::Animator>()->SetController(usual);
    auto* motion = panel->GetComponent<UITemplate::PanelMotion>();
    motion->_usual = std::move(usual);
    motion->_reduced = std::move(reduced);
}

engine::SceneObject* AddPanel(engine::SceneObject* parent, const std::string& name, Backdrop backdrop) {
    engine::SceneObject* panel = Fill(parent, name);
    // A raycast target: taps on it end here instead of reaching a panel kept on beneath.
    if (backdrop == Backdrop::Opaque) {
        AddScreenBackground(panel, "Backdrop");
    } else {
        AddImage(AddCover(panel, "Backdrop", ShadeOverscan, 0.0f), "", Palette::Shade);
    }
    // The default clips target the path "", the panel itself, so their alpha curves need this
    // group here. The Animator and PanelMotion must also be in place before SetPanelControllers
    // looks them up.
    panel->AddComponent<engine::CanvasGroup>();
    auto* animator = panel->AddComponent<engine::Animator>();
    panel->AddComponent<UITemplate::PanelMotion>();
    SetPanelControllers(panel, PanelController(), CrossFadePanelController());
    // Screens animate also while the game is paused.
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // Callers go on to add their widgets while the panel is off.
    panel->SetActive(false);
    return panel;
}

engine::SceneObject* AddCard(engine::SceneObject* panel, engine::Vector2 size, engine::Vector2 position) {
    engine::SceneObject* card = Place(panel, "Card", {0.5f, 0.5f}, size, position);
    AddImage(card, "panel", Palette::Panel, 40);
    return card;
}

void AddHeader(engine::SceneObject* panel, const std::string& titleId, bool withBack) {
    // Clear of the back control on both sides; a long title takes a second line at full size.
    auto* title = Place(panel, "Title", {0.5f, 1.0f}, {680, 200}, {0, -150});
    AddLabel(title, titleId, 84, Palette::Text, true);
    if (!withBack) return;
    auto* back = AddButton(panel, "Back", {0.0f, 1.0f}, {130, 130}, {110, -150},
                           {.Sprite = "button_round", .Color = Palette::PanelLight, .Icon = "icon_back"});
    auto* state = back->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>();
    state->_toLastState = true;
    back->GetSceneObject().AddComponent<engine::FirstFocus>();
    if (auto* sound = back->GetSceneObject().GetComponent<UITemplate::PlaySoundButton>())
        sound->SetSoundType(UITemplate::SoundType::BackButton);
}

} // namespace UiKit
