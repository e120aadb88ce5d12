/*
 * Builds the coin counter, the two rank displays and the particle burst from UiKit rectangles,
 * then attaches the components that drive them. Both rank displays get their star from BuildStar
 * and hand its fill image to a RankDisplayer; the bar display adds a second image to the same
 * list. Every image made here is turned off as a raycast target, so these decorations do not take
 * taps meant for controls.
 */
#include "app/scene/ProgressWidgets.h"

#include "app/scene/Palette.h"
#include "app/scene/UiKit.h"
#include "effects/UIParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/CoinsDisplayer.h"
#include "progress/RankDisplayer.h"

namespace ProgressWidgets {

namespace {

// An empty star with a filled one over it, the level written on it; returns the fill.
engine::Image* BuildStar(engine::SceneObject* star, float side) {
    // The order of creation matters: the fill has to lie over the empty star, and the disc with
    // the level over both.
    auto* empty = UiKit::Fill(star, "Empty");
    UiKit::AddImage(empty, "star_empty", engine::Color::White)->SetRaycastTarget(false);
    auto* fill = UiKit::Fill(star, "Fill");
    auto* image = UiKit::AddImage(fill, "star", engine::Color::White);
    image->SetRaycastTarget(false);
    // Shows the sprite partly, from the bottom up. No fill amount is set here; the callers give
    // the returned image to a RankDisplayer.
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Vertical);
    image->SetFillOrigin(engine::Image::FillOrigin::Bottom);
    // On a disc of its own, so it reads on an empty star and a full one alike.
    auto* disc = UiKit::Place(star, "Disc", {0.5f, 0.5f}, {side * 0.42f, side * 0.42f}, {0, -side * 0.03f});
    UiKit::AddImage(disc, "circle", Palette::Background)->SetRaycastTarget(false);
    // The insets scale with the star: a side of 420 gives a disc of about 176 and a label area of
    // about 143 by 139.
    auto* level = UiKit::Fill(disc, "Level", side * 0.04f, side * 0.05f, side * 0.04f, side * 0.04f);
    // The font size is cut to a whole number, so a side of 420 gives 109 from 109.2.
    UiKit::AddValueLabel(level, "1", static_cast<int>(side * 0.26f), Palette::Text, true);
    return image;
}

} // namespace

engine::SceneObject* AddCoinCounter(engine::SceneObject* parent, const std::string& name, engine::Vector2 anchor,
                                    engine::Vector2 position, float width) {
    auto* pill = UiKit::Place(parent, name, anchor, {width, 100}, position);
    UiKit::AddImage(pill, "panel", Palette::Panel, 40)->SetRaycastTarget(false);
    auto* coin = UiKit::Place(pill, "Coin", {0.0f, 0.5f}, {78, 78}, {54, 0});
    UiKit::AddImage(coin, "coin", engine::Color::White)->SetRaycastTarget(false);
    // The left inset of 100 clears the coin, whose 78 units centred at 54 end at 93.
    auto* value = UiKit::Fill(pill, "Value", 100, 8, 22, 8);
    UiKit::AddValueLabel(value, "0", 52, Palette::Coin, true);
    // Added to the label's own object and given no pointer to it, so the two components have to
    // stay together.
    value->AddComponent<UITemplate::CoinsDisplayer>();
    return pill;
}

engine::SceneObject* AddRankStar(engine::SceneObject* parent, const std::string& name, engine::Vector2 anchor,
                                 float side, engine::Vector2 position) {
    auto* star = UiKit::Place(parent, name, anchor, {side, side}, position);
    engine::Image* fill = BuildStar(star, side);
    // A list of one: the same component serves the bar below with two images.
    star->AddComponent<UITemplate::RankDisplayer>()->_rankImages = {fill};
    return star;
}

engine::SceneObject* AddRankBar(engine::SceneObject* parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Vector2 position) {
    auto* pill = UiKit::Place(parent, name, anchor, size, position);
    UiKit::AddImage(pill, "panel", Palette::Panel, 40)->SetRaycastTarget(false);
    // The star is a little taller than the pill and hangs over its left end. For a height of 120
    // the side is 126 and the centre lies at about 53, so the star spans from -10 to 116.
    const float side = size.Y * 1.05f;
    auto* star = UiKit::Place(pill, "Star", {0.0f, 0.5f}, {side, side}, {side * 0.42f, 0});
    engine::Image* starFill = BuildStar(star, side);
    // Starts the track just past the star: 119.7 for a side of 126, against a star that ends at
    // about 116.
    const float barLeft = side * 0.95f;
    auto* track = UiKit::Fill(pill, "Track", barLeft, size.Y * 0.36f, 28, size.Y * 0.36f);
    UiKit::AddImage(track, "", Palette::PanelLight)->SetRaycastTarget(false);
    auto* bar = UiKit::Fill(track, "Bar");
    auto* barFill = UiKit::AddImage(bar, "", Palette::Coin);
    barFill->SetRaycastTarget(false);
    barFill->SetType(engine::Image::Type::Filled);
    barFill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    barFill->SetFillOrigin(engine::Image::FillOrigin::Left);
    // One displayer holds both images, so the star and the bar are driven from the same progress.
    pill->AddComponent<UITemplate::RankDisplayer>()->_rankImages = {starFill, barFill};
    return pill;
}

// Configures the system and returns it without starting it; the caller keeps the pointer and fires
// the burst when it is wanted.
engine::ParticleSystem* AddBurst(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                                 engine::Color tint, float speed, float size) {
    auto* object = UiKit::Place(parent, name, {0.5f, 0.5f}, {10, 10});
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->SetMaxParticles(128);
    particles->Main.PlayOnAwake = false;
    particles->Main.Looping = false;
    particles->Main.StartLifetime = {0.9f, 1.6f};
    // The spread follows the arguments: a speed of 1000 gives start speeds from 450 to 1000 and a
    // gravity of 900, and a size of 50 gives sprites from 30 to 50.
    particles->Main.StartSpeed = {speed * 0.45f, speed};
    particles->Main.StartSize = {size * 0.6f, size};
    particles->Main.StartRotation = {0.0f, 360.0f};
    particles->Main.StartColor = tint;
    particles->Main.Gravity = speed * 0.9f;
    particles->RotationOverLifetime.AngularVelocity = {-240.0f, 240.0f};
    particles->Shape.Type = engine::ParticleShapeType::Circle;
    particles->Shape.Radius = 30.0f;
    // With no steady rate, and with looping and play on awake off, particles come only from an
    // explicit emit.
    particles->Emission.RateOverTime = 0.0f;
    particles->ColorOverLifetime.Enabled = true;
    // Both ends are white and only the alpha falls to zero, so the sprites fade out instead of
    // vanishing at the end of their lifetime.
    particles->ColorOverLifetime.Colors = engine::Gradient::Between(engine::Color::White, engine::Color{1, 1, 1, 0});
    auto* effect = object->AddComponent<UITemplate::UIParticleSystem>();
    effect->particleSprite = sprite;
    effect->SetRaycastTarget(false);
    return particles;
}

} // namespace ProgressWidgets
