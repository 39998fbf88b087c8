#pragma once
// The process-wide random source: random() is uniform in [0, 1), like the scripting runtime's
// Math.random. It is seeded from the system at start; tests seed it to get a fixed sequence.
#include <cstdint>

namespace rt {

class Random {
public:
    static double random();
    static void seed(std::uint64_t seed);
};

}  // namespace rt
