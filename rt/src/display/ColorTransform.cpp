/*
 * Scales and shifts the four channels of a packed ARGB colour, and combines such transforms into
 * one. Results are clamped to bytes in apply; the stored multipliers and offsets may go beyond
 * that range.
 */
#include "rt/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

std::uint32_t channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

// Clamps before rounding, so the conversion to unsigned never meets a negative: 200 * 1.5 gives
// 255, 101 * 0.5 gives 51.
std::uint32_t transformed(std::uint32_t value, double multiplier, double offset) {
    double result = std::clamp(value * multiplier + offset, 0.0, 255.0);
    return static_cast<std::uint32_t>(std::lround(result));
}

}  // namespace

// Zero multipliers discard the incoming colour and leave the offsets as the result; alpha keeps
// its settings.
void ColorTransform::setColor(std::uint32_t rgb) {
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = channel(rgb, 16);
    greenOffset = channel(rgb, 8);
    blueOffset = channel(rgb, 0);
}

std::uint32_t ColorTransform::color() const {
    auto byte = [](double offset) { return static_cast<std::uint32_t>(std::clamp(offset, 0.0, 255.0)); };
    return byte(redOffset) << 16 | byte(greenOffset) << 8 | byte(blueOffset);
}

// Inner acts first: outer 2x + 5 over inner x + 10 gives 2x + 25.
ColorTransform ColorTransform::concatenated(const ColorTransform& inner) const {
    return {redMultiplier * inner.redMultiplier,
            greenMultiplier * inner.greenMultiplier,
            blueMultiplier * inner.blueMultiplier,
            alphaMultiplier * inner.alphaMultiplier,
            redOffset + redMultiplier * inner.redOffset,
            greenOffset + greenMultiplier * inner.greenOffset,
            blueOffset + blueMultiplier * inner.blueOffset,
            alphaOffset + alphaMultiplier * inner.alphaOffset};
}

void ColorTransform::concat(const ColorTransform& inner) { *this = concatenated(inner); }

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
    return transformed(channel(argb, 24), alphaMultiplier, alphaOffset) << 24 |
           transformed(channel(argb, 16), redMultiplier, redOffset) << 16 |
           transformed(channel(argb, 8), greenMultiplier, greenOffset) << 8 |
           transformed(channel(argb, 0), blueMultiplier, blueOffset);
}

// An alphaOffset other than 0 stays in the copy that isIdentity tests.
bool ColorTransform::isAlphaOnly() const {
    ColorTransform withoutAlpha = *this;
    withoutAlpha.alphaMultiplier = 1;
    return withoutAlpha.isIdentity();
}

}  // namespace rt
