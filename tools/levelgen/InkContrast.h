#pragma once
// How much a hidden number stands out from the picture around it, as a player sees it at one zoom:
// measured inside the number's item shape (its ink's hull and a margin, the holes of its digits
// included) on the finished picture and on the bare picture, as it was before any number was
// painted, both seen at that zoom (at the field's default zoom one pixel on screen shows 2 x 2
// pixels of the picture, which blurs fine texture but not a tint). Pixels that a foreground thing
// covers count for neither ink nor picture. Colour differences are CIELAB distances: about 2 where
// a difference just shows, 100 from black to white.
//
// Two things show a number. Its strokes: the difference between the mean colour of the ink's
// pixels and that of the other pixels in windows of 7 x 7 screen pixels about every pixel of the
// shape, averaged over the windows that hold enough of both, each weighted by the smaller count,
// as a number shows along the edge of its ink. And its darkness: the difference in lightness
// between all of its ink and all of the picture around it in the shape, which shows a number as a
// patch even where texture hides its strokes. Taken on the bare picture the same way, with the same
// pixels, each is what the picture shows at the glyph's place by itself: a busy texture shows much,
// a clear sky nothing. The excess of the first over the second is what the paint adds. The eye sums
// a difference over the area that it covers, so what shows grows with the ink's area too: salience
// is the excess times the square root of the ink's area over that of a middling number. At the
// default zoom, where a number shows at a glance as a patch, its darkness counts half as much as
// its strokes; close up, where a player reads the digits, only the strokes count.
#include <cairo.h>

#include <optional>

#include "Geometry.h"
#include "InkCoverage.h"

// Picture pixels to one pixel on screen: the field's default zoom shows the 1200 px of a picture's
// height in its 600-unit view; at its largest zoom, 1.5, every picture pixel is seen whole.
enum class Viewing { largestZoom = 1, defaultZoom = 2 };

// What a picture shows inside a number's shape.
struct Shown {
    double strokes = 0;   // local contrast of the ink against its surround
    double darkness = 0;  // lightness difference of all ink against all surround
};

struct InkContrast {
    static constexpr double referenceInkArea = 600;  // px of ink of a middling number

    Shown painted, bare;
    int inkPixels = 0;  // in picture pixels
    Viewing viewing = Viewing::largestZoom;

    double excess() const { return painted.strokes - bare.strokes; }
    double darknessExcess() const;
    double salience() const;
};

// picture and bare: opaque 24- or 32-bit image surfaces of the same size. All 0 when the shape holds
// no ink. What the bare picture shows depends on it and the ink's place only; a caller that repaints
// the ink alone may give it once, as measured by shownByItself.
InkContrast inkContrast(cairo_surface_t* picture, cairo_surface_t* bare, const InkCoverage& coverage,
                        const Polygon& shape, Viewing viewing, std::optional<Shown> bareGiven = std::nullopt);
Shown shownByItself(cairo_surface_t* bare, const InkCoverage& coverage, const Polygon& shape, Viewing viewing);
