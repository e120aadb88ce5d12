#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class ParticleSystem;
class SceneObject;
} // namespace engine

// The progress displays as every screen shows them, so the coins and the rank look the same
// wherever a player meets them.
namespace ProgressWidgets {

// A pill with the coin and the balance, counting up or down as it changes.
engine::SceneObject* AddCoinCounter(engine::SceneObject* parent, const std::string& name, engine::Vector2 anchor,
                                    engine::Vector2 position, float width = 250);
// The star level on a star that fills from the bottom with the progress towards the next one.
engine::SceneObject* AddRankStar(engine::SceneObject* parent, const std::string& name, engine::Vector2 anchor,
                                 float side, engine::Vector2 position);
// A pill with the rank star and a bar of the same progress beside it.
engine::SceneObject* AddRankBar(engine::SceneObject* parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Vector2 position);
// A burst of sprites fired on demand (Emit), drawn in the UI on real time.
engine::ParticleSystem* AddBurst(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                                 engine::Color tint, float speed, float size);

} // namespace ProgressWidgets
