#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Small builders for the scene's widgets, so that every screen is put together the same way.
namespace UiKit {

// An object under parent, anchored at a point of it, with a size and an offset from that point.
engine::SceneObject* Place(engine::SceneObject* parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position = {});
// An object that fills its parent, less the insets.
engine::SceneObject* Fill(engine::SceneObject* parent, const std::string& name, float left = 0, float bottom = 0,
                          float right = 0, float top = 0);

engine::Image* AddImage(engine::SceneObject* object, const std::string& sprite, engine::Color color,
                        float sliceBorder = 0);
// A label showing the translation of an id (or a plain text that no dictionary holds).
engine::Text* AddLabel(engine::SceneObject* object, const std::string& textId, int size, engine::Color color,
                       bool bold = false);

// A label whose text the game writes itself (a score, a name): never looked up, kept when the
// language changes.
engine::Text* AddValueLabel(engine::SceneObject* object, const std::string& value, int size, engine::Color color,
                            bool bold = false);

struct ButtonLook {
    std::string Sprite = "button";
    engine::Color Color{};
    std::string Icon{};   // a sprite drawn on the button, if any
    std::string TextId{}; // a label, if any
    int TextSize = 52;
};
engine::Button* AddButton(engine::SceneObject* parent, const std::string& name, engine::Vector2 anchor,
                          engine::Vector2 size, engine::Vector2 position, const ButtonLook& look);

// The game's background picture over the whole screen, side bars and a margin included.
engine::Image* AddScreenBackground(engine::SceneObject* parent, const std::string& name);

// What a panel puts between itself and whatever stays on beneath it. Either takes every tap
// meant for what lies beneath.
enum class Backdrop {
    Opaque, // the background picture: nothing beneath shows
    Shade,  // a dark veil: the screen beneath stays in sight (a prompt over it)
};

// A panel's "show", "firstShow" and "hide" clips; a screen may add events to its own set. The
// first showing fades in as the others do and may last longer; without scaling they are the
// cross-fades of reduced motion. They fade and scale the targets, by path from the panel, each
// with a canvas group: the panel itself unless it keeps its own group for something else.
struct PanelClips {
    std::shared_ptr<engine::AnimationClip> Show;
    std::shared_ptr<engine::AnimationClip> FirstShow;
    std::shared_ptr<engine::AnimationClip> Hide;
};
PanelClips MakePanelClips(float firstShowSeconds = 0.6f, bool scaling = true,
                          const std::vector<std::string>& targets = {""});
// Starts idle; each trigger plays its clip from any state.
std::shared_ptr<const engine::AnimatorController> MakePanelController(const PanelClips& clips);
// Gives a panel from AddPanel its own show and hide clips, with their reduced-motion twins.
void SetPanelControllers(engine::SceneObject* panel, std::shared_ptr<const engine::AnimatorController> usual,
                         std::shared_ptr<const engine::AnimatorController> reduced);

// A screen: fills the canvas over its backdrop (its first child), fades and scales in on "show"
// and out on "hide" (and plays a longer entrance on "firstShow"), starting switched off.
engine::SceneObject* AddPanel(engine::SceneObject* parent, const std::string& name,
                              Backdrop backdrop = Backdrop::Opaque);
// A panel's card: a rounded block in the panel colour, centred.
engine::SceneObject* AddCard(engine::SceneObject* panel, engine::Vector2 size, engine::Vector2 position = {});
// The title at the top of a screen and a round back control at its top-left.
void AddHeader(engine::SceneObject* panel, const std::string& titleId, bool withBack = true);

} // namespace UiKit
