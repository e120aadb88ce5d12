#pragma once

#include <string>

namespace engine {

// The shortest decimal text that reads back as the same float: 14.3f gives "14.3", 15.0f "15".
std::string ShortestFloatText(float value);

} // namespace engine
