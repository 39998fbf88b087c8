#pragma once
// Arithmetic on premultiplied ARGB32 pixels, exact to the rounding of x * f / 255.
#include <cstdint>

namespace rt::filters {

inline std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

// a * b / 255, rounded.
inline std::uint32_t multiply255(std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Every channel of the pixel times factor / 255, rounded; two channels per multiply.
inline std::uint32_t scalePixel(std::uint32_t pixel, std::uint32_t factor) {
    std::uint32_t redBlue = (pixel & 0x00FF00FF) * factor + 0x00800080;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    std::uint32_t alphaGreen = ((pixel >> 8) & 0x00FF00FF) * factor + 0x00800080;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0x00FF00FF)) & 0xFF00FF00;
    return redBlue | alphaGreen;
}

// The colour 0xRRGGBB at the given alpha, premultiplied.
inline std::uint32_t premultiplied(std::uint32_t rgb, std::uint32_t alpha) {
    return alpha << 24 | multiply255((rgb >> 16) & 0xFF, alpha) << 16 | multiply255((rgb >> 8) & 0xFF, alpha) << 8 |
           multiply255(rgb & 0xFF, alpha);
}

}  // namespace rt::filters
