#pragma once
// The process-wide random source: random() is uniform in [0, 1), like the scripting runtime's
// Math.random. It is seeded from the system at start; tests seed it to get a fixed sequence, or
// install a fake that answers the numbers they choose.
#include <cstdint>
#include <functional>

namespace rt {

class Random {
public:
    static double random();
    static void seed(std::uint64_t seed);
    // Answers random() instead of the generator while set; an empty function removes it.
    static void setFake(std::function<double()> fake);
};

}  // namespace rt
