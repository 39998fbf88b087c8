/*
 * Records drawing commands as filled and stroked paths and works out bounds and hits on them.
 * Commands extend an open fill path and an open stroke path from the shared pen; closeFill and
 * closeStroke move these to elements_ when a style ends. Queries go through elements, which adds
 * copies of the open paths, and outlines, which flattens curves into points. Both results are
 * cached under version_, so a command that alters the drawing must call changed or the queries
 * give old answers.
 */
#include "rt/Graphics.h"

#include <algorithm>
#include <cmath>

#include "rt/BitmapData.h"
#include "rt/Trace.h"

namespace rt {

void Graphics::changed() { ++version_; }

bool Graphics::acceptPoints(std::initializer_list<double> values) const {
    for (double v : values) {
        if (!std::isfinite(v)) {
            trace("Graphics: skipping a drawing command with a non-finite coordinate");
            return false;
        }
    }
    return true;
}

// Finishes both open paths, the fill ahead of the stroke. It must run before fill_ is replaced,
// since the path is stored with the style it was drawn in. line_ survives, so later segments are
// still stroked.
void Graphics::closeFill() {
    if (fill_ && !fillPath_.empty()) elements_.push_back(FilledPath{*fill_, std::move(fillPath_)});
    fillPath_.clear();
    closeStroke();
    fill_.reset();
}

void Graphics::closeStroke() {
    if (line_ && !strokePath_.empty()) elements_.push_back(StrokedPath{*line_, std::move(strokePath_)});
    strokePath_.clear();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    closeFill();
    fill_ = SolidFill{color & 0xFFFFFF, std::isfinite(alpha) ? alpha : 1};
    changed();
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat, bool smooth) {
    closeFill();
    if (!bitmap) {
        trace("Graphics: beginBitmapFill without a bitmap fills nothing");
        return;
    }
    fill_ = BitmapFill{std::move(bitmap), matrix, repeat, smooth};
    changed();
}

void Graphics::endFill() {
    closeFill();
    changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    // Ends the old stroke under its own style. NaN then means no line, and a negative thickness
    // becomes 0.
    closeStroke();
    if (std::isnan(thickness)) {
        line_.reset();
    } else {
        line_ = LineStyle{std::max(thickness, 0.0), color & 0xFFFFFF, std::isfinite(alpha) ? alpha : 1};
    }
    startSubpath(pen_);
    changed();
}

void Graphics::lineStyle() { lineStyle(std::numeric_limits<double>::quiet_NaN()); }

void Graphics::startSubpath(Point at) {
    pen_ = at;
    if (fill_) fillPath_.push_back({at, {}});
    if (line_) strokePath_.push_back({at, {}});
}

void Graphics::addSegment(const Segment& segment) {
    auto append = [&](Path& path) {
        // closeFill leaves both paths empty, so the first segment after beginFill or endFill opens
        // them at the pen.
        if (path.empty()) path.push_back({pen_, {}});
        path.back().segments.push_back(segment);
    };
    if (fill_) append(fillPath_);
    if (line_) append(strokePath_);
    pen_ = segment.to;
    changed();
}

void Graphics::moveTo(double x, double y) {
    if (!acceptPoints({x, y})) return;
    startSubpath({x, y});
    changed();
}

void Graphics::lineTo(double x, double y) {
    if (!acceptPoints({x, y})) return;
    // Control points at the two ends let a line share the cubic's layout; false tells flatten to
    // add just the end point.
    addSegment({pen_, {x, y}, {x, y}, false});
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    if (!acceptPoints({controlX, controlY, anchorX, anchorY})) return;
    // The cubic with control points two thirds of the way to the quadratic's control point.
    Point control{controlX, controlY}, anchor{anchorX, anchorY};
    // From (0, 0) with control (3, 3) and anchor (6, 0), the cubic's control points are (2, 2) and
    // (4, 2).
    addSegment({pen_ + (control - pen_) * (2.0 / 3), anchor + (control - anchor) * (2.0 / 3), anchor, true});
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double anchorX, double anchorY) {
    if (!acceptPoints({c1x, c1y, c2x, c2y, anchorX, anchorY})) return;
    addSegment({{c1x, c1y}, {c2x, c2y}, {anchorX, anchorY}, true});
}

void Graphics::drawRect(double x, double y, double width, double height) {
    // Checked as a whole up front, so a bad argument cannot leave part of the outline drawn.
    if (!acceptPoints({x, y, width, height})) return;
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    // NaN stands for the same size as ellipseWidth and must be replaced before acceptPoints, which
    // rejects it.
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    if (!acceptPoints({x, y, width, height, ellipseWidth, ellipseHeight})) return;
    // The ellipse sizes are diameters, and their halves are capped at half the side: for a width
    // of 100, 30 gives a radius of 15 and 300 gives 50.
    double rx = std::clamp(ellipseWidth / 2, 0.0, std::abs(width) / 2);
    double ry = std::clamp(ellipseHeight / 2, 0.0, std::abs(height) / 2);
    if (rx == 0 || ry == 0) return drawRect(x, y, width, height);
    // Quarter ellipses as cubics: control points at kappa of the radius from the corner's ends.
    constexpr double kappa = 0.5522847498307936;
    double right = x + width, bottom = y + height;
    moveTo(x + rx, y);
    lineTo(right - rx, y);
    cubicCurveTo(right - rx + rx * kappa, y, right, y + ry - ry * kappa, right, y + ry);
    lineTo(right, bottom - ry);
    cubicCurveTo(right, bottom - ry + ry * kappa, right - rx + rx * kappa, bottom, right - rx, bottom);
    lineTo(x + rx, bottom);
    cubicCurveTo(x + rx - rx * kappa, bottom, x, bottom - ry + ry * kappa, x, bottom - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ry * kappa, x + rx - rx * kappa, y, x + rx, y);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    if (!acceptPoints({x, y, width, height})) return;
    drawRoundRect(x, y, width, height, std::abs(width), std::abs(height));
}

void Graphics::drawCircle(double x, double y, double radius) {
    if (!acceptPoints({x, y, radius})) return;
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::clear() {
    elements_.clear();
    fill_.reset();
    fillPath_.clear();
    line_.reset();
    strokePath_.clear();
    pen_ = {};
    changed();
}

// Copies the open paths, so that they can still grow. The returned list is rebuilt in place on the
// first call after a change.
const std::vector<Graphics::Element>& Graphics::elements() const {
    if (allElementsVersion_ != version_) {
        allElements_ = elements_;
        if (fill_ && !fillPath_.empty()) allElements_.push_back(FilledPath{*fill_, fillPath_});
        if (line_ && !strokePath_.empty()) allElements_.push_back(StrokedPath{*line_, strokePath_});
        allElementsVersion_ = version_;
    }
    return allElements_;
}

bool Graphics::empty() const { return elements().empty(); }

namespace {

Point cubicPoint(Point p0, const Graphics::Segment& s, double t) {
    double u = 1 - t;
    return p0 * (u * u * u) + s.c1 * (3 * u * u * t) + s.c2 * (3 * u * t * t) + s.to * (t * t * t);
}

// Enough steps to keep the chords within about 0.05 units of the curve.
int curveSteps(Point p0, const Graphics::Segment& s) {
    // The control polygon is at least as long as the curve. A length of 100 gives 20 steps, and
    // the limit of 256 is reached at 16384.
    double length = Point::distance(p0, s.c1) + Point::distance(s.c1, s.c2) + Point::distance(s.c2, s.to);
    return std::clamp(static_cast<int>(std::ceil(2 * std::sqrt(length))), 1, 256);
}

// Turns each subpath into its start followed by points along its segments; a moveTo with nothing
// drawn after it is dropped. Steps count from 1 because the start is already in the list.
std::vector<std::vector<Point>> flatten(const Graphics::Path& path) {
    std::vector<std::vector<Point>> polygons;
    for (const auto& subpath : path) {
        if (subpath.segments.empty()) continue;
        std::vector<Point> points{subpath.start};
        for (const auto& segment : subpath.segments) {
            if (segment.curve) {
                Point p0 = points.back();
                int steps = curveSteps(p0, segment);
                for (int i = 1; i <= steps; ++i) points.push_back(cubicPoint(p0, segment, double(i) / steps));
            } else {
                points.push_back(segment.to);
            }
        }
        polygons.push_back(std::move(points));
    }
    return polygons;
}

// Casts a ray to the right and flips at each edge it crosses, over all polygons together, so a
// shape inside another cuts a hole. j begins at the last point, which closes an open polygon.
bool insideEvenOdd(const std::vector<std::vector<Point>>& polygons, Point p) {
    bool inside = false;
    for (const auto& polygon : polygons) {
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            Point a = polygon[i], b = polygon[j];
            // Needing one end strictly above and the other not leaves out horizontal edges, so b.y
            // - a.y is never 0 in the division.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
    }
    return inside;
}

// Projects p on the line and clamps to the ends: for (13, 4) and a segment from (0, 0) to (10, 0),
// t goes from 1.3 to 1 and the distance is 5.
double distanceToSegment(Point p, Point a, Point b) {
    Point ab = b - a;
    double lengthSquared = ab.x * ab.x + ab.y * ab.y;
    double t = lengthSquared == 0 ? 0 : std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0, 1.0);
    return Point::distance(p, a + ab * t);
}

bool nearPolyline(const std::vector<std::vector<Point>>& polylines, Point p, double reach) {
    for (const auto& line : polylines) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (distanceToSegment(p, line[i - 1], line[i]) <= reach) return true;
        }
    }
    return false;
}

}  // namespace

