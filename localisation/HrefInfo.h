#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace MultiLanguage {

// One link of a rich text: its label's place in the mesh and the rectangles that catch its taps.
class HrefInfo {
public:
    // The first and the last mesh vertex of the label.
    int startIndex = 0;
    int endIndex = 0;
    // The target written after href=.
    std::string name;
    // In the text's local space, one per line the label occupies.
    std::vector<engine::Rect> boxes;
};

} // namespace MultiLanguage
