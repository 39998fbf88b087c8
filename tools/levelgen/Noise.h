#pragma once
// Smooth value noise for hill lines, textures and wobbly outlines, from a fixed seed.
#include <cstdint>

class Noise {
public:
    explicit Noise(std::uint64_t seed) : seed_(seed) {}

    double at(double x, double y) const;  // in [-1, 1]
    // Sum of octaves at halving amplitude and doubling frequency, in about [-1, 1].
    double fractal(double x, int octaves) const;
    double fractal(double x, double y, int octaves) const;

private:
    double lattice(std::int64_t x, std::int64_t y) const;

    std::uint64_t seed_;
};
