#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace UITemplate {

// A wheel that spins freely for a random time and settles back to the start of the 45-degree
// sector it stopped in, writing the sector and its value to the debug log.
class WheelManager : public engine::Component {
public:
    static constexpr std::array<int, 8> _sectors{5, 10, 20, 30, 5, 10, 20, 50};

    engine::Ref<engine::SceneObject> _wheelTransform;
    // Degrees per second about the wheel's own x, y and z axes.
    engine::Vector3 _rotateSpeed{0.0f, 0.0f, 720.0f};

    void Spin();
    engine::Sequence Rotate();
    engine::Sequence DetectSector();
};

} // namespace UITemplate
