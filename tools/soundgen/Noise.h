#pragma once
// Deterministic white noise (xorshift64*), so that every build writes the same sounds.
#include <cstdint>

namespace soundgen {

class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed | 1) {}

    // Uniform in [-1, 1).
    double next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<double>((state_ * 0x2545F4914F6CDD1DULL) >> 11) * 0x1.0p-52 - 1.0;
    }

private:
    std::uint64_t state_;
};

}  // namespace soundgen
