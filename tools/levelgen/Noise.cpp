/*
 * Turns a seed and a position into a repeatable smooth value: corners of a whole-number grid get
 * hashed values, a position blends the four corners around it, and octaves of that are summed.
 * Nothing is changed by a call, so the order of calls does not matter.
 */
#include "Noise.h"

#include <cmath>

namespace {

// The slope is zero at 0 and 1, so neighbouring cells join without a crease.
double smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double Noise::lattice(std::int64_t x, std::int64_t y) const {
    std::uint64_t h = seed_ ^ (static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^
                      (static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full);
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 29)) * 0x94D049BB133111EBull;
    h ^= h >> 32;
    // The low 24 bits run from 0 to 16777215; divided by 8388607.5 they span 0 to 2, hence -1 to
    // 1.
    return static_cast<double>(h & 0xFFFFFF) / 0x7FFFFF.8p0 - 1;
}

double Noise::at(double x, double y) const {
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    const double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double Noise::fractal(double x, int octaves) const { return fractal(x, 0.5, octaves); }

double Noise::fractal(double x, double y, int octaves) const {
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // The shift in y keeps octaves apart: at (0, 0) doubling moves nothing, and all would read
        // the same corner.
        sum += amplitude * at(x, y + i * 17.31);
        total += amplitude;
        amplitude /= 2;
        x *= 2;
        y *= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75. At least one octave is needed, or this divides
    // zero by zero.
    return sum / total;
}
