#include "NumberPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "InkContrast.h"
#include "Paint.h"

namespace {

// How a number is laid onto the picture. A tint darkens (multiply) or lightens (screen) the
// picture under the glyph, so its texture shows through and the number reads as a change of
// shade; a solid number covers it with one colour.
enum class Blend { solid, darken, lighten };

struct NumberLook {
    Blend blend = Blend::solid;
    Rgb colour;
    double strength = 1;  // the face's opacity; the outline's is outlineOpacity times it
    double outline = 0;   // px, 0 for none
    Rgb outlineColour;
};

constexpr double outlineOpacity = 0.6;
constexpr int looksToTry = 4;          // colourings tried before the strongest is forced
constexpr int strengthSteps = 10;      // halvings of the strength range

Rgb meanOf(const std::array<Rgb, 9>& parts) {
    Rgb sum;
    for (const Rgb& part : parts) sum = {sum.r + part.r / 9, sum.g + part.g / 9, sum.b + part.b / 9};
    return sum;
}

// How much a number is to stand out, at least.
struct Aim {
    double salience, excess;

    bool metBy(const InkContrast& measured) const {
        return measured.salience() >= salience && measured.excess() >= excess;
    }
};

// Over quiet parts of the picture less is needed.
Aim aimFor(double detail, const NumberStyle& style, Prng& random) {
    const double share = style.quietShare + (1 - style.quietShare) * detail;
    return {style.minSalience + (style.maxSalience - style.minSalience) * share * random.uniform(), style.leastExcess};
}

// A colour near the picture's own, turned a little in hue. The last resort is a solid colour far
// lighter or darker than the picture, which stands out of any texture.
NumberLook chooseLook(const std::array<Rgb, 9>& parts, bool lastResort, Prng& random) {
    const Rgb background = meanOf(parts);
    NumberLook look;
    Hsl hue = toHsl(background);
    hue.h += random.spread(28);
    if (hue.h < 0) hue.h += 360;
    hue.s = std::clamp(hue.s * random.uniform(0.75, 1.2) + 0.04, 0.0, 0.85);
    const double lightness = toHsl(background).l;
    const bool darken = lightness > 0.6 || (lightness > 0.3 && random.chance(0.5));
    if (lastResort) {
        look.blend = Blend::solid;
        hue.l = std::clamp(lightness + (darken ? -0.45 : 0.45), 0.03, 0.97);
    } else if (random.chance(0.75)) {
        look.blend = darken ? Blend::darken : Blend::lighten;
        hue.l = darken ? random.uniform(0.25, 0.45) : random.uniform(0.6, 0.8);
    } else {
        look.blend = Blend::solid;
        hue.l = std::clamp(lightness + (darken ? -1 : 1) * random.uniform(0.15, 0.3), 0.05, 0.95);
    }
    look.colour = toRgb(hue);
    if (!lastResort && random.chance(0.3)) {
        look.outline = random.uniform(1.0, 2.0);
        look.outlineColour = darken ? darker(look.colour, 0.3) : lighter(look.colour, 0.3);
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

void appendPolygon(cairo_t* cr, const Polygon& polygon) {
    for (const Point& p : polygon) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void paintNumber(cairo_t* cr, const PlacedNumber& number, const NumberOutline& outline, const NumberLook& look) {
    cairo_save(cr);
    appendOutline(cr, number, outline);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_operator(cr, look.blend == Blend::darken    ? CAIRO_OPERATOR_MULTIPLY
                           : look.blend == Blend::lighten ? CAIRO_OPERATOR_SCREEN
                                                          : CAIRO_OPERATOR_OVER);
    draw::colour(cr, look.colour, look.strength);
    if (look.outline > 0) {
        cairo_fill_preserve(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        draw::stroke(cr, look.outlineColour, look.outline, outlineOpacity * look.strength);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Marks the pixels that the number's paint covers, its outline's stroke included, in place of
// what an earlier look of the same number marked. Shapes never overlap, so clearing its shape
// leaves every other number's marks alone.
void markInk(cairo_t* cr, const PlacedNumber& number, const NumberOutline& outline, const NumberLook& look) {
    cairo_save(cr);
    appendPolygon(cr, number.shape);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgb(cr, 0, 0, 0);
    appendOutline(cr, number, outline);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (look.outline > 0) {
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, look.outline);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Paints one number over its unpainted place in the look, at the least strength that meets the
// aim; at full strength when even that does not. Returns whether the aim was met.
bool paintToAim(Canvas& canvas, const Canvas& barePicture, const Canvas::Patch& unpainted, InkCoverage& coverage,
                const PlacedNumber& number, const NumberOutline& outline, NumberLook& look, const Aim& aim) {
    markInk(coverage.ink(), number, outline, look);
    const double shownByItself = bareContrast(barePicture.surface(), coverage, number.shape);
    const auto paintAt = [&](double strength) {
        unpainted.restore();
        look.strength = strength;
        paintNumber(canvas.cr(), number, outline, look);
        return aim.metBy(inkContrast(canvas.surface(), barePicture.surface(), coverage, number.shape, shownByItself));
    };
    if (!paintAt(1)) return false;
    double low = 0, high = 1;
    for (int i = 0; i < strengthSteps; ++i) {
        const double mid = (low + high) / 2;
        (paintAt(mid) ? high : low) = mid;
    }
    return paintAt(high);
}

}  // namespace

void paintNumbers(Canvas& canvas, const Canvas& barePicture, InkCoverage& coverage,
                  const std::vector<PlacedNumber>& numbers, const NumberStyle& style, NumberFont& font,
                  Prng& random) {
    // Every colour is taken from the bare picture, before any number covers part of it.
    std::vector<std::array<Rgb, 9>> backgrounds;
    std::vector<Aim> aims;
    for (const PlacedNumber& number : numbers) {
        const Box box = bounds(number.inkHull);
        backgrounds.push_back(canvas.colourGrid(box));
        aims.push_back(aimFor(canvas.detail(box), style, random));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const NumberOutline& outline = font.outline(numbers[i].text, numbers[i].bold);
        const Canvas::Patch unpainted(canvas, numbers[i].shape);
        for (int attempt = 1; attempt <= looksToTry; ++attempt) {
            NumberLook look = chooseLook(backgrounds[i], attempt == looksToTry, random);
            if (paintToAim(canvas, barePicture, unpainted, coverage, numbers[i], outline, look, aims[i])) break;
        }
    }
}
