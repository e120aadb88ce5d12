#pragma once

#include <cstdint>

// Counts heap allocations in the benchmark binary, whose operator new is replaced to count them,
// so a benchmark can show that a frame allocates nothing.
class AllocationCounter {
public:
    // Allocations made by any thread since the process started.
    static uint64_t Count();
};
