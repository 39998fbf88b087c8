#pragma once
// One byte per pixel: the alpha (or the inverted alpha) that blurs and glows work on. Pixels beyond the
// plane count as `outside`, so that a blur near the border sees what lies past it.
#include <cstdint>
#include <vector>

#include "rt/PixelView.h"

namespace rt::filters {

struct AlphaPlane {
    // Rows are padded to whole blocks so that the blur runs in fixed-size blocks, which the compiler
    // vectorises. What the padding holds is never read back.
    static constexpr int BLOCK = 16;

    AlphaPlane(int width, int height, std::uint8_t outside)
        : width(width),
          height(height),
          stride((width + BLOCK - 1) / BLOCK * BLOCK),
          outside(outside),
          values(std::size_t(stride) * height, outside) {}

    std::uint8_t* row(int y) { return values.data() + std::size_t(y) * stride; }
    const std::uint8_t* row(int y) const { return values.data() + std::size_t(y) * stride; }

    int width;
    int height;
    int stride;
    std::uint8_t outside;
    std::vector<std::uint8_t> values;
};

// Copies the channel at bit `shift` of every source pixel into the plane, inverted if asked, with the
// source's pixel (0, 0) landing on the plane's (atX, atY). The source must fit inside the plane.
inline void copyChannel(const PixelView& source, int shift, bool inverted, AlphaPlane& plane, int atX, int atY) {
    const std::uint8_t flip = inverted ? 0xFF : 0;
    const int width = source.width;
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* __restrict from = source.row(y);
        std::uint8_t* __restrict to = plane.row(atY + y) + atX;
        for (int x = 0; x < width; ++x) to[x] = std::uint8_t(from[x] >> shift) ^ flip;
    }
}

}  // namespace rt::filters
