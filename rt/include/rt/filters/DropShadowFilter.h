/*
 * Describes one shadow by values fixed at construction, with no setters, so one instance can sit
 * in several filter lists. A caller sizes the destination from margin() before apply(), and
 * settings() lets a chain recognise an equal shadow.
 */
#pragma once
// A shadow: the image's glow moved by distance pixels at angle degrees (0 to the right, 90 down),
// rounded to whole pixels; BitmapFilter.h gives the semantics.
#include <cstdint>

#include "rt/filters/BitmapFilter.h"

namespace rt {

class DropShadowFilter final : public BitmapFilter {
public:
    explicit DropShadowFilter(double distance = 4, double angle = 45, std::uint32_t color = 0, double alpha = 1,
                              double blurX = 4, double blurY = 4, double strength = 1, int quality = 1,
                              bool inner = false, bool knockout = false, bool hideObject = false);

    double distance() const { return distance_; }
    double angle() const { return angle_; }
    std::uint32_t color() const { return color_; }
    double alpha() const { return alpha_; }
    double blurX() const { return blurX_; }
    double blurY() const { return blurY_; }
    double strength() const { return strength_; }
    int quality() const { return quality_; }
    bool inner() const { return inner_; }
    bool knockout() const { return knockout_; }
    bool hideObject() const { return hideObject_; }

    FilterMargin margin() const override;
    void apply(const PixelView& source, const PixelView& destination) const override;
    // Has to list each field that changes the output: with one left out, applyFiltersRemembered
    // could give back another shadow's image. The leading 3 tells it from a glow (1) or a blur
    // (2). Fields holding the constructor's defaults give {3, 4, 45, 0, 1, 4, 4, 1, 1, 0, 0, 0}. A
    // 32-bit colour fits a double exactly.
    std::optional<std::vector<double>> settings() const override {
        return std::vector<double>{3,      distance_, angle_,           double(color_), alpha_,
                                   blurX_, blurY_,    strength_,        double(quality_), double(inner_),
                                   double(knockout_), double(hideObject_)};
    }

private:
    double distance_;
    double angle_;
    std::uint32_t color_;
    double alpha_;
    double blurX_;
    double blurY_;
    double strength_;
    int quality_;
    bool inner_;
    bool knockout_;
    bool hideObject_;
};

}  // namespace rt
