#pragma once
// A colour transform: every channel of an un-premultiplied pixel becomes
// value * multiplier + offset, clamped to 0..255. Offsets are in 0..255 units.
//
// t.concat(inner) makes t the transform that applies `inner` first and then the old t, so a child's
// effective transform is parent.concatenated(child).
#include <cstdint>

namespace rt {

struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    // Multipliers 0 and offsets the colour's channels: every pixel becomes that colour, alpha kept.
    void setColor(std::uint32_t rgb);
    std::uint32_t color() const;

    void concat(const ColorTransform& inner);
    ColorTransform concatenated(const ColorTransform& inner) const;

    // Applies the transform to one un-premultiplied ARGB pixel.
    std::uint32_t apply(std::uint32_t argb) const;

    bool isIdentity() const { return *this == ColorTransform{}; }
    // Only the alpha multiplier differs from the identity.
    bool isAlphaOnly() const;

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt
