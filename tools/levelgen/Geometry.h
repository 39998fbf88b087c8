#pragma once
// Plane geometry of the item shapes: points, polygons, their hulls, margins and overlaps.
// Shared by the generator, which places the shapes, and the validator, which checks them.
#include <vector>

struct Point {
    double x = 0, y = 0;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }

double distance(Point a, Point b);
Point rotated(Point p, double radians);  // about the origin

using Polygon = std::vector<Point>;  // closed implicitly: the last vertex joins the first

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool intersects(const Box& other) const;
};

Box bounds(const std::vector<Point>& points);

// Smallest convex polygon around the points, counter-clockwise in y-down picture coordinates.
Polygon convexHull(std::vector<Point> points);
// The convex polygon grown outwards by at least margin on every side.
Polygon grown(const Polygon& convex, double margin);

bool contains(const Polygon& polygon, Point p);  // even-odd rule
bool overlap(const Polygon& a, const Polygon& b);  // any common point, edges included
