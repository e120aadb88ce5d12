#pragma once

#include <charconv>
#include <string>

namespace engine {

// The shortest decimal text that reads back as the same float: 14.3f gives "14.3", 15.0f "15".
std::string ShortestFloatText(float value);

// A decimal number at the front of [first, last), exactly as std::from_chars reads it.
std::from_chars_result ReadFloat(const char* first, const char* last, float& value);
std::from_chars_result ReadFloat(const char* first, const char* last, double& value);

// The same, byte for byte, built on the C library: what the two above use with a C++ library that
// has only the integer forms of std::to_chars and std::from_chars (the browser build's).
std::string PortableShortestFloatText(float value);
std::from_chars_result PortableReadFloat(const char* first, const char* last, float& value);
std::from_chars_result PortableReadFloat(const char* first, const char* last, double& value);

} // namespace engine
