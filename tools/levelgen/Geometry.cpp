/*
 * Measures plane shapes and decides whether they touch, comparing doubles without a tolerance. The
 * sign of one product, cross, steers the hull and tells on which side of a line a point lies.
 * grown builds on convexHull, while overlap goes from the cheap box test through the edge tests to
 * contains. Nothing is kept between calls.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

Point rotated(Point p, double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

bool Box::intersects(const Box& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
}

// Needs at least one point, as the box starts from the first; overlap rules out empty polygons
// before calling.
Box bounds(const std::vector<Point>& points) {
    Box box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

namespace {

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

int side(Point o, Point a, Point b) {
    const double c = cross(o, a, b);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

// Only a box test, so it is right just for a p already known to lie on the line through a and b.
bool onSegment(Point a, Point b, Point p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool segmentsMeet(Point a, Point b, Point c, Point d) {
    const int s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
    if (s1 * s2 < 0 && s3 * s4 < 0) return true;
    return (s1 == 0 && onSegment(a, b, c)) || (s2 == 0 && onSegment(a, b, d)) ||
           (s3 == 0 && onSegment(c, d, a)) || (s4 == 0 && onSegment(c, d, b));
}

}  // namespace

// Fewer than three points come back sorted but not reduced. With more, popping on a zero product
// too drops the points lying along an edge between its corners.
Polygon convexHull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    // Andrew's monotone chain.
    Polygon hull(2 * points.size());
    std::size_t k = 0;
    for (const Point& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The last sorted point is already on the hull, so the way back starts one before it; lower
    // keeps it from popping the finished first chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The way back ends on the first point again, which an implicitly closed polygon must not
    // repeat.
    hull.resize(k - 1);
    return hull;
}

Polygon grown(const Polygon& convex, double margin) {
    // Minkowski sum with a regular 16-gon whose inner radius is the margin.
    constexpr int corners = 16;
    // Corners must lie beyond the margin for the middles of the edges to reach it: margin 10 gives
    // a radius of about 10.2.
    const double radius = margin / std::cos(std::numbers::pi / corners);
    std::vector<Point> points;
    points.reserve(convex.size() * corners);
    for (const Point& p : convex) {
        for (int i = 0; i < corners; ++i) {
            const double angle = 2 * std::numbers::pi * i / corners;
            points.push_back({p.x + radius * std::cos(angle), p.y + radius * std::sin(angle)});
        }
    }
    return convexHull(std::move(points));
}

bool contains(const Polygon& polygon, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        // Counting an edge only when exactly one end has y above p.y takes a shared corner once
        // and skips level edges, so the divisor is never 0. Of a square from 0 to 10, (0, 5) is
        // inside and (10, 5) outside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

bool overlap(const Polygon& a, const Polygon& b) {
    if (a.empty() || b.empty() || !bounds(a).intersects(bounds(b))) return false;
    for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
        for (std::size_t k = 0, l = b.size() - 1; k < b.size(); l = k++) {
            if (segmentsMeet(a[j], a[i], b[l], b[k])) return true;
        }
    }
    // When no edges meet, the polygons are apart or one holds the other whole, so one corner of
    // each decides.
    return contains(a, b.front()) || contains(b, a.front());
}
