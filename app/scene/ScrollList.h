#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

// A scrolled list: a masked viewport of the given size, centred at position in its parent,
// holding a content rect that grows downwards with the layout group the caller puts on it.
// Returns the content.
engine::SceneObject* AddScrollList(engine::SceneObject* parent, const std::string& name, engine::Vector2 size,
                                   engine::Vector2 position);
