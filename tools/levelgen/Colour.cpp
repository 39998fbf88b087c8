/*
 * Converts colours between packed hex, RGB, HSL and CIELAB, blends them and measures how different
 * two look. The HSL pair shifts hue and lightness, while toLab undoes the sRGB curve before its
 * matrix, since XYZ sums are only right on linear light. colourDifference is toLab on both colours
 * followed by a straight-line distance.
 */
#include "Colour.h"

#include <algorithm>
#include <cmath>

Rgb hex(std::uint32_t rrggbb) {
    return {((rrggbb >> 16) & 0xFF) / 255.0, ((rrggbb >> 8) & 0xFF) / 255.0, (rrggbb & 0xFF) / 255.0};
}

Hsl toHsl(Rgb c) {
    const double high = std::max({c.r, c.g, c.b});
    const double low = std::min({c.r, c.g, c.b});
    const double l = (high + low) / 2;
    const double d = high - low;
    // Greys leave here with hue 0, because the divisions by d below would otherwise be by zero.
    if (d < 1e-9) return {0, 0, l};
    const double s = l > 0.5 ? d / (2 - high - low) : d / (high + low);
    double h;
    if (high == c.r) {
        // Adding 6 keeps the hue from going negative: r 1, g 0, b 0.5 gives -0.5 + 6 = 5.5, so 330
        // degrees.
        h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
    } else if (high == c.g) {
        h = (c.b - c.r) / d + 2;
    } else {
        h = (c.r - c.g) / d + 4;
    }
    return {h * 60, s, l};
}

namespace {

double hueChannel(double p, double q, double t) {
    // Wraps the third-turn offsets from toRgb into [0, 1), so -1/3 becomes 2/3.
    t -= std::floor(t);
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

Rgb toRgb(Hsl c) {
    const double s = clamp01(c.s);
    const double l = clamp01(c.l);
    if (s < 1e-9) return {l, l, l};
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    const double h = c.h / 360;
    return {hueChannel(p, q, h + 1.0 / 3), hueChannel(p, q, h), hueChannel(p, q, h - 1.0 / 3)};
}

// The amount is not clamped, so values outside [0, 1] go past either end colour.
Rgb mix(Rgb from, Rgb to, double amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
            from.b + (to.b - from.b) * amount};
}

Rgb lighter(Rgb colour, double amount) { return mix(colour, {1, 1, 1}, amount); }
Rgb darker(Rgb colour, double amount) { return mix(colour, {0, 0, 0}, amount); }

namespace {

double labCurve(double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; }

}  // namespace

Lab toLab(Rgb c) {
    const double r = linear(clamp01(c.r)), g = linear(clamp01(c.g)), b = linear(clamp01(c.b));
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const double fx = labCurve(x), fy = labCurve(y), fz = labCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double colourDifference(Rgb a, Rgb b) { return labDifference(toLab(a), toLab(b)); }

double labDifference(Lab p, Lab q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}
