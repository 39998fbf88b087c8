// How much a number stands out, on small synthetic pictures: a glyph of two bars, painted or not,
// over a flat, a striped or a finely striped picture.
#include "levelgen/InkContrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "levelgen/Colour.h"

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr int side = 120;
// The outline handed to the measurement, 10 px inside the picture's edge. Even with bars 20 px
// wide the glyph spans x 40 to 90 and y 30 to 90, so it stays within the outline.
const Polygon shape{{10, 10}, {110, 10}, {110, 110}, {10, 110}};

enum Texture { flat, striped, fine };

Surface picture(Texture texture) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side), cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, 0.5, 0.6, 0.4);
    cairo_paint(cr);
    if (texture != flat) {
        cairo_set_source_rgb(cr, 0.2, 0.3, 0.1);
        // Coarse stripes darken 4 columns in 10, fine ones every second column. A bar 10 px wide
        // from x = 40 thus lies over 4 dark and 6 light columns when striped, 5 of each when fine.
        const int period = texture == fine ? 2 : 10, width = texture == fine ? 1 : 4;
        for (int x = 0; x < side; x += period) cairo_rectangle(cr, x, 0, width, side);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return surface;
}

// Two upright bars, each `width` wide, as the ink of a number.
void glyph(cairo_t* cr, double width) {
    cairo_rectangle(cr, 40, 30, width, 60);
    cairo_rectangle(cr, 70, 30, width, 60);
}

struct Painted {
    Surface bare, painted;
    InkCoverage coverage{side, side};
};

// The glyph over the picture in a colour `difference` lighter, or left unpainted at 0.
Painted paint(Texture texture, double difference, double width) {
    // Two separate surfaces drawn alike, so they agree pixel for pixel wherever nothing is painted
    // later.
    Painted result{picture(texture), picture(texture)};
    // The coverage gets the glyph even when `difference` is 0, so the measurement still knows
    // where the ink would be.
    glyph(result.coverage.ink(), width);
    cairo_fill(result.coverage.ink());
    if (difference > 0) {
        cairo_t* cr = cairo_create(result.painted.get());
        glyph(cr, width);
        // `difference` is in hundredths of a channel: 8 turns 0.5, 0.6, 0.4 into 0.58, 0.68, 0.48.
        // The paint is opaque, so stripes do not show through the bars.
        cairo_set_source_rgb(cr, 0.5 + difference / 100, 0.6 + difference / 100, 0.4 + difference / 100);
        cairo_fill(cr);
        cairo_destroy(cr);
    }
    return result;
}

InkContrast measure(const Painted& p, Viewing viewing = Viewing::largestZoom) {
    return inkContrast(p.painted.get(), p.bare.get(), p.coverage, shape, viewing);
}

}  // namespace

TEST(InkContrast, ANumberOnAFlatPictureStandsOutByItsOwnColourDifference) {
    const Painted p = paint(flat, 8, 10);
    const double difference = colourDifference({0.5, 0.6, 0.4}, {0.58, 0.68, 0.48});
    const double lightness = toLab({0.58, 0.68, 0.48}).l - toLab({0.5, 0.6, 0.4}).l;
    for (const Viewing viewing : {Viewing::largestZoom, Viewing::defaultZoom}) {
        const InkContrast measured = measure(p, viewing);
        EXPECT_NEAR(measured.painted.strokes, difference, 0.5);
        EXPECT_NEAR(measured.bare.strokes, 0, 0.01);
        EXPECT_NEAR(measured.excess(), difference, 0.5);
        EXPECT_NEAR(measured.darknessExcess(), lightness, 0.5);
        // The bars' edges fall on whole pixels, so none is partly covered: 2 bars of 10 x 60 make
        // 1200.
        EXPECT_EQ(measured.inkPixels, 2 * 10 * 60);
    }
}

TEST(InkContrast, AnUnpaintedGlyphOverABusyPictureAddsNothing) {
    const InkContrast measured = measure(paint(striped, 0, 10));
    EXPECT_GT(measured.painted.strokes, 10) << "the stripes alone differ under and beside the glyph";
    EXPECT_NEAR(measured.excess(), 0, 1e-9);
    EXPECT_NEAR(measured.salience(), 0, 1e-9);
}

TEST(InkContrast, TheSameDifferenceOverMoreInkIsMoreSalient) {
    // 600 ink pixels against 2400. Bars 20 px wide end at x = 60, short of the second bar at 70,
    // so the areas do not merge; the expected ratio of 2 is the square root of 4.
    const InkContrast thin = measure(paint(flat, 8, 5)), bold = measure(paint(flat, 8, 20));
    EXPECT_NEAR(thin.excess(), bold.excess(), 0.5);
    EXPECT_NEAR(bold.salience() / thin.salience(), 2, 0.15) << "four times the ink, twice the salience";
}

TEST(InkContrast, ForegroundThingsCountForNeitherInkNorPicture) {
    Painted p = paint(flat, 8, 10);
    const double clear = measure(p).painted.strokes;
    cairo_t* cr = cairo_create(p.painted.get());
    // Hides rows 30 to 49 of both bars, 400 of the 1200 ink pixels.
    cairo_rectangle(cr, 30, 20, 60, 30);  // over part of both bars and the picture between them
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_fill(cr);
    cairo_destroy(cr);
    // The same rectangle must go into the coverage, which is how the measurement learns that these
    // pixels are foreground.
    cairo_rectangle(p.coverage.foreground(), 30, 20, 60, 30);
    cairo_fill(p.coverage.foreground());
    EXPECT_NEAR(measure(p).painted.strokes, clear, 0.5);
    EXPECT_LT(measure(p).inkPixels, 2 * 10 * 60);
}

TEST(InkContrast, TextureTooFineToSeeAtTheDefaultZoomHidesNothingThere) {
    const Painted p = paint(fine, 8, 10);
    // One pair of surfaces serves both viewings, so only the zoom can account for the differences
    // below.
    const InkContrast close = measure(p, Viewing::largestZoom), far = measure(p, Viewing::defaultZoom);
    EXPECT_GT(close.bare.strokes, 4) << "every stripe is seen close up";
    EXPECT_LT(far.bare.strokes, 1) << "the stripes blur into one shade";
    EXPECT_GT(far.salience(), close.salience() + 5);
}
