#pragma once

#include "engine/math/Color.h"

namespace engine {
class SceneObject;
}

namespace MultiLanguage {

// Makes content the language screen's list: a grid of two columns of 410 x 120 buttons (content
// needs 840 x 800 for the twelve languages), one per entry of the resource "Languages", each
// labelled with its name in its own language's font, the current one marked. The buttons are
// made when content is first active; a click switches the language and returns to Settings.
void BuildLanguageList(engine::SceneObject* content, engine::Color buttonColor);

} // namespace MultiLanguage
