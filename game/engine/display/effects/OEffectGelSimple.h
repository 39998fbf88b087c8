#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/effects/OEffect.h"

namespace rt {
class DropShadowFilter;
class GlowFilter;
}  // namespace rt

// The glossy gel look: the silhouette filled with one colour, a thin dark inner glow along its edges,
// a soft outer glow and, when the preset throws one, a drop shadow, on a canvas grown by a padding
// that holds the glows (what reaches past it is cut). The element keeps its place and logical size;
// only its bitmap grows.
//
// Colour: a registered name, a hue in degrees as text ("0" to "360", saturation from a table per 30
// degrees, brightness 1, glows at saturation 1 and brightness 0.3), or "hue,saturation,brightness"
// (glows likewise). Colour records: iCH hue, iCS saturation and iCB brightness of the art (the shadow
// at half that brightness), iSS saturation of the glows, iSB brightness of the outer glow (the inner
// glow at half). Filter records: iBorder padding and iF0SD shadow distance in design units, iAngle
// shadow angle in degrees; optional iShade, a factor of the art's and the shadow's brightness (a
// darker tone of the same hue, 1 when absent), and iPlate, the opacity of a black plate with rounded
// corners that fills the canvas beneath the art (none when absent), so that the art reads over any
// picture. Padding, shadow distance and the outer glow's blur scale with OGlobal::Scale() x
// strength; the padding is rounded up to whole pixels.
//
// An unregistered filter name, or a colour text without commas that is neither registered nor a
// number, leaves the look as it was. Before any look is set, Apply draws the black silhouette.
class OEffectGelSimple : public OEffect {
public:
    void Init(std::string_view colour, std::string_view filter, double strength = 1) override;
    std::shared_ptr<OBM> Apply(const rt::Value& spec, double scale = 1, double x = 0, double y = 0) override;

    // The current look.
    const std::shared_ptr<const rt::DropShadowFilter>& iF0S() const { return shadow_; }
    const std::shared_ptr<const rt::GlowFilter>& iF1G0() const { return innerGlow_; }
    const std::shared_ptr<const rt::GlowFilter>& iF1G1() const { return outerGlow_; }
    std::uint32_t iColor() const { return color_; }
    double iBorder() const { return border_; }
    double iPlate() const { return plate_; }

private:
    std::shared_ptr<const rt::DropShadowFilter> shadow_;
    std::shared_ptr<const rt::GlowFilter> innerGlow_;
    std::shared_ptr<const rt::GlowFilter> outerGlow_;
    std::uint32_t color_ = 0;
    double border_ = 0;
    double plate_ = 0;
};