const std::vector<Graphics::Outline>& Graphics::outlines() const {
    if (outlinesVersion_ == version_) return outlines_;
    outlines_.clear();
    for (const auto& element : elements()) {
        if (auto* filled = std::get_if<FilledPath>(&element)) {
            outlines_.push_back({flatten(filled->path), true, 0});
        } else {
            const auto& stroked = std::get<StrokedPath>(element);
            outlines_.push_back({flatten(stroked.path), false, stroked.line.thickness / 2});
        }
    }
    outlinesVersion_ = version_;
    return outlines_;
}

Rectangle Graphics::bounds(bool includeStrokes) const {
    // Without this flag the starting zeros would pull the origin into the box.
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const auto& outline : outlines()) {
        // With strokes, a line of thickness 4 from (10, 10) to (20, 10) spans x 8 to 22 and y 8 to
        // 12.
        double reach = includeStrokes ? outline.halfThickness : 0;
        for (const auto& polygon : outline.polygons) {
            for (Point p : polygon) {
                left = any ? std::min(left, p.x - reach) : p.x - reach;
                top = any ? std::min(top, p.y - reach) : p.y - reach;
                right = any ? std::max(right, p.x + reach) : p.x + reach;
                bottom = any ? std::max(bottom, p.y + reach) : p.y + reach;
                any = true;
            }
        }
    }
    return any ? Rectangle::fromEdges(left, top, right, bottom) : Rectangle{};
}

// A hairline is one device pixel wide; hit tests in the shape's own space count it as one unit.
constexpr double hairlineReach = 0.5;

// Fills are tested by area, strokes by distance to their line: thickness 4 reaches 2 units to each
// side.
bool Graphics::hitTest(Point local) const {
    for (const auto& outline : outlines()) {
        bool hit = outline.filled ? insideEvenOdd(outline.polygons, local)
                                  : nearPolyline(outline.polygons, local, std::max(outline.halfThickness, hairlineReach));
        if (hit) return true;
    }
    return false;
}

}  // namespace rt
