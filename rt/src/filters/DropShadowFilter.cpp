/*
 * Draws a drop shadow as a glow moved by an offset. The constructor brings the settings into range
 * once, and margin() and apply() each build the same GlowLook from them through lookOf(). Both
 * must keep using it, since paintGlow() asserts that the destination is the source grown by
 * exactly that margin.
 */
#include "rt/filters/DropShadowFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Glow.h"

namespace rt {

// At strength 255 a blurred value of 1 already reaches 255, so a higher limit would change
// nothing.
DropShadowFilter::DropShadowFilter(double distance, double angle, std::uint32_t color, double alpha, double blurX,
                                   double blurY, double strength, int quality, bool inner, bool knockout,
                                   bool hideObject)
    : distance_(distance),
      angle_(angle),
      color_(color & 0xFFFFFF),
      alpha_(std::clamp(alpha, 0.0, 1.0)),
      blurX_(filters::clampBlurSize(blurX, "DropShadowFilter blurX")),
      blurY_(filters::clampBlurSize(blurY, "DropShadowFilter blurY")),
      strength_(std::clamp(strength, 0.0, 255.0)),
      quality_(filters::clampQuality(quality, "DropShadowFilter quality")),
      inner_(inner),
      knockout_(knockout),
      hideObject_(hideObject) {}

static filters::GlowLook lookOf(const DropShadowFilter& f) {
    // The offset is rounded to whole pixels, with y growing downwards: distance 4 at 45 degrees
    // gives 2.83 both ways, so 3 right and 3 down.
    const double radians = f.angle() * std::numbers::pi / 180;
    return {f.color(),
            f.alpha(),
            f.strength(),
            {f.blurX(), f.blurY(), f.quality()},
            f.inner(),
            f.knockout(),
            f.hideObject(),
            int(std::lround(f.distance() * std::cos(radians))),
            int(std::lround(f.distance() * std::sin(radians)))};
}

FilterMargin DropShadowFilter::margin() const { return filters::glowMargin(lookOf(*this)); }

void DropShadowFilter::apply(const PixelView& source, const PixelView& destination) const {
    filters::paintGlow(lookOf(*this), source, destination);
}

}  // namespace rt
