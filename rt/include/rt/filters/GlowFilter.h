#pragma once
// A glow in one colour around the image (outer) or along the inside of its edges (inner);
// BitmapFilter.h gives the semantics.
#include <cstdint>

#include "rt/filters/BitmapFilter.h"

namespace rt {

class GlowFilter final : public BitmapFilter {
public:
    // color is 0xRRGGBB; alpha and strength scale the glow's opacity.
    explicit GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
                        double strength = 2, int quality = 1, bool inner = false, bool knockout = false);

    std::uint32_t color() const { return color_; }
    double alpha() const { return alpha_; }
    double blurX() const { return blurX_; }
    double blurY() const { return blurY_; }
    double strength() const { return strength_; }
    int quality() const { return quality_; }
    bool inner() const { return inner_; }
    bool knockout() const { return knockout_; }

    FilterMargin margin() const override;
    void apply(const PixelView& source, const PixelView& destination) const override;
    std::optional<std::vector<double>> settings() const override {
        return std::vector<double>{1, double(color_), alpha_, blurX_, blurY_, strength_, double(quality_), double(inner_),
                                   double(knockout_)};
    }

private:
    std::uint32_t color_;
    double alpha_;
    double blurX_;
    double blurY_;
    double strength_;
    int quality_;
    bool inner_;
    bool knockout_;
};

}  // namespace rt
