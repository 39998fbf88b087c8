/*
 * Draws a glow with the painter that drop shadows use too. The constructor brings the settings
 * into range, and margin() and apply() both go through lookOf(), so the room asked for matches
 * what gets painted.
 */
#include "rt/filters/GlowFilter.h"

#include <algorithm>

#include "Glow.h"

namespace rt {

GlowFilter::GlowFilter(std::uint32_t color, double alpha, double blurX, double blurY, double strength,
                       int quality, bool inner, bool knockout)
    : color_(color & 0xFFFFFF),
      alpha_(std::clamp(alpha, 0.0, 1.0)),
      blurX_(filters::clampBlurSize(blurX, "GlowFilter blurX")),
      blurY_(filters::clampBlurSize(blurY, "GlowFilter blurY")),
      strength_(std::clamp(strength, 0.0, 255.0)),
      quality_(filters::clampQuality(quality, "GlowFilter quality")),
      inner_(inner),
      knockout_(knockout) {}

static filters::GlowLook lookOf(const GlowFilter& f) {
    // The closing false is hideObject; the offsets keep their default of 0, so opposite margins
    // are equal.
    return {f.color(), f.alpha(), f.strength(), {f.blurX(), f.blurY(), f.quality()}, f.inner(), f.knockout(), false};
}

FilterMargin GlowFilter::margin() const { return filters::glowMargin(lookOf(*this)); }

void GlowFilter::apply(const PixelView& source, const PixelView& destination) const {
    filters::paintGlow(lookOf(*this), source, destination);
}

}  // namespace rt
