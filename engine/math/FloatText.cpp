/*
 * Formats a float with std::to_chars, whose output does not depend on the locale.
 */
#include "engine/math/FloatText.h"

#include <charconv>

namespace engine {

std::string ShortestFloatText(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace engine
