#pragma once

#include "engine/core/Component.h"

namespace engine {
class GridLayoutGroup;
}

namespace UITemplate {

// Widens a grid layout's cells to this element's own size once layout has run; never shrinks them.
class MakeGridFlexibleAgain : public engine::Component {
public:
    engine::GridLayoutGroup* _gridLayoutGroup = nullptr;

protected:
    void Start() override { StartSequence(Widen()); }

private:
    engine::Sequence Widen();
};

} // namespace UITemplate
