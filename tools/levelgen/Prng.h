#pragma once
// A small pseudo-random generator (splitmix64) with its own distributions, so that the level art
// comes out the same on every machine and standard library.
#include <cstdint>
#include <vector>

class Prng {
public:
    explicit Prng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    // Uniform in [-range, range).
    double spread(double range) { return uniform(-range, range); }
    // Uniform integer in [0, count).
    int below(int count) { return static_cast<int>(uniform() * count); }
    bool chance(double probability) { return uniform() < probability; }

    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[below(static_cast<int>(items.size()))];
    }

    // An independent stream for one part of a picture, so that changing one part leaves the
    // random choices of the others alone.
    Prng fork(std::uint64_t salt) const { return Prng(state_ ^ (salt * 0xD1B54A32D192ED03ull)); }

private:
    std::uint64_t state_;
};
