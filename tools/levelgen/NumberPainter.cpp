#include "NumberPainter.h"

#include <algorithm>

#include "Paint.h"

namespace {

struct NumberLook {
    Rgb fill;
    Rgb second;  // the fill's other end when it runs as a gradient
    bool gradient = false;
    double outline = 0;  // px, 0 for none
    Rgb outlineColour;
    bool shadow = false;
};

// The lightness at which a colour reaches the contrast against the background, moving one way.
Rgb towardsContrast(Rgb colour, Rgb background, double contrast, bool lighten) {
    double low = lighten ? toHsl(colour).l : 0, high = lighten ? 1 : toHsl(colour).l;
    for (int i = 0; i < 24; ++i) {
        const double mid = (low + high) / 2;
        const bool enough = contrastRatio(withLightness(colour, mid), background) >= contrast;
        if (enough == lighten) high = mid; else low = mid;
    }
    return withLightness(colour, lighten ? high : low);
}

Rgb contrasting(Rgb background, double contrast, Prng& random) {
    Hsl hsl = toHsl(background);
    hsl.h += random.spread(35);
    if (hsl.h < 0) hsl.h += 360;
    hsl.s = std::clamp(hsl.s * random.uniform(0.85, 1.35) + 0.06, 0.0, 0.95);
    const Rgb start = toRgb(hsl);
    const bool preferLighter = hsl.l < 0.45 || (hsl.l < 0.62 && random.chance(0.4));
    const Rgb lit = towardsContrast(start, background, contrast, true);
    const Rgb dim = towardsContrast(start, background, contrast, false);
    const bool litReaches = contrastRatio(lit, background) >= contrast * 0.98;
    const bool dimReaches = contrastRatio(dim, background) >= contrast * 0.98;
    if (preferLighter ? litReaches : !dimReaches) return lit;
    return dim;
}

// Over quiet parts of the picture a number needs less contrast to be found than over detail.
double contrastFor(double lightnessSpread, const NumberStyle& style, Prng& random) {
    const double detail = std::min(1.0, lightnessSpread / 0.08);
    return 1 + (random.uniform(style.minContrast, style.maxContrast) - 1) * (0.45 + 0.55 * detail);
}

NumberLook chooseLook(Rgb background, double contrast, Prng& random) {
    NumberLook look;
    look.fill = contrasting(background, contrast, random);
    look.gradient = random.chance(0.3);
    look.second = shiftHue(look.fill, random.spread(40));
    if (random.chance(0.35)) {
        look.outline = random.uniform(1.0, 2.2);
        look.outlineColour = mix(look.fill, background, 0.5);
        look.outlineColour = luminance(look.fill) > luminance(background) ? darker(look.outlineColour, 0.35)
                                                                          : lighter(look.outlineColour, 0.3);
    }
    look.shadow = random.chance(0.2);
    return look;
}

void appendOutline(cairo_t* cr, const PlacedNumber& number, const NumberOutline& outline, Point offset = {}) {
    cairo_save(cr);
    cairo_translate(cr, number.centre.x + offset.x, number.centre.y + offset.y);
    cairo_rotate(cr, number.angle);
    cairo_scale(cr, number.scale, number.scale);
    cairo_append_path(cr, outline.path.get());
    cairo_restore(cr);
}

void paintNumber(cairo_t* cr, const PlacedNumber& number, const NumberOutline& outline, const NumberLook& look) {
    if (look.shadow) {
        appendOutline(cr, number, outline, {1.5, 2});
        draw::colour(cr, {0, 0, 0}, 0.22);
        cairo_fill(cr);
    }
    appendOutline(cr, number, outline);
    if (look.gradient) {
        const Box box = bounds(number.inkHull);
        draw::linear(cr, {box.left, box.top}, {box.right, box.bottom}, {{0, look.fill}, {1, look.second}});
    } else {
        draw::colour(cr, look.fill);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (look.outline > 0) {
        cairo_fill_preserve(cr);
        draw::stroke(cr, look.outlineColour, look.outline, 0.8);
    } else {
        cairo_fill(cr);
    }
}

}  // namespace

void paintNumbers(Canvas& canvas, const std::vector<PlacedNumber>& numbers, const NumberStyle& style,
                  NumberFont& font, Prng& random) {
    // Every colour is taken from the bare picture, before any number covers part of it.
    std::vector<NumberLook> looks;
    for (const PlacedNumber& number : numbers) {
        const Box box = bounds(number.inkHull);
        looks.push_back(chooseLook(canvas.averageColour(box), contrastFor(canvas.lightnessSpread(box), style, random),
                                   random));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        paintNumber(canvas.cr(), numbers[i], font.outline(numbers[i].text, numbers[i].bold), looks[i]);
    }
}
