#pragma once
// A point or a vector in a two-dimensional coordinate space.
#include <cmath>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double s) { return {a.x * s, a.y * s}; }
    bool operator==(const Point&) const = default;

    static double distance(Point a, Point b) { return (a - b).length(); }
};

}  // namespace rt
