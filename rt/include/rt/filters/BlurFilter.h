#pragma once
// Blurs all four channels of the image (BitmapFilter.h gives the blur's meaning).
#include "rt/filters/BitmapFilter.h"

namespace rt {

class BlurFilter final : public BitmapFilter {
public:
    explicit BlurFilter(double blurX = 4, double blurY = 4, int quality = 1);

    double blurX() const { return blurX_; }
    double blurY() const { return blurY_; }
    int quality() const { return quality_; }

    FilterMargin margin() const override;
    void apply(const PixelView& source, const PixelView& destination) const override;
    std::optional<std::vector<double>> settings() const override { return std::vector<double>{2, blurX_, blurY_, double(quality_)}; }

private:
    double blurX_;
    double blurY_;
    int quality_;
};

}  // namespace rt
