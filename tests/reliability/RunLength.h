#pragma once

#include <algorithm>
#include <cstdlib>

// How long a reliability run is: the number in the environment variable when set (the long runs
// of tools/crash.sh and tools/soak.sh), else a CI-sized default, smaller in the sanitizer build,
// which runs several times slower.
inline int RunLength(const char* variable, int ciDefault) {
    if (const char* configured = std::getenv(variable)) return std::max(1, std::atoi(configured));
#ifdef __SANITIZE_ADDRESS__
    return std::max(1, ciDefault / 5);
#else
    return ciDefault;
#endif
}
