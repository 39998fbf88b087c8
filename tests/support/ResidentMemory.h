#pragma once
// The bytes of the test process that sit in memory now (Linux), for tests that bound what a piece of
// work holds.
#include <unistd.h>

#include <cstddef>
#include <fstream>

inline std::size_t residentBytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}
