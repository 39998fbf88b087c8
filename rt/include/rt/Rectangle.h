#pragma once
// An axis-aligned rectangle: top-left corner and size. A rectangle whose width or height is not
// positive is empty; uniting with an empty rectangle yields the other one.
#include "rt/Point.h"

namespace rt {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }

    // Not positive in size, or not finite (NaN sizes count as empty).
    bool isEmpty() const { return !(width > 0 && height > 0); }
    // Half-open: the left and top edges belong to the rectangle, the right and bottom ones do not.
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool contains(Point p) const { return contains(p.x, p.y); }
    // Whether every point of a non-empty rectangle lies inside this one.
    bool containsRect(const Rectangle& other) const {
        return !other.isEmpty() && other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }

    Rectangle intersection(const Rectangle& other) const;
    Rectangle unionWith(const Rectangle& other) const;
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }
    Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    Rectangle offset(double dx, double dy) const { return {x + dx, y + dy, width, height}; }

    bool operator==(const Rectangle&) const = default;

    static Rectangle fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }
};

}  // namespace rt
