#pragma once
// A 4 x 5 colour matrix applied to every pixel's un-premultiplied colour, rows for red, green, blue and
// alpha: R' = m[0] R + m[1] G + m[2] B + m[3] A + m[4], and so on, channels and offsets on the 0..255
// scale, results clamped. A tint to one colour keeping alpha is {0,0,0,0,R, 0,0,0,0,G, 0,0,0,0,B, 0,0,0,1,0}.
#include <array>

#include "rt/filters/BitmapFilter.h"

namespace rt {

class ColorMatrixFilter final : public BitmapFilter {
public:
    using Matrix = std::array<double, 20>;
    static constexpr Matrix IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    explicit ColorMatrixFilter(const Matrix& matrix = IDENTITY) : matrix_(matrix) {}

    const Matrix& matrix() const { return matrix_; }

    FilterMargin margin() const override { return {}; }
    void apply(const PixelView& source, const PixelView& destination) const override;
    std::optional<std::vector<double>> settings() const override;

private:
    Matrix matrix_;
};

}  // namespace rt
