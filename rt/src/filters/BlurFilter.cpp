/*
 * Blurs a picture by splitting it into four one-byte planes, running the same box blur on each and
 * merging them again. The blur reaches past the source's edges, so the destination must be larger
 * by the margin on every side. margin and apply build their BoxBlur from the same settings, which
 * keeps the two in step.
 */
#include "rt/filters/BlurFilter.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "BoxBlur.h"

namespace rt {

BlurFilter::BlurFilter(double blurX, double blurY, int quality)
    : blurX_(filters::clampBlurSize(blurX, "BlurFilter blurX")),
      blurY_(filters::clampBlurSize(blurY, "BlurFilter blurY")),
      quality_(filters::clampQuality(quality, "BlurFilter quality")) {}

FilterMargin BlurFilter::margin() const {
    filters::BoxBlur blur(blurX_, blurY_, quality_);
    return {blur.spreadX(), blur.spreadY(), blur.spreadX(), blur.spreadY()};
}

// Each channel is blurred on its own plane; premultiplied colour blurs like alpha, so no channel can
// end up above its alpha except by rounding, which the merge clamps.
void BlurFilter::apply(const PixelView& source, const PixelView& destination) const {
    const filters::BoxBlur blur(blurX_, blurY_, quality_);
    const int spreadX = blur.spreadX();
    const int spreadY = blur.spreadY();
    // With a spreadX of 3, a source 10 pixels wide needs a destination of 16.
    assert(destination.width == source.width + 2 * spreadX && destination.height == source.height + 2 * spreadY);

    // Pixels outside the source start as transparent, so the edges fade out.
    const filters::AlphaPlane blank(destination.width, destination.height, 0);
    std::array<filters::AlphaPlane, 4> channels{blank, blank, blank, blank};  // blue, green, red, alpha
    for (int c = 0; c < 4; ++c) {
        // Channel c sits at bit 8 * c, so c = 2 takes red from bit 16.
        filters::copyChannel(source, 8 * c, false, channels[c], spreadX, spreadY);
        blur.apply(channels[c]);
    }
    for (int y = 0; y < destination.height; ++y) {
        std::uint32_t* out = destination.row(y);
        const std::uint8_t* blue = channels[0].row(y);
        const std::uint8_t* green = channels[1].row(y);
        const std::uint8_t* red = channels[2].row(y);
        const std::uint8_t* alpha = channels[3].row(y);
        for (int x = 0; x < destination.width; ++x) {
            std::uint32_t a = alpha[x];
            // If rounding leaves red at 101 over an alpha of 100, 100 is stored.
            out[x] = a << 24 | std::min<std::uint32_t>(red[x], a) << 16 | std::min<std::uint32_t>(green[x], a) << 8 |
                     std::min<std::uint32_t>(blue[x], a);
        }
    }
}

}  // namespace rt
