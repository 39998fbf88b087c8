#pragma once
// Drawing helpers on a Cairo context that every scene uses: sources, path shapes and the shaded,
// outlined fill that gives the pictures their illustrated look.
#include <cairo.h>

#include <initializer_list>
#include <vector>

#include "Colour.h"
#include "Geometry.h"
#include "Prng.h"

namespace draw {

struct Stop {
    double at;
    Rgb colour;
    double alpha = 1;
};

void colour(cairo_t* cr, Rgb c, double alpha = 1);
void linear(cairo_t* cr, Point from, Point to, std::initializer_list<Stop> stops);
void radial(cairo_t* cr, Point centre, double radius, std::initializer_list<Stop> stops);

// Paths (appended to the current path, each closed unless it says open).
void polygon(cairo_t* cr, const std::vector<Point>& points);
void smoothClosed(cairo_t* cr, const std::vector<Point>& points);  // Catmull-Rom through the points
void smoothOpen(cairo_t* cr, const std::vector<Point>& points);
void ellipse(cairo_t* cr, Point centre, double rx, double ry);
void circle(cairo_t* cr, Point centre, double r);
void rect(cairo_t* cr, double x, double y, double w, double h);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A soft irregular round outline: n points at radius varied by up to wobble (a fraction).
void blob(cairo_t* cr, Point centre, double rx, double ry, double wobble, Prng& random, int n = 9);
// A pointed leaf from base along angle (radians).
void leaf(cairo_t* cr, Point base, double angle, double length, double width);
// A star with the given points, outer and inner radius.
void star(cairo_t* cr, Point centre, int points, double outer, double inner, double angle = 0);

// Fills the current path with a top-to-bottom gradient around base (lighter above, darker below),
// then strokes it with a darker outline when outlineWidth > 0. Clears the path.
void shaded(cairo_t* cr, Rgb base, double outlineWidth = 0, double shade = 0.18);
// Fills the current path flat, optionally outlined. Clears the path.
void flat(cairo_t* cr, Rgb fill, double alpha = 1, double outlineWidth = 0, Rgb outline = {});
// Strokes the current path with round caps and joins. Clears the path.
void stroke(cairo_t* cr, Rgb c, double width, double alpha = 1);

// Soft shadow on the ground under an object.
void groundShadow(cairo_t* cr, Point centre, double rx, double ry, double alpha = 0.25);

}  // namespace draw
