/*
 * Turns an SVG outline and its style into Graphics commands, the fill first and the stroke after
 * it. Since fills here are even-odd, drawShape() picks either one fill for the whole path or one
 * for each subpath, going by the fill rule and the direction of the subpaths. Gradient fills are
 * fitted to the bounds of the control points.
 */
#include "art/SvgDrawing.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace rt::svg {
namespace {

void drawSubpath(Graphics& graphics, const Graphics::Subpath& subpath) {
    graphics.moveTo(subpath.start.x, subpath.start.y);
    for (const auto& s : subpath.segments) {
        if (s.curve) graphics.cubicCurveTo(s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.to.x, s.to.y);
        else graphics.lineTo(s.to.x, s.to.y);
    }
}

// Twice the signed area enclosed by the subpath's points; its sign tells the direction.
double signedArea(const Graphics::Subpath& subpath) {
    // Only end points count, so a curve is treated as a straight line. The square (0,0), (1,0),
    // (1,1), (0,1) gives 2, and the reverse order gives -2.
    double area = 0;
    Point previous = subpath.start;
    for (const auto& s : subpath.segments) {
        area += previous.x * s.to.y - s.to.x * previous.y;
        previous = s.to;
    }
    // Adds the edge back to the start, so an open subpath is measured as if closed.
    return area + previous.x * subpath.start.y - subpath.start.x * previous.y;
}

bool allRunOneWay(const Graphics::Path& path) {
    bool anyPositive = false, anyNegative = false;
    for (const auto& subpath : path) {
        double area = signedArea(subpath);
        // A subpath of zero area counts for neither direction.
        anyPositive |= area > 0;
        anyNegative |= area < 0;
    }
    return !(anyPositive && anyNegative);
}

// The control points' bounds, which hold the curve.
Rectangle controlBounds(const Graphics::Path& path) {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    auto add = [&](Point p) {
        left = std::min(left, p.x), top = std::min(top, p.y);
        right = std::max(right, p.x), bottom = std::max(bottom, p.y);
    };
    for (const auto& subpath : path) {
        add(subpath.start);
        for (const auto& s : subpath.segments) {
            add(s.to);
            if (s.curve) add(s.c1), add(s.c2);
        }
    }
    // An empty path leaves the edges at their infinite starting values, so it gets an empty
    // rectangle instead.
    return path.empty() ? Rectangle{} : Rectangle::fromEdges(left, top, right, bottom);
}

std::optional<Graphics::Fill> fillOf(const Paint& paint, double opacity, const Graphics::Path& path) {
    switch (paint.kind) {
        case Paint::Kind::Color: return Graphics::SolidFill{paint.rgb, opacity};
        case Paint::Kind::Gradient: return gradientFill(*paint.gradient, controlBounds(path), opacity);
        default: return std::nullopt;
    }
}

void beginFill(Graphics& graphics, const Graphics::Fill& fill) {
    if (auto* solid = std::get_if<Graphics::SolidFill>(&fill)) {
        graphics.beginFill(solid->color, solid->alpha);
    } else {
        const auto& pattern = std::get<Graphics::BitmapFill>(fill);
        // No opacity is passed, because gradientFill() has already worked it into the pixels.
        graphics.beginBitmapFill(pattern.bitmap, pattern.matrix, pattern.repeat, pattern.smooth);
    }
}

// One even-odd fill of the subpaths.
void fillTogether(Graphics& graphics, const Graphics::Fill& fill, std::span<const Graphics::Subpath> subpaths) {
    beginFill(graphics, fill);
    for (const auto& subpath : subpaths) drawSubpath(graphics, subpath);
    graphics.endFill();
}

}  // namespace

void drawShape(Graphics& graphics, const Graphics::Path& path, const Style& style, bool fillable) {
    if (path.empty()) return;
    auto fill = fillable ? fillOf(style.fill, style.fillOpacity, path) : std::nullopt;
    if (fill) {
        // Under the nonzero rule, overlapping subpaths that run the same way leave no hole, but a
        // single even-odd fill would cut one; filling each alone avoids that. When directions
        // differ, as in a ring with a reversed inner circle, a single fill keeps the hole.
        bool separately = !style.evenOdd && path.size() > 1 && allRunOneWay(path);
        if (separately) {
            for (const auto& subpath : path) fillTogether(graphics, *fill, {&subpath, 1});
        } else {
            fillTogether(graphics, *fill, path);
        }
    }
    if (style.stroke.kind != Paint::Kind::None && style.strokeWidth > 0) {
        // A stroke takes one colour, so a gradient is reduced to its first stop, or to black if it
        // has none.
        std::uint32_t rgb = style.stroke.kind == Paint::Kind::Color ? style.stroke.rgb
                            : style.stroke.gradient->stops.empty() ? 0
                                                                   : style.stroke.gradient->stops.front().rgb;
        graphics.lineStyle(style.strokeWidth, rgb, style.strokeOpacity);
        for (const auto& subpath : path) drawSubpath(graphics, subpath);
        graphics.lineStyle();
    }
}

}  // namespace rt::svg
