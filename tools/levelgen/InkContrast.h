#pragma once
// How much a hidden number stands out from the picture around it, measured inside the number's
// item shape (its ink's hull and a margin, the holes of its digits included) on the finished
// picture and on the bare picture, as it was before any number was painted. Pixels that a
// foreground thing covers count for neither ink nor picture. Colour differences are CIELAB
// distances: about 2 where a difference just shows, 100 from black to white.
//
// Contrast is the difference between the mean colour of the ink's pixels and that of the other
// pixels in windows of 7 x 7 px about every pixel of the shape, averaged over the windows that hold
// enough of both, each weighted by the smaller count, as a number shows along the edge of its ink.
// Taken on the bare picture the same way, with the same pixels, it is what the picture shows at the
// glyph's place by itself: a busy texture shows much, a clear sky nothing. The excess of the first
// over the second is what the paint adds for a patient eye to find. The eye sums a difference over
// the area that it covers, so what shows at a glance grows with the ink's area too: salience is the
// excess times the square root of the ink's area over that of a middling number.
#include <cairo.h>

#include <optional>

#include "Geometry.h"
#include "InkCoverage.h"

struct InkContrast {
    static constexpr double referenceInkArea = 600;  // px of ink of a middling number

    double contrast = 0;
    double bareContrast = 0;
    int inkPixels = 0;

    double excess() const { return contrast - bareContrast; }
    double salience() const;
};

// A range of salience.
struct ContrastBand {
    double least, most;
};

// picture and bare: opaque 24- or 32-bit image surfaces of the same size. All 0 when the shape holds
// no ink. The bare contrast depends on the bare picture and the ink's place only; a caller that
// repaints the ink alone may give it once, as measured by bareContrast.
InkContrast inkContrast(cairo_surface_t* picture, cairo_surface_t* bare, const InkCoverage& coverage,
                        const Polygon& shape, std::optional<double> bareContrastGiven = std::nullopt);
double bareContrast(cairo_surface_t* bare, const InkCoverage& coverage, const Polygon& shape);
