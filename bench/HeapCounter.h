#pragma once

#include <cstdint>

// Heap allocations made by the whole process (C and C++, every library, every thread) since it
// started; the benchmark binary replaces malloc to count them.
std::uint64_t HeapAllocations();
