#include "engine/display/effects/OEffectGelSimple.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"
#include "engine/display/effects/OEffects.h"
#include "rt/BitmapData.h"
#include "rt/Shape.h"
#include "rt/filters/ColorMatrixFilter.h"
#include "rt/filters/DropShadowFilter.h"
#include "rt/filters/FilterChain.h"
#include "rt/filters/GlowFilter.h"

namespace {

// The numbers of a colour record that the look reads.
struct Colour {
    double hue, saturation, brightness, glowSaturation, glowBrightness;
};

constexpr double HUE_GLOW_SATURATION = 1;
constexpr double HUE_GLOW_BRIGHTNESS = 0.3;

// Art saturation in per cent of a hue written as text, one entry per 30 degrees from 0; blended in
// a straight line between the two ends of the hue's sector.
constexpr std::array<double, 12> HUE_SATURATION = {50, 50, 60, 60, 50, 50, 40, 40, 30, 30, 40, 40};

std::optional<Colour> hueColour(std::string_view text) {
    double value = rt::stringToNumber(text);
    if (!std::isfinite(value)) return std::nullopt;
    double hue = std::fmod(std::fmod(value, 360) + 360, 360);  // in [0, 360) for negative hues too
    int sector = static_cast<int>(hue / 30), next = (sector + 1) % 12;
    double saturation =
        (HUE_SATURATION[sector] + (HUE_SATURATION[next] - HUE_SATURATION[sector]) * (hue / 30 - sector)) * 0.01;
    return Colour{hue, saturation, 1, HUE_GLOW_SATURATION, HUE_GLOW_BRIGHTNESS};
}

// "hue,saturation,brightness"; fewer than three numbers are no colour.
std::optional<Colour> tripleColour(std::string_view text) {
    std::array<double, 3> parts{};
    std::size_t start = 0;
    for (double& part : parts) {
        if (start > text.size()) return std::nullopt;
        std::size_t end = std::min(text.find(',', start), text.size());
        part = rt::stringToNumber(text.substr(start, end - start));
        if (!std::isfinite(part)) return std::nullopt;
        start = end + 1;
    }
    return Colour{parts[0], parts[1], parts[2], HUE_GLOW_SATURATION, HUE_GLOW_BRIGHTNESS};
}

Colour recordColour(const rt::Value& record) {
    return {record["iCH"].toNumber(), record["iCS"].toNumber(), record["iCB"].toNumber(), record["iSS"].toNumber(),
            record["iSB"].toNumber()};
}

// A field that most presets leave out, or the value that stands for its absence.
double optionalField(const rt::Value& preset, const char* name, double absent) {
    const double value = preset[name].toNumber();
    return std::isfinite(value) ? value : absent;
}

// Every pixel takes the colour and keeps its alpha.
std::shared_ptr<const rt::BitmapFilter> tint(std::uint32_t rgb) {
    double red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
    return std::make_shared<rt::ColorMatrixFilter>(
        rt::ColorMatrixFilter::Matrix{0, 0, 0, 0, red, 0, 0, 0, 0, green, 0, 0, 0, 0, blue, 0, 0, 0, 1, 0});
}

// A premultiplied pixel laid over another; over nothing, the pixel itself.
std::uint32_t over(std::uint32_t top, std::uint32_t below) {
    if (below == 0) return top;
    const std::uint32_t keep = 255 - (top >> 24);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t channel = (top >> shift & 0xFF) + ((below >> shift & 0xFF) * keep + 127) / 255;
        out |= std::min<std::uint32_t>(channel, 255) << shift;
    }
    return out;
}

