#pragma once

#include <cstdint>

// What the process holds in memory, in bytes, as the kernel reports it (0 where it cannot be read):
// its private memory (anonymous resident pages) and its whole resident size.
struct ProcessMemory {
    std::uint64_t privateBytes = 0;
    std::uint64_t residentBytes = 0;

    static ProcessMemory Read();
};
