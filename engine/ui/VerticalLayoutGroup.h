#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children one below the other from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

} // namespace engine
