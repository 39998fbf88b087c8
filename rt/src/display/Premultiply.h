#pragma once
// Arithmetic on premultiplied ARGB32 pixels, exact to the rounding of x * f / 255, and conversions
// between them and un-premultiplied 0xAARRGGBB colours.
#include <algorithm>
#include <cstdint>

namespace rt {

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

inline std::uint32_t premultiply(std::uint32_t argb) {
    return alphaOf(argb) == 255 ? argb : premultiplied(argb & 0xFFFFFF, alphaOf(argb));
}

inline std::uint32_t unpremultiply(std::uint32_t pixel) {
    std::uint32_t a = alphaOf(pixel);
    if (a == 255) return pixel;
    if (a == 0) return 0;
    auto scale = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | scale((pixel >> 16) & 0xFF) << 16 | scale((pixel >> 8) & 0xFF) << 8 | scale(pixel & 0xFF);
}

}  // namespace rt
