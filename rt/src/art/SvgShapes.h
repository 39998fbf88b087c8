#pragma once
// The outlines of SVG's basic shapes as paths, corners and ellipses as arcs. Shapes without area
// (a size or radius of 0 or less, fewer than two points) have an empty outline, and draw nothing.
#include <vector>

#include "rt/Graphics.h"

namespace rt::svg {

// A rectangle with corners of radii rx x ry; a negative radius takes the other one (SVG's "auto"),
// and both are clamped to half the sides.
Graphics::Path roundedRectangle(double x, double y, double width, double height, double rx, double ry);

Graphics::Path ellipse(double cx, double cy, double rx, double ry);

// Points as x, y pairs; a closed polyline is a polygon.
Graphics::Path polyline(const std::vector<double>& coordinates, bool closed);

Graphics::Path line(Point from, Point to);

}  // namespace rt::svg
