#pragma once

#include <cstdint>

namespace UITemplate {

// The effects any screen may ask the sound hub for.
enum class SoundType : std::int32_t {
    Button = 0,
    BackButton = 1,
    Wheel = 2,
    Money = 3,
    RankUp = 4,
};

} // namespace UITemplate
