#pragma once

#include "engine/core/Component.h"

namespace engine {

// Keeps a tappable extra (a hidden easter egg) out of the keyboard's and gamepad's focus order.
class OutOfFocusOrder : public Component {};

} // namespace engine
