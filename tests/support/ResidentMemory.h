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

// What AddressSanitizer keeps of freed memory before it reuses it (its default quarantine): a bound
// on resident bytes allows that much more in a sanitized build.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::size_t kFreedMemoryKept = std::size_t(256) << 20;
#else
inline constexpr std::size_t kFreedMemoryKept = 0;
#endif
