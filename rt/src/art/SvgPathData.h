#pragma once
// The path data of SVG ("d" attribute): every command, absolute and relative, including the shorthand
// curves and elliptical arcs, read into subpaths of lines and cubic curves. Arcs become cubic curves
// of at most a quarter turn each. On an error the path holds what was read up to it, as SVG renders
// it, and `error` says where reading stopped.
#include <optional>
#include <string>
#include <string_view>

#include "rt/Graphics.h"

namespace rt::svg {

struct PathData {
    Graphics::Path path;  // a closing Z adds the line back to the subpath's start
    std::optional<std::string> error;
};

PathData parsePathData(std::string_view d);

// Appends an elliptical arc from `from` to `to` as cubic segments (the SVG arc parameters).
void appendArc(Graphics::Subpath& subpath, Point from, double rx, double ry, double xAxisRotationDegrees,
               bool largeArc, bool sweep, Point to);

}  // namespace rt::svg
