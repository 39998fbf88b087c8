#include "NumberPainter.h"

#include <algorithm>
#include <array>

#include "Paint.h"

namespace {

// How a number is laid onto the picture. A tint darkens (multiply) or lightens (screen) the
// picture under the glyph, so its texture shows through and the number reads as a change of
// shade; a solid number covers it with one colour.
enum class Blend { solid, darken, lighten };

struct NumberLook {
    Blend blend = Blend::solid;
    Rgb colour;
    double alpha = 1;
    double outline = 0;  // px, 0 for none
    Rgb outlineColour;
};

Rgb blended(Blend blend, Rgb under, Rgb colour, double alpha) {
    const auto channel = [&](double u, double c) {
        const double top = blend == Blend::darken ? u * c : blend == Blend::lighten ? 1 - (1 - u) * (1 - c) : c;
        return u + (top - u) * alpha;
    };
    return {channel(under.r, colour.r), channel(under.g, colour.g), channel(under.b, colour.b)};
}

// The least opacity at which the number looks as different from the background as asked, or
// full opacity when it cannot.
double opacityFor(Blend blend, Rgb background, Rgb colour, double difference) {
    double low = 0, high = 1;
    if (colourDifference(blended(blend, background, colour, 1), background) < difference) return 1;
    for (int i = 0; i < 24; ++i) {
        const double mid = (low + high) / 2;
        (colourDifference(blended(blend, background, colour, mid), background) >= difference ? high : low) = mid;
    }
    return high;
}

// The opacity beyond which some part of the picture under the number would show it more than
// allowed, so that a number over both a cloud and the sky does not flash on either.
double opacityCap(Blend blend, const std::array<Rgb, 9>& parts, Rgb colour, double difference) {
    double cap = 1;
    for (const Rgb& part : parts) {
        double low = 0, high = 1;
        if (colourDifference(blended(blend, part, colour, 1), part) <= difference) continue;
        for (int i = 0; i < 24; ++i) {
            const double mid = (low + high) / 2;
            (colourDifference(blended(blend, part, colour, mid), part) > difference ? high : low) = mid;
        }
        cap = std::min(cap, low);
    }
    return cap;
}

// Over quiet parts of the picture a number needs less difference to be found than over detail.
double differenceFor(double detail, const NumberStyle& style, Prng& random) {
    return random.uniform(style.minDifference, style.maxDifference) * (style.quietShare + (1 - style.quietShare) * detail);
}

Rgb meanOf(const std::array<Rgb, 9>& parts) {
    Rgb sum;
    for (const Rgb& part : parts) sum = {sum.r + part.r / 9, sum.g + part.g / 9, sum.b + part.b / 9};
    return sum;
}

NumberLook chooseLook(const std::array<Rgb, 9>& parts, double difference, Prng& random) {
    const Rgb background = meanOf(parts);
    NumberLook look;
    Hsl hue = toHsl(background);
    hue.h += random.spread(28);
    if (hue.h < 0) hue.h += 360;
    hue.s = std::clamp(hue.s * random.uniform(0.75, 1.2) + 0.04, 0.0, 0.85);
    const double lightness = toHsl(background).l;
    const bool darken = lightness > 0.6 || (lightness > 0.3 && random.chance(0.5));
    if (random.chance(0.75)) {
        look.blend = darken ? Blend::darken : Blend::lighten;
        hue.l = darken ? random.uniform(0.25, 0.45) : random.uniform(0.6, 0.8);
    } else {
        look.blend = Blend::solid;
        hue.l = std::clamp(lightness + (darken ? -1 : 1) * random.uniform(0.15, 0.3), 0.05, 0.95);
    }
    look.colour = toRgb(hue);
    look.alpha = std::min(opacityFor(look.blend, background, look.colour, difference),
                          opacityCap(look.blend, parts, look.colour, difference * 1.4));
    if (random.chance(0.3)) {
        const Rgb face = blended(look.blend, background, look.colour, look.alpha);
        look.outline = random.uniform(1.0, 2.0);
        look.outlineColour = darken ? darker(face, 0.3) : lighter(face, 0.3);
    }
    return look;
}

void appendOutline(cairo_t* cr, const PlacedNumber& number, const NumberOutline& outline) {
    cairo_save(cr);
    cairo_translate(cr, number.centre.x, number.centre.y);
    cairo_rotate(cr, number.angle);
    cairo_scale(cr, number.scale, number.scale);
    cairo_append_path(cr, outline.path.get());
    cairo_restore(cr);
}

void paintNumber(cairo_t* cr, const PlacedNumber& number, const NumberOutline& outline, const NumberLook& look) {
    cairo_save(cr);
    appendOutline(cr, number, outline);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_operator(cr, look.blend == Blend::darken    ? CAIRO_OPERATOR_MULTIPLY
                           : look.blend == Blend::lighten ? CAIRO_OPERATOR_SCREEN
                                                          : CAIRO_OPERATOR_OVER);
    draw::colour(cr, look.colour, look.alpha);
    if (look.outline > 0) {
        cairo_fill_preserve(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        draw::stroke(cr, look.outlineColour, look.outline, 0.6);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void paintNumbers(Canvas& canvas, const std::vector<PlacedNumber>& numbers, const NumberStyle& style,
                  NumberFont& font, Prng& random) {
    // Every colour is taken from the bare picture, before any number covers part of it.
    std::vector<NumberLook> looks;
    for (const PlacedNumber& number : numbers) {
        const Box box = bounds(number.inkHull);
        looks.push_back(chooseLook(canvas.colourGrid(box), differenceFor(canvas.detail(box), style, random), random));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        paintNumber(canvas.cr(), numbers[i], font.outline(numbers[i].text, numbers[i].bold), looks[i]);
    }
}
