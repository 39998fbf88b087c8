/*
 * Builds a single subpath for each shape from its numbers; rectangles and ellipses run clockwise
 * on screen and leave their curves to appendArc(). Sizes or point lists that make no outline give
 * an empty path.
 */
#include "art/SvgShapes.h"

#include <algorithm>

#include "art/SvgPathData.h"

namespace rt::svg {
namespace {

Graphics::Segment straightTo(Point to) { return {{}, {}, to, false}; }

}  // namespace

Graphics::Path roundedRectangle(double x, double y, double width, double height, double rx, double ry) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(width > 0 && height > 0)) return {};
    if (rx < 0) rx = std::max(ry, 0.0);
    if (ry < 0) ry = rx;
    // A side of 10 with rx 8 takes 5, so the two corners meet in the middle and do not overlap.
    rx = std::min(rx, width / 2);
    ry = std::min(ry, height / 2);
    double right = x + width, bottom = y + height;
    Graphics::Subpath outline{{x + rx, y}, {}};
    // Each side, then the corner after it, clockwise from the top edge.
    const Point sides[][2] = {{{right - rx, y}, {right, y + ry}},
                              {{right, bottom - ry}, {right - rx, bottom}},
                              {{x + rx, bottom}, {x, bottom - ry}},
                              {{x, y + ry}, {x + rx, y}}};
    for (const auto& [sideEnd, cornerEnd] : sides) {
        outline.segments.push_back(straightTo(sideEnd));
        // With a radius of 0 the corner becomes a straight step, of no length when both are 0.
        if (rx > 0 && ry > 0) appendArc(outline, sideEnd, rx, ry, 0, false, true, cornerEnd);
        else outline.segments.push_back(straightTo(cornerEnd));
    }
    return {outline};
}

Graphics::Path ellipse(double cx, double cy, double rx, double ry) {
    if (!(rx > 0 && ry > 0)) return {};
    Graphics::Subpath outline{{cx + rx, cy}, {}};
    // Four quarters, since appendArc() adds nothing when both ends are equal; each one becomes a
    // single cubic.
    const Point quarters[] = {{cx, cy + ry}, {cx - rx, cy}, {cx, cy - ry}, {cx + rx, cy}};
    Point from = outline.start;
    for (Point to : quarters) {
        appendArc(outline, from, rx, ry, 0, false, true, to);
        from = to;
    }
    return {outline};
}

Graphics::Path polyline(const std::vector<double>& coordinates, bool closed) {
    // Four numbers are two points, the least that makes a segment.
    if (coordinates.size() < 4) return {};
    Graphics::Subpath outline{{coordinates[0], coordinates[1]}, {}};
    for (std::size_t i = 2; i + 1 < coordinates.size(); i += 2) {
        outline.segments.push_back(straightTo({coordinates[i], coordinates[i + 1]}));
    }
    if (closed) outline.segments.push_back(straightTo(outline.start));
    return {outline};
}

Graphics::Path line(Point from, Point to) { return {{from, {straightTo(to)}}}; }

}  // namespace rt::svg
