#pragma once
// A view of premultiplied ARGB32 pixels in memory (the layout of a Cairo image surface): rows of
// `width` 32-bit pixels, `strideBytes` apart, alpha in the top byte. Filters and pixel-level code work
// on views so they need no drawing library.
#include <cstddef>
#include <cstdint>

namespace rt {

struct PixelView {
    std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int strideBytes = 0;

    std::uint32_t* row(int y) const { return reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * strideBytes); }
    std::uint32_t& at(int x, int y) const { return row(y)[x]; }
    bool empty() const { return !data || width <= 0 || height <= 0; }
};

}  // namespace rt
