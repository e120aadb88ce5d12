/*
 * Chooses at compile time between the C++ library's floating-point conversions and the portable
 * ones, so callers use the same functions either way.
 */
#include "engine/math/FloatText.h"

namespace engine {

// The C++ library's own conversions where it has them for floating point.
#if defined(__cpp_lib_to_chars)

std::string ShortestFloatText(float value) {
    char text[32];
    // No terminator is written, so the returned end pointer sets the length; 32 characters hold
    // any float's shortest form, such as "-1.1754944e-38".
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// On failure value keeps what it held, so check the result's ec first.
std::from_chars_result ReadFloat(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

std::from_chars_result ReadFloat(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

std::string ShortestFloatText(float value) { return PortableShortestFloatText(value); }

std::from_chars_result ReadFloat(const char* first, const char* last, float& value) {
    return PortableReadFloat(first, last, value);
}

std::from_chars_result ReadFloat(const char* first, const char* last, double& value) {
    return PortableReadFloat(first, last, value);
}

#endif

} // namespace engine