// Lays the image over the bitmap with its corner at (dx, dy); what falls outside is cut. Over a
// bitmap still empty, the image's pixels are copied as they are.
void drawInto(const rt::FilteredImage& image, rt::BitmapData& target, int dx, int dy, bool empty) {
    rt::PixelView pixels = target.pixels();
    int left = std::max(0, dx), right = std::min(pixels.width, dx + image.width);
    int top = std::max(0, dy), bottom = std::min(pixels.height, dy + image.height);
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* row = pixels.row(y);
        const std::uint32_t* source = image.pixels.data() + std::size_t(y - dy) * image.width - dx;
        if (empty) {
            std::copy(source + left, source + right, row + left);
            continue;
        }
        for (int x = left; x < right; ++x) row[x] = over(source[x], row[x]);
    }
    target.markChanged();
}

// A black rounded plate of that opacity over the whole bitmap, its corners rounded by `corner` pixels.
void drawPlate(rt::BitmapData& target, double opacity, double corner) {
    rt::Shape plate;
    plate.graphics().beginFill(0x000000, opacity);
    plate.graphics().drawRoundRect(0, 0, target.width(), target.height(), 2 * corner, 2 * corner);
    target.draw(plate);
}

}  // namespace

void OEffectGelSimple::Init(std::string_view colour, std::string_view filter, double strength) {
    const rt::Value* preset = FindFilter(filter);
    if (!preset) return;
    std::optional<Colour> look;
    if (const rt::Value* record = FindColor(colour)) {
        look = recordColour(*record);
    } else {
        look = colour.find(',') == std::string_view::npos ? hueColour(colour) : tripleColour(colour);
    }
    if (!look) return;
    double k = OGlobal::Scale() * strength;
    const double brightness = look->brightness * optionalField(*preset, "iShade", 1);
    shadow_ = std::make_shared<rt::DropShadowFilter>(
        (*preset)["iF0SD"].toNumber() * k, (*preset)["iAngle"].toNumber(),
        ODisplay::HSBToRGB(look->hue, look->saturation, brightness * 0.5), 0.5, 2, 2, 1, 2);
    innerGlow_ = std::make_shared<rt::GlowFilter>(
        ODisplay::HSBToRGB(look->hue, look->glowSaturation, look->glowBrightness * 0.5), 0.7, 0.8, 0.8, 2, 3, true);
    outerGlow_ = std::make_shared<rt::GlowFilter>(
        ODisplay::HSBToRGB(look->hue, look->glowSaturation, look->glowBrightness), 0.7, 4 * k, 4 * k, 2, 3);
    color_ = ODisplay::HSBToRGB(look->hue, look->saturation, brightness);
    plate_ = optionalField(*preset, "iPlate", 0);
    // Whole pixels; the tolerance keeps products such as 8 x 1.5 from rounding up past their value.
    border_ = std::ceil((*preset)["iBorder"].toNumber() * k - 1e-9);
}

std::shared_ptr<OBM> OEffectGelSimple::Apply(const rt::Value& spec, double scale, double x, double y) {
    auto base = OBM::Make(spec, scale, x, y, 0);
    rt::FilterList filters{tint(color_)};
    if (innerGlow_) filters.push_back(innerGlow_);
    if (outerGlow_) filters.push_back(outerGlow_);
    if (shadow_ && shadow_->distance() > 0) filters.push_back(shadow_);
    if (OEffects::Preparing()) {
        // A draft's bitmap is never drawn into: the worker reads it as it stands.
        rt::rememberFiltersAhead(filters, base->iBM->pixels(), base->iBM);
        return base;
    }
    auto image = rt::applyFiltersRemembered(filters, base->iBM->pixels());
    int border = static_cast<int>(border_);
    auto canvas =
        std::make_shared<rt::BitmapData>(base->iBM->width() + 2 * border, base->iBM->height() + 2 * border, true, 0);
    if (plate_ > 0) drawPlate(*canvas, plate_, border);
    drawInto(*image, *canvas, border - image->margin.left, border - image->margin.top, plate_ <= 0);
    return std::make_shared<OBM>(canvas, base->iX - border, base->iY - border, base->iWidth, base->iHeight);
}
