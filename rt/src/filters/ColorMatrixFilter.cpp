#include "rt/filters/ColorMatrixFilter.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "display/Premultiply.h"

namespace rt {

namespace {

// 255 / alpha for every alpha, 0 for transparent pixels: un-premultiplying without a division.
const std::array<float, 256> toStraight = [] {
    std::array<float, 256> table{};
    for (int alpha = 1; alpha < 256; ++alpha) table[alpha] = 255.0f / float(alpha);
    return table;
}();

// The pixel's channels without premultiplication, in the matrix's order: red, green, blue, alpha.
std::array<float, 4> unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    const float scale = toStraight[alpha];
    return {float((pixel >> 16) & 0xFF) * scale, float((pixel >> 8) & 0xFF) * scale, float(pixel & 0xFF) * scale,
            float(alpha)};
}

std::uint32_t toByte(float value) { return std::uint32_t(std::clamp(value, 0.0f, 255.0f) + 0.5f); }

}  // namespace

// Flat art repeats the same pixel along a row, so the last result is kept and reused.
void ColorMatrixFilter::apply(const PixelView& source, const PixelView& destination) const {
    assert(destination.width == source.width && destination.height == source.height);
    if (source.empty()) return;
    std::array<float, 20> m;
    std::copy(matrix_.begin(), matrix_.end(), m.begin());
    auto channel = [&](int row, const std::array<float, 4>& c) {
        const float* w = &m[5 * row];
        return toByte(w[0] * c[0] + w[1] * c[1] + w[2] * c[2] + w[3] * c[3] + w[4]);
    };
    auto transform = [&](std::uint32_t pixel) {
        const auto c = unpremultiplied(pixel);
        return premultiplied(channel(0, c) << 16 | channel(1, c) << 8 | channel(2, c), channel(3, c));
    };
    std::uint32_t lastPixel = source.row(0)[0];
    std::uint32_t lastResult = transform(lastPixel);
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* from = source.row(y);
        std::uint32_t* to = destination.row(y);
        for (int x = 0; x < source.width; ++x) {
            if (from[x] != lastPixel) {
                lastPixel = from[x];
                lastResult = transform(lastPixel);
            }
            to[x] = lastResult;
        }
    }
}

std::optional<std::vector<double>> ColorMatrixFilter::settings() const {
    std::vector<double> numbers{4};
    numbers.insert(numbers.end(), matrix_.begin(), matrix_.end());
    return numbers;
}

}  // namespace rt
