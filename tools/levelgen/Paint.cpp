/*
 * Wraps Cairo calls in three steps that share nothing but the context: set a source, append shapes
 * to the current path, then paint that path. The shape builders leave the source alone, so a
 * gradient may be set before or after the shape it fills. The painters at the end set their own
 * source and use the path up, so a shape needed twice must be built twice. Source and line
 * settings stay on the context until something replaces them.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace draw {

namespace {

void addStops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, s.at, s.colour.r, s.colour.g, s.colour.b, s.alpha);
    }
}

// cairo_set_source takes its own reference, so dropping ours here leaves the context as the owner.
// The caller must not touch the pattern afterwards.
void useAndRelease(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

}  // namespace

void colour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The points are in the user space of the moment of the call. Beyond the two ends Cairo carries on
// the first and last stop's colour, so a shape may reach past the gradient.
void linear(cairo_t* cr, Point from, Point to, std::initializer_list<Stop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    addStops(pattern, stops);
    useAndRelease(cr, pattern);
}

void radial(cairo_t* cr, Point centre, double radius, std::initializer_list<Stop> stops) {
    // Both circles share a centre and the inner one has radius 0, so offset 0 is the centre and
    // offset 1 the rim.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
    addStops(pattern, stops);
    useAndRelease(cr, pattern);
}

// Needs at least one point.
void polygon(cairo_t* cr, const std::vector<Point>& points) {
    cairo_move_to(cr, points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

namespace {

// One Catmull-Rom segment from p1 to p2 as a cubic Bezier.
void catmullRom(cairo_t* cr, Point p0, Point p1, Point p2, Point p3) {
    // The curve's tangent at p1 is (p2 - p0) / 2, and a Bezier control point lies a third of the
    // tangent away, hence 1/6. With p0 (0, 0), p1 (6, 0) and p2 (12, 6), c1 is (8, 1). The current
    // point must already be p1.
    const Point c1 = p1 + (p2 - p0) * (1.0 / 6);
    const Point c2 = p2 - (p3 - p1) * (1.0 / 6);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
}

}  // namespace

void smoothClosed(cairo_t* cr, const std::vector<Point>& points) {
    const std::size_t n = points.size();
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        // Neighbours wrap round: with n = 4, i = 3 uses points 2, 3, 0 and 1. Adding n before
        // taking 1 off keeps the unsigned index from wrapping below zero.
        catmullRom(cr, points[(i + n - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n]);
    }
    cairo_close_path(cr);
}

void smoothOpen(cairo_t* cr, const std::vector<Point>& points) {
    const std::size_t n = points.size();
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The end points stand in for their missing outer neighbours: with 3 points, i = 1 uses 0,
        // 1, 2 and 2 again.
        catmullRom(cr, points[i == 0 ? 0 : i - 1], points[i], points[i + 1], points[std::min(i + 2, n - 1)]);
    }
}

void ellipse(cairo_t* cr, Point centre, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    // A unit circle is stretched to the radii, so neither may be 0. Restoring before painting
    // keeps the path but not the scale, so a later outline has even width.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void circle(cairo_t* cr, Point centre, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void rect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Keeps the corners from overlapping: a 40 by 20 box with radius 15 gets 10.
    const double r = std::min({radius, w / 2, h / 2});
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    // Angles run clockwise on screen because y points down. cairo_arc joins each arc to the last
    // with a straight line, which makes the sides.
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void blob(cairo_t* cr, Point centre, double rx, double ry, double wobble, Prng& random, int n) {
    std::vector<Point> points;
    // Takes n + 1 draws in all, so another n shifts what the caller draws next.
    const double phase = random.uniform(0, 2 * std::numbers::pi);
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2 * std::numbers::pi * i / n;
        const double k = 1 + random.spread(wobble);
        points.push_back({centre.x + rx * k * std::cos(a), centre.y + ry * k * std::sin(a)});
    }
    smoothClosed(cr, points);
}

void leaf(cairo_t* cr, Point base, double angle, double length, double width) {
    const Point along{std::cos(angle), std::sin(angle)};
    const Point across{-along.y, along.x};
    const Point tip = base + along * length;
    // The width is how far the control points stand off, not the leaf's own: halfway along the
    // curve it is 3/8 * (1 + 0.8) = 0.675 of width to either side.
    const Point c1 = base + along * (length * 0.3) + across * width;
    const Point c2 = base + along * (length * 0.75) + across * (width * 0.8);
    const Point c3 = base + along * (length * 0.75) - across * (width * 0.8);
    const Point c4 = base + along * (length * 0.3) - across * width;
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, tip.x, tip.y);
    cairo_curve_to(cr, c3.x, c3.y, c4.x, c4.y, base.x, base.y);
    cairo_close_path(cr);
}

void star(cairo_t* cr, Point centre, int points, double outer, double inner, double angle) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // The quarter turn puts the first outer corner straight up at angle 0. Five points give
        // ten corners 36 degrees apart.
        const double a = angle - std::numbers::pi / 2 + std::numbers::pi * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    polygon(cr, corners);
}

void shaded(cairo_t* cr, Rgb base, double outlineWidth, double shade) {
    double x0, y0, x1, y1;
    // Must come before the fill, which clears the path.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    linear(cr, {x0, y0}, {x0, y1}, {{0, lighter(base, shade)}, {1, darker(base, shade)}});
    if (outlineWidth > 0) {
        cairo_fill_preserve(cr);
        stroke(cr, darker(base, 0.45), outlineWidth);
    } else {
        cairo_fill(cr);
    }
}

void flat(cairo_t* cr, Rgb fill, double alpha, double outlineWidth, Rgb outline) {
    colour(cr, fill, alpha);
    if (outlineWidth > 0) {
        cairo_fill_preserve(cr);
        // The outline shares the fill's alpha and lies half over it, so a translucent shape has a
        // denser inner rim.
        stroke(cr, outline, outlineWidth, alpha);
    } else {
        cairo_fill(cr);
    }
}

void stroke(cairo_t* cr, Rgb c, double width, double alpha) {
    colour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void groundShadow(cairo_t* cr, Point centre, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    // Squashes a circle of radius rx to height ry, as 30 and 6 give 0.2, and the gradient with it.
    // The path must be empty beforehand, or its old shapes are filled too.
    cairo_scale(cr, 1, ry / rx);
    radial(cr, {0, 0}, rx, {{0, {0, 0, 0}, alpha}, {0.6, {0, 0, 0}, alpha * 0.6}, {1, {0, 0, 0}, 0}});
    circle(cr, {0, 0}, rx);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace draw
