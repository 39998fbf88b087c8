#include "NumberPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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
constexpr int looksToTry = 8;          // colourings tried before the strongest is forced
constexpr int strengthSteps = 10;      // halvings of the strength range
constexpr double safety = 0.5;         // salience kept inside the band, for the grain added later

Rgb meanOf(const std::array<Rgb, 9>& parts) {
    Rgb sum;
    for (const Rgb& part : parts) sum = {sum.r + part.r / 9, sum.g + part.g / 9, sum.b + part.b / 9};
    return sum;
}

// How much a number is to stand out: at the default zoom about `salience`, never more than the
// band allows; at the largest zoom enough to be found, its excess at least `excess`.
struct Aim {
    double salience, excess;
    VisibilityBand band;

    bool metAtDefaultZoom(const InkContrast& measured) const { return measured.salience() >= salience; }
    bool withinBand(const InkContrast& atDefaultZoom) const {
        return atDefaultZoom.salience() <= band.mostAtDefaultZoom - safety;
    }
    // Inside the band at the largest zoom, and better, with strokes that stand out of any texture.
    bool readable(const InkContrast& atLargestZoom) const {
        return atLargestZoom.salience() >= band.leastAtLargestZoom + safety;
    }
    bool findable(const InkContrast& atLargestZoom) const {
        return readable(atLargestZoom) && atLargestZoom.excess() >= excess;
    }
};

// Over quiet parts of the picture less is needed.
Aim aimFor(double detail, const NumberStyle& style, VisibilityBand band, Prng& random) {
    const double share = style.quietShare + (1 - style.quietShare) * detail;
    return {style.minSalience + (style.maxSalience - style.minSalience) * share * random.uniform(), style.leastExcess,
            band};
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

// The least strength at which the paint meets `met`, which holds from some strength on; 1 when
// even that does not.
template <class Met>
double leastStrength(Met met) {
    if (!met(1.0)) return 1;
    double low = 0, high = 1;
    for (int i = 0; i < strengthSteps; ++i) {
        const double mid = (low + high) / 2;
        (met(mid) ? high : low) = mid;
    }
    return high;
}

struct Painted {
    bool findable;
    double atDefaultZoom;  // salience
};

// Paints one number over its unpainted place in the look at the least strength that meets the aim
// at the default zoom, more where that is too little to find it at the largest zoom, but never so
// much that it leaves the band at the default zoom: there a number inside the band at the largest
// zoom does without strokes that stand out of any texture.
Painted paintToAim(Canvas& canvas, const Canvas& barePicture, const Canvas::Patch& unpainted, InkCoverage& coverage,
                   const PlacedNumber& number, const NumberOutline& outline, NumberLook& look, const Aim& aim) {
    markInk(coverage.ink(), number, outline, look);
    // What the field's two zooms show of the number, the bare picture measured once for each.
    const auto seenAt = [&](Viewing viewing) {
        return [&, viewing, bare = shownByItself(barePicture.surface(), coverage, number.shape, viewing)] {
            return inkContrast(canvas.surface(), barePicture.surface(), coverage, number.shape, viewing, bare);
        };
    };
    const auto far = seenAt(Viewing::defaultZoom), near = seenAt(Viewing::largestZoom);
    const auto paintAt = [&](double strength) {
        unpainted.restore();
        look.strength = strength;
        paintNumber(canvas.cr(), number, outline, look);
    };
    // Each holds from some strength on.
    const auto aimMet = [&](double strength) {
        paintAt(strength);
        return aim.metAtDefaultZoom(far());
    };
    const auto findable = [&](double strength) {
        paintAt(strength);
        return aim.findable(near());
    };
    const auto tooMuch = [&](double strength) {
        paintAt(strength);
        return !aim.withinBand(far());
    };
    const double least = leastStrength(findable), aimed = leastStrength(aimMet);
    if (!tooMuch(std::max(least, aimed))) return {aim.findable(near()), far().salience()};
    const double most = leastStrength(tooMuch) - 1.0 / (1 << strengthSteps);
    if (least > most) {
        paintAt(most);
        if (aim.readable(near())) return {true, far().salience()};
    }
    paintAt(std::max(least, std::min(aimed, most)));
    return {aim.findable(near()), far().salience()};
}

}  // namespace

std::vector<std::size_t> paintNumbers(Canvas& canvas, const Canvas& barePicture, InkCoverage& coverage,
                                      const std::vector<PlacedNumber>& numbers, const NumberStyle& style,
                                      VisibilityBand band, NumberFont& font, Prng& random) {
    std::vector<std::size_t> misfits;
    // Every colour is taken from the bare picture, before any number covers part of it.
    std::vector<std::array<Rgb, 9>> backgrounds;
    std::vector<Aim> aims;
    for (const PlacedNumber& number : numbers) {
        const Box box = bounds(number.inkHull);
        backgrounds.push_back(canvas.colourGrid(box));
        aims.push_back(aimFor(canvas.detail(box), style, band, random));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const NumberOutline& outline = font.outline(numbers[i].text, numbers[i].bold);
        const Canvas::Patch unpainted(canvas, numbers[i].shape);
        // Where no look fits the band, the findable one that shows least at the default zoom.
        std::optional<std::pair<NumberLook, double>> leastSeen;
        bool fitted = false;
        for (int attempt = 1; attempt <= looksToTry && !fitted; ++attempt) {
            NumberLook look = chooseLook(backgrounds[i], attempt == looksToTry, random);
            const Painted painted = paintToAim(canvas, barePicture, unpainted, coverage, numbers[i], outline, look, aims[i]);
            fitted = painted.findable && painted.atDefaultZoom <= band.mostAtDefaultZoom - safety;
            if (painted.findable && (!leastSeen || painted.atDefaultZoom < leastSeen->second)) {
                leastSeen = {look, painted.atDefaultZoom};
            }
        }
        if (fitted) continue;
        misfits.push_back(i);
        if (leastSeen) {
            unpainted.restore();
            markInk(coverage.ink(), numbers[i], outline, leastSeen->first);
            paintNumber(canvas.cr(), numbers[i], outline, leastSeen->first);
        }
    }
    return misfits;
}
