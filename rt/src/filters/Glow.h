#pragma once
// What glows and drop shadows have in common: a blurred, tinted copy of the source's alpha, moved by
// an offset, drawn below the source (outer) or over it, masked by it (inner).
#include <cstdint>

#include "BoxBlur.h"
#include "rt/filters/BitmapFilter.h"

namespace rt::filters {

struct GlowLook {
    std::uint32_t color;  // 0xRRGGBB
    double alpha;
    double strength;
    BoxBlur blur;
    bool inner;
    bool knockout;
    bool hideObject;
    int offsetX = 0;
    int offsetY = 0;
};

FilterMargin glowMargin(const GlowLook& look);

void paintGlow(const GlowLook& look, const PixelView& source, const PixelView& destination);

}  // namespace rt::filters
