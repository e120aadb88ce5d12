#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children side by side from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

} // namespace engine
